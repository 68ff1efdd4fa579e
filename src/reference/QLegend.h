#pragma once
// TQLegendDlg, the Intonation Index window: one row per chapter of the
// intonation rules, each with a colour swatch from a copy of the layout record
// and the chapter's name; resting the mouse on a name shows the chapter's
// definition from the idioms glossary in a right-to-left hint, and entering a
// row paints the title word at the bottom in that row's colour.
//
// The main window makes one for each showing; it deletes itself when closed
// (Esc closes it). It owns its controls and its hint window; the glossary is
// the caller's and must outlive the showing. The row tables are LegendRows.h.
// A missing definition raises lumora::Error from the hover, which the window
// catches and shows as an empty hint: no exception leaves an event handler.

#include "document/ColorLightness.h"
#include "document/LayoutParams.h"

#include <QDialog>

#include <array>
#include <cstdint>

class QCheckBox;
class QLabel;

namespace lumora {

class TIdiomsDocument;
class THintWindowAr;

class TQLegendDlg : public QDialog {
    Q_OBJECT
public:
    explicit TQLegendDlg(QWidget *parent = nullptr);
    ~TQLegendDlg() override;

    void Localise(int language);
    // The glossary the hints come from; may be null (no hints).
    void SetIdioms(const TIdiomsDocument *idioms) { m_idioms = idioms; }
    // Fills the rows from the layout copy; the rule mask only sets the hidden check boxes.
    void Fill(const TLayoutParams &layout, uint32_t ruleMask, const SystemColorResolver &resolver = ClassicSystemColor);
    // Fills the rows and shows the window modally; returns the rule mask unchanged.
    uint32_t ShowModal(const TLayoutParams &layout, uint32_t ruleMask,
                       const SystemColorResolver &resolver = ClassicSystemColor);

    // For the checks: the controls of row 1..24, the title word, the hint.
    QWidget *Swatch(int row) const;
    QLabel *Label(int row) const;
    QLabel *TitleWord() const { return m_label3D1; }
    THintWindowAr *Hint() const { return m_hint; }
    QColor SwatchColor(int row) const;
    QColor TitleColor() const;

    // The hover, as the mouse events call it (global: the mouse on the screen).
    void EnterRow(int row, bool swatch);
    void MoveOverLabel(int row, QPoint global);
    void HideHint();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();

    const TIdiomsDocument *m_idioms = nullptr;
    std::array<QWidget *, 24> m_swatches{};
    std::array<QLabel *, 24> m_labels{};
    std::array<QCheckBox *, 24> m_checks{};
    QLabel *m_label3D1 = nullptr;
    QLabel *m_kalimaTxt = nullptr;
    THintWindowAr *m_hint = nullptr;
    uint32_t m_ruleMask = 0;
};

} // namespace lumora
