/*
 * Drives the audio controls laid over the main window: a panel of three painted buttons that
 * slides up from the bottom edge, a time label with a state hint, and a seek bar. Playback itself
 * belongs to TMediaPlayback, which works on a TQtMediaGraph and calls back into this object as its
 * host for files, pages, dialogs and messages. Most playback steps, whether from a button, a
 * window command, a viewer signal or a graph callback, go through run. run reports a failure
 * through the window and then redraws the buttons and updates the menu items. The panel appears
 * when the mouse enters a thin strip at the bottom, and a single-shot timer slides it away
 * PanelDelay milliseconds after the mouse leaves.
 */
#include "audio/AudioPlayer.h"

#include "app/DisplayOptions.h"
#include "app/SlideShow.h"
#include "app/ViewerMenu.h"
#include "audio/MediaConfig.h"
#include "audio/MediaPanelLayout.h"
#include "audio/PageTimes.h"
#include "audio/QtMediaGraph.h"
#include "audio/TrackBarCtrl.h"
#include "catalogue/SouraDialog.h"
#include "foundation/CodePage.h"
#include "foundation/Error.h"
#include "foundation/StringTable.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QPropertyAnimation>
#include <QTimer>

namespace lumora {

namespace {

// "The recording cannot be played:\n%1" (%1: what went wrong, naming the file).
constexpr int RecordingFailedText = 5212;
// "No audio output: ..."
constexpr int NoAudioOutputText = 5220;
// "No recording of sura %1: the folder %2 holds no .%3 file ..."
constexpr int NoRecordingText = 5221;
// Sizes in pixels: the panel fits three 32-pixel buttons placed at x 4, 45 and 87, and the last
// one ends at 119.
constexpr int PanelWidth = 123;
constexpr int PanelHeight = 33;
constexpr int HotStripWidth = 285;
constexpr int HotStripHeight = 13;
// Milliseconds the hide timer waits before sliding the panel down.
constexpr int PanelDelay = 4000;
// Tested against the viewer's SettingsBits(): with this bit set in page view, a seek does not
// re-centre the time label.
constexpr uint32_t DecoFrameBit = 1u << 2;

// Draws the symbol for one image base inside box, with every coordinate a fraction of the box so
// the symbol scales with it. An unknown base draws nothing.
void drawGlyph(QPainter &painter, int base, const QRectF &box, const QColor &colour)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    const qreal x = box.x(), y = box.y(), w = box.width(), h = box.height();
    switch (base) {
    case PlayImage: {
        QPainterPath path;
        path.moveTo(x + w * 0.36, y + h * 0.26);
        path.lineTo(x + w * 0.74, y + h * 0.5);
        path.lineTo(x + w * 0.36, y + h * 0.74);
        path.closeSubpath();
        painter.drawPath(path);
        break;
    }
    case PauseImage:
        painter.drawRect(QRectF(x + w * 0.32, y + h * 0.28, w * 0.13, h * 0.44));
        painter.drawRect(QRectF(x + w * 0.55, y + h * 0.28, w * 0.13, h * 0.44));
        break;
    case StopImage:
        painter.drawRect(QRectF(x + w * 0.32, y + h * 0.32, w * 0.36, h * 0.36));
        break;
    // The two speaker images share the body; sound-on adds two arcs and muted adds a cross.
    case SoundOnImage:
    case MutedImage: {
        QPainterPath path;
        path.moveTo(x + w * 0.24, y + h * 0.40);
        path.lineTo(x + w * 0.36, y + h * 0.40);
        path.lineTo(x + w * 0.52, y + h * 0.26);
        path.lineTo(x + w * 0.52, y + h * 0.74);
        path.lineTo(x + w * 0.36, y + h * 0.60);
        path.lineTo(x + w * 0.24, y + h * 0.60);
        path.closeSubpath();
        painter.drawPath(path);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(colour, w * 0.06, Qt::SolidLine, Qt::RoundCap));
        if (base == SoundOnImage) {
            // Qt takes arc angles in sixteenths of a degree, so a start of -60 and a span of 120
            // degrees draw the waves from 60 degrees below to 60 degrees above the right-hand
            // horizontal.
            painter.drawArc(QRectF(x + w * 0.42, y + h * 0.36, w * 0.2, h * 0.28), -60 * 16, 120 * 16);
            painter.drawArc(QRectF(x + w * 0.40, y + h * 0.26, w * 0.34, h * 0.48), -60 * 16, 120 * 16);
        } else {
            painter.drawLine(QPointF(x + w * 0.60, y + h * 0.38), QPointF(x + w * 0.76, y + h * 0.62));
            painter.drawLine(QPointF(x + w * 0.76, y + h * 0.38), QPointF(x + w * 0.60, y + h * 0.62));
        }
        break;
    }
    default:
        break;
    }
}

// Images come in runs of three variants from each base. The first listed base whose run [base,
// base+3) holds the image is returned, or PlayImage if none does. For StopImage + 2 the result is
// StopImage, which leaves variant 2 to ButtonPicture.
int imageBase(int image)
{
    for (const int base : {int(PlayImage), int(StopImage), int(PauseImage), int(SoundOnImage), int(MutedImage)})
        if (image >= base && image < base + 3)
            return base;
    return PlayImage;
}

} // namespace

// A button of the media panel: shows the picture of its image, raises hover
// and click callbacks.
class TAudioPlayer::Button : public QLabel {
public:
    Button(const QString &name, QWidget *parent, TAudioPlayer *owner) : QLabel(parent), m_owner(owner)
    {
        setObjectName(name);
        setFixedSize(32, 32);
        setCursor(Qt::PointingHandCursor);
    }
    // Base and Variant are kept so that a hover can redraw the same picture in another variant.
    void Show(int base, int variant)
    {
        Base = base;
        Variant = variant;
        setPixmap(ButtonPicture(base + variant));
    }
    std::function<void()> Clicked;
    int Base = PlayImage;
    int Variant = 0;

protected:
    void enterEvent(QEnterEvent *) override { m_owner->buttonHover(this, true); }
    void leaveEvent(QEvent *) override { m_owner->buttonHover(this, false); }
    // A click counts only for the left button released inside the button, so pressing and then
    // dragging off cancels it.
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && Clicked)
            Clicked();
    }

private:
    TAudioPlayer *m_owner;
};

// Variant 0 draws green, 1 gold for hover, and 2 grey for the inactive stop button. The picture is
// a ringed circle inset 2 pixels in the 32-pixel square, with the glyph in the ring colour.
QPixmap TAudioPlayer::ButtonPicture(int image)
{
    const int base = imageBase(image);
    const int variant = image - base;
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ring = variant == 2 ? QColor(170, 170, 170) : variant == 1 ? QColor(201, 162, 39) : QColor(0, 96, 64);
    const QColor fill = variant == 2 ? QColor(236, 236, 236) : variant == 1 ? QColor(255, 248, 225) : QColor(230, 242, 236);
    painter.setPen(QPen(ring, 2));
    painter.setBrush(fill);
    painter.drawEllipse(QRectF(2, 2, 28, 28));
    drawGlyph(painter, base, QRectF(2, 2, 28, 28), ring);
    return picture;
}

// Icon 0 is play, 1 is pause, and any other value is stop. The glyph box overhangs the 17-pixel
// picture by 2 pixels on each side, so the symbol fills more of it.
QPixmap TAudioPlayer::StatePicture(int icon)
{
    QPixmap picture(17, 17);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const int base = icon == 0 ? int(PlayImage) : icon == 1 ? int(PauseImage) : int(StopImage);
    drawGlyph(painter, base, QRectF(-2, -2, 21, 21), QColor(0, 96, 64));
    return picture;
}

TAudioPlayer::TAudioPlayer(TSlideFrm &window, TMMConfigDlg &config, TSouraOpenDlg *souraOpen)
    : QObject(nullptr), m_window(window), m_config(config), m_souraOpen(souraOpen)
{
    // The graph is built first because the playback holds a reference to it. Every graph callback
    // goes through run, so its failures are reported and the buttons follow the new state.
    m_graph = std::make_unique<TQtMediaGraph>();
    m_playback = std::make_unique<TMediaPlayback>(*m_graph, *this);
    m_graph->OnLoaded = [this] { run([this] { m_playback->Loaded(); }); };
    m_graph->OnEndOfStream = [this] { run([this] { m_playback->EndOfStream(); }); };
    // A failure: one message, and the recording is given up rather than
    // loaded again (which would fail again).
    m_graph->OnError = [this](const QString &message) { run([this, message] { m_playback->Failed(message); }); };
    // The buttons must exist before refreshButtons draws them, and placePanel needs the panel.
    createControls();
    connectWindow();
    refreshButtons();
    placePanel();
}

TAudioPlayer::~TAudioPlayer()
{
    // The playback is destroyed before the graph it refers to.
    m_playback.reset();
    m_graph.reset();
}

int64_t TAudioPlayer::Position() const
{
    return m_graph->CurrentPosition();
}

int TAudioPlayer::Volume() const
{
    return m_graph->Volume();
}

void TAudioPlayer::createControls()
{
    m_panel = new QWidget(&m_window);
    m_panel->setObjectName(QStringLiteral("MediaPanel"));
    m_panel->setFixedSize(PanelWidth, PanelHeight);
    // The panel, the hot strip, the time label and the window all report to eventFilter, which
    // drives showing and hiding.
    m_panel->installEventFilter(this);
    m_panel->hide();
    m_playBtn = new Button(QStringLiteral("PlayBtn"), m_panel, this);
    m_stopBtn = new Button(QStringLiteral("StopBtn"), m_panel, this);
    m_muteBtn = new Button(QStringLiteral("MuteBtn"), m_panel, this);
    m_playBtn->move(4, 0);
    m_stopBtn->move(45, 0);
    m_muteBtn->move(87, 0);
    m_playBtn->Clicked = [this] { PlayCommand(); };
    m_stopBtn->Clicked = [this] { StopCommand(); };
    m_muteBtn->Clicked = [this] { MuteCommand(); };

    // An invisible strip along the bottom edge; its Enter event slides the panel up.
    m_hotStrip = new QWidget(&m_window);
    m_hotStrip->setObjectName(QStringLiteral("MediaHotLabel"));
    m_hotStrip->setFixedSize(HotStripWidth, HotStripHeight);
    m_hotStrip->setAttribute(Qt::WA_TranslucentBackground);
    m_hotStrip->installEventFilter(this);

    // The time label, hint and seek bar are children of the window, not of the panel, so
    // LayoutPanel places them on their own.
    m_timeLabel = new QLabel(&m_window);
    m_timeLabel->setObjectName(QStringLiteral("TimeLabel"));
    m_timeLabel->setStyleSheet(QStringLiteral("color: rgb(0, 96, 64);"));
    m_timeLabel->setCursor(Qt::PointingHandCursor);
    m_timeLabel->installEventFilter(this);
    m_timeLabel->hide();
    m_hint = new QLabel(&m_window);
    m_hint->setObjectName(QStringLiteral("MediaHint"));
    m_hint->setFixedSize(17, 17);
    m_hint->hide();
    m_trackBar = new TMediaTrackBarCtrl(&m_window);
    m_trackBar->hide();

    // Each start() restarts the full countdown, and the timeout slides the panel down.
    m_timerPlayer = new QTimer(this);
    m_timerPlayer->setObjectName(QStringLiteral("TimerPlayer"));
    m_timerPlayer->setSingleShot(true);
    m_timerPlayer->setInterval(PanelDelay);
    connect(m_timerPlayer, &QTimer::timeout, this, [this] {
        m_timerPlayer->stop();
        SlideMediaPanel(false);
    });

    // The hide timer is held off while the seek bar is pressed. Outside the decorated page view,
    // the label is re-centred with the hint 6 pixels to its left: in a 1000-pixel window an
    // 80-pixel label goes to x 460 and the 17-pixel hint to 437.
    connect(m_trackBar, &TMediaTrackBarCtrl::SeekPressed, this, [this](qint64 ms) {
        run([this, ms] {
            m_timerPlayer->stop();
            m_playback->SeekPressed(ms);
            refreshButtons();
            m_timeLabel->setText(AnsiToWide(m_playback->TimeText()));
            m_timeLabel->adjustSize();
            const bool besidePanel = (m_window.Viewer().SettingsBits() & DecoFrameBit) && PageView();
            if (!besidePanel) {
                m_timeLabel->move((m_window.width() - m_timeLabel->width()) / 2, m_timeLabel->y());
                m_hint->move(m_timeLabel->x() - 6 - m_hint->width(), m_hint->y());
            }
        });
    });
    // During a drag, only the time text follows.
    connect(m_trackBar, &TMediaTrackBarCtrl::SeekDragged, this, [this](qint64 ms) {
        m_playback->SeekDragged(ms);
        m_timeLabel->setText(AnsiToWide(m_playback->TimeText()));
        m_timeLabel->adjustSize();
    });
    // Releasing commits the seek and restarts the hide countdown.
    connect(m_trackBar, &TMediaTrackBarCtrl::SeekReleased, this, [this](int x, int width) {
        run([this, x, width] {
            m_playback->SeekReleased(x, width);
            refreshButtons();
            m_timerPlayer->start();
        });
    });
    // Window events let eventFilter react to resizing, showing and the mouse returning to the
    // page.
    m_window.installEventFilter(this);
}

void TAudioPlayer::connectWindow()
{
    TViewer &viewer = m_window.Viewer();
    connect(&m_window, &TSlideFrm::PlayRequested, this, &TAudioPlayer::PlayCommand);
    connect(&m_window, &TSlideFrm::AudioConfigRequested, this, &TAudioPlayer::ConfigCommand);
    connect(&m_window, &TSlideFrm::MuteRequested, this, &TAudioPlayer::MuteCommand);
    connect(&viewer, &TViewer::StopPlaybackRequested, this, &TAudioPlayer::StopCommand);
    connect(&viewer, &TViewer::SuraOpened, this, [this](int sura) {
        // The recording of the sura shown before goes at once; the new one
        // loads once the opening has ended, as an operation of its own.
        run([this] { m_playback->Unload(); });
        QTimer::singleShot(0, this, [this, sura] {
            // This check runs after the zero delay, so nothing loads if the view has left page
            // view or another sura has opened in the meantime.
            if (PageView() && CurrentSura() == sura)
                run([this, sura] { m_playback->PrepareSuraAudio(sura); });
        });
    });
    connect(&viewer, &TViewer::PageShown, this, [this] { run([this] { m_playback->PageShown(PageIndex()); }); });
    connect(&viewer, &TViewer::ViewModeChanged, this, [this] {
        placePanel();
        LayoutPanel();
    });
    // A theme change cancels the countdown and slides the panel down at once.
    connect(&viewer, &TViewer::ThemeChanged, this, [this] {
        m_timerPlayer->stop();
        SlideMediaPanel(false);
    });
    // Closing stops the graph directly, outside run.
    connect(&viewer, &TViewer::Closing, this, [this] { m_graph->Stop(); });
}

// The recording-failed text, in the viewer's language, goes to RunReporting for any failure. The
// buttons are refreshed whether or not the body succeeded, and the result tells which happened.
bool TAudioPlayer::run(const std::function<void()> &body)
{
    const bool ok = m_window.RunReporting(LoadText(TextId(RecordingFailedText, m_window.Viewer().Language())), body);
    refreshButtons();
    return ok;
}

// --- Commands ---------------------------------------------------------------------

void TAudioPlayer::PlayCommand()
{
    // While the command runs the button is disabled, so a second request that arrives before it
    // returns, for example from a nested event loop, returns at once.
    if (!m_playBtn->isEnabled())
        return;
    m_playBtn->setEnabled(false);
    run([this] { m_playback->PlayCommand(); });
    m_playBtn->setEnabled(true);
}

void TAudioPlayer::StopCommand()
{
    run([this] { m_playback->StopPlayback(); });
}

void TAudioPlayer::MuteCommand()
{
    run([this] { m_playback->ToggleMute(); });
}

void TAudioPlayer::ConfigCommand()
{
    run([this] { RunConfig(); });
}

void TAudioPlayer::RunConfig()
{
    TViewer &viewer = m_window.Viewer();
    m_config.Localise(viewer.Language());
    m_config.SetMediaData(viewer.Media());
    // A cancelled dialog changes nothing.
    if (!m_config.Execute())
        return;
    const TMediaData chosen = m_config.MediaData();
    // Playback stops only when the folder or format changed, because the loaded file would no
    // longer match.
    if (chosen.folder != viewer.Media().folder || chosen.format != viewer.Media().format)
        m_playback->StopPlayback();
    viewer.SetMedia(chosen);
    // The current sura's recording is prepared again only in page view.
    if (viewer.PageView())
        m_playback->PrepareSuraAudio(viewer.CurrentSura());
}

// --- Host -------------------------------------------------------------------------

QString TAudioPlayer::MediaFolder() const
{
    return m_window.Viewer().Media().folder;
}

QString TAudioPlayer::FileOfSura(int sura)
{
    // The dialog first receives the viewer's media data, so the file name follows the viewer's
    // settings rather than what the dialog last held.
    m_config.SetMediaData(m_window.Viewer().Media());
    return m_config.FileOfSura(sura);
}

bool TAudioPlayer::PageView() const
{
    return m_window.Viewer().PageView();
}

int TAudioPlayer::PageIndex() const
{
    return m_window.Viewer().PageIndex();
}

std::vector<int> TAudioPlayer::PageWeights() const
{
    const TOpenedSura &sura = m_window.Viewer().Sura();
    // With no opened book, the weight list is empty.
    return sura.Book ? lumora::PageWeights(*sura.Book) : std::vector<int>{};
}

void TAudioPlayer::ShowNextPage()
{
    // The page turn goes through RunCommand, with the Next item's caption for its messages.
    m_window.RunCommand(m_window.Menu().Next1->text(), [this] { m_window.Viewer().TurnPage(PageTurn::Next); });
}

bool TAudioPlayer::ChooseSura(int &sura)
{
    // Without the sura dialog no sura can be chosen. Otherwise sura carries both the suggestion
    // and the answer.
    if (!m_souraOpen)
        return false;
    TViewer &viewer = m_window.Viewer();
    TRecitInfo selection = viewer.Selection();
    // The dialog offers only the ways the viewer reports as installed.
    m_souraOpen->OfferInstalled([&viewer](int way) { return viewer.WayInstalled(way); });
    return m_souraOpen->Execute(sura, selection);
}

int TAudioPlayer::CurrentSura() const
{
    return m_window.Viewer().CurrentSura();
}

void TAudioPlayer::ShowPosition(int64_t c, int64_t s)
{
    m_trackBar->SetMaximum(s);
    // The maximum is always updated, but the position only when the bar is shown or c is 0, so a
    // rewind to the start also reaches a hidden bar.
    if (m_trackBar->isVisible() || c == 0)
        m_trackBar->SetPosition(c, s);
}

bool TAudioPlayer::BeginLoad()
{
    // The handle is held from BeginLoad until EndLoad. An empty optional from the viewer means the
    // load may not start, and false is returned.
    m_loadOperation = m_window.Viewer().BeginAudioLoad();
    return m_loadOperation.has_value();
}

void TAudioPlayer::EndLoad()
{
    m_loadOperation.reset();
}

void TAudioPlayer::ReportProblem(PlaybackProblem problem, const QString &subject)
{
    const TViewer &viewer = m_window.Viewer();
    const int language = viewer.Language();
    QString text;
    switch (problem) {
    case PlaybackProblem::NoOutput:
        text = LoadText(TextId(NoAudioOutputText, language));
        break;
    case PlaybackProblem::NoFile:
        // The three arguments fill %1 with the sura, %2 with the folder in native separators, and
        // %3 with the format's file extension.
        text = LoadText(TextId(NoRecordingText, language))
                   .arg(subject, QDir::toNativeSeparators(viewer.Media().folder), MediaExtension(viewer.Media().format));
        break;
    case PlaybackProblem::FailedFile:
        text = LoadText(TextId(RecordingFailedText, language)).arg(subject);
        break;
    }
    QMessageBox::warning(&m_window, QApplication::applicationDisplayName(), text);
}

// --- Panel ------------------------------------------------------------------------

void TAudioPlayer::refreshButtons()
{
    m_playBtn->Show(m_playback->PlayButtonImage(), 0);
    // Stop is drawn in variant 2 when inactive. The two signals keep the Play and Stop menu items
    // in step with the panel.
    m_stopBtn->Show(StopImage, m_playback->StopButtonInactive() ? 2 : 0);
    m_muteBtn->Show(m_playback->MuteButtonImage(), 0);
    emit PlayEnabledChanged(m_playback->PlayItemEnabled());
    emit StopEnabledChanged(m_playback->StopItemEnabled());
}

void TAudioPlayer::buttonHover(Button *button, bool entered)
{
    const uint8_t state = m_playback->PlayState();
    if (entered)
        m_timerPlayer->stop();
    // No highlight is shown for the stop button when there is no file, or for a pause- or
    // stop-based button while playback is stopped.
    const bool idle = (button == m_stopBtn && state == NoFile)
                      || ((button->Base == PauseImage || button->Base == StopImage) && state == Stopped);
    if (idle)
        return;
    button->Show(button->Base, entered ? 1 : 0);
    // Leaving restores variant 0 and lays the panel out again.
    if (!entered)
        LayoutPanel();
}

int TAudioPlayer::panelTopInView() const
{
    // The panel sits relative to the window's progress bar. Without one, the bar top is taken as
    // 60 pixels above the bottom: a window 800 high gives 740.
    const auto *bar = m_window.findChild<QProgressBar *>(QStringLiteral("ProgressBar1"));
    const int barTop = bar ? bar->y() : m_window.height() - 60;
    return MediaPanelTop(PageView(), barTop, PanelHeight);
}

void TAudioPlayer::placePanel()
{
    const int x = (m_window.width() - PanelWidth) / 2;
    // A hidden panel is parked at y equal to the window height, just below the visible area, which
    // is where an upward slide starts.
    m_panel->move(x, m_panelShown ? panelTopInView() : m_window.height());
    m_panel->setVisible(m_panelShown);
    m_hotStrip->move((m_window.width() - HotStripWidth) / 2, m_window.height() - HotStripHeight);
    // Raising the panel last keeps it above the hot strip.
    m_hotStrip->raise();
    m_panel->raise();
}

void TAudioPlayer::SlideMediaPanel(bool shown)
{
    // A panel already up, or already down, or on its way there, stays as it is.
    if (shown == m_panelShown) {
        LayoutPanel();
        return;
    }
    m_panelShown = shown;
    const int x = (m_window.width() - PanelWidth) / 2;
    const QPoint inView(x, panelTopInView());
    const QPoint outOfView(x, m_window.height());
    // A slide the other way is taken over from where the panel is.
    const QPoint from = m_panel->isVisible() ? m_panel->pos() : outOfView;
    // The previous animation is deleted first, so two slides never move the panel at once.
    delete m_slide;
    m_slide = new QPropertyAnimation(m_panel, "pos", this);
    m_slide->setDuration(200);
    m_slide->setStartValue(from);
    m_slide->setEndValue(shown ? inView : outOfView);
    m_panel->move(from);
    m_panel->show();
    m_panel->raise();
    // The panel is hidden only after a downward slide finishes, so it stays on screen while it
    // moves.
    connect(m_slide, &QPropertyAnimation::finished, this, [this, shown] {
        m_panel->setVisible(shown);
        LayoutPanel();
    });
    m_slide->start();
    LayoutPanel();
}

void TAudioPlayer::ShowTimeText()
{
    m_timeLabel->setText(AnsiToWide(m_playback->TimeText()));
    m_timeLabel->adjustSize();
}

void TAudioPlayer::LayoutPanel()
{
    m_timeLabel->setText(AnsiToWide(m_playback->TimeText()));
    m_timeLabel->adjustSize();
    // The width is measured on the pattern rather than the current text, so the layout does not
    // shift as the digits change.
    m_timeTextWidth = m_timeLabel->fontMetrics().horizontalAdvance(AnsiToWide(m_playback->TimeTextPattern()));

    TMediaPanelInput input;
    input.ScreenWidth = m_window.width();
    input.Panel = QRect(QPoint((m_window.width() - PanelWidth) / 2, panelTopInView()), QSize(PanelWidth, PanelHeight));
    input.PanelShown = m_panelShown;
    input.PlayState = m_playback->PlayState();
    input.PageView = PageView();
    input.DecoFrame = (m_window.Viewer().SettingsBits() & DecoFrameBit) != 0;
    input.TimeLabel = m_timeLabel->size();
    input.TimeTextWidth = m_timeTextWidth;
    input.SeekBar = m_trackBar->size();
    const TMediaPanelPlacement placement = lumora::LayoutMediaPanel(input);

    // The seek bar is hidden on every layout; only a click on the time label shows it.
    m_trackBar->hide();
    m_trackBar->move(placement.SeekBar);
    m_timeLabel->move(placement.TimeLabel);
    m_timeLabel->setVisible(placement.TimeLabelVisible);
    m_hint->move(placement.Hint);
    m_hint->setPixmap(StatePicture(placement.HintIcon));
    // The hint is shown only together with the time label.
    m_hint->setVisible(placement.TimeLabelVisible && placement.HintVisible);
    m_timeLabel->raise();
    m_hint->raise();
}

void TAudioPlayer::timeLabelClicked()
{
    // The seek bar is offered only when a file is loaded and the view is not in page view.
    if (m_playback->PlayState() == NoFile || PageView())
        return;
    m_timerPlayer->stop();
    m_trackBar->SetMaximum(m_graph->Duration());
    m_trackBar->SetPosition(m_graph->CurrentPosition(), m_graph->Duration());
    m_trackBar->show();
    m_trackBar->raise();
    // The restarted countdown ends in a layout that hides the seek bar again, unless a seek stops
    // it first.
    m_timerPlayer->start();
}

bool TAudioPlayer::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched == m_hotStrip) {
        if (type == QEvent::Enter) {
            m_hotStripHover = true;
            m_timerPlayer->stop();
            SlideMediaPanel(true);
        } else if (type == QEvent::Leave) {
            m_hotStripHover = false;
            // The mouse goes on to the page or the panel, whose entry the
            // window does not see: the panel hides unless the mouse is on it.
            if (!m_panel->underMouse())
                m_timerPlayer->start();
        }
    } else if (watched == m_panel) {
        // While the mouse is on the panel, the countdown is stopped.
        if (type == QEvent::Enter) {
            m_timerPlayer->stop();
            LayoutPanel();
        } else if (type == QEvent::Leave) {
            m_timerPlayer->start();
        }
    } else if (watched == m_timeLabel) {
        if (type == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            timeLabelClicked();
    } else if (watched == &m_window) {
        // When the mouse returns to the page while the panel is up and the strip is not hovered,
        // the countdown starts.
        if (type == QEvent::Enter && !m_hotStripHover && m_panelShown)
            m_timerPlayer->start();
        else if (type == QEvent::Resize || type == QEvent::Show) {
            placePanel();
            LayoutPanel();
        }
    }
    // No event is consumed here; the base result lets each widget still handle its own events.
    return QObject::eventFilter(watched, event);
}

} // namespace lumora
