/*
 * Builds the legend dialog's rows, fills their swatches, names and hidden check boxes from a
 * layout copy and a rule mask, and runs the hover through one event filter. The constructor lays
 * out the controls, then makes the hint window and sets the caption. Fill, or ShowModal which
 * calls it, must run before the rows show colours or names. Every swatch and name label carries
 * its row number as a dynamic property and is filtered by the dialog, so eventFilter maps a
 * watched control back to its row and hands enter, move and leave to EnterRow, MoveOverLabel and
 * HideHint.
 */
#include "reference/QLegend.h"

#include "controls/HintWindowAr.h"
#include "document/DrawingColor.h"
#include "foundation/CodePage.h"
#include "foundation/Error.h"
#include "foundation/StringTable.h"
#include "reference/Idioms.h"
#include "reference/LegendRows.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>

namespace lumora {

namespace {

constexpr int ClientWidth = 292;
constexpr int ClientHeight = 560;
constexpr int Margin = 8;
constexpr int RowPitch = 20;
constexpr int SwatchSide = 15;
constexpr int CaptionId = 5119;
// Dynamic property name under which each row's swatch, label and check box store their row number.
const char *RowProperty = "legendRow";

// An object without the property yields 0, since an invalid QVariant converts to 0; eventFilter
// takes that as no row.
int rowOf(const QObject *object)
{
    return object->property(RowProperty).toInt();
}

// The palette is changed through a copy so only the one role changes and the widget's other
// colours stay as they were.
void setColor(QWidget *widget, QPalette::ColorRole role, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(role, color);
    widget->setPalette(palette);
}

} // namespace

TQLegendDlg::TQLegendDlg(QWidget *parent) : QDialog(parent)
{
    // The dialog frees itself when closed, so a caller must not keep its pointer past the showing.
    setAttribute(Qt::WA_DeleteOnClose);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(8);
    setFont(font);
    setFixedSize(ClientWidth, ClientHeight);
    createControls();
    // The hint is made after the controls and is a child of the dialog, so it goes with it.
    m_hint = new THintWindowAr(this);
    Localise(0);
}

TQLegendDlg::~TQLegendDlg() = default;

void TQLegendDlg::createControls()
{
    // Rows are placed in the order LegendRowOrder gives but stored by row number: the controls for
    // row r sit in slot r - 1 whatever their place on screen.
    const std::array<int, LegendRowCount> order = LegendRowOrder();
    for (int place = 0; place < LegendRowCount; ++place) {
        const int row = order[std::size_t(place)];
        // Each place steps down by RowPitch: place 0 at y 8, place 3 at 8 + 60 = 68.
        const int top = Margin + place * RowPitch;
        auto *swatch = new QFrame(this);
        swatch->setObjectName(QStringLiteral("ShapeEx%1").arg(row));
        swatch->setFrameShape(QFrame::Box);
        swatch->setAutoFillBackground(true);
        // The swatch hugs the right margin at x = 292 - 8 - 15 = 269, dropped 2 pixels to centre
        // the 15-pixel box in the 20-pixel row.
        swatch->setGeometry(ClientWidth - Margin - SwatchSide, top + 2, SwatchSide, SwatchSide);
        auto *label = new QLabel(this);
        label->setObjectName(QStringLiteral("Label%1").arg(row));
        label->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
        // The hidden check box leaves its room to the name.
        label->setGeometry(2, top, ClientWidth - Margin - SwatchSide - 4 - 2, RowPitch);
        // Tracking lets the label get moves with no button pressed, which MoveOverLabel needs to
        // follow the mouse.
        label->setMouseTracking(true);
        if (row == UncolouredLegendRow) {
            QFont underlined = label->font();
            underlined.setUnderline(true);
            label->setFont(underlined);
        }
        auto *check = new QCheckBox(this);
        check->setObjectName(QStringLiteral("CheckBox%1").arg(row));
        check->setGeometry(Margin, top, 16, RowPitch);
        // The check boxes stay hidden; only Fill touches them, and no filter is installed on them,
        // so they take no part in the hover.
        check->hide();
        for (QObject *control : {static_cast<QObject *>(swatch), static_cast<QObject *>(label)}) {
            control->setProperty(RowProperty, row);
            control->installEventFilter(this);
        }
        check->setProperty(RowProperty, row);
        m_swatches[std::size_t(row - 1)] = swatch;
        m_labels[std::size_t(row - 1)] = label;
        m_checks[std::size_t(row - 1)] = check;
    }

    // With 24 rows this is 8 + 480 + 6 = 494, just below the last row.
    const int separatorTop = Margin + LegendRowCount * RowPitch + 6;
    auto *separator = new QFrame(this);
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    separator->setGeometry(Margin, separatorTop, ClientWidth - 2 * Margin, 2);

    QFont titleFont(QStringLiteral("Traditional Arabic"));
    titleFont.setPixelSize(32);
    titleFont.setBold(true);
    const int titleTop = separatorTop + 4;
    const int titleHeight = ClientHeight - titleTop - 4;
    // The title band splits at 146: m_label3D1 fills the right half aligned left and m_kalimaTxt
    // the left half aligned right, each 146 - 8 - 4 = 134 wide, so the two words meet in the
    // middle; with 24 rows the band is 560 - 498 - 4 = 58 pixels tall.
    const int half = ClientWidth / 2;
    m_label3D1 = new QLabel(QStringLiteral("أحكام"), this);
    m_label3D1->setObjectName(QStringLiteral("Label3D1"));
    m_label3D1->setFont(titleFont);
    m_label3D1->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter);
    m_label3D1->setGeometry(half + 4, titleTop, half - Margin - 4, titleHeight);
    m_kalimaTxt = new QLabel(QStringLiteral("التجويد"), this);
    m_kalimaTxt->setObjectName(QStringLiteral("KalimaTxt"));
    m_kalimaTxt->setFont(titleFont);
    m_kalimaTxt->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    m_kalimaTxt->setGeometry(Margin, titleTop, half - Margin - 4, titleHeight);
    // Only this title word is filtered, so the pointer entering it hides the hint; m_label3D1 has
    // no filter.
    m_kalimaTxt->installEventFilter(this);
}

void TQLegendDlg::Localise(int language)
{
    setWindowTitle(LoadText(TextId(CaptionId, language)));
}

void TQLegendDlg::Fill(const TLayoutParams &layout, uint32_t ruleMask, const SystemColorResolver &resolver)
{
    // The mask is kept only to set the check boxes and to be handed back by ShowModal.
    m_ruleMask = ruleMask;
    const QColor windowColor = palette().color(QPalette::Window);
    for (int row = 1; row <= LegendRowCount; ++row) {
        const std::optional<TColor> color = LegendRowColor(row, layout);
        // A row with no colour in the layout gets the dialog's window colour, so its swatch shows
        // as an empty box.
        setColor(Swatch(row), QPalette::Window, color ? ToQColor(*color, resolver) : windowColor);
        Label(row)->setText(AnsiToWide(LegendRowName(row)));
        // Row r reads bit r - 1: a mask of 5 (binary 101) checks rows 1 and 3.
        m_checks[std::size_t(row - 1)]->setChecked((ruleMask >> (row - 1)) & 1u);
    }
}

uint32_t TQLegendDlg::ShowModal(const TLayoutParams &layout, uint32_t ruleMask, const SystemColorResolver &resolver)
{
    Fill(layout, ruleMask, resolver);
    // The mask is copied before exec because QDialog::exec deletes a dialog that has
    // WA_DeleteOnClose before returning, so no member can be read afterwards.
    const uint32_t mask = m_ruleMask;
    exec();
    return mask;
}

QWidget *TQLegendDlg::Swatch(int row) const
{
    LegendHintWidth(row); // refuses a row outside 1..24
    return m_swatches[std::size_t(row - 1)];
}

QLabel *TQLegendDlg::Label(int row) const
{
    LegendHintWidth(row);
    return m_labels[std::size_t(row - 1)];
}

QColor TQLegendDlg::SwatchColor(int row) const
{
    return Swatch(row)->palette().color(QPalette::Window);
}

QColor TQLegendDlg::TitleColor() const
{
    return m_label3D1->palette().color(QPalette::WindowText);
}

void TQLegendDlg::EnterRow(int row, bool swatch)
{
    // Whether entering recolours the title depends on the row and on whether the swatch or the
    // name was entered; the hint is hidden either way.
    if (LegendRowRecolorsTitle(row, swatch))
        setColor(m_label3D1, QPalette::WindowText, SwatchColor(row));
    HideHint();
}

void TQLegendDlg::MoveOverLabel(int row, QPoint global)
{
    // Without a glossary, moves over a name are ignored.
    if (!m_idioms)
        return;
    QByteArray definition;
    try {
        // Glossary entries count from 0 and rows from 1, so row 1 asks for entry 0.
        definition = WideToAnsi(m_idioms->Definition(row - 1));
    } catch (const Error &) {
        definition.clear();
    }
    // The definition is measured in the hint's own font, wrapped at the row's hint width, with a
    // height of 100000 so the wrap and not the box decides the lines; LegendHintRect then places
    // that size against the mouse position.
    const QRect text = m_hint->fontMetrics().boundingRect(QRect(0, 0, LegendHintWidth(row), 100000),
                                                          Qt::AlignRight | Qt::TextWordWrap,
                                                          THintWindow::DisplayText(definition));
    m_hint->ActivateHint(LegendHintRect(QRect(0, 0, text.width(), text.height()), global), definition);
}

void TQLegendDlg::HideHint()
{
    m_hint->hide();
}

bool TQLegendDlg::eventFilter(QObject *watched, QEvent *event)
{
    // The title word carries no row property, so it is handled before the row lookup.
    if (watched == m_kalimaTxt) {
        if (event->type() == QEvent::Enter)
            HideHint();
        return false;
    }
    const int row = rowOf(watched);
    if (row < 1)
        return false;
    // A row's swatch and label share the row number; comparing with the stored swatch tells them
    // apart.
    const bool swatch = watched == Swatch(row);
    switch (event->type()) {
    case QEvent::Enter:
        EnterRow(row, swatch);
        break;
    case QEvent::MouseMove:
        if (!swatch)
            MoveOverLabel(row, static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
        break;
    case QEvent::Leave:
        if (!swatch)
            HideHint();
        break;
    default:
        break;
    }
    // Every event still goes on to its control; the filter only watches.
    return false;
}

} // namespace lumora
