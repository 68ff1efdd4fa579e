#include "app/SlideShow.h"

#include "app/About.h"
#include "app/DisplayOptions.h"
#include "app/HelpWindow.h"
#include "app/Navigation.h"
#include "render/PageExport.h"
#include "app/QSplash.h"
#include "app/StartupCheck.h"
#include "app/Themes.h"
#include "foundation/Clock.h"
#include "foundation/CodePage.h"
#include "foundation/Error.h"
#include "foundation/HijriDate.h"
#include "controls/HintWindowTime.h"
#include "foundation/StringTable.h"
#include "foundation/Utils.h"
#include "catalogue/InputDialog.h"
#include "catalogue/PropDialog.h"
#include "catalogue/SelectDialog.h"
#include "catalogue/SouraDialog.h"
#include "document/Book.h"
#include "document/DataFolder.h"
#include "document/FontRegistry.h"
#include "platform/ScreenSaverInhibitor.h"
#include "saver/SaverWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QProgressBar>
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
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QColor background = Qt::white;
        painter.fillRect(rect(), background);
        const QImage &screen = m_owner->ShownScreen();
        if (!screen.isNull())
            painter.drawImage(QPoint(0, 0), screen);
    }
    void mousePressEvent(QMouseEvent *event) override { event->ignore(); }

private:
    TSlideFrm *m_owner;
};

// The progress bar as the progress control drives it.
class TSlideFrm::BarAdapter : public ProgressBar {
public:
    explicit BarAdapter(QProgressBar *bar) : m_bar(bar) {}
    int widthInPixels() const override { return m_bar->width(); }
    void setMaximum(int maximum) override { m_bar->setMaximum(maximum); }
    void setPosition(int position) override { m_bar->setValue(position); }
    void setVisible(bool visible) override
    {
        m_bar->setVisible(visible);
        if (visible)
            m_bar->raise();
    }
    void processPendingEvents() override { QCoreApplication::processEvents(); }

private:
    QProgressBar *m_bar;
};

namespace {

constexpr int PadWidth = 53;
constexpr int PadHeight = 38;

QString dotted(const QString &text, bool dots)
{
    return dots ? text + QStringLiteral("...") : text;
}

QScreen *screenOf(const QWidget *widget)
{
    QScreen *screen = widget->screen();
    return screen ? screen : QGuiApplication::primaryScreen();
}

} // namespace

TSlideFrm::TSlideFrm(QWidget *parent) : QWidget(parent)
{
    FormCreate();
}

TSlideFrm::~TSlideFrm() = default;

int TSlideFrm::PageIndex() const
{
    return View->Sura.PageIndex;
}

int TSlideFrm::PageCount() const
{
    return View->Sura.Book ? View->Sura.Book->Count() : 0;
}

bool TSlideFrm::HasPages() const
{
    return PageCount() > 0;
}

QPixmap TSlideFrm::LogoPicture(bool hover)
{
    const int side = 260;
    QPixmap picture(side, side + 50);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QPixmap emblem = TAboutDlg::Emblem(side - 20);
    painter.drawPixmap(10, 0, emblem);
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
    painter.drawText(QRect(0, side - 8, side, 50), Qt::AlignCenter, QStringLiteral("Lumora Viewer"));
    return picture;
}

void TSlideFrm::FormCreate()
{
    SplashStep(QStringLiteral("Loading Main Viewer.."));
    setWindowTitle(QStringLiteral("Lumora Viewer"));
    setWindowFlags(Qt::FramelessWindowHint | Qt::Window);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(8);
    setFont(font);
    setFocusPolicy(Qt::StrongFocus);

    // Controls.
    MainViewer = new ViewerWidget(this);
    Image1 = new QLabel(this);
    Image1->setPixmap(LogoPicture(false));
    Image1->adjustSize();
    Image1->setCursor(Qt::PointingHandCursor);
    Image1->installEventFilter(this);
    HijriDateLabel = new QLabel(this);
    QFont dateFont(QStringLiteral("Tahoma"));
    dateFont.setPointSize(16);
    HijriDateLabel->setFont(dateFont);
    HijriDateLabel->setAlignment(Qt::AlignCenter);
    HijriDateLabel->setStyleSheet(QStringLiteral("color: rgb(0, 96, 64);"));
    TimePad = new QLabel(this);
    TimePad->setFixedSize(PadWidth, PadHeight);
    TimePad->setAttribute(Qt::WA_TranslucentBackground);
    TimePad->setMouseTracking(true);
    TimePad->installEventFilter(this);
    SaverPad = new QLabel(this);
    SaverPad->setFixedSize(PadWidth, PadHeight);
    SaverPad->setAttribute(Qt::WA_TranslucentBackground);
    SaverPad->setCursor(Qt::BlankCursor);
    SaverPad->installEventFilter(this);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setFixedSize(285, 14);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->hide();
    m_bar = std::make_unique<BarAdapter>(ProgressBar1);
    Progress.setBar(m_bar.get());
    ClockHint = new THintWindowTime(this);
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] { ShowClockHintAt(QCursor::pos()); });
    Timer2 = new QTimer(this);
    Timer2->setInterval(2000);
    connect(Timer2, &QTimer::timeout, this, [this] {
        Timer2->stop();
        RunScreenSaver();
    });
    m_inhibitor = new TScreenSaverInhibitor(SessionScreenSaverBus(), this);
    m_inhibitor->FollowApplicationState();

    // The stored position; the way falls back to the default one.
    TRegData position;
    ReadRecentPosition(position);
    Media = position.media;

    // What is missing for opening suras.
    RegisterFontFolder(ProgramFolder() + QStringLiteral("fonts"));
    InstallFontSubstitutions();
    StartupFlags = RunStartupCheck(DataFolder(), [](const QString &family) { return FontInstalled(family); });

    View = std::make_unique<TPageView>(Layouts);
    View->Archive = &Archive;
    View->DataFolder = DataFolder();
    View->Display = [this](const QImage &screen) {
        m_shown = screen;
        MainViewer->update();
    };
    View->ProcessPendingEvents = [] { QCoreApplication::processEvents(); };
    View->ReportMessage = [this](const QString &message) {
        QMessageBox::warning(this, QStringLiteral("Lumora Viewer"), message);
    };

    if (!(StartupFlags & MissingDefaultArchive)) {
        RunCommand(QStringLiteral("Opening the data archive"), [&] {
            Archive.setPassword(ArchivePassword());
            OpenWayArchive(Archive, OpenArchiveName, position.way, DataFolder());
            Layouts.LoadLayout(Archive);
        });
    }

    QScreen *screen = screenOf(this);
    const QSize screenSize = screen->size();
    RunCommand(QStringLiteral("Preparing the screen"), [&] {
        View->SetScreen(screenSize * screen->devicePixelRatio(), screen->devicePixelRatio(),
                        qRound(screen->logicalDotsPerInchX()));
    });

    Selection = StoredRecitInfo(DefaultReading, DefaultRecitation, DefaultWay);
    CreateMenu();

    int32_t language = 0, theme = 0, bits = int32_t(DefaultSettingsBits);
    ReadViewSettings(language, theme, bits);
    Language = LanguageOrDefault(language);
    Theme = uint32_t(ThemeOrDefault(theme));
    SettingsBits = uint32_t(bits);

    ApplyThemeColours(Layouts.Layout, Layouts.DefaultLayout, int(Theme));
    ApplySettingsBits(Layouts.Layout, SettingsBits);
    const auto checks = InitialOptionChecks(SettingsBits);
    for (int i = 0; i < SettingItems.size(); ++i)
        SettingItems[i]->setChecked(checks[size_t(i)]);
    if (Theme < uint32_t(ThemeItems.size()))
        ThemeItems[int(Theme)]->setChecked(true);
    EnablePageCommands(false);

    Recent.Clear();
    AddRecentSura(position.sura, position.page);

    Selection = StoredRecitInfo(position.reading, position.recitation, position.way);
    Layouts.Layout.SuraNumber = position.sura;
    View->Sura.PageIndex = position.page - 1;
    LastHizb = 1;

    UpdateHijriDate();
    resize(screenSize);
}

void TSlideFrm::SetDialogs(TSouraOpenDlg *souraOpen, TSelectDlg *select, TInputDlg *input)
{
    m_souraOpen = souraOpen;
    m_select = select;
    m_input = input;
}

void TSlideFrm::CreateMenu()
{
    PopupMenu1 = new QMenu(this);
    auto item = [this](QMenu *menu, const QString &caption, const QKeySequence &shortcut,
                       void (TSlideFrm::*command)(), const QString &name) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(name);
        if (!shortcut.isEmpty())
            action->setShortcut(shortcut);
        action->setShortcutContext(Qt::WidgetShortcut);
        if (command)
            connect(action, &QAction::triggered, this, [this, command, caption] {
                RunCommand(caption, [this, command] { (this->*command)(); });
            });
        return action;
    };
    Open1 = item(PopupMenu1, QStringLiteral("Open..."), QKeySequence(Qt::CTRL | Qt::Key_O), &TSlideFrm::Open, "Open1");
    Reopen1 = PopupMenu1->addMenu(QStringLiteral("Reopen"));
    Reopen1->setObjectName("Reopen1");
    SaveAs1 = item(PopupMenu1, QStringLiteral("Save As..."), {}, &TSlideFrm::SaveAs, "SaveAs1");
    ISNAD1 = item(PopupMenu1, QStringLiteral("Reading Predication"), QKeySequence(Qt::Key_F12),
                  &TSlideFrm::ReadingPredication, "ISNAD1");
    Properties1 = item(PopupMenu1, QStringLiteral("Properties..."), {}, &TSlideFrm::Properties, "Properties1");
    PopupMenu1->addSeparator();

    LanguageMenu = PopupMenu1->addMenu(QStringLiteral("Language"));
    Language1 = LanguageMenu->menuAction();
    auto *languages = new QActionGroup(this);
    Arabic1 = LanguageMenu->addAction(QStringLiteral("عربية"));
    English1 = LanguageMenu->addAction(QStringLiteral("English"));
    Francais1 = LanguageMenu->addAction(QStringLiteral("Français"));
    const std::pair<QAction *, int> languageTags[] = {{Arabic1, 2}, {English1, 0}, {Francais1, 1}};
    for (const auto &[action, tag] : languageTags) {
        action->setCheckable(true);
        action->setData(tag);
        languages->addAction(action);
        connect(action, &QAction::triggered, this, [this, tag] {
            RunCommand(QStringLiteral("Language"), [this, tag] {
                Language = tag;
                ApplyLanguage(Language);
            });
        });
    }
    English1->setChecked(true);

    SettingsMenu = PopupMenu1->addMenu(QStringLiteral("Settings"));
    Settings1 = SettingsMenu->menuAction();
    for (const TDisplayOption &option : DisplayOptions()) {
        QAction *action = SettingsMenu->addAction(QString::fromLatin1(option.Caption));
        action->setObjectName(QString::fromLatin1(option.Item));
        action->setCheckable(true);
        action->setChecked(option.CheckedAtStart);
        action->setData(option.Tag);
        action->setShortcut(QKeySequence(QChar::fromLatin1(option.Key)));
        action->setShortcutContext(Qt::WidgetShortcut);
        connect(action, &QAction::triggered, this, [this, action] {
            RunCommand(QStringLiteral("Settings"), [this, action] { SettingItemChanged(action); });
        });
        SettingItems.append(action);
    }

    ThemesMenu = PopupMenu1->addMenu(QStringLiteral("Themes"));
    Themes1 = ThemesMenu->menuAction();
    auto *themes = new QActionGroup(this);
    for (const TThemeItem &theme : lumora::ThemeItems()) {
        QAction *action = ThemesMenu->addAction(QString::fromLatin1(theme.Caption));
        action->setObjectName(QString::fromLatin1(theme.Item));
        action->setCheckable(true);
        action->setData(theme.Tag);
        action->setShortcut(QKeySequence(Qt::ALT | (Qt::Key_0 + theme.AltDigit)));
        action->setShortcutContext(Qt::WidgetShortcut);
        themes->addAction(action);
        const int tag = theme.Tag;
        connect(action, &QAction::triggered, this, [this, tag] {
            RunCommand(QStringLiteral("Themes"), [this, tag] { SelectTheme(tag); });
        });
        this->ThemeItems.append(action);
    }
    Tuning1 = item(PopupMenu1, QStringLiteral("Tuning Idioms"), {}, nullptr, "Tuning1");
    Legend1 = item(PopupMenu1, QStringLiteral("Intonation Index"), {}, nullptr, "Legend1");
    PopupMenu1->addSeparator();
    First1 = item(PopupMenu1, QStringLiteral("First"), QKeySequence(Qt::CTRL | Qt::Key_Home), &TSlideFrm::ShowFirstPage, "First1");
    Last1 = item(PopupMenu1, QStringLiteral("Last"), QKeySequence(Qt::CTRL | Qt::Key_End), &TSlideFrm::ShowLastPage, "Last1");
    Next1 = item(PopupMenu1, QStringLiteral("Next"), QKeySequence(Qt::Key_PageDown), &TSlideFrm::ShowNextPage, "Next1");
    Previous1 = item(PopupMenu1, QStringLiteral("Prior"), QKeySequence(Qt::Key_PageUp), &TSlideFrm::ShowPriorPage, "Previous1");
    PopupMenu1->addSeparator();
    GotoAya1 = item(PopupMenu1, QStringLiteral("Go to Verse..."), QKeySequence(Qt::Key_F3), &TSlideFrm::GoToVerse, "GotoAya1");
    GotoPage1 = item(PopupMenu1, QStringLiteral("Go to Page..."), QKeySequence(Qt::Key_F4), &TSlideFrm::GoToPage, "GotoPage1");
    GotoHizb1 = item(PopupMenu1, QStringLiteral("Go to Hizb..."), QKeySequence(Qt::Key_F6), &TSlideFrm::GoToHizb, "GotoHizb1");
    PopupMenu1->addSeparator();
    Comments1 = item(PopupMenu1, QStringLiteral("Comments..."), {}, &TSlideFrm::Comments, "Comments");
    Comments1->setVisible(false);
    SoundMenu = PopupMenu1->addMenu(QStringLiteral("Sound Player"));
    SoundPlayer = SoundMenu->menuAction();
    PlayAudio1 = item(SoundMenu, QStringLiteral("Play"), {}, nullptr, "PlayAudio1");
    StopAudio1 = item(SoundMenu, QStringLiteral("Stop"), {}, nullptr, "StopAudio1");
    StopAudio1->setEnabled(false);
    SoundMenu->addSeparator();
    ConfigAudio1 = item(SoundMenu, QStringLiteral("Config..."), {}, nullptr, "ConfigAudio1");
    PopupMenu1->addSeparator();
    Help1 = item(PopupMenu1, QStringLiteral("Help"), QKeySequence(Qt::Key_F1), &TSlideFrm::Help, "Help1");
    About1 = item(PopupMenu1, QStringLiteral("About..."), {}, &TSlideFrm::About, "About1");
    PopupMenu1->addSeparator();
    Exit1 = item(PopupMenu1, QStringLiteral("Exit"), QKeySequence(Qt::Key_Escape), nullptr, "Exit1");
    connect(Exit1, &QAction::triggered, this, &QWidget::close);
}

void TSlideFrm::FillReopenMenu()
{
    Reopen1->clear();
    const QList<uint32_t> tags = Recent.Tags();
    for (int i = 0; i < tags.size(); ++i) {
        QAction *action = Reopen1->addAction(TRecentList::Caption(tags[i]));
        action->setData(tags[i]);
        connect(action, &QAction::triggered, this, [this, i] {
            RunCommand(QStringLiteral("Reopen"), [this, i] { ReopenRecentSura(i); });
        });
    }
}

void TSlideFrm::AddRecentSura(int sura, int page)
{
    if (Recent.Add(sura, page))
        FillReopenMenu();
}

void TSlideFrm::SetViewMode(int mode)
{
    if (mode == 0) {
        PageView = false;
        m_shown = QImage();
        MainViewer->update();
        Image1->show();
        HijriDateLabel->show();
    } else if (!PageView) {
        PageView = true;
        Image1->hide();
        HijriDateLabel->hide();
        PageShownThisRun = true;
    }
}

void TSlideFrm::EnablePageCommands(bool enabled)
{
    for (QAction *action : {SaveAs1, Properties1, Settings1, Themes1, Legend1, Tuning1, First1, Last1, Next1,
                            Previous1, GotoAya1, GotoPage1})
        action->setEnabled(enabled);
}

void TSlideFrm::RunScreenSaver()
{
    SaverRunning = true;
    ClockHint->hide();
    (new TSaverFrm(this))->Run();
    SaverRunning = false;
    QCursor::setPos(Image1->mapToGlobal(QPoint(-10, -10)));
}

bool TSlideFrm::RunCommand(const QString &what, const std::function<void()> &body)
{
    QString problem;
    try {
        body();
        return true;
    } catch (const Error &error) {
        problem = error.message();
    } catch (const std::exception &error) {
        problem = QString::fromLocal8Bit(error.what());
    }
    QString command = what;
    command.remove(QStringLiteral("..."));
    QMessageBox::critical(this, QStringLiteral("Lumora Viewer"),
                          QStringLiteral("%1 failed:\n%2").arg(command, problem));
    return false;
}

// --- Page display ---------------------------------------------------------

void TSlideFrm::ShowSelectedPage()
{
    View->ShowPage(true);
}

void TSlideFrm::RedrawShownPage()
{
    if (PageView && View->Sura.Page)
        View->ShowPage(true);
}

void TSlideFrm::OpenSuraNumber(int sura, int restorePageIndex)
{
    View->OpenSura(sura, Selection.way, restorePageIndex, &Progress);
    if (NavigationMode == 2)
        ShowSelectedPage();
    SetViewMode(1);
}

void TSlideFrm::ShowFirstPage()
{
    if (View->PageBusy || !HasPages())
        return;
    View->PageBusy = true;
    View->SelectPage(0);
    ShowSelectedPage();
}

void TSlideFrm::ShowLastPage()
{
    if (View->PageBusy || !HasPages())
        return;
    View->PageBusy = true;
    View->SelectPage(PageCount() - 1);
    ShowSelectedPage();
}

void TSlideFrm::ShowNextPage()
{
    if (View->PageBusy || !HasPages())
        return;
    View->PageBusy = true;
    View->SelectPage(NextPageIndex(PageIndex(), PageCount()));
    ShowSelectedPage();
}

void TSlideFrm::ShowPriorPage()
{
    if (View->PageBusy || !HasPages())
        return;
    View->PageBusy = true;
    View->SelectPage(PriorPageIndex(PageIndex(), PageCount()));
    ShowSelectedPage();
}

void TSlideFrm::ShowPageNumber(int n)
{
    if (!HasPages())
        return;
    View->SelectPage(PageNumberIndex(n, PageCount()));
    ShowSelectedPage();
}

void TSlideFrm::ShowVerse(int verse, bool preferNext)
{
    if (!HasPages())
        return;
    std::vector<TVerseRange> ranges;
    for (int i = 0; i < PageCount(); ++i) {
        const TPage *page = View->Sura.Book->PageAt(i);
        ranges.push_back({page->FirstVerse, page->LastVerse});
    }
    const std::optional<int> index = VersePageIndex(ranges, verse, preferNext);
    if (!index)
        return;
    Image1->hide();
    View->SelectPage(*index);
    TPage *page = View->Sura.Page;
    page->HighlightVerse = verse;
    struct ClearHighlight {
        TPage *page;
        ~ClearHighlight() { page->HighlightVerse = -1; }
    } clear{page};
    ShowSelectedPage();
}

// --- Commands ---------------------------------------------------------------

void TSlideFrm::Open()
{
    if (const int warning = OpenWarningTextId(StartupFlags)) {
        QMessageBox::warning(this, QStringLiteral("Lumora Viewer"), LoadText(warning));
        if (OpenRefused(StartupFlags))
            return;
    }
    if (!m_souraOpen)
        return;
    const int s0 = CurrentSura();
    const int p0 = PageIndex();
    RestorePageIndex = 0;
    int sura = s0;
    if (!m_souraOpen->Execute(sura, Selection))
        return;
    QCoreApplication::processEvents();
    AddRecentSura(s0, p0 + 1);
    if (StopPlayback)
        StopPlayback();
    OpenWayArchive(Archive, OpenArchiveName, Selection.way, DataFolder());
    // The predication window follows the reading here once it exists.
    if (sura == s0)
        RestorePageIndex = p0;
    OpenSuraNumber(sura, RestorePageIndex);
    EnablePageCommands(true);
}

void TSlideFrm::ReopenRecentSura(int index)
{
    if (index < 0 || index >= Recent.Count())
        return;
    const uint32_t tag = Recent.Tags()[index];
    if (!TRecentList::Reopenable(tag))
        return;
    struct NormalMode {
        uint8_t &mode;
        ~NormalMode() { mode = 2; }
    } restore{NavigationMode};
    NavigationMode = 0;
    if (Recent.Add(CurrentSura(), PageIndex() + 1)) {
        ++index;
        FillReopenMenu();
    }
    OpenWayArchive(Archive, OpenArchiveName, Selection.way, DataFolder());
    OpenSuraNumber(TRecentList::SuraOfTag(tag), 0);
    EnablePageCommands(true);
    // A page beyond the sura's end shows the first page rather than none.
    const int page = TRecentList::PageOfTag(tag);
    ShowPageNumber(PageCount() >= page ? page : 1);
    if (Recent.Count() > 1) {
        Recent.RemoveAt(index);
        FillReopenMenu();
    }
}

void TSlideFrm::GoToPage()
{
    if (!m_input)
        return;
    QByteArray value = QByteArray::number(PageIndex() + 1);
    NavigationMode = 0;
    if (m_input->Ask(LoadText(TextId(5014, Language)), LoadText(TextId(5020, Language)), value))
        ShowPageNumber(value.toInt());
    NavigationMode = 2;
}

void TSlideFrm::GoToVerse()
{
    if (!m_input || !View->Sura.Page)
        return;
    QByteArray value = QByteArray::number(View->Sura.Page->FirstVerse + 1);
    NavigationMode = 1;
    if (m_input->Ask(LoadText(TextId(5013, Language)), LoadText(TextId(5019, Language)), value))
        ShowVerse(value.toInt(), false);
    NavigationMode = 2;
}

void TSlideFrm::GoToHizb()
{
    if (!m_select)
        return;
    struct NormalMode {
        uint8_t &mode;
        ~NormalMode() { mode = 2; }
    } restore{NavigationMode};
    NavigationMode = 1;
    m_select->SetSchool(SchoolOfReading(Selection.reading));
    int hizb = LastHizb;
    if (!m_select->Choose(hizb))
        return;
    LastHizb = (hizb >= 1 && hizb <= 60) ? hizb : 1;
    // Before any sura is open the reading in force decides the numbering.
    const int reading = View->Sura.Book ? View->Sura.Book->Reading : Selection.reading;
    const TGoToTarget target = HizbGoToTarget(LastHizb, reading);
    if (target.Sura != CurrentSura() || !PageView || !HasPages()) {
        OpenWayArchive(Archive, OpenArchiveName, Selection.way, DataFolder());
        OpenSuraNumber(target.Sura, 0);
    }
    // The hizb begins where its first verse begins: the first page showing it.
    ShowVerse(target.Verse, false);
    EnablePageCommands(true);
}

void TSlideFrm::GoToBookmark(uint32_t locationKey, uint32_t wordKey)
{
    QCoreApplication::processEvents();
    const std::optional<TGoToTarget> target = BookmarkGoToTarget(locationKey);
    if (!target)
        return;
    if (target->Sura != CurrentSura() || !HasPages()) {
        OpenSuraNumber(target->Sura, 0);
        EnablePageCommands(true);
    }
    View->Sura.Book->HighlightRef = locationKey;
    View->Sura.Book->HighlightWordId = wordKey;
    ShowVerse(target->Verse, false);
}

void TSlideFrm::SaveAs()
{
    if (!HasPages())
        return;
    QString filter = QStringLiteral("Portable Network Graphics (*.png)");
    const QString name = QFileDialog::getSaveFileName(
        this, LoadText(TextId(5118, Language)), QString(),
        QStringLiteral("Portable Network Graphics (*.png);;JPEG Image (*.jpg);;Windows Bitmap (*.bmp)"), &filter);
    if (name.isEmpty())
        return;
    QString file = name;
    if (SplitFileName(file).extension.isEmpty()) {
        // The default extension follows the chosen filter.
        if (filter.contains(QStringLiteral("*.jpg")))
            file += QStringLiteral(".jpg");
        else if (filter.contains(QStringLiteral("*.bmp")))
            file += QStringLiteral(".bmp");
        else
            file += QStringLiteral(".png");
    }
    struct HideBar {
        TProgressControl &progress;
        ~HideBar() { progress.Finish(); }
    } hide{Progress};
    ProgressBar1->raise();
    SaveAllPages(*View, file, &Progress);
}

void TSlideFrm::Properties()
{
    if (!View->Sura.Book)
        return;
    TPropertiesDlg dialog(this);
    dialog.Show(View->Sura.SuraInfo, int(View->Sura.WordCount), Language);
}

void TSlideFrm::About()
{
    TAboutDlg dialog(this);
    dialog.Localise(Language);
    dialog.exec();
}

void TSlideFrm::Help()
{
    ShowHelp(Language, this);
}

void TSlideFrm::ReadingPredication()
{
    if (StartupFlags & MissingDefaultArchive)
        return;
    if (ShowPredicationWindow)
        ShowPredicationWindow();
}

void TSlideFrm::Comments()
{
    if (ShowBookmarkList)
        ShowBookmarkList();
}

// --- Display options and themes -----------------------------------------------

void TSlideFrm::SettingItemChanged(QAction *item)
{
    SetOptionFlag(Layouts.Layout, item->data().toInt(), item->isChecked());
    SettingsBits = SettingsBitsFromLayout(Layouts.Layout);
    RedrawShownPage();
}

void TSlideFrm::ToggleSetting(int tag)
{
    for (QAction *item : SettingItems) {
        if (item->data().toInt() == tag) {
            item->setChecked(!item->isChecked());
            SettingItemChanged(item);
            return;
        }
    }
}

void TSlideFrm::ChangeTheme(int theme)
{
    ApplyThemeColours(Layouts.Layout, Layouts.DefaultLayout, theme);
    if (View->Sura.Book)
        View->Sura.Book->ApplyLayoutColors(Layouts.Layout);
    TimePad->hide();
    View->PrepareDecorations();
    RedrawShownPage();
    TimePad->show();
}

void TSlideFrm::SelectTheme(int index)
{
    if (!ThemeSelectionChanges(index, int(Theme)))
        return;
    ThemeItems[index]->setChecked(true);
    ChangeTheme(index);
    Theme = uint32_t(index);
}

// --- Language ---------------------------------------------------------------

void TSlideFrm::SetMenuCaptions(int language)
{
    struct Caption {
        QAction *item;
        int baseId;
        bool dots;
    };
    const Caption captions[] = {
        {Open1, 5001, true},        {Reopen1->menuAction(), 5002, false}, {SaveAs1, 5118, false},
        {Help1, 5037, false},       {Properties1, 5099, true},            {ISNAD1, 5036, false},
        {Legend1, 5119, false},     {Tuning1, 5120, false},               {About1, 5038, true},
        {Exit1, 5006, false},       {GotoAya1, 5013, true},               {GotoPage1, 5014, true},
        {GotoHizb1, 5015, true},    {First1, 5011, false},                {Last1, 5012, false},
        {Next1, 5009, false},       {Previous1, 5010, false},             {Language1, 5031, false},
        {Francais1, 5034, false},   {English1, 5033, false},              {Settings1, 5029, false},
        {SettingItems[3], 5063, false}, {SettingItems[4], 5064, false},   {SettingItems[0], 5065, false},
        {SettingItems[1], 5066, false}, {SettingItems[2], 5067, false},   {SettingItems[6], 5125, false},
        {SettingItems[5], 5068, false}, {SettingItems[7], 5069, false},   {SettingItems[8], 5070, false},
        {Themes1, 5028, false},     {ThemeItems[0], 5071, false},         {ThemeItems[1], 5072, false},
        {ThemeItems[4], 5073, false}, {ThemeItems[3], 5074, false},       {ThemeItems[2], 5075, false},
        {ThemeItems[5], 5076, false}, {ThemeItems[6], 5077, false},       {Comments1, 5022, true},
        {SoundPlayer, 5023, false}, {PlayAudio1, 5024, false},            {StopAudio1, 5025, false},
        {ConfigAudio1, 5026, true},
    };
    for (const Caption &caption : captions)
        caption.item->setText(dotted(LoadText(TextId(caption.baseId, language)), caption.dots));
}

void TSlideFrm::ApplyLanguage(int language)
{
    SetMenuCaptions(language);
    if (m_souraOpen)
        m_souraOpen->Localise(language);
    if (m_input)
        m_input->Localise(language);
    if (m_select)
        m_select->Localise(language);
    // The predication window, the help message window and the audio
    // configuration dialog are re-captioned here once they exist.
    QAction *item = language == 1 ? Francais1 : language == 2 ? Arabic1 : English1;
    item->setChecked(true);
    UpdateHijriDate();
}

void TSlideFrm::UpdateHijriDate()
{
    try {
        HijriDateText = FormatHijriDate(Language, QDate::currentDate());
    } catch (const Error &) {
        HijriDateText.clear();
    }
    HijriDateLabel->setText(AnsiToWide(HijriDateText));
    HijriDateLabel->adjustSize();
    PlaceControls();
}

// --- Keyboard and mouse -------------------------------------------------------

void TSlideFrm::RunKeyCommand(const KeyCommand &command)
{
    switch (command.Command) {
    case ViewerCommand::None:
        return;
    case ViewerCommand::Escape:
        if (!PageView)
            close();
        SetViewMode(0);
        EnablePageCommands(false);
        return;
    case ViewerCommand::Comments:
        return Comments();
    case ViewerCommand::Open:
        return Open();
    case ViewerCommand::Help:
        return Help();
    case ViewerCommand::GoToHizb:
        return GoToHizb();
    case ViewerCommand::ReadingPredication:
        return ReadingPredication();
    case ViewerCommand::PriorPage:
        return ShowPriorPage();
    case ViewerCommand::NextPage:
        return ShowNextPage();
    case ViewerCommand::LastPage:
        return ShowLastPage();
    case ViewerCommand::FirstPage:
        return ShowFirstPage();
    case ViewerCommand::SelectTheme:
        return SelectTheme(command.Argument);
    case ViewerCommand::ToggleSetting:
        return ToggleSetting(command.Argument);
    case ViewerCommand::CentredMenu:
        return ShowCentredMenu();
    case ViewerCommand::GoToVerse:
        return GoToVerse();
    case ViewerCommand::GoToPage:
        return GoToPage();
    case ViewerCommand::ToggleMute:
    case ViewerCommand::StopPlayback:
    case ViewerCommand::PlayCommand:
        // The audio player takes these once it exists.
        if (command.Command == ViewerCommand::StopPlayback && StopPlayback)
            StopPlayback();
        return;
    }
}

void TSlideFrm::keyPressEvent(QKeyEvent *event)
{
    const KeyCommand command = CommandForKey(event->key(), event->modifiers(), PageView && HasPages());
    if (command.Command == ViewerCommand::None) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    RunCommand(QStringLiteral("Key %1").arg(QKeySequence(event->keyCombination()).toString()),
               [this, command] { RunKeyCommand(command); });
}

void TSlideFrm::ShowCentredMenu()
{
    const QSize size = CentredMenuSize(PopupMenu1->sizeHint(), 0, 0, 0);
    const QPoint position = CentredMenuPosition(this->size(), size);
    PopupMenu1->popup(mapToGlobal(position));
}

void TSlideFrm::wheelEvent(QWheelEvent *event)
{
    event->accept();
    if (!PageView || View->PageBusy)
        return;
    const std::optional<int> index = WheelPageIndex(event->angleDelta().y(), PageIndex(), PageCount());
    if (!index)
        return;
    RunCommand(QStringLiteral("Turning the page"), [this, index] {
        View->SelectPage(*index);
        ShowSelectedPage();
    });
}

void TSlideFrm::mousePressEvent(QMouseEvent *event)
{
    if (!PageView || !View->Sura.Page || event->button() != Qt::LeftButton)
        return;
    const std::optional<THit> hit = View->HitTestAt(event->position());
    if (!hit || hit->Text == Layouts.Layout.VerseEndText.text())
        return;
    if (WordClicked)
        WordClicked(*hit, event->buttons(), event->modifiers());
}

void TSlideFrm::contextMenuEvent(QContextMenuEvent *event)
{
    // The menu key is the key handler's: centred, and only in the page view.
    if (event->reason() == QContextMenuEvent::Keyboard)
        return;
    PopupMenu1->popup(event->globalPos());
}

bool TSlideFrm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Image1) {
        if (event->type() == QEvent::Enter)
            Image1->setPixmap(LogoPicture(true));
        else if (event->type() == QEvent::Leave)
            Image1->setPixmap(LogoPicture(false));
        else if (event->type() == QEvent::MouseButtonRelease
                 && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            RunCommand(QStringLiteral("Open"), [this] { Open(); });
            return true;
        }
    } else if (watched == TimePad) {
        if (event->type() == QEvent::Enter)
            Timer1->start();
        else if (event->type() == QEvent::MouseMove)
            ShowClockHintAt(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
        else if (event->type() == QEvent::Leave && !PadUnderCursor(TimePad)) {
            // The hint is shown under the cursor; a leave it causes while the
            // cursor is still on the pad is not a real one.
            Timer1->stop();
            ClockHint->hide();
        }
    } else if (watched == SaverPad) {
        if (event->type() == QEvent::Enter)
            Timer2->start();
        else if (event->type() == QEvent::Leave)
            Timer2->stop();
    }
    return QWidget::eventFilter(watched, event);
}

bool TSlideFrm::PadUnderCursor(const QWidget *pad) const
{
    return pad->rect().contains(pad->mapFromGlobal(QCursor::pos()));
}

void TSlideFrm::ShowClockHintAt(const QPoint &screenPoint)
{
    ClockHint->ShowClockHint(screenPoint, MakeClockHint(QTime::currentTime(), StartSeconds, HijriDateText));
}

// --- Window -------------------------------------------------------------------

void TSlideFrm::PlaceControls()
{
    const QSize area = size();
    MainViewer->setGeometry(rect());
    Image1->move((area.width() - Image1->width()) / 2, (area.height() - Image1->height()) / 2);
    ProgressBar1->move((area.width() - ProgressBar1->width()) / 2, area.height() - 60);
    TimePad->move(area.width() - TimePad->width(), area.height() - TimePad->height());
    SaverPad->move(area.width() - SaverPad->width(), 0);
    HijriDateLabel->move((area.width() - HijriDateLabel->width()) / 2, Image1->y() + Image1->height() + 24);
    Image1->raise();
    HijriDateLabel->raise();
    TimePad->raise();
    SaverPad->raise();
}

void TSlideFrm::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    PlaceControls();
}

void TSlideFrm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    PlaceControls();
    if (!m_shownOnce) {
        m_shownOnce = true;
        ApplyLanguage(Language);
        StartSeconds = SecondsOfDay(QTime::currentTime());
    }
}

void TSlideFrm::closeEvent(QCloseEvent *event)
{
    if (PageShownThisRun) {
        TRegData position;
        position.reading = Selection.reading;
        position.recitation = Selection.recitation;
        position.way = Selection.way;
        position.sura = uint8_t(CurrentSura());
        position.page = PageIndex() + 1;
        position.media = Media;
        WriteRecentPosition(position);
    }
    WriteViewSettings(Language, int32_t(Theme), int32_t(SettingsBits));
    ClockHint->hide();
    event->accept();
}

} // namespace lumora
