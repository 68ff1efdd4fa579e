/*
 * Builds the biography card from a caption label per row, a word-wrapping value label for every
 * row but the last, and a plain label for the last row's number, then keeps their geometry in step
 * with their texts. ShowCard drives it: fill asks the reader lookup for the identifier and turns
 * the result into the card values. The card then moves beside the anchor, and layOutRows measures
 * each value at the value column's width, stacks the rows and resizes the card to the stack's
 * height. Only after that is the top clamped into the screen's work area. The window paints its
 * own outline and hides on Esc or when it loses activation.
 */
#include "predication/QPathMsg.h"

#include "controls/LabelAr.h"
#include "foundation/CodePage.h"
#include "predication/PathsRender.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>

namespace lumora {

namespace {

// Indexed by row; RowCaption re-encodes the chosen entry into code page 1256 for TLabelAr, so the
// row must lie in 0..CardRowCount-1.
const char *const RowCaptions[CardRowCount] = {
    "الإســـم", "الكــــنية", "المـوطن", "التعريـف", "المؤلفات", "المـولـــد", "الوفــــاة", "رقــــــــم",
};

const QColor OutlineColour(255, 191, 0);

} // namespace

QFont TPathHintFrm::CardFont()
{
    // Uses the same family as the graph's labels, at a fixed 12-pixel size, so the row heights do
    // not follow the screen's dpi.
    QFont font(GraphFontFamily());
    font.setPixelSize(12);
    return font;
}

QByteArray TPathHintFrm::RowCaption(int row)
{
    return Cp1256(RowCaptions[row]);
}

TPathHintFrm::TPathHintFrm(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setWindowTitle(QStringLiteral("Bibliography"));
    // 242/255 is about 0.95, so the card is nearly opaque.
    setWindowOpacity(242.0 / 255.0);
    setAutoFillBackground(true);
    QPalette colours = palette();
    // The card takes the tooltip colours of the current palette; autoFillBackground, set above,
    // makes the window fill itself with them.
    colours.setColor(QPalette::Window, colours.color(QPalette::ToolTipBase));
    colours.setColor(QPalette::WindowText, colours.color(QPalette::ToolTipText));
    setPalette(colours);
    resize(ClientWidth, ClientHeight);
    setFont(CardFont());

    QFont bold = font();
    bold.setBold(true);
    for (int row = 0; row < CardRowCount; ++row) {
        auto *caption = new TLabelAr(this);
        caption->setObjectName(QStringLiteral("Caption%1").arg(row + 1));
        caption->setFont(bold);
        caption->SetCaption(RowCaption(row));
        m_captions[size_t(row)] = caption;
    }
    for (int row = 0; row < CardRowCount - 1; ++row) {
        auto *text = new TLabelAr(this);
        text->setObjectName(QStringLiteral("Value%1").arg(row + 1));
        text->SetWordWrap(true);
        m_texts[size_t(row)] = text;
    }
    m_number = new QLabel(this);
    m_number->setObjectName(QStringLiteral("Value8"));
    m_number->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignTop);
    m_values.fill(QByteArrayLiteral("-"));
    layOutRows();
}

void TPathHintFrm::ShowCard(const QByteArray &nodeText, const QString &identifier, const QRect &anchor)
{
    fill(nodeText, identifier);
    // The position is worked out from the current width; the height is only final after
    // layOutRows, which is why the work-area clamp comes after it.
    move(CardPosition(anchor, width()));
    layOutRows();
    // Uses the screen under the anchor's centre, else the primary one; with no screen at all, the
    // card keeps the position CardPosition gave.
    const QScreen *screen = QGuiApplication::screenAt(anchor.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect work = screen->availableGeometry();
        // CardTopInWorkArea gets the current top, the height after layout and the work area's
        // bottom edge.
        move(x(), CardTopInWorkArea(y(), height(), work.y() + work.height()));
    }
    show();
    raise();
    activateWindow();
}

void TPathHintFrm::fill(const QByteArray &nodeText, const QString &identifier)
{
    std::optional<TCardReader> reader;
    if (!identifier.isEmpty() && m_lookup)
        reader = m_lookup(identifier);
    // An empty identifier, no lookup, or a lookup that finds nothing passes an empty reader to
    // MakeCardValues.
    m_values = MakeCardValues(nodeText, WideToAnsi(identifier), m_lookup ? reader : std::nullopt);
    for (int row = 0; row < CardRowCount - 1; ++row)
        m_texts[size_t(row)]->SetCaption(m_values[size_t(row)]);
    // The number row is a QLabel, so its value is converted from the code-page bytes back to a
    // QString.
    m_number->setText(AnsiToWide(m_values[CardNumber]));
}

int TPathHintFrm::valueHeight(int row, int width) const
{
    const int measured = row < CardRowCount - 1 ? m_texts[size_t(row)]->TextHeight(width)
                                                : m_number->heightForWidth(width);
    // When the measured height is not positive, the row still gets the height of its caption
    // measured at the same width, or the label's size hint for the number row, so no row collapses
    // to zero.
    if (measured > 0)
        return measured;
    return row < CardRowCount - 1 ? m_captions[size_t(row)]->TextHeight(width) : m_number->sizeHint().height();
}

void TPathHintFrm::layOutRows()
{
    // The value column keeps a fixed right-hand gap of ClientWidth - ValueLeft - ValueWidth = 64
    // pixels, so it widens with the card: at width 282 it is 282 - 14 - 64 = 204.
    const int valueWidth = width() - ValueLeft - (ClientWidth - ValueLeft - ValueWidth);
    std::array<int, CardRowCount> heights{};
    for (int row = 0; row < CardRowCount; ++row)
        heights[size_t(row)] = valueHeight(row, valueWidth);
    // StackCardRows gives each row's top, starting at FirstRowTop, and the client height the
    // stacked rows need.
    const TCardRows rows = StackCardRows(FirstRowTop, heights);
    for (int row = 0; row < CardRowCount; ++row) {
        const int top = rows.Tops[size_t(row)];
        const QRect value(ValueLeft, top, valueWidth, heights[size_t(row)]);
        if (row < CardRowCount - 1)
            m_texts[size_t(row)]->setGeometry(value);
        else
            m_number->setGeometry(value);
        TLabelAr *caption = m_captions[size_t(row)];
        // Anchored to the right; a caption wider than its room grows to the left.
        const int captionWidth = qMax(ClientWidth - CaptionLeft - 6, caption->TextSize().width() + 1);
        // With a caption narrower than 50 pixels at width 282, captionWidth is 282 - 226 - 6 = 50
        // and its left edge is 282 - 6 - 50 = 226, which is CaptionLeft.
        caption->setGeometry(width() - 6 - captionWidth, top, captionWidth, caption->TextHeight(captionWidth));
    }
    // Only the height changes; the width stays, so the next layout measures at the same column
    // width.
    resize(width(), rows.ClientHeight);
}

QRect TPathHintFrm::ValueRect(int row) const
{
    if (row < CardRowCount - 1)
        return m_texts[size_t(row)]->geometry();
    return m_number->geometry();
}

QRect TPathHintFrm::CaptionRect(int row) const
{
    return m_captions[size_t(row)]->geometry();
}

void TPathHintFrm::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(OutlineColour);
    painter.setBrush(Qt::NoBrush);
    // Shrunk by one pixel because the rectangle of a one-pixel pen covers width + 1 by height + 1
    // pixels; this way the outline falls on the window's last column and row.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TPathHintFrm::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        hide();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TPathHintFrm::changeEvent(QEvent *event)
{
    // Clicking any other window deactivates the card and hides it; the event still goes on to
    // QWidget afterwards.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        hide();
    QWidget::changeEvent(event);
}

} // namespace lumora
