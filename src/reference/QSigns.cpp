/*
 * Builds the signs dialog from the SignTile table, the ornament labels, a definition text and a
 * Close button, and routes every hover event into one TSignsHover. Tiles, ornaments and mouse
 * moves over the bare dialog each call a hover method and then showHover, which sets the
 * definition text and the lit tile from the hover's current state. Fill resets the hover and
 * recolours the ornaments from a layout record; the constructor calls it once with a default
 * record, so the ornaments have colours before any ShowModal.
 */
#include "reference/QSigns.h"

#include "controls/CHQLabel.h"
#include "document/DrawingColor.h"
#include "document/FontTable.h"
#include "foundation/CodePage.h"
#include "foundation/StringTable.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include <algorithm>

namespace lumora {

namespace {

constexpr int ClientWidth = 306;
constexpr int ClientHeight = 389;
constexpr int OrnamentTop = 187;
constexpr int CaptionId = 5120;
constexpr int CloseId = 5053;
// Width reserved for the number mark when sizing an ornament label.
constexpr int NumberGlyphWidth = 8;

} // namespace

// --- Ornament ----------------------------------------------------------------------

TOrnamentLabel::TOrnamentLabel(int number, QWidget *parent) : QWidget(parent), m_number(number)
{
    setObjectName(QStringLiteral("Ornament%1").arg(number));
    setMouseTracking(true);
}

void TOrnamentLabel::SetOrnament(const TOrnament &ornament, const QColor &body, const QColor &overlay,
                                 const QColor &frame, const QColor &number)
{
    m_ornament = ornament;
    m_body = body;
    m_overlay = overlay;
    m_frame = frame;
    m_numberColor = number;
    // The label spans from the body's left edge to whichever ends later, body or number mark: for
    // BodyX 259 and NumberX 273, max(259 + 34, 273 + 8) = 293, giving a width of 34.
    const int right = std::max(ornament.BodyX + BodyWidth, ornament.NumberX + NumberGlyphWidth);
    setGeometry(ornament.BodyX, OrnamentTop, right - ornament.BodyX, BodyHeight);
    update();
}

void TOrnamentLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Left to right keeps the x offsets measured from the label's left edge whatever the dialog's
    // direction.
    painter.setLayoutDirection(Qt::LeftToRight);
    QFont font(NaskhC3FontName);
    font.setPixelSize(FontPixels);
    painter.setFont(font);
    // The body's ink stands in the middle of the label's height; the overlay,
    // the frame and the number mark share its baseline.
    QPainterPath body;
    // The body glyph is laid out as a path at the origin only to measure its ink box.
    body.addText(0, 0, font, QStringLiteral(";"));
    // Shifting the baseline by the ink's centre puts the glyph's visual middle at 31, half of 62;
    // if the font gives no outline, the ascent is used so the text still lands inside the label.
    const qreal baseline = body.isEmpty() ? painter.fontMetrics().ascent() : BodyHeight / 2.0 - body.boundingRect().center().y();
    const auto glyph = [&](char c, qreal x, const QColor &color) {
        painter.setPen(color);
        painter.drawText(QPointF(x, baseline), QString(QLatin1Char(c)));
    };
    // Glyphs are drawn in order, each over the one before: body, overlay only when the ornament
    // has one, frame, then the number mark offset by NumberX - BodyX, e.g. 273 - 259 = 14 pixels.
    glyph(';', 0, m_body);
    if (m_ornament.Overlay)
        glyph('<', 0, m_overlay);
    glyph('+', 0, m_frame);
    glyph(m_ornament.NumberGlyph, m_ornament.NumberX - m_ornament.BodyX, m_numberColor);
}

void TOrnamentLabel::enterEvent(QEnterEvent *)
{
    emit Entered(m_number);
}

void TOrnamentLabel::mouseMoveEvent(QMouseEvent *event)
{
    // Accepting the move keeps it from reaching the dialog's mouseMoveEvent, which would clear the
    // ornament's definition as soon as the mouse moved on it.
    event->accept();
}

// --- Window ------------------------------------------------------------------------

TQSignsDlg::TQSignsDlg(QWidget *parent) : QDialog(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(8);
    setFont(font);
    setFixedSize(ClientWidth, ClientHeight);
    // Tracking gives the dialog moves with no button pressed, the only way MoveOverWindow learns
    // the mouse has left a tile or ornament for bare window.
    setMouseTracking(true);

    for (int n = 1; n <= SignTileCount; ++n) {
        const TSignTile tile = SignTile(n);
        auto *label = new TCHQLabel(this);
        label->setObjectName(QStringLiteral("CHQLabel%1").arg(n));
        label->SetCode(tile.Code);
        label->SetFontPixelSize(tile.FontSize);
        label->SetNumber(n);
        label->move(tile.At);
        connect(label, &TCHQLabel::Entered, this, &TQSignsDlg::EnterTile);
        connect(label, &TCHQLabel::Left, this, &TQSignsDlg::LeaveTile);
        m_tiles[std::size_t(n - 1)] = label;
    }
    for (int i = 0; i < OrnamentCount; ++i) {
        // Ornament numbers continue after the tiles from FirstOrnament, so they index the same
        // definition table as the tiles.
        auto *ornament = new TOrnamentLabel(FirstOrnament + i, this);
        connect(ornament, &TOrnamentLabel::Entered, this, &TQSignsDlg::EnterOrnament);
        m_ornaments[std::size_t(i)] = ornament;
    }

    m_defLabel = new QLabel(this);
    m_defLabel->setObjectName(QStringLiteral("DefLabel"));
    m_defLabel->setGeometry(8, 272, 284, 57);
    m_defLabel->setWordWrap(true);
    m_defLabel->setLayoutDirection(Qt::RightToLeft);
    m_defLabel->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignTop);

    m_closeButton = new QPushButton(this);
    m_closeButton->setObjectName(QStringLiteral("OKBtn"));
    m_closeButton->setGeometry(ClientWidth - 8 - 75, ClientHeight - 8 - 25, 75, 25);
    m_closeButton->setDefault(true);
    // Close ends exec through accept.
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::accept);

    // A value-initialised layout record gives the ornaments colours before the caller's own Fill.
    TLayoutParams plain{};
    Fill(plain);
    Localise(0);
}

void TQSignsDlg::Localise(int language)
{
    setWindowTitle(LoadText(TextId(CaptionId, language)));
    m_closeButton->setText(LoadText(TextId(CloseId, language)));
}

void TQSignsDlg::Fill(const TLayoutParams &layout, const SystemColorResolver &resolver)
{
    // The hover is reset first so a definition from an earlier showing does not survive.
    m_hover.Reset();
    for (TOrnamentLabel *label : m_ornaments) {
        const TOrnament ornament = Ornament(label->Number(), layout);
        // The body colour comes from the ornament's table entry; overlay, frame and number mark
        // take MarkerColor8, MarkerTextColor and VerseNumberColor for every ornament.
        label->SetOrnament(ornament, ToQColor(ornament.BodyColor, resolver), ToQColor(layout.MarkerColor8, resolver),
                           ToQColor(layout.MarkerTextColor, resolver), ToQColor(layout.VerseNumberColor, resolver));
    }
    showHover();
}

void TQSignsDlg::ShowModal(const TLayoutParams &layout, const SystemColorResolver &resolver)
{
    Fill(layout, resolver);
    exec();
}

TCHQLabel *TQSignsDlg::Tile(int n) const
{
    SignTile(n); // refuses a number outside 1..26
    return m_tiles[std::size_t(n - 1)];
}

TOrnamentLabel *TQSignsDlg::OrnamentLabel(int n) const
{
    Ornament(n, TLayoutParams{}); // refuses a number outside 27..33
    // Slots start at FirstOrnament, so ornament 27 is slot 0.
    return m_ornaments[std::size_t(n - FirstOrnament)];
}

void TQSignsDlg::EnterTile(int n)
{
    m_hover.EnterTile(n);
    showHover();
}

void TQSignsDlg::LeaveTile(int n)
{
    m_hover.LeaveTile(n);
    showHover();
}

void TQSignsDlg::EnterOrnament(int n)
{
    m_hover.EnterOrnament(n);
    showHover();
}

void TQSignsDlg::MoveOverWindow()
{
    m_hover.MoveOverWindow();
    showHover();
}

void TQSignsDlg::showHover()
{
    const std::optional<int> definition = m_hover.Definition();
    // With no definition set the text falls back to the default heading.
    m_defLabel->setText(AnsiToWide(definition ? SignDefinition(*definition) : SignsDefaultText()));
    for (TCHQLabel *tile : m_tiles)
        tile->SetHighlighted(m_hover.HighlightedTile() == tile->Number());
}

void TQSignsDlg::mouseMoveEvent(QMouseEvent *event)
{
    MoveOverWindow();
    QDialog::mouseMoveEvent(event);
}

} // namespace lumora
