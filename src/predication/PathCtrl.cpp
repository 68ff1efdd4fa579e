/*
 * Shows the predication graph of a loaded reading in a scrolling picture view under a bar of
 * legend shapes, a way label, a source label and a close label. Loading fills m_data and draws its
 * first root; ShowNode renders from any node into m_render, whose recorded boxes then turn
 * viewport mouse positions into nodes. Mouse events on the viewport, the bar and its labels all
 * arrive through eventFilter: a left press on a box acts by the keys held, on empty ground it
 * starts a drag, and a right press opens the node or the picture menu. The node menu's commands
 * act on m_popupNode, set by that right press, and every menu command runs inside runCommand,
 * which shows a failure as a message box. The biography card is built on first use and looks
 * readers up in whatever data is loaded when it asks.
 */
#include "predication/PathCtrl.h"

#include "controls/HintWindowAr.h"
#include "controls/LabelAr.h"
#include "controls/ShapeEx.h"
#include "document/DataFolder.h"
#include "foundation/CodePage.h"
#include "foundation/Error.h"
#include "foundation/StringTable.h"
#include "predication/NodeText.h"
#include "predication/PathActions.h"
#include "predication/GraphExport.h"
#include "predication/PathImageView.h"
#include "predication/PathsRender.h"
#include "predication/QPathMsg.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

namespace lumora {

namespace {

// Legend shapes: 52 by 18 pixels from x = 8, one every 56 pixels, at y = 5.
constexpr int LegendLeft = 8;
constexpr int LegendStep = 56;
constexpr int LegendTop = 5;
constexpr QSize LegendSize(52, 18);
// Slot i of the legend shows the colour of palette index LegendKinds[i] and the caption
// LegendCaptionIds[i]; its shape's tag is i + 1.
constexpr int LegendKinds[TPathTreeCtrl::LegendCount] = {KindReading, KindRecitation, KindWay, KindMaster, KindBook};
constexpr int LegendCaptionIds[TPathTreeCtrl::LegendCount] = {5083, 5084, 5085, 5086, 5087};
// One more hint than shapes: entry 0 belongs to the close label and entries 1 to LegendCount to
// the shapes, matching the tags set in createBar.
constexpr int LegendHintIds[TPathTreeCtrl::LegendCount + 1] = {25092, 25093, 25094, 25095, 25096, 25097};
// Loaded without the language offset, like the hint texts, so it reads the same in every language.
constexpr int SourceTextId = 25078;

// The reference author, whose record the source label opens.
const char *const ReferenceAuthorName = "محمد بن محمد بن محمد بن الجزري";
// Passed to the card lookup, which finds the record with FindReaderIgnoreCase; it has the same
// "1/" form ReaderIdForNumber builds for nodes.
const char *const ReferenceAuthorId = "1/3433";

const QColor DotColour(255, 128, 0);

QColor ButtonShadow(const QWidget *widget)
{
    return widget->palette().color(QPalette::Dark);
}

} // namespace

// Order matters: the bar is built first and filters its own events before ImgView321 exists, the
// menus exist before SetLanguage sets their texts, and language 0 is applied last.
TPathTreeCtrl::TPathTreeCtrl(QWidget *parent)
    : QWidget(parent), m_programFolder(lumora::ProgramFolder()), m_render(std::make_unique<TPathsRender>()),
      m_password(DefaultPathsPassword())
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    createBar();
    layout->addWidget(m_bar);
    ImgView321 = new TPathImageView(this);
    ImgView321->setObjectName(QStringLiteral("ImgView321"));
    layout->addWidget(ImgView321, 1);
    // Presses, moves and releases on the picture reach eventFilter, which turns them into clicks,
    // drags and menus.
    ImgView321->viewport()->installEventFilter(this);

    m_hintWindow = new THintWindowAr(this);
    m_hintWindow->SetColor(palette().color(QPalette::ToolTipBase));
    createMenus();
    SetLanguage(0);
}

TPathTreeCtrl::~TPathTreeCtrl()
{
    // The card's lookup reads our document: it goes first.
    delete m_card;
}

void TPathTreeCtrl::createBar()
{
    m_bar = new QWidget(this);
    m_bar->setObjectName(QStringLiteral("Bar"));
    m_bar->setFixedHeight(BarHeight);
    m_bar->setMouseTracking(true);
    m_bar->installEventFilter(this);
    const char *const names[LegendCount] = {"ShapeReader", "ShapeRecit", "ShapeWay", "ShapeMaster", "ShapeBook"};
    for (int i = 0; i < LegendCount; ++i) {
        auto *shape = new TShapeEx(m_bar);
        shape->setObjectName(QLatin1String(names[i]));
        shape->setGeometry(QRect(QPoint(LegendLeft + LegendStep * i, LegendTop), LegendSize));
        // The tag is the index into m_legendHints that MouseEntered passes on.
        shape->SetTag(i + 1);
        shape->SetColor(Qt::white);
        shape->SetPenColor(ButtonShadow(this));
        connect(shape, &TShapeEx::MouseEntered, this, [this](TShapeEx *s) { showLegendHint(s->Tag()); });
        connect(shape, &TShapeEx::MouseLeft, this, [this] { hideLegendHint(); });
        m_legend[size_t(i)] = shape;
    }
    LabelWay_NB = new TLabelAr(m_bar);
    LabelWay_NB->setObjectName(QStringLiteral("LabelWay_NB"));
    LabelWay_NB->SetAlignment(Qt::AlignLeft);

    LabelBib = new TLabelAr(m_bar);
    LabelBib->setObjectName(QStringLiteral("LabelBib"));
    LabelBib->SetAlignment(Qt::AlignRight);
    QPalette shadow = LabelBib->palette();
    shadow.setColor(QPalette::WindowText, ButtonShadow(this));
    LabelBib->setPalette(shadow);
    LabelBib->setCursor(Qt::PointingHandCursor);
    LabelBib->installEventFilter(this);

    m_dotLabel = new QLabel(QStringLiteral("\u2022"), m_bar);
    m_dotLabel->setObjectName(QStringLiteral("DotLabel"));
    QFont dotFont = font();
    dotFont.setPixelSize(19);
    m_dotLabel->setFont(dotFont);
    QPalette dot = m_dotLabel->palette();
    dot.setColor(QPalette::WindowText, DotColour);
    m_dotLabel->setPalette(dot);

    m_closeLabel = new QLabel(QStringLiteral("\u00D7"), m_bar);
    m_closeLabel->setObjectName(QStringLiteral("CloseLabel"));
    QFont closeFont = font();
    closeFont.setPixelSize(16);
    m_closeLabel->setFont(closeFont);
    m_closeLabel->setPalette(shadow);
    m_closeLabel->setCursor(Qt::PointingHandCursor);
    m_closeLabel->installEventFilter(this);
    placeBar();
}

void TPathTreeCtrl::placeBar()
{
    // Below 650 pixels the layout stays as if the bar were 650 wide: the close label at x 629, the
    // dot at 612 and the source label from 383 with width 225, so those may lie past the right
    // edge.
    const int width = qMax(m_bar->width(), 650);
    // The way label starts right after the last legend slot, at 8 + 56 * 5 = 288.
    LabelWay_NB->setGeometry(LegendLeft + LegendStep * LegendCount, 7, 90, 16);
    // The close label keeps to the right end; the source line fills the room
    // between the way count and the orange dot before it.
    m_closeLabel->setGeometry(width - 21, 4, 14, 20);
    m_dotLabel->setGeometry(width - 38, 2, 12, 22);
    const int sourceLeft = 383;
    LabelBib->setGeometry(sourceLeft, 7, qMax(10, width - 42 - sourceLeft), 16);
}

void TPathTreeCtrl::createMenus()
{
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // Each slot reads the action's text when triggered and uses it as the error title, so the
    // language SetLanguage set last is the one shown.
    Ascendent1 = PopupMenu1->addAction(QStringLiteral("Up"), this, [this] { runCommand(Ascendent1->text(), [this] { Up(); }); });
    Descendent1 =
        PopupMenu1->addAction(QStringLiteral("Down"), this, [this] { runCommand(Descendent1->text(), [this] { Down(); }); });
    PopupMenu1->addSeparator();
    Root1 = PopupMenu1->addAction(QStringLiteral("Root"), this, [this] { runCommand(Root1->text(), [this] { Root(); }); });
    PopupMenu1->addSeparator();
    CopyFullName1 = PopupMenu1->addAction(QStringLiteral("Copy Full Name"), this,
                                          [this] { runCommand(CopyFullName1->text(), [this] { CopyFullName(); }); });
    CopyBiography1 = PopupMenu1->addAction(QStringLiteral("Copy Biography"), this,
                                           [this] { runCommand(CopyBiography1->text(), [this] { CopyBiography(); }); });
    CopyPath1 = PopupMenu1->addAction(QStringLiteral("Copy Path"), this,
                                      [this] { runCommand(CopyPath1->text(), [this] { CopyPath(); }); });
    // Enables items for the node of the right press that opened the menu.
    connect(PopupMenu1, &QMenu::aboutToShow, this, [this] { updateNodeMenu(); });

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Export1 = PopupMenu2->addAction(QStringLiteral("Export..."), this, [this] { runCommand(Export1->text(), [this] { Export(); }); });
    Copy1 = PopupMenu2->addAction(QStringLiteral("Copy"), this, [this] { runCommand(Copy1->text(), [this] { CopyPicture(); }); });
}

void TPathTreeCtrl::runCommand(const QString &what, const std::function<void()> &body)
{
    try {
        body();
    } catch (const std::exception &error) {
        // The title drops '&' mnemonics and everything from the first tab on, so the shortcut text
        // SetLanguage appends to Up, Down and Root is cut; exceptions not derived from
        // std::exception are not caught here.
        QMessageBox::critical(window(), QString(what).remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0),
                              QString::fromUtf8(error.what()));
    }
}

// --- Loading and showing -------------------------------------------------------

void TPathTreeCtrl::SelectReading(int reading, int way, bool force)
{
    // A reading whose load failed is not held: the next request loads it.
    if (!force && reading == m_loadedReading)
        return;
    // m_reading is set before the attempt, while m_loadedReading changes only after a load
    // succeeds.
    m_reading = reading;
    // The archive name comes from the way, e.g. way 2 gives LumoraL_2.vlm in the data folder;
    // force reloads even the reading already shown.
    LoadReading(DataFolderOf(m_programFolder) + QStringLiteral("LumoraL_%1.vlm").arg(way));
}

void TPathTreeCtrl::LoadReading(const QString &archivePath)
{
    // Boxes of the picture point into the tree the load replaces: they go
    // before it, and the view shows whatever tree the load left, also after
    // an error.
    m_render->NodeLocations.Clear();
    // Both pointers lead into the tree being replaced, and m_loadedReading at 0 makes
    // SelectReading load again after a failure.
    m_popupNode = nullptr;
    m_shownNode = nullptr;
    m_loadedReading = 0;
    if (m_card)
        m_card->hide();
    try {
        // Qualified to reach the namespace function; an unqualified name here would find this
        // member.
        lumora::LoadReading(archivePath, m_reading, m_password, m_data);
    } catch (...) {
        // Draws the first root of whatever tree the failed load left, or an empty picture, before
        // the error goes on to the caller.
        ShowNode(nullptr);
        throw;
    }
    m_loadedReading = m_reading;
    ShowNode(nullptr);
}

void TPathTreeCtrl::ShowNode(TPathNode *node)
{
    m_render->NodeLocations.Clear();
    // A null node stands for the first root; with an empty tree the picture is cleared and nothing
    // scrolls.
    if (!node)
        node = m_data.Tree.FirstRoot();
    m_shownNode = node;
    if (node)
        m_render->RenderGraph(node);
    else
        m_render->Clear();
    // The view draws the part of the picture under its viewport.
    ImgView321->SetPicture(&m_render->Picture());
    if (!node)
        return;

    // Without a recorded box for the node the scroll position stays as it was.
    const TNodeData *own = m_render->NodeLocations.OfNode(node);
    if (!own)
        return;
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, ImgView321);
    const QScreen *shownOn = screen();
    // No screen gives width 0, so a centre-on-screen target then reduces to the box centre plus
    // the scroll bar width.
    const int screenWidth = shownOn ? shownOn->geometry().width() : 0;
    const int target = CentredScrollX(own->Left, own->Right, m_centreOnScreen, scrollBar, screenWidth,
                                      ImgView321->viewport()->width());
    // Going to the origin first makes the relative ScrollBy land on target itself, e.g. centre
    // 130, scroll bar 17 and screen 1920 give 130 + 17 - 960 = -813, which the view clamps.
    ImgView321->ScrollTo({0, 0});
    ImgView321->ScrollBy(target, 0);
}

// --- Language and hints ---------------------------------------------------------

void TPathTreeCtrl::SetLanguage(int language)
{
    // Ids for language n are the base ids shifted by n * LanguageIdOffset; language 0 uses them as
    // they are.
    m_languageOffset = language * LanguageIdOffset;
    const auto text = [this](int id) { return LoadText(m_languageOffset + id); };
    const auto ansi = [this](int id) { return LoadAnsiText(m_languageOffset + id); };
    LabelBib->SetCaption(LoadAnsiText(SourceTextId));
    LabelWay_NB->SetCaption(ansi(5079));
    // The tab part shows the mouse shortcut in the menu and is cut from error titles by
    // runCommand.
    Ascendent1->setText(text(5080) + QStringLiteral("\tShift+Click"));
    Descendent1->setText(text(5081) + QStringLiteral("\tCtrl+Click"));
    Root1->setText(text(5082) + QStringLiteral("\tCtrl+Home"));
    CopyPath1->setText(text(5132));
    CopyBiography1->setText(text(5133));
    CopyFullName1->setText(text(5134));
    Copy1->setText(text(5042));
    Export1->setText(text(5118));
    for (int i = 0; i < LegendCount; ++i) {
        m_legend[size_t(i)]->SetCaption(ansi(LegendCaptionIds[i]));
        // The legend's colours come from the renderer's palette, refreshed on each language change
        // as well.
        m_legend[size_t(i)]->SetColor(m_render->PaletteColor(LegendKinds[i]));
    }
    for (int i = 0; i <= LegendCount; ++i)
        m_legendHints[size_t(i)] = LoadAnsiText(LegendHintIds[i]);
}

QByteArray TPathTreeCtrl::NextHint()
{
    return m_data.Hints.Next();
}

void TPathTreeCtrl::showLegendHint(int index)
{
    // index is a shape tag 1..LegendCount or 0 for the close label.
    const QByteArray &caption = m_legendHints[size_t(index)];
    m_hintWindow->setFont(font());
    // Measured with the hint window's own font, just set to this widget's, so the rectangle fits
    // the text it will draw.
    const QSize size = QFontMetrics(m_hintWindow->font()).size(0, AnsiToWide(caption));
    m_hintWindow->ActivateHint(LegendHintRect(size, QCursor::pos()), caption);
}

void TPathTreeCtrl::hideLegendHint()
{
    m_hintWindow->hide();
}

// --- Mouse ------------------------------------------------------------------------

TPathNode *TPathTreeCtrl::NodeAt(QPoint viewPoint) const
{
    // View coordinates plus the scroll position give picture coordinates; the first box containing
    // that point wins.
    const TNodeData *hit = m_render->NodeLocations.AtPoint(BitmapPoint(viewPoint, ImgView321->ScrollPosition()));
    return hit ? hit->Node : nullptr;
}

QRect TPathTreeCtrl::NodeRectInView(const TPathNode *node) const
{
    const TNodeData *own = m_render->NodeLocations.OfNode(node);
    if (!own)
        return {};
    // Right and Bottom are exclusive, so the inclusive corner is one less on each axis; the
    // rectangle is then moved into viewport coordinates.
    return QRect(QPoint(own->Left, own->Top), QPoint(own->Right - 1, own->Bottom - 1))
        .translated(-ImgView321->ScrollPosition());
}

void TPathTreeCtrl::ShowCardFor(TPathNode *node)
{
    const TNodeData *own = m_render->NodeLocations.OfNode(node);
    if (!own)
        return;
    const QRect inView = NodeRectInView(node);
    // Both corners are mapped to global coordinates so the card can place itself beside the box on
    // screen.
    const QRect onScreen(ImgView321->viewport()->mapToGlobal(inView.topLeft()),
                         ImgView321->viewport()->mapToGlobal(inView.bottomRight()));
    card()->ShowCard(node->Text, AnsiToWide(own->Identifier), onScreen);
}

TPathHintFrm *TPathTreeCtrl::card()
{
    // Built on first use; the lookup reads m_data.Readers each time it is called, so it follows
    // the reading loaded at that moment.
    if (!m_card) {
        m_card = new TPathHintFrm(this);
        m_card->SetReaderLookup([this](const QString &id) -> std::optional<TCardReader> {
            if (!m_data.Readers)
                return std::nullopt;
            // Case-insensitive here, while the copy commands use FindReader.
            const std::optional<TXMLReaderType> reader = m_data.Readers->FindReaderIgnoreCase(id);
            if (!reader)
                return std::nullopt;
            TCardReader fields;
            fields.Name = reader->Name();
            fields.Kunya = reader->Kunya();
            fields.Location = reader->Location();
            fields.Description = reader->Description();
            // The books are copied one by one into the card's own list.
            const TXMLBooksType books = reader->Books();
            for (int i = 0; i < books.Count(); ++i)
                fields.Books.append(books.Item(i));
            fields.Birth = reader->Birth();
            fields.Death = reader->Death();
            return fields;
        });
    }
    return m_card;
}

void TPathTreeCtrl::nodeClick(TPathNode *node, Qt::KeyboardModifiers modifiers)
{
    // The node's parent and children decide whether Up and Down apply, as in the menu.
    switch (NodeClickAction(modifiers, node->Parent() != nullptr, node->HasChildren())) {
    case TNodeClickAction::ShowCard:
        ShowCardFor(node);
        break;
    case TNodeClickAction::ShowParent:
        ShowNode(node->Parent());
        break;
    case TNodeClickAction::ShowNode:
        ShowNode(node);
        break;
    case TNodeClickAction::None:
        break;
    }
}

bool TPathTreeCtrl::viewMousePress(QMouseEvent *event, bool secondOfDouble)
{
    // Every press starts from no menu node and no drag, so the menu commands act on the node of
    // the latest right press only.
    m_popupNode = nullptr;
    m_dragging = false;
    const QPoint point = event->position().toPoint();
    TPathNode *node = NodeAt(point);
    if (event->button() == Qt::RightButton) {
        if (node) {
            m_popupNode = node;
            // popup() returns at once; m_popupNode stays set for whichever command the user picks.
            PopupMenu1->popup(event->globalPosition().toPoint());
        } else {
            PopupMenu2->popup(event->globalPosition().toPoint());
        }
        return true;
    }
    if (event->button() != Qt::LeftButton)
        return true;
    if (!node) {
        // A left press on empty ground starts a drag that MouseMove turns into scrolling.
        m_dragging = true;
        m_dragPoint = point;
        return true;
    }
    // The second press of a double click counts as a combination of its own,
    // which does nothing: the first press has acted already, and the graph
    // under the mouse may be another one by now.
    if (!secondOfDouble)
        nodeClick(node, event->modifiers());
    return true;
}

bool TPathTreeCtrl::eventFilter(QObject *watched, QEvent *event)
{
    // The bar's children announce themselves before the view exists.
    if (!ImgView321)
        return QWidget::eventFilter(watched, event);
    if (watched == ImgView321->viewport()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            return viewMousePress(static_cast<QMouseEvent *>(event), false);
        case QEvent::MouseButtonDblClick:
            return viewMousePress(static_cast<QMouseEvent *>(event), true);
        case QEvent::MouseMove:
            if (m_dragging) {
                const QPoint point = static_cast<QMouseEvent *>(event)->position().toPoint();
                // Scrolls by the mouse's movement reversed, so the picture follows the hand:
                // moving 10 pixels right scrolls 10 left.
                ImgView321->ScrollBy(m_dragPoint.x() - point.x(), m_dragPoint.y() - point.y());
                ImgView321->viewport()->setCursor(Qt::SizeAllCursor);
                m_dragPoint = point;
                return true;
            }
            break;
        case QEvent::MouseButtonRelease:
            m_dragging = false;
            ImgView321->viewport()->unsetCursor();
            return true;
        case QEvent::Enter:
            // The cursor left the bar, so a legend hint shown there goes away.
            hideLegendHint();
            break;
        default:
            break;
        }
    } else if (watched == m_bar) {
        // Moves over a shape or the close label reach the bar too; only the
        // bar's own background takes the hint away.
        if (event->type() == QEvent::MouseMove
            && !m_bar->childAt(static_cast<QMouseEvent *>(event)->position().toPoint()))
            hideLegendHint();
        else if (event->type() == QEvent::Resize)
            placeBar();
    } else if (watched == m_closeLabel) {
        QPalette colours = m_closeLabel->palette();
        switch (event->type()) {
        case QEvent::Enter:
            colours.setColor(QPalette::WindowText, palette().color(QPalette::WindowText));
            m_closeLabel->setPalette(colours);
            showLegendHint(0);
            break;
        case QEvent::Leave:
            colours.setColor(QPalette::WindowText, ButtonShadow(this));
            m_closeLabel->setPalette(colours);
            hideLegendHint();
            break;
        case QEvent::MouseButtonPress:
            hideLegendHint();
            // The press is consumed; closing is left to whoever listens to CloseRequested.
            emit CloseRequested();
            return true;
        default:
            break;
        }
    } else if (watched == LabelBib && event->type() == QEvent::MouseButtonPress) {
        // The card is placed by the label's rectangle on screen.
        const QRect onScreen(LabelBib->mapToGlobal(QPoint(0, 0)), LabelBib->size());
        // The name is converted to code page bytes, the form node texts have when the card shows
        // them.
        card()->ShowCard(Cp1256(ReferenceAuthorName), QString::fromLatin1(ReferenceAuthorId), onScreen);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// --- Node menu ---------------------------------------------------------------------

void TPathTreeCtrl::updateNodeMenu()
{
    // Without a node the items keep their last state.
    if (!m_popupNode)
        return;
    const TNodeMenuState state = NodeMenuState(m_popupNode->Parent() != nullptr, m_popupNode->HasChildren());
    Ascendent1->setEnabled(state.Up);
    Descendent1->setEnabled(state.Down);
    Root1->setEnabled(state.Root);
    CopyPath1->setEnabled(state.CopyPath);
    CopyFullName1->setEnabled(state.CopyFullName);
    CopyBiography1->setEnabled(state.CopyBiography);
}

void TPathTreeCtrl::Up()
{
    // Acts on the node of the right press, not on the node shown.
    if (m_popupNode && m_popupNode->Parent())
        ShowNode(m_popupNode->Parent());
}

void TPathTreeCtrl::Down()
{
    if (m_popupNode)
        ShowNode(m_popupNode);
}

void TPathTreeCtrl::Root()
{
    // With an empty tree FirstRoot gives null, which ShowNode again resolves to the first root
    // and, finding none, clears the picture.
    ShowNode(m_data.Tree.FirstRoot());
}

void TPathTreeCtrl::setStatus(const QString &text)
{
    // Kept as well as emitted; an empty text clears the status line after a successful copy.
    m_status = text;
    emit StatusChanged(text);
}

bool TPathTreeCtrl::CopyPath()
{
    if (!m_popupNode)
        return false;
    QByteArrayList texts;
    // Collects texts from the node up through its parents, node first and root last, the order
    // CopyPathText expects.
    for (const TPathNode *node = m_popupNode; node; node = node->Parent())
        texts.append(node->Text);
    QApplication::clipboard()->setText(CopyPathText(texts));
    setStatus(QString());
    return true;
}

namespace {

// The reader record of a node's number, or none (no number, or no record).
std::optional<TXMLReaderType> NodeReader(const IXMLReadersType &readers, const TPathNode &node, QString &number)
{
    // number is written before any check, taken trimmed from the text after the kind's dash; an
    // empty number or no reader set means no record.
    number = AnsiToWide(ParseNodeForCopy(node.Text).Number);
    if (!readers || number.isEmpty())
        return std::nullopt;
    return readers->FindReader(ReaderIdForNumber(number));
}

} // namespace

bool TPathTreeCtrl::copyReaderText(
    const std::function<QString(const QString &number, const TXMLReaderType &reader)> &text)
{
    if (!m_popupNode)
        return false;
    QString number;
    const std::optional<TXMLReaderType> reader = NodeReader(m_data.Readers, *m_popupNode, number);
    if (!reader) {
        // The status names the node by the name part of its text.
        setStatus(NoReaderStatus(AnsiToWide(ParseNodeForCopy(m_popupNode->Text).Name)));
        return false;
    }
    QApplication::clipboard()->setText(text(number, *reader));
    setStatus(QString());
    return true;
}

bool TPathTreeCtrl::CopyBiography()
{
    // Only the text built differs between the two copy commands; lookup, status and clipboard are
    // shared in copyReaderText.
    return copyReaderText([](const QString &number, const TXMLReaderType &reader) {
        return CopyBiographyText(number, reader.Def());
    });
}

bool TPathTreeCtrl::CopyFullName()
{
    return copyReaderText([](const QString &number, const TXMLReaderType &reader) {
        return CopyFullNameText(number, reader.Name(), reader.Kunya(), reader.Location());
    });
}

void TPathTreeCtrl::CopyPicture()
{
    // The clipboard gets a bitmap of the current picture built by GraphBitmap from the renderer.
    QApplication::clipboard()->setImage(GraphBitmap(*m_render, QStringLiteral("Copy")));
}

// --- Export ------------------------------------------------------------------------

bool TPathTreeCtrl::ExportGraph(const QString &fileName)
{
    // The metafile and SVG exports draw the whole tree anew and then the shown
    // node again, so that clicks still find the boxes the user sees.
    return lumora::ExportGraph(*m_render, m_data.Tree, m_shownNode, fileName);
}

namespace {

// The file types of the save dialog and the extension each gives a name typed without one.
struct TExportType {
    const char *Filter;
    const char *Suffix;
};
// The first entry is the default type; each Filter string must match the dialog's filter text
// exactly for the lambda in Export to find its suffix.
constexpr TExportType ExportTypes[] = {
    {"Portable Network Format (*.png)", "png"}, {"Windows MetaFile (*.emf)", "emf"},
    {"Windows Bitmap (*.bmp)", "bmp"},          {"ANSI Text File (*.txt)", "txt"},
    {"Scalable Vector Graphics (*.svg)", "svg"},
};

} // namespace

void TPathTreeCtrl::Export()
{
    QStringList filters;
    for (const TExportType &type : ExportTypes)
        filters << QLatin1String(type.Filter);
    // The title is the action text without dots, e.g. "Export..." becomes "Export".
    QFileDialog dialog(window(), Export1->text().remove(QLatin1Char('.')));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(QLatin1String(ExportTypes[0].Suffix));
    // The type chosen gives its extension to a name typed without one.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString &filter) {
        for (const TExportType &type : ExportTypes) {
            if (filter == QLatin1String(type.Filter))
                dialog.setDefaultSuffix(QLatin1String(type.Suffix));
        }
    });
    dialog.setOption(QFileDialog::DontUseNativeDialog, false);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    // Only the first selected name is exported.
    ExportGraph(dialog.selectedFiles().constFirst());
}

} // namespace lumora
