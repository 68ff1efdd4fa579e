/*
 * Implements THintFrm, a frameless, slightly translucent tool window that shows one word: either
 * its text in a large font or a ready picture of it, above a dashed separator and a panel of six
 * caption and value rows filled from MakeWordCard. ShowWord fills the word, sizes the window to
 * fit it, places it and shows it. placeControls lays out the word, separator and panel for a given
 * width. The window hides on a closing key, a wheel turn, a click or a loss of activation. A pin
 * label toggles the pin state through the event filter, and Localise reloads captions and
 * tooltips, mirroring the panel when switching into or out of Arabic.
 */
#include "reference/QHelpMsg.h"

#include "controls/LineFrame.h"
#include "foundation/CodePage.h"
#include "foundation/StringTable.h"

#include <QApplication>
#include <QBitmap>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace lumora {

namespace {

// The language value that right-aligns the rows and that triggers mirroring in Localise.
constexpr int ArabicLanguage = 2;
// 242 of 255 gives a window opacity of about 0.95.
constexpr int Alpha = 242;
constexpr int PinWidth = 20, PinHeight = 25;
constexpr int WordTop = 6, WordHeight = 96;
constexpr int WordPictureMaxWidth = 1000;
// The word label runs from y 6 to 102, the separator stands at 106, and the panel starts at 114
// with 16-pixel rows, so six rows end at 210. Inside the 186-wide panel, captions take x 0..96 and
// values x 110..180.
constexpr int SeparatorTop = 106;
constexpr int PanelTop = 114, PanelWidth = 186, RowHeight = 16;
constexpr int CaptionWidth = 96, ValueLeft = 110, ValueWidth = 70;
const QString KoufiFontName = QStringLiteral("VLM Quran Koufi A");

struct TRowText {
    const char *Name;  // object name of the caption
    const char *Value; // object name of the value
    int Id;            // caption text
};
// The row order matches the order of the values in ShowWord. Entries 3 and 4 also get extra
// tooltips in Localise.
const std::array<TRowText, 6> Rows{{
    {"LabelSura", "LabelNumSura", 5148},
    {"LabelAya", "LabelNumAya", 5149},
    {"LabelRank", "LabelNumRank", 5150},
    {"LabelPage", "LabelNumPage", 5151},
    {"LabelRules", "LabelNumRules", 5152},
    {"LabelNum", "LabelNumNum", 5154},
}};
constexpr int PinHintId = 5157, WordHintId = 5158, PageHintId = 5155, RulesHintId = 5156;

// The pin: upright and pressed in when pinned, lying on its side when not; a
// lighter head under the mouse.
QPixmap pinPicture(TPinState pin, bool underMouse)
{
    QPixmap picture(PinWidth, PinHeight);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor head = underMouse ? QColor(255, 120, 100) : QColor(200, 30, 30);
    painter.setPen(QPen(QColor(60, 60, 60), 1.2));
    if (pin == TPinState::Pinned) {
        painter.drawLine(QPointF(10, 13), QPointF(10, 23));
        painter.setBrush(head);
        painter.drawRect(QRectF(6, 7, 8, 6));
        painter.drawEllipse(QRectF(4, 2, 12, 6));
    } else {
        painter.drawLine(QPointF(2, 12), QPointF(10, 12));
        painter.setBrush(head);
        painter.drawRect(QRectF(10, 8, 5, 8));
        painter.drawEllipse(QRectF(14, 6, 5, 12));
    }
    return picture;
}

} // namespace

const QColor THintFrm::OutlineColor(255, 191, 0);

THintFrm::THintFrm(QWidget *parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("HintFrm"));
    setWindowOpacity(Alpha / 255.0);
    setAutoFillBackground(true);
    SetColor(Qt::white);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(8);
    setFont(font);
    for (int i = 0; i < 4; ++i)
        m_pinPictures[std::size_t(i)] = pinPicture(TPinState(i / 2), i % 2 == 1);
    createControls();
    // Localise(0) compares with m_language's starting value, so it mirrors the panel only when
    // exactly one of the two is ArabicLanguage.
    placeControls(WordWindowMinWidth);
    Localise(0);
}

void THintFrm::createControls()
{
    m_pinImage = new QLabel(this);
    m_pinImage->setObjectName(QStringLiteral("PinImage"));
    m_pinImage->setGeometry(4, 4, PinWidth, PinHeight);
    // Routes the pin label's press, enter and leave events through eventFilter.
    m_pinImage->installEventFilter(this);
    setPinPicture(false);

    m_labelKalima = new QLabel(this);
    m_labelKalima->setObjectName(QStringLiteral("LabelKalima"));
    QFont word(KoufiFontName);
    word.setPixelSize(64);
    m_labelKalima->setFont(word);
    m_labelKalima->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);

    m_separator = new QLabel(this);
    m_separator->setObjectName(QStringLiteral("LineFrame1"));

    m_panel = new QWidget(this);
    m_panel->setObjectName(QStringLiteral("Panel1"));
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        const int top = int(i) * RowHeight;
        auto *caption = new QLabel(m_panel);
        caption->setObjectName(QString::fromLatin1(Rows[i].Name));
        caption->setGeometry(0, top, CaptionWidth, RowHeight);
        // Values start as "1"; Localise resets them to "1" when it mirrors.
        auto *value = new QLabel(QStringLiteral("1"), m_panel);
        value->setObjectName(QString::fromLatin1(Rows[i].Value));
        value->setGeometry(ValueLeft, top, ValueWidth, RowHeight);
        m_captions[i] = caption;
        m_values[i] = value;
    }
}

void THintFrm::placeControls(int width)
{
    setFixedSize(width, ClientHeight);
    // The word label is as wide as its size hint but at most the window width less 4 pixels on
    // each side, and it is centred: width 300 with a hint of 400 gives 292 at x 4.
    const int labelWidth = std::min(m_labelKalima->sizeHint().width(), width - 8);
    m_labelKalima->setGeometry((width - labelWidth) / 2, WordTop, labelWidth, WordHeight);

    // The separator is rebuilt for each width in the palette's dark colour. Pixels of
    // TLineFrame::BackgroundColor become transparent through the mask, leaving only the dashes.
    const QColor line = palette().color(QPalette::Active, QPalette::Dark);
    TLineFrame frame(line);
    frame.Build(width - 16);
    QPixmap dashes = QPixmap::fromImage(frame.LineBitmap());
    dashes.setMask(QBitmap::fromImage(frame.LineBitmap().createMaskFromColor(TLineFrame::BackgroundColor.rgb())));
    m_separator->setPixmap(dashes);
    m_separator->setGeometry(8, SeparatorTop, width - 16, TLineFrame::TileHeight);

    // The panel is centred, so a window width of 300 puts it at x 57.
    m_panel->setGeometry((width - PanelWidth) / 2, PanelTop, PanelWidth, int(Rows.size()) * RowHeight);
}

void THintFrm::ShowWord(QPoint origin, const QByteArray &word, double viewScale, const TLayoutParams &layout,
                        const TWordParams &record, const QImage &picture)
{
    const TWordCard card = MakeWordCard(word, record, layout.SuraNumber);
    int labelWidth = 0;
    // A null picture shows the text itself; otherwise the picture is shown and the text goes to
    // the accessible name. The measured width drives the window width through WordWindowWidth.
    if (picture.isNull()) {
        m_labelKalima->setText(AnsiToWide(card.Text));
        m_labelKalima->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
        labelWidth = m_labelKalima->fontMetrics().horizontalAdvance(m_labelKalima->text());
    } else {
        m_labelKalima->setPixmap(QPixmap::fromImage(picture));
        m_labelKalima->setAccessibleName(AnsiToWide(card.Text));
        m_labelKalima->setAlignment(Qt::AlignCenter);
        labelWidth = picture.width();
    }
    const int width = WordWindowWidth(labelWidth);
    placeControls(width);
    // The size given to WordWindowPosition is the one placeControls has just fixed.
    move(WordWindowPosition(origin, viewScale, layout, record, QSize(width, ClientHeight)));
    const std::array<int, 6> values{card.Sura, card.Verse, card.Rank, card.Page, card.Rules, card.Number};
    for (std::size_t i = 0; i < values.size(); ++i)
        m_values[i]->setText(QString::asprintf("%d", values[i]));
    show();
    raise();
    // Activation lets keys reach keyPressEvent, and changeEvent later hides the window once it
    // loses activation.
    activateWindow();
}

QSize THintFrm::WordPictureRoom()
{
    return QSize(WordPictureMaxWidth, WordHeight);
}

void THintFrm::Localise(int language)
{
    // Mirroring happens only when crossing between Arabic and another language: 0 to 2 or 2 to 1
    // mirrors, 0 to 1 does not, and a second mirror restores the positions.
    if ((language == ArabicLanguage) != (m_language == ArabicLanguage)) {
        for (QLabel *value : m_values)
            value->setText(QStringLiteral("1"));
        mirrorPanel();
    }
    const Qt::Alignment align = language == ArabicLanguage ? Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter
                                                           : Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter;
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        m_captions[i]->setAlignment(align);
        m_values[i]->setAlignment(align);
        m_captions[i]->setText(LoadText(TextId(Rows[i].Id, language)));
    }
    m_pinImage->setToolTip(LoadText(TextId(PinHintId, language)));
    m_labelKalima->setToolTip(LoadText(TextId(WordHintId, language)));
    m_captions[3]->setToolTip(LoadText(TextId(PageHintId, language)));
    m_captions[4]->setToolTip(LoadText(TextId(RulesHintId, language)));
    // Stored last because the mirror test above compares with the previous language.
    m_language = language;
}

void THintFrm::mirrorPanel()
{
    const int width = m_panel->width();
    for (QObject *child : m_panel->children())
        if (auto *widget = qobject_cast<QWidget *>(child))
            widget->move(width - widget->x() - widget->width(), widget->y());
}

void THintFrm::SetColor(const QColor &color)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Window, color);
    setPalette(colours);
}

void THintFrm::TogglePin()
{
    m_pin = m_pin == TPinState::Pinned ? TPinState::Unpinned : TPinState::Pinned;
    // The picture is set with the mouse-over head because a toggle comes from a press on the pin
    // itself.
    setPinPicture(true);
}

void THintFrm::setPinPicture(bool underMouse)
{
    m_pinPicture = PinPictureIndex(m_pin, underMouse);
    m_pinImage->setPixmap(m_pinPictures[std::size_t(m_pinPicture)]);
}

QColor THintFrm::CardColor()
{
    return QApplication::palette().color(QPalette::ToolTipBase);
}

void THintFrm::paintEvent(QPaintEvent *)
{
    // The frame: the info-tip colour with an orange outline, its rounded
    // corners over the window's colour.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(OutlineColor, 1));
    painter.setBrush(CardColor());
    // The half-pixel inset keeps the antialiased 1-pixel outline inside the widget. Outside the
    // rounded corners, the window colour that SetColor set and autoFillBackground paints shows
    // through.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}

void THintFrm::keyPressEvent(QKeyEvent *event)
{
    if (KeyClosesWordWindow(event->modifiers()))
        hide();
    // Every key is accepted, whether or not it closes the window, so none propagates further.
    event->accept();
}

void THintFrm::wheelEvent(QWheelEvent *event)
{
    hide();
    event->accept();
}

void THintFrm::mousePressEvent(QMouseEvent *event)
{
    // The word, the frame and the panel: the labels leave the press to the window.
    hide();
    event->accept();
}

void THintFrm::changeEvent(QEvent *event)
{
    // Hides only when the visible window has lost activation; the base handler still runs for
    // every change.
    if (event->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow())
        hide();
    QWidget::changeEvent(event);
}

bool THintFrm::eventFilter(QObject *watched, QEvent *event)
{
    // Only the pin label is filtered. A press toggles the pin and is consumed, while enter and
    // leave swap the head picture but still pass on.
    if (watched != m_pinImage)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        TogglePin();
        return true;
    case QEvent::Enter:
        setPinPicture(true);
        break;
    case QEvent::Leave:
        setPinPicture(false);
        break;
    default:
        break;
    }
    return false;
}

} // namespace lumora
