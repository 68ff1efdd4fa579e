#pragma once
// The content and the geometry of the biography card: which text each of its
// eight rows shows for a clicked node, where the card goes beside the clicked
// box, how its rows stack and how far it moves up to stay in the work area.
// The card window (QPathMsg.h) measures its texts and calls these.
//
// Pure functions over plain values; nothing here throws.

#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace lumora {

// Rows of the card, top to bottom.
enum TCardRow { CardName, CardKunya, CardLocation, CardDescription, CardBooks, CardBirth, CardDeath, CardNumber };
constexpr int CardRowCount = 8;

// The fields of a reader record the card shows (wide text, as read).
struct TCardReader {
    QString Name;
    QString Kunya;
    QString Location;
    QString Description;
    QStringList Books;
    QString Birth;
    QString Death;
};

// The eight values, code page 1256 text; "-" stands for an empty one.
using TCardValues = std::array<QByteArray, CardRowCount>;

// The name a node's text shows on the card: cut before its first ":" and after
// its last ".".
QByteArray CardNameFromText(const QByteArray &nodeText);
// The number of an identifier "1/<number>": the text after its first "/"
// (empty without "/").
QByteArray CardNumberFromId(const QByteArray &identifier);
// Whether the card shows the number: it sorts before "4000" byte by byte.
bool CardShowsNumber(const QByteArray &number);
// The non-empty writings joined by an Arabic comma and a blank.
QString JoinWritings(const QStringList &books);

// The card's rows for a node text, its identifier and the reader found for it
// (none when the identifier is empty or no reader has it).
TCardValues MakeCardValues(const QByteArray &nodeText, const QByteArray &identifier,
                           const std::optional<TCardReader> &reader);

// The card's top-left corner beside the anchor box (screen coordinates): to
// the left of the box with 2 pixels between, or to its right when there is no
// room on the left of the screen.
QPoint CardPosition(const QRect &anchor, int windowWidth);

// Row tops from the first row's top and each row's height: 3 pixels between
// rows. `clientHeight` is the bottom of the last row plus 20.
struct TCardRows {
    std::array<int, CardRowCount> Tops{};
    int ClientHeight = 0;
};
TCardRows StackCardRows(int firstTop, const std::array<int, CardRowCount> &heights);

// The card's top once its bottom (top + height) is kept above the bottom of
// the work area `workBottom` (exclusive): moved up by the overlap.
int CardTopInWorkArea(int top, int height, int workBottom);

} // namespace lumora
