/*
 * Drives one recording through a TMediaGraph and tells a TPlaybackHost what to show.
 * PrepareSuraAudio unloads, checks the file and starts an asynchronous load under a host
 * operation, and Loaded or Failed ends it. PlayCommand dispatches on m_playState, loading first
 * when needed. PositionTick and PageShown keep the recording and the shown page in step through
 * m_pageStartTimes, using m_autoTurning to tell a tick's own page turn from the user's. Button
 * images and menu states are plain fields the host reads after each change.
 */
#include "audio/MediaPlayback.h"

#include "audio/PageTimes.h"
#include "foundation/Error.h"

#include <QFileInfo>
#include <QScopeGuard>

#include <utility>

namespace lumora {

TMediaPlayback::TMediaPlayback(TMediaGraph &graph, TPlaybackHost &host, QObject *parent)
    : QObject(parent), m_graph(graph), m_host(host)
{
    // ToggleMute restores this value when the volume is 0, so it starts from the graph's own
    // volume, not the field's 10000.
    m_savedVolume = m_graph.Volume();
    m_tickTimer.setInterval(TickInterval);
    connect(&m_tickTimer, &QTimer::timeout, this, &TMediaPlayback::PositionTick);
    // The timer runs from construction; PositionTick ignores ticks until the state is Playing.
    m_tickTimer.start();
}

QByteArray TMediaPlayback::TimeTextPattern() const
{
    // The duration is used twice so that the text is as wide as the widest position/duration text
    // can get.
    return MediaTimePairText(m_duration, m_duration);
}

void TMediaPlayback::setTimeText(const QByteArray &text)
{
    m_timeText = text;
    m_host.ShowTimeText();
}

TMediaPlayback::TFileStamp TMediaPlayback::stampOf(const QString &file)
{
    const QFileInfo info(file);
    // Comparing the modification time and size as well as the path lets a rewritten file with the
    // same name be tried again.
    return {file, info.lastModified(), info.size()};
}

void TMediaPlayback::showNoFile()
{
    m_playState = NoFile;
    // Without page times, ticks never turn pages and showPageTime does nothing.
    m_pageStartTimes.clear();
    m_host.LayoutPanel();
}

void TMediaPlayback::endLoad()
{
    // The guard makes each EndLoad match exactly one successful BeginLoad.
    if (!m_loading)
        return;
    m_loading = false;
    m_host.EndLoad();
}

void TMediaPlayback::Unload()
{
    StopPlayback();
    if (m_loading || !m_audioFileName.isEmpty())
        m_graph.Clear();
    endLoad();
    m_audioFileName.clear();
    m_sura = 0;
    m_duration = 0;
    m_pageStartTimes.clear();
    // Setting this to the current page keeps the next PageShown of that same page from counting as
    // a turn.
    m_pageOnView = m_host.PageView() ? m_host.PageIndex() : -1;
    // Nothing loaded yet: Play loads the recording of the shown sura.
    m_playState = Stopped;
    showIdleButtons();
    m_host.LayoutPanel();
}

void TMediaPlayback::PrepareSuraAudio(int sura)
{
    Unload();
    m_sura = sura;
    const QString file = m_host.FileOfSura(sura);
    // m_audioFileName stays empty here, so PlayCommand reports NoFile with the sura number.
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return showNoFile();
    if (stampOf(file) == m_failedRecording) {
        // The name is kept so that PlayCommand finds the failed stamp and reports the stored
        // message.
        m_audioFileName = file;
        return showNoFile();
    }
    // While another operation is under way nothing loads; Play tries again.
    if (!m_host.BeginLoad())
        return;
    m_audioFileName = file;
    m_loading = true;
    // Nothing is playable until the file is loaded.
    m_playState = NoFile;
    m_host.LayoutPanel();
    // Load comes last: the graph reports later, and by then the state already shows nothing
    // playable.
    m_graph.Load(file);
}

void TMediaPlayback::Loaded()
{
    // A report arriving after Unload dropped the load is ignored.
    if (!m_loading)
        return;
    endLoad();
    m_playState = Stopped;
    m_host.SlidePanel(false);
    m_duration = m_graph.Duration();
    m_host.ShowPosition(0, m_duration);
    setTimeText(MediaTimeText(m_duration));
    // The pages turn with the recording of the sura they show.
    if (m_host.PageView() && m_sura == m_host.CurrentSura())
        m_pageStartTimes = lumora::PageStartTimes(m_host.PageWeights(), m_duration);
    m_host.LayoutPanel();
    showPageTime();
    // The flag is cleared before playing, so a nested call never sees it set.
    if (std::exchange(m_playWhenLoaded, false))
        playFromStop();
}

void TMediaPlayback::Failed(const QString &message)
{
    m_playWhenLoaded = false;
    endLoad();
    // The stamp is taken before showNoFile; m_audioFileName is kept so that PrepareSuraAudio and
    // PlayCommand recognise this file.
    m_failedRecording = stampOf(m_audioFileName);
    m_failedMessage = message;
    m_graph.Stop();
    m_graph.Clear();
    showIdleButtons();
    showNoFile();
    // The throw comes last, once the graph is cleared and the state is 3, so the caller gets the
    // Error with the state already settled.
    throw Error(message);
}

void TMediaPlayback::StopPlayback()
{
    m_playWhenLoaded = false;
    // In state 3 nothing plays, and the state stays 3.
    if (m_playState == NoFile)
        return;
    if (!m_audioFileName.isEmpty())
        m_graph.Stop();
    m_playState = Stopped;
    showIdleButtons();
    setTimeText(MediaTimeText(m_duration));
    m_host.LayoutPanel();
}

void TMediaPlayback::showIdleButtons()
{
    m_playImage = PlayImage;
    m_stopInactive = true;
    m_playItemEnabled = true;
    m_stopItemEnabled = false;
    // Clearing the flag makes the next tick lay the panel out again.
    m_firstTickSeen = false;
}

void TMediaPlayback::pause()
{
    m_playImage = PlayImage;
    m_playState = Paused;
    m_graph.Pause();
}

void TMediaPlayback::resume()
{
    m_playImage = PauseImage;
    m_stopInactive = false;
    m_stopItemEnabled = true;
    m_playState = Playing;
    m_graph.Run();
}

bool TMediaPlayback::outputReady()
{
    if (m_graph.HasOutput())
        return true;
    m_host.ReportProblem(PlaybackProblem::NoOutput, {});
    return false;
}

void TMediaPlayback::playFromStop()
{
    if (!outputReady())
        return;
    const int index = m_host.PageIndex();
    // Without page times, or with the index out of range, the graph plays from where it is (0
    // after Stop).
    if (m_host.PageView() && HasPageTimes() && index >= 0 && size_t(index) < m_pageStartTimes.size())
        m_graph.SetCurrentPosition(m_pageStartTimes[size_t(index)]);
    resume();
}

void TMediaPlayback::PlayCommand()
{
    // An empty media folder opens the configuration instead of playing.
    if (m_host.MediaFolder().isEmpty()) {
        m_host.RunConfig();
        return;
    }
    if (m_loading) {
        m_playWhenLoaded = true;
        return;
    }
    // On the start screen, or in page view with nothing loaded, the sura is loaded first; in page
    // view with a file loaded it plays directly.
    if (m_playState == Stopped && (!m_host.PageView() || m_audioFileName.isEmpty())) {
        int sura = m_host.CurrentSura();
        // On the start screen the user chooses the sura (when it can be
        // heard); only the recitation is loaded, the open book stays the
        // current sura.
        if (!m_host.PageView() && (!outputReady() || !m_host.ChooseSura(sura)))
            return;
        PrepareSuraAudio(sura);
        // The flag is true only when a load actually began.
        m_playWhenLoaded = m_loading;
        // Loading, or refused while another operation is under way.
        if (m_playState != NoFile || m_loading)
            return;
    }
    switch (m_playState) {
    case Playing:
        pause();
        break;
    case Paused:
        if (outputReady())
            resume();
        break;
    case Stopped:
        playFromStop();
        break;
    default:
        // The state is 3 here; the layout is skipped because nothing changed.
        if (!m_audioFileName.isEmpty() && stampOf(m_audioFileName) == m_failedRecording)
            m_host.ReportProblem(PlaybackProblem::FailedFile, m_failedMessage);
        else
            m_host.ReportProblem(PlaybackProblem::NoFile, QString::number(m_sura));
        return;
    }
    // The state icon follows.
    m_host.LayoutPanel();
}

void TMediaPlayback::SeekTo(int64_t t)
{
    m_tickTimer.stop();
    m_graph.Pause();
    // Maps t from duration space into the graph's stop position. For example, t 50000 with
    // duration 100000 and stop 120000 gives 60000; with duration 0, t is used as is.
    const int64_t position = m_duration > 0 ? t * m_graph.StopPosition() / m_duration : t;
    m_graph.SetCurrentPosition(position);
    // Restarting the timer makes the next tick come a full interval after the seek.
    m_tickTimer.start();
}

void TMediaPlayback::ToggleMute()
{
    const int volume = m_graph.Volume();
    if (volume != 0) {
        m_savedVolume = volume;
        m_graph.SetVolume(0);
        m_muteImage = MutedImage;
    } else {
        m_graph.SetVolume(m_savedVolume);
        m_muteImage = SoundOnImage;
    }
}

void TMediaPlayback::PositionTick()
{
    // The position moves only while playing; a tick while paused or stopped
    // would replace the time of the page shown.
    if (m_playState != Playing)
        return;
    const int64_t c = m_graph.CurrentPosition();
    const int64_t s = m_graph.StopPosition();
    setTimeText(MediaTimePairText(c, s));
    if (!m_firstTickSeen) {
        m_firstTickSeen = true;
        m_host.LayoutPanel();
    }
    // While the seek bar is held, the gauge is left where the user drags it.
    if (!m_seeking)
        m_host.ShowPosition(c, s);
    const int index = m_host.PageIndex();
    if (m_host.PageView() && HasPageTimes() && index >= 0 && size_t(index) + 1 < m_pageStartTimes.size()
        && m_pageStartTimes[size_t(index) + 1] < c) {
        m_autoTurning = true;
        // The guard resets the flag even if ShowNextPage throws; PageShown, called within it, then
        // sees the turn as automatic.
        const auto turned = qScopeGuard([this] { m_autoTurning = false; });
        m_host.ShowNextPage();
    }
}

void TMediaPlayback::PageShown(int index)
{
    const bool turned = index != m_pageOnView;
    m_pageOnView = index;
    const bool onAPage = index >= 0 && size_t(index) < m_pageStartTimes.size();
    if (turned && !m_autoTurning && onAPage && m_host.PageView()
        && (m_playState == Playing || m_playState == Paused)) {
        // The user chose this page: the voice goes there too.
        const bool playing = m_playState == Playing;
        // SeekTo pauses the graph without changing m_playState; only a Playing state is resumed,
        // so a paused one stays paused at the new start.
        SeekTo(m_pageStartTimes[size_t(index)]);
        if (playing)
            resume();
    }
    showPageTime();
}

void TMediaPlayback::showPageTime()
{
    if (!HasPageTimes() || (m_playState != Paused && m_playState != Stopped))
        return;
    const int index = m_host.PageIndex();
    // The first page starts at 0, so it shows only the duration, as does an index out of range.
    if (index <= 0 || size_t(index) >= m_pageStartTimes.size())
        setTimeText(MediaTimeText(m_duration));
    else
        setTimeText(MediaTimePairText(m_pageStartTimes[size_t(index)], m_duration));
    m_host.LayoutPanel();
}

void TMediaPlayback::EndOfStream()
{
    StopPlayback();
}

void TMediaPlayback::SeekPressed(int64_t ms)
{
    m_seeking = true;
    m_tickTimer.stop();
    // pause sets state 1, matching the seek-pressed transition.
    pause();
    setTimeText(MediaTimePairText(ms, m_duration));
}

void TMediaPlayback::SeekDragged(int64_t ms)
{
    setTimeText(MediaTimePairText(ms, m_duration));
}

void TMediaPlayback::SeekReleased(int x, int width)
{
    // For example, x 100 of width 285 with stop 285000 gives 100000; a width of 0 gives 0.
    const int64_t position = width > 0 ? int64_t(x) * m_graph.StopPosition() / width : 0;
    m_graph.SetCurrentPosition(position);
    m_tickTimer.start();
    m_seeking = false;
    // A release always plays, even if the recording was paused before the press.
    resume();
}

} // namespace lumora
