#pragma once
// TWordShaper: turns a word of the Mushaf source into what a page file holds
// for it: its text in code page 1256, the width of its box and, as sign items,
// every mark code page 1256 cannot hold, each placed where it belongs on the
// letter that carries it.
//
// The word is first prepared for the page: a yeh followed by hamza above is
// written as the yeh with hamza (a seat without dots, as the font draws the
// pair), a spacing mark written between two joined letters gets a tatweel to
// sit on, and every tatweel that carries marks is lengthened to the width of
// its widest mark, so that the marks stand on the seat instead of piling up
// over the letters beside it.
//
// It is then shaped twice with HarfBuzz in the page font file: as prepared, and
// as the page will draw it (the code page 1256 text); TSignSetter places the
// signs of the removed characters from the two. Widths are measured in the
// page font at the canvas pixel size the page is drawn with, so that they
// match the drawing.
//
// Spacing characters that cannot stay in the text (small waw and yeh, the
// sajdah symbol) keep their room: at the ends of the word by widening its box
// (XShift moves the text right of a room on the left), between two letters
// that do not join by a no-break space in the text. The quarter-of-hizb symbol
// that opens a verse is drawn beside its first word, on the right.
//
// Owns its shaping in the page font and a cache of the words already shaped (a
// word shaped once is shaped for every page). Needs the page font registered with
// Qt (a QGuiApplication must exist). Shape throws lumora::Error naming the word
// when a character can neither stay in the text nor be drawn as a sign, or the
// text would be longer than a page file keeps.

#include "compose/FontShaping.h"
#include "compose/MarkCodes.h"
#include "compose/SignMetrics.h"
#include "compose/SignSetter.h"
#include "document/WordParams.h"

#include <QByteArray>
#include <QFont>
#include <QString>

#include <optional>
#include <unordered_map>
#include <vector>

namespace lumora {

struct TShapedWord {
    QByteArray Text;        // code page 1256, as drawn
    double TextWidth = 0;   // advance of Text in the page font, layout units
    int XShift = 0;         // where the text starts inside the box
    int Width = 0;          // the word's box, from X
    TSignList Signs;        // positions relative to X + XShift and the line top
    // Per item of Signs: how far the centre of its ink lies beside the ink of
    // the letter (or seat, or sign) it stands on, layout units, 0 over it;
    // none for the signs that stand on no letter (a pause sign, which goes
    // with the end of the word, the quarter-of-hizb symbol, the overline).
    std::vector<std::optional<double>> SignOffsets;
    uint32_t PauseCode = 0; // the pause sign among Signs, 0 none
    double InkAbove = 0;    // highest ink of the text and its signs above the baseline, layout units
    double InkBelow = 0;    // lowest ink below the baseline, layout units (positive downward)
};

// A sign whose ink centre lies farther than this beside its letter, in layout
// units, is off its letter (the font itself sets some marks a little beside
// a narrow letter, beside a vowel written on it).
constexpr double MarkOffLetterTolerance = 4.0;

struct TWordShaperSettings {
    QString PageFontFile;   // the page font file (for HarfBuzz)
    QFont PageFont;         // the same font as the page draws it (canvas pixel size)
    int SignPixelSize = 0;  // pixel size of the sign font on the canvas
    int Ascent = 0;         // line top to baseline
    int LineAbove = 0;      // extent of a line box above the baseline; pause signs stay below it
    TScriptStyle Style = TScriptStyle::Mashriqi;
};

class TWordShaper {
public:
    // Throws lumora::Error when the font file cannot be read.
    TWordShaper(const TWordShaperSettings &settings, const TSignMetrics &signs);
    ~TWordShaper();
    TWordShaper(const TWordShaper &) = delete;
    TWordShaper &operator=(const TWordShaper &) = delete;

    // The word shaped; the reference stays valid as long as the shaper.
    const TShapedWord &Shape(const QString &word, bool quarterMark);

    // The advance of one tatweel, in layout units.
    double TatweelAdvance() const;

    TScriptStyle Style() const { return m_settings.Style; }

private:
    TShapedWord compose(const QString &word, bool quarterMark) const;
    QString prepare(const QString &word) const;

    TWordShaperSettings m_settings;
    TSignMetrics m_signs;
    TFontShaping m_font;
    TFontLevels m_levels;
    struct KeyHash {
        std::size_t operator()(const QString &key) const noexcept { return qHash(key); }
    };
    // Node-based, so that the words handed out stay where they are.
    std::unordered_map<QString, TShapedWord, KeyHash> m_cache;
};

} // namespace lumora
