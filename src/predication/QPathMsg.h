#pragma once
// TPathHintFrm, the biography card: a small borderless, slightly transparent
// window beside the clicked box of the paths graph that shows eight rows of a
// reader's record (name, kunya, homeland, description, writings, birth, death,
// number), each an Arabic caption on the right and its value on the left. A
// value's row grows with its word-wrapped text and pushes the rows below down;
// the card grows to fit and moves up to stay inside the work area. It hides
// when it loses activation or on Esc.
//
// One card serves a paths control, which owns it and hands it the reader
// lookup over its readers document. What a row shows is decided by
// BiographyCard.h; this window measures, places and draws. Nothing here throws.

#include "predication/BiographyCard.h"

#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QLabel;

namespace lumora {

class TLabelAr;

class TPathHintFrm : public QWidget {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 282;
    static constexpr int ClientHeight = 152;
    static constexpr int ValueLeft = 14;
    static constexpr int ValueWidth = 204;
    static constexpr int CaptionLeft = 226;
    static constexpr int FirstRowTop = 10;

    // Finds the reader of an identifier, ignoring letter case.
    using ReaderLookup = std::function<std::optional<TCardReader>(const QString &identifier)>;

    explicit TPathHintFrm(QWidget *parent = nullptr);

    void SetReaderLookup(ReaderLookup lookup) { m_lookup = std::move(lookup); }

    // Fills the card for a node's text and identifier and shows it beside
    // `anchor` (screen coordinates).
    void ShowCard(const QByteArray &nodeText, const QString &identifier, const QRect &anchor);

    // The values shown, for the tests and the window's own drawing.
    const TCardValues &Values() const { return m_values; }
    // Geometry of a row's value and caption, in client coordinates.
    QRect ValueRect(int row) const;
    QRect CaptionRect(int row) const;

    // The card's font: the graph's Arabic face, a little larger than its labels.
    static QFont CardFont();

    // The captions of the rows (code page 1256).
    static QByteArray RowCaption(int row);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void fill(const QByteArray &nodeText, const QString &identifier);
    void layOutRows();
    int valueHeight(int row, int width) const;

    ReaderLookup m_lookup;
    TCardValues m_values;
    std::array<TLabelAr *, CardRowCount> m_captions{};
    std::array<TLabelAr *, CardRowCount - 1> m_texts{};
    QLabel *m_number = nullptr;
};

} // namespace lumora
