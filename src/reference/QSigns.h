#pragma once
// TQSignsDlg, the Tuning Idioms window: 26 sign tiles (TCHQLabel) drawing the
// pause signs and recitation marks of the sign font, a row of seven verse-end
// and section ornaments built from page-font glyphs in the colours of a copy
// of the layout record, and a text area that explains what the mouse rests
// on (the tables and the hover rule are SignsTable.h).
//
// The main window makes one for each showing; it deletes itself when closed
// (Esc or the Close button). It owns its controls. Nothing here throws once
// the window is made.

#include "document/ColorLightness.h"
#include "document/LayoutParams.h"
#include "reference/SignsTable.h"

#include <QDialog>

#include <array>

class QLabel;
class QPushButton;

namespace lumora {

class TCHQLabel;

// One ornament: the body, its overlay, the frame and the number mark, laid
// over one another in the page font.
class TOrnamentLabel : public QWidget {
    Q_OBJECT
public:
    static constexpr int BodyWidth = 34;
    static constexpr int BodyHeight = 62;
    static constexpr int FontPixels = 29;

    TOrnamentLabel(int number, QWidget *parent);
    // Colours and places from the layout copy; the widget spans body and number mark.
    void SetOrnament(const TOrnament &ornament, const QColor &body, const QColor &overlay, const QColor &frame,
                     const QColor &number);
    int Number() const { return m_number; }

signals:
    void Entered(int number);

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    int m_number;
    TOrnament m_ornament;
    QColor m_body, m_overlay, m_frame, m_numberColor;
};

class TQSignsDlg : public QDialog {
    Q_OBJECT
public:
    explicit TQSignsDlg(QWidget *parent = nullptr);

    void Localise(int language);
    // Resets the hover, colours the ornaments from the layout copy and frames every tile plainly.
    void Fill(const TLayoutParams &layout, const SystemColorResolver &resolver = ClassicSystemColor);
    void ShowModal(const TLayoutParams &layout, const SystemColorResolver &resolver = ClassicSystemColor);

    TCHQLabel *Tile(int n) const;
    TOrnamentLabel *OrnamentLabel(int n) const;
    QLabel *DefLabel() const { return m_defLabel; }
    const TSignsHover &Hover() const { return m_hover; }

    // The hover as the mouse events call it.
    void EnterTile(int n);
    void LeaveTile(int n);
    void EnterOrnament(int n);
    void MoveOverWindow();

protected:
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void showHover();

    std::array<TCHQLabel *, SignTileCount> m_tiles{};
    std::array<TOrnamentLabel *, OrnamentCount> m_ornaments{};
    QLabel *m_defLabel = nullptr;
    QPushButton *m_closeButton = nullptr;
    TSignsHover m_hover;
};

} // namespace lumora
