/*
 * Runs the viewer's main window: it owns the TViewer, paints the screen image it emits, and turns
 * keys, wheel turns, mouse presses, the logo and the context menu into viewer commands. Menu and
 * keyboard commands, wheel turns, presses and logo clicks go through RunCommand, which reports an
 * Error or std::exception in a message box titled with the command's caption. TViewer signals
 * drive the rest: shown pages, view mode changes, menu states, warnings and export progress. The
 * constructor must build the viewer before the controls and the controls before the connections,
 * since each step uses what the one before made. Dialog commands need SetDialogs; without it they
 * do nothing.
 */
#include "app/SlideShow.h"

#include "app/About.h"
#include "app/CornerPads.h"
#include "app/HelpWindow.h"
#include "app/Navigation.h"
#include "app/QSplash.h"
#include "app/StartupCheck.h"
#include "app/ViewerMenu.h"
#include "catalogue/InputDialog.h"
#include "catalogue/PropDialog.h"
#include "catalogue/SelectDialog.h"
#include "catalogue/SouraDialog.h"
#include "foundation/Clock.h"
#include "foundation/CodePage.h"
#include "document/PrintedPages.h"
#include "foundation/Error.h"
#include "foundation/StringTable.h"
#include "foundation/Utils.h"
#include "platform/ScreenSaverInhibitor.h"
#include "saver/SaverWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QProgressBar>
#include <QProgressDialog>
#include <QScreen>
#include <QTimer>
#include <QWheelEvent>

namespace lumora {

// MainViewer: shows the composed screen at the top-left corner; mouse presses
// go on to the main window.
class TSlideFrm::ViewerWidget : public QWidget {
public:
    explicit ViewerWidget(TSlideFrm *owner) : QWidget(owner), m_owner(owner)
    {
        // The paint event covers every pixel, so Qt need not clear the widget first.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // White covers what the screen image leaves, or everything when there is none.
        painter.fillRect(rect(), Qt::white);
        const QImage &screen = m_owner->ShownScreen();
        if (!screen.isNull())
            painter.drawImage(QPoint(0, 0), screen);
    }
    // Ignored presses pass to TSlideFrm::mousePressEvent, which hands them to the viewer.
    void mousePressEvent(QMouseEvent *event) override { event->ignore(); }

private:
    TSlideFrm *m_owner;
};

// The progress bar as the progress control drives it.
class TSlideFrm::BarAdapter : public ProgressBar {
public:
    // The bar is a child of the window; the adapter only points at it.
    explicit BarAdapter(QProgressBar *bar) : m_bar(bar) {}
    int widthInPixels() const override { return m_bar->width(); }
    void setMaximum(int maximum) override { m_bar->setMaximum(maximum); }
    void setPosition(int position) override { m_bar->setValue(position); }
    void setVisible(bool visible) override
    {
        m_bar->setVisible(visible);
        // Raised so it stands above the viewer widget.
        if (visible)
            m_bar->raise();
    }

private:
    QProgressBar *m_bar;
};

namespace {

// "%1 failed:\n%2": the command's caption, then what went wrong.
constexpr int CommandFailedText = 5210;
// Used as every message box title and for the logo text.
const QString Title = QStringLiteral("Lumora Viewer");

QScreen *screenOf(const QWidget *widget)
{
    QScreen *screen = widget->screen();
    // A widget not yet placed on a screen may have none; the primary screen stands in.
    return screen ? screen : QGuiApplication::primaryScreen();
}

QString withoutDots(QString caption)
{
    // E.g. "Save As..." becomes "Save As".
    return caption.remove(QStringLiteral("..."));
}

} // namespace

TSlideFrm::TSlideFrm(TViewerSetUp setUp, QWidget *parent) : QWidget(parent)
{
    SplashStep(QStringLiteral("Loading Main Viewer.."));
    setWindowTitle(Title);
    setWindowFlags(Qt::FramelessWindowHint | Qt::Window);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(8);
    setFont(font);
    setFocusPolicy(Qt::StrongFocus);

    // An empty ScreenPixels means it is taken from the screen in device pixels, e.g. 1920×1080 at
    // ratio 1.5 gives 2880×1620.
    if (setUp.ScreenPixels.isEmpty()) {
        const QScreen *screen = screenOf(this);
        setUp.ScreenPixels = screen->size() * screen->devicePixelRatio();
        setUp.DevicePixelRatio = screen->devicePixelRatio();
        setUp.ScreenDpiX = qRound(screen->logicalDotsPerInchX());
    }
    // createControls hands the viewer's progress control its bar, so the viewer must exist first.
    m_viewer = std::make_unique<TViewer>(setUp);
    createControls();
    // The connections include m_menu, so they come after createControls.
    connectViewer();
    createWordWindow();

    // The menu takes the viewer's present state here; the change signals only report later
    // changes.
    m_menu->CheckOptions([this](int tag) { return m_viewer->OptionChecked(tag); });
    m_menu->CheckTheme(int(m_viewer->Theme()));
    m_menu->EnablePageCommands(false);
    m_menu->ShowRecent(m_viewer->Recent().Tags());
    updateHijriDate();
    // Back to logical pixels: 2880×1620 / 1.5 is 1920×1080.
    resize((QSizeF(setUp.ScreenPixels) / setUp.DevicePixelRatio).toSize());
}

TSlideFrm::~TSlideFrm() = default;

void TSlideFrm::createControls()
{
    m_mainViewer = new ViewerWidget(this);
    m_mainViewer->setObjectName(QStringLiteral("MainViewer"));
    m_logo = new QLabel(this);
    m_logo->setObjectName(QStringLiteral("Image1"));
    m_logo->setPixmap(LogoPicture(false));
    m_logo->adjustSize();
    m_logo->setCursor(Qt::PointingHandCursor);
    // The filter swaps the logo on hover and opens a sura on a left click.
    m_logo->installEventFilter(this);
    m_hijriDateLabel = new QLabel(this);
    m_hijriDateLabel->setObjectName(QStringLiteral("HijriDateLabel"));
    QFont dateFont(QStringLiteral("Tahoma"));
    dateFont.setPointSize(16);
    m_hijriDateLabel->setFont(dateFont);
    m_hijriDateLabel->setAlignment(Qt::AlignCenter);
    m_hijriDateLabel->setStyleSheet(QStringLiteral("color: rgb(0, 96, 64);"));
    m_progressBar = new QProgressBar(this);
    m_progressBar->setObjectName(QStringLiteral("ProgressBar1"));
    // The fixed 285-pixel width is what widthInPixels reports to the progress control.
    m_progressBar->setFixedSize(285, 14);
    m_progressBar->setTextVisible(false);
    m_progressBar->hide();
    m_bar = std::make_unique<BarAdapter>(m_progressBar);
    m_viewer->Progress().setBar(m_bar.get());
    // The corner pads build their clock hint from the time now, the start time and the Hijri date.
    m_pads = new TCornerPads(this, [this] {
        return MakeClockHint(QTime::currentTime(), m_startSeconds, m_viewer->HijriDateText());
    });
    connect(m_pads, &TCornerPads::ScreenSaverWanted, this, &TSlideFrm::RunScreenSaver);
    m_inhibitor = new TScreenSaverInhibitor(SessionScreenSaverBus(), this);
    m_inhibitor->FollowApplicationState();

    m_menu = new TViewerMenu(this);
    // A menu command carries its caption, which names it in a failure message.
    connect(m_menu, &TViewerMenu::CommandChosen, this, [this](const KeyCommand &command, const QString &caption) {
        RunCommand(caption, [this, command] { runCommand(command); });
    });
}

void TSlideFrm::connectViewer()
{
    TViewer *viewer = m_viewer.get();
    connect(viewer, &TViewer::PageShown, this, [this](const QImage &screen) {
        // The image is kept for later paints; the logo gives way to the page.
        m_shown = screen;
        m_logo->hide();
        m_mainViewer->update();
    });
    connect(viewer, &TViewer::ViewModeChanged, this, [this](bool pageView) {
        // Clearing the image leaves the viewer widget plain white on the start screen.
        if (!pageView) {
            m_shown = QImage();
            m_mainViewer->update();
        }
        m_logo->setVisible(!pageView);
        m_hijriDateLabel->setVisible(!pageView);
    });
    connect(viewer, &TViewer::PageCommandsChanged, m_menu, &TViewerMenu::EnablePageCommands);
    connect(viewer, &TViewer::RecentChanged, this, [this] { m_menu->ShowRecent(m_viewer->Recent().Tags()); });
    connect(viewer, &TViewer::LanguageChanged, this, &TSlideFrm::applyLanguage);
    connect(viewer, &TViewer::ThemeChanged, m_menu, &TViewerMenu::CheckTheme);
    connect(viewer, &TViewer::OptionsChanged, this,
            [this] { m_menu->CheckOptions([this](int tag) { return m_viewer->OptionChecked(tag); }); });
    connect(viewer, &TViewer::Message, this,
            [this](const QString &text) { QMessageBox::warning(this, Title, text); });
    connect(viewer, &TViewer::CommandRefused, this, [] { QApplication::beep(); });
    connect(viewer, &TViewer::ExportProgressed, this, &TSlideFrm::showExportProgress);
    // An empty error means the export ended without one; the progress dialog goes either way.
    connect(viewer, &TViewer::ExportFinished, this,
            [this](const QStringList &, const QString &error) { endExport(error); });
}

void TSlideFrm::SetDialogs(TSouraOpenDlg *souraOpen, TSelectDlg *select, TInputDlg *input)
{
    // The dialogs are not owned; any may be null, and its commands are then skipped.
    m_souraOpen = souraOpen;
    m_select = select;
    m_input = input;
}

QPixmap TSlideFrm::LogoPicture(bool hover)
{
    // A 260×310 picture: the emblem 240 wide at x 10, the title in the band from y 252 to 302, and
    // on hover a gold ring round the emblem.
    const int side = 260;
    QPixmap picture(side, side + 50);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawPixmap(10, 0, TAboutDlg::Emblem(side - 20));
    if (hover) {
        painter.setPen(QPen(QColor(201, 162, 39), 4));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QRectF(12, 2, side - 24, side - 24));
    }
    QFont font = painter.font();
    font.setPointSize(20);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(hover ? QColor(201, 162, 39) : QColor(0, 96, 64));
    painter.drawText(QRect(0, side - 8, side, 50), Qt::AlignCenter, Title);
    return picture;
}

// --- Commands ---------------------------------------------------------------

bool TSlideFrm::RunReporting(const QString &failure, const std::function<void()> &body)
{
    // Only Error and std::exception are reported; `failure` needs a place marker for the problem
    // text.
    QString problem;
    try {
        body();
        return true;
    } catch (const Error &error) {
        problem = error.message();
    } catch (const std::exception &error) {
        problem = QString::fromLocal8Bit(error.what());
    }
    QMessageBox::critical(this, Title, QString(failure).arg(problem));
    return false;
}

bool TSlideFrm::RunCommand(const QString &caption, const std::function<void()> &body)
{
    // The caption fills the first place marker; what went wrong the second.
    const QString failure = caption.isEmpty()
        ? QStringLiteral("%1")
        : LoadText(TextId(CommandFailedText, m_viewer->Language())).arg(withoutDots(caption));
    return RunReporting(failure, body);
}

void TSlideFrm::run(const KeyCommand &command)
{
    // A key command is named by the caption of its menu entry.
    RunCommand(m_menu->CaptionOf(command.Command), [this, command] { runCommand(command); });
}

void TSlideFrm::runCommand(const KeyCommand &command)
{
    TViewer &viewer = *m_viewer;
    using C = ViewerCommand;
    // Each case ends the command; the ones the main window cannot carry out are passed on as
    // signals.
    switch (command.Command) {
    case C::None:
        return;
    case C::Escape:
        return escape();
    case C::Open:
        return open();
    case C::Reopen:
        return viewer.ReopenRecent(command.Argument);
    case C::FirstPage:
        return viewer.TurnPage(PageTurn::First);
    case C::LastPage:
        return viewer.TurnPage(PageTurn::Last);
    case C::NextPage:
        return viewer.TurnPage(PageTurn::Next);
    case C::PriorPage:
        return viewer.TurnPage(PageTurn::Prior);
    case C::GoToVerse:
        return goToVerse();
    case C::GoToPage:
        return goToPage();
    case C::GoToHizb:
        return goToHizb();
    case C::GoToMushafPage:
        return goToMushafPage();
    case C::SelectTheme:
        return viewer.SelectTheme(command.Argument);
    case C::ToggleSetting:
        return viewer.ToggleSetting(command.Argument);
    case C::SelectLanguage:
        return viewer.SetLanguage(command.Argument);
    case C::CentredMenu:
        return showCentredMenu();
    case C::SaveAs:
        return saveAs();
    case C::Print:
        return print();
    case C::PrintPreview:
        return printPreview();
    case C::Properties:
        return properties();
    case C::About:
        return about();
    case C::Help:
        return ShowHelp(viewer.Language(), this);
    case C::Exit:
        // close() raises closeEvent, which closes the viewer.
        close();
        return;
    case C::ReadingPredication:
        return readingPredication();
    case C::Comments:
        emit BookmarkListRequested();
        return;
    case C::Legend:
        return legend();
    case C::Tuning:
        return tuning();
    case C::PlayCommand:
        emit PlayRequested();
        return;
    case C::ConfigAudio:
        emit AudioConfigRequested();
        return;
    case C::StopPlayback:
        return viewer.StopPlayback();
    case C::ToggleMute:
        emit MuteRequested();
        return;
    case C::CommentOnWord:
        // Argument 1 means the context menu asked: the word is taken where the menu was opened,
        // not where the cursor is now.
        return commentOnWord(command.Argument == 1 ? m_menuPoint : QPointF(mapFromGlobal(QCursor::pos())));
    }
}

bool TSlideFrm::refusedWhileBusy()
{
    // A busy viewer refuses with a beep, and the caller stops.
    if (!m_viewer->Busy())
        return false;
    QApplication::beep();
    return true;
}

void TSlideFrm::open()
{
    if (refusedWhileBusy())
        return;
    const int flags = m_viewer->StartupFlags();
    // A nonzero text id is a warning; opening still goes on unless the flags refuse it.
    if (const int warning = OpenWarningTextId(flags)) {
        QMessageBox::warning(this, Title, LoadText(warning));
        if (OpenRefused(flags))
            return;
    }
    if (!m_souraOpen)
        return;
    // The current sura and selection start the dialog and receive the user's choice.
    int sura = m_viewer->CurrentSura();
    TRecitInfo selection = m_viewer->Selection();
    // The dialog asks the viewer which ways are installed.
    m_souraOpen->OfferInstalled([this](int way) { return m_viewer->WayInstalled(way); });
    if (m_souraOpen->Execute(sura, selection))
        m_viewer->Open(sura, selection);
}

// Without the default way's archive or the program's fonts no sura opens:
// a command that would open one says so before it asks anything.
bool TSlideFrm::openingRefused()
{
    // Refused openings warn with the same text id open() uses.
    const int flags = m_viewer->StartupFlags();
    if (!OpenRefused(flags))
        return false;
    QMessageBox::warning(this, Title, LoadText(OpenWarningTextId(flags)));
    return true;
}

void TSlideFrm::goToPage()
{
    if (!m_input || !m_viewer->HasPages() || refusedWhileBusy())
        return;
    const int language = m_viewer->Language();
    // The viewer's page index counts from 0; the user sees it from 1.
    QByteArray value = QByteArray::number(m_viewer->PageIndex() + 1);
    // AskInRange takes the current value and returns the one accepted, within 1..PageCount.
    if (m_input->AskInRange(LoadText(TextId(5014, language)), LoadText(TextId(5020, language)), 1,
                            m_viewer->PageCount(), value))
        m_viewer->GoToPage(value.toInt());
}

void TSlideFrm::goToVerse()
{
    // A null page means no sura is open.
    if (!m_input || !m_viewer->Sura().Page || refusedWhileBusy())
        return;
    const int language = m_viewer->Language();
    QByteArray value = QByteArray::number(m_viewer->FirstVerseOfShownPage());
    if (m_input->AskInRange(LoadText(TextId(5013, language)), LoadText(TextId(5019, language)), 1,
                            m_viewer->VerseCount(), value))
        m_viewer->GoToVerse(value.toInt());
}

void TSlideFrm::goToHizb()
{
    // A busy viewer beeps before any opening warning is shown.
    if (!m_select || refusedWhileBusy() || openingRefused())
        return;
    m_select->SetSchool(m_viewer->HizbSchool());
    int hizb = m_viewer->LastHizb();
    if (m_select->Choose(hizb))
        m_viewer->GoToHizb(hizb);
}

void TSlideFrm::goToMushafPage()
{
    if (!m_input || refusedWhileBusy() || openingRefused())
        return;
    const int language = m_viewer->Language();
    QByteArray value = QByteArray::number(m_viewer->ShownMushafPage());
    // The range is the printed Mushaf's pages, whatever sura is open.
    if (m_input->AskInRange(LoadText(TextId(5241, language)), LoadText(TextId(5242, language)), 1, PrintedPageCount,
                            value))
        m_viewer->GoToMushafPage(value.toInt());
}

void TSlideFrm::saveAs()
{
    if (!m_viewer->HasPages() || refusedWhileBusy())
        return;
    QString filter = QStringLiteral("Portable Network Graphics (*.png)");
    const QString name = QFileDialog::getSaveFileName(
        this, LoadText(TextId(5118, m_viewer->Language())), QString(),
        QStringLiteral("Portable Network Graphics (*.png);;JPEG Image (*.jpg);;Windows Bitmap (*.bmp);;"
                       "PDF Document (*.pdf)"),
        &filter);
    if (name.isEmpty())
        return;
    QString file = name;
    // A name without an extension gets the chosen filter's, e.g. "scan" under JPEG becomes
    // "scan.jpg"; a name with its own extension keeps it.
    if (SplitFileName(file).extension.isEmpty()) {
        // The default extension follows the chosen filter.
        if (filter.contains(QStringLiteral("*.jpg")))
            file += QStringLiteral(".jpg");
        else if (filter.contains(QStringLiteral("*.bmp")))
            file += QStringLiteral(".bmp");
        else if (filter.contains(QStringLiteral("*.pdf")))
            file += QStringLiteral(".pdf");
        else
            file += QStringLiteral(".png");
    }
    // When the save goes on in the background the progress dialog appears at once at 0 of the page
    // count; ExportProgressed moves it on.
    m_viewer->SaveAllPages(file);
    if (m_viewer->OperationUnderWay() == Operation::Export)
        showExportProgress(0, m_viewer->PageCount());
}

QProgressDialog *TSlideFrm::makeJobProgress(const QString &name, const QAction *command)
{
    // Made without texts it has its Cancel button.
    auto *progress = new QProgressDialog(this);
    // Without auto close or reset the dialog stays until endExport removes it; a minimum duration
    // of 0 shows it at once.
    progress->setObjectName(name);
    progress->setWindowTitle(Title);
    progress->setLabelText(withoutDots(command->text()));
    progress->setAutoClose(false);
    progress->setAutoReset(false);
    progress->setMinimumDuration(0);
    progress->show();
    return progress;
}

void TSlideFrm::showExportProgress(int pagesDone, int pageCount)
{
    // Made on the first progress report of an export; Cancel asks the viewer to stop.
    if (!m_exportProgress) {
        m_exportProgress = makeJobProgress(QStringLiteral("ExportProgress"), m_menu->SaveAs1);
        connect(m_exportProgress, &QProgressDialog::canceled, m_viewer.get(), &TViewer::CancelExport);
    }
    m_exportProgress->setMaximum(pageCount);
    m_exportProgress->setValue(pagesDone);
}

void TSlideFrm::endExport(const QString &error)
{
    if (m_exportProgress) {
        // Deleted through the event loop; clearing the pointer makes the next export build a new
        // dialog.
        m_exportProgress->deleteLater();
        m_exportProgress = nullptr;
    }
    if (!error.isEmpty())
        showCommandFailure(m_menu->SaveAs1, error);
}

void TSlideFrm::showCommandFailure(const QAction *command, const QString &error)
{
    // Both markers are filled at once: the caption and the error.
    QMessageBox::critical(this, Title,
                          LoadText(TextId(CommandFailedText, m_viewer->Language())).arg(withoutDots(command->text()), error));
}

void TSlideFrm::properties()
{
    const TOpenedSura &sura = m_viewer->Sura();
    // Without an open book there is nothing to show.
    if (!sura.Book)
        return;
    TPropertiesDlg dialog(this);
    dialog.Show(sura.SuraInfo, int(sura.WordCount), m_viewer->Language());
}

void TSlideFrm::about()
{
    TAboutDlg dialog(this);
    dialog.Localise(m_viewer->Language());
    dialog.exec();
}

void TSlideFrm::escape()
{
    // Outside the page view the window closes; the viewer goes back to the start screen either
    // way.
    if (!m_viewer->PageView())
        close();
    m_viewer->ShowStartScreen();
}

void TSlideFrm::readingPredication()
{
    // Without the default way's archive the request is dropped silently.
    if (m_viewer->StartupFlags() & MissingDefaultArchive)
        return;
    emit PredicationWindowRequested();
}

// --- Language -----------------------------------------------------------------

void TSlideFrm::applyLanguage(int language)
{
    // Every window of the program follows: Arabic lays them out right to left.
    QGuiApplication::setLayoutDirection(language == 2 ? Qt::RightToLeft : Qt::LeftToRight);
    m_menu->SetCaptions(language);
    m_menu->CheckLanguage(language);
    if (m_souraOpen)
        m_souraOpen->Localise(language);
    if (m_input)
        m_input->Localise(language);
    if (m_select)
        m_select->Localise(language);
    // The predication window, the help message window and the audio
    // configuration dialog are re-captioned here once they exist.
    updateHijriDate();
}

void TSlideFrm::updateHijriDate()
{
    // The label is resized to its text, and the controls are placed again around it.
    m_hijriDateLabel->setText(AnsiToWide(m_viewer->HijriDateText()));
    m_hijriDateLabel->adjustSize();
    placeControls();
}

// --- Keyboard and mouse -------------------------------------------------------

void TSlideFrm::keyPressEvent(QKeyEvent *event)
{
    // Linux platforms report the key's XKB keycode as its native scan code.
    const KeyCommand command = CommandForKey(event->key(), event->modifiers(),
                                             m_viewer->PageView() && m_viewer->HasPages(), event->nativeScanCode());
    // Keys with no command go to QWidget's own handling.
    if (command.Command == ViewerCommand::None) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    run(command);
}

void TSlideFrm::showCentredMenu()
{
    const QSize size = CentredMenuSize(m_menu->sizeHint(), 0, 0, 0);
    const QPoint position = CentredMenuPosition(this->size(), size);
    // The cursor position is kept for a later comment on the word beneath it.
    m_menuPoint = mapFromGlobal(QCursor::pos());
    m_menu->popup(mapToGlobal(position));
}

void TSlideFrm::wheelEvent(QWheelEvent *event)
{
    event->accept();
    // A turn toward the user (negative) is named Next page, away from him Prior page; the viewer
    // decides the turn from the delta.
    const int delta = event->angleDelta().y();
    RunCommand(m_menu->CaptionOf(delta < 0 ? ViewerCommand::NextPage : ViewerCommand::PriorPage),
               [this, delta] { m_viewer->WheelTurn(delta); });
}

void TSlideFrm::mousePressEvent(QMouseEvent *event)
{
    // A press on a neighbouring sura's word opens that sura.
    RunCommand(QStringLiteral("Opening the sura"), [this, event] {
        // The body runs inside RunCommand before the handler returns, so the event is still alive.
        m_viewer->PressAt(event->position(), event->button(), event->buttons(), event->modifiers());
    });
}

void TSlideFrm::contextMenuEvent(QContextMenuEvent *event)
{
    // The menu key is the key handler's: centred, and only in the page view.
    if (event->reason() == QContextMenuEvent::Keyboard)
        return;
    // Kept for a comment on the word where the menu opened.
    m_menuPoint = event->pos();
    m_menu->popup(event->globalPos());
}

// The comment editor on the word at a window position; a beep when no word lies there.
void TSlideFrm::commentOnWord(QPointF at)
{
    if (!m_viewer->RequestCommentAt(at))
        QApplication::beep();
}

bool TSlideFrm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_logo) {
        // Entering and leaving swap the hover and plain pictures.
        if (event->type() == QEvent::Enter)
            m_logo->setPixmap(LogoPicture(true));
        else if (event->type() == QEvent::Leave)
            m_logo->setPixmap(LogoPicture(false));
        else if (event->type() == QEvent::MouseButtonRelease
                 && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            RunCommand(m_menu->Open1->text(), [this] { open(); });
            // The release is consumed once the open command has run.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// --- Screen saver -------------------------------------------------------------

void TSlideFrm::RunScreenSaver()
{
    // A ScreenSaverWanted while the saver's Run is in progress is ignored.
    if (m_saverRunning)
        return;
    m_saverRunning = true;
    m_pads->HideHint();
    (new TSaverFrm(this))->Run();
    m_saverRunning = false;
    // The cursor ends 10 pixels above and left of the logo's corner.
    QCursor::setPos(m_logo->mapToGlobal(QPoint(-10, -10)));
}

// --- Window -------------------------------------------------------------------

void TSlideFrm::placeControls()
{
    const QSize area = size();
    // The viewer widget fills the window; the logo is centred, the bar 60 pixels above the bottom
    // and the date 24 pixels below the logo.
    m_mainViewer->setGeometry(rect());
    m_logo->move((area.width() - m_logo->width()) / 2, (area.height() - m_logo->height()) / 2);
    m_progressBar->move((area.width() - m_progressBar->width()) / 2, area.height() - 60);
    m_hijriDateLabel->move((area.width() - m_hijriDateLabel->width()) / 2, m_logo->y() + m_logo->height() + 24);
    // Raised above the viewer widget, which was created first.
    m_logo->raise();
    m_hijriDateLabel->raise();
    m_pads->Place(area);
}

void TSlideFrm::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Every size change places the controls again.
    placeControls();
}

void TSlideFrm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    placeControls();
    // Only the first show sets the language and the start time.
    if (!m_shownOnce) {
        m_shownOnce = true;
        applyLanguage(m_viewer->Language());
        m_startSeconds = SecondsOfDay(QTime::currentTime());
        // Shown over the window once it is up, not over the splash.
        QTimer::singleShot(0, this, &TSlideFrm::showStartupProblems);
    }
}

void TSlideFrm::showStartupProblems()
{
    // The viewer hands the problems over, each in its own warning.
    for (const QString &problem : m_viewer->TakeStartupProblems())
        QMessageBox::warning(this, Title, problem);
}

void TSlideFrm::closeEvent(QCloseEvent *event)
{
    // The close is always accepted; the viewer is told first.
    m_viewer->Close();
    m_pads->HideHint();
    event->accept();
}

} // namespace lumora
