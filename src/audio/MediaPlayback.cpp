#include "audio/MediaPlayback.h"

#include "audio/PageTimes.h"
#include "foundation/Error.h"

#include <QFileInfo>

namespace lumora {

TMediaPlayback::TMediaPlayback(TMediaGraph &graph, TPlaybackHost &host, QObject *parent)
    : QObject(parent), m_graph(graph), m_host(host)
{
    m_savedVolume = m_graph.Volume();
    m_tickTimer.setInterval(TickInterval);
    connect(&m_tickTimer, &QTimer::timeout, this, &TMediaPlayback::PositionTick);
    m_tickTimer.start();
}

QByteArray TMediaPlayback::TimeTextPattern() const
{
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
    return {file, info.lastModified(), info.size()};
}

void TMediaPlayback::showNoFile()
{
    m_playState = NoFile;
    m_pageStartTimes.clear();
    m_host.LayoutPanel();
}

void TMediaPlayback::PrepareSuraAudio(int sura)
{
    StopPlayback();
    const QString file = m_host.FileOfSura(sura);
    if (file.isEmpty() || !QFileInfo(file).isFile() || stampOf(file) == m_failedRecording)
        return showNoFile();
    m_audioFileName = file;
    // Nothing is playable until the file is rendered.
    m_playState = NoFile;
    m_graph.Clear();
    try {
        m_graph.RenderFile(file);
    } catch (const Error &) {
        m_failedRecording = stampOf(file);
        throw;
    }
    m_playState = Stopped;
    m_host.SlidePanel(false);

    m_duration = m_graph.Duration();
    m_pageStartTimes.clear();
    m_host.ShowPosition(0, m_duration);
    setTimeText(MediaTimeText(m_duration));
    m_host.LayoutPanel();
    if (m_host.PageView())
        ComputePageTimes();
}

void TMediaPlayback::ComputePageTimes()
{
    m_pageStartTimes = lumora::PageStartTimes(m_host.PageWeights(), m_duration);
}

void TMediaPlayback::StopPlayback()
{
    if (m_playState == NoFile)
        return;
    if (!m_audioFileName.isEmpty()) {
        m_graph.Stop();
        m_graph.Clear();
        m_graph.RenderFile(m_audioFileName);
    }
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
    m_firstTickSeen = false;
}

void TMediaPlayback::Abandon()
{
    if (m_playState == NoFile)
        return;
    m_failedRecording = stampOf(m_audioFileName);
    m_graph.Stop();
    m_graph.Clear();
    showIdleButtons();
    showNoFile();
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

void TMediaPlayback::PlayCommand()
{
    if (m_host.MediaFolder().isEmpty()) {
        m_host.RunConfig();
        return;
    }
    if (!m_host.PageView() && m_playState == Stopped) {
        int sura = m_host.CurrentSura();
        if (!m_host.ChooseSura(sura))
            return;
        // Only the recitation is loaded: the open book stays the current sura.
        PrepareSuraAudio(sura);
    }
    switch (m_playState) {
    case Playing:
        pause();
        break;
    case Paused:
        resume();
        break;
    case Stopped: {
        const int index = m_host.PageIndex();
        if (HasPageTimes() && index >= 0 && size_t(index) < m_pageStartTimes.size()) {
            resume();
            m_host.Delay(100);
            pause();
            SeekTo(m_pageStartTimes[size_t(index)]);
        }
        resume();
        break;
    }
    default:
        break;
    }
}

void TMediaPlayback::SeekTo(int64_t t)
{
    m_tickTimer.stop();
    m_graph.Pause();
    const int64_t position = m_duration > 0 ? t * m_graph.StopPosition() / m_duration : t;
    m_graph.SetCurrentPosition(position);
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
    // would replace the time of the page shown (ShowPageTime).
    if (m_playState != Playing)
        return;
    const int64_t c = m_graph.CurrentPosition();
    const int64_t s = m_graph.StopPosition();
    setTimeText(MediaTimePairText(c, s));
    if (!m_firstTickSeen) {
        m_firstTickSeen = true;
        m_host.LayoutPanel();
    }
    if (!m_seeking)
        m_host.ShowPosition(c, s);
    const int index = m_host.PageIndex();
    if (m_host.PageView() && HasPageTimes() && index >= 0 && size_t(index) + 1 < m_pageStartTimes.size()
        && m_pageStartTimes[size_t(index) + 1] < c)
        m_host.ShowNextPage();
}

void TMediaPlayback::ShowPageTime()
{
    if (!HasPageTimes() || (m_playState != Paused && m_playState != Stopped))
        return;
    const int index = m_host.PageIndex();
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
    pause();
    setTimeText(MediaTimePairText(ms, m_duration));
}

void TMediaPlayback::SeekDragged(int64_t ms)
{
    setTimeText(MediaTimePairText(ms, m_duration));
}

void TMediaPlayback::SeekReleased(int x, int width)
{
    const int64_t position = width > 0 ? int64_t(x) * m_graph.StopPosition() / width : 0;
    m_graph.SetCurrentPosition(position);
    m_tickTimer.start();
    m_seeking = false;
    resume();
}

} // namespace lumora
