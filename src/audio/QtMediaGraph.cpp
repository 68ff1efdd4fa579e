/*
 * Implements TMediaGraph on a QMediaPlayer and a QAudioOutput. Load sets the source under a
 * timeout, and the status and duration signals lead to finishLoad or failLoad. A stream that shows
 * no duration is probed by running it muted. Each callback is deferred through report, and the
 * generation counter, bumped by Load and Clear, drops the callbacks of an earlier file. A position
 * set before the player has run is held in m_pendingPosition and applied, with the sound muted,
 * once the player runs.
 */
#include "audio/QtMediaGraph.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

namespace lumora {

TQtMediaGraph::TQtMediaGraph(QObject *parent)
    : QObject(parent), m_player(new QMediaPlayer(this)), m_output(new QAudioOutput(this))
{
    m_player->setAudioOutput(m_output);
    // The single-shot timer bounds loading; finishLoad, failLoad and Clear stop it.
    m_loadTimer.setSingleShot(true);
    connect(&m_loadTimer, &QTimer::timeout, this, [this] {
        // LoadTimeout is in milliseconds; the message states it in seconds.
        failLoad(QStringLiteral("%1: the media was not loaded within %2 s.").arg(m_file).arg(LoadTimeout / 1000));
    });
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, &TQtMediaGraph::statusChanged);
    connect(m_player, &QMediaPlayer::durationChanged, this, &TQtMediaGraph::durationChanged);
    connect(m_player, &QMediaPlayer::positionChanged, this, &TQtMediaGraph::positionChanged);
    connect(m_player, &QMediaPlayer::errorOccurred, this, &TQtMediaGraph::errorOccurred);
}

TQtMediaGraph::~TQtMediaGraph() = default;

bool TQtMediaGraph::Available() const
{
    return m_player->isAvailable();
}

QString TQtMediaGraph::errorText() const
{
    const QString reason = m_player->errorString();
    return QStringLiteral("%1: %2").arg(m_file, reason.isEmpty() ? QStringLiteral("the media cannot be played") : reason);
}

void TQtMediaGraph::report(const std::function<void()> &callback)
{
    // The zero delay runs the callback after the player's signal returns; a Load or Clear in
    // between changes m_generation, and the callback is then skipped.
    QTimer::singleShot(0, this, [this, callback, generation = m_generation] {
        if (generation == m_generation && callback)
            callback();
    });
}

void TQtMediaGraph::Load(const QString &file)
{
    // The generation is bumped first, so reports still queued for the previous file are dropped.
    ++m_generation;
    m_file = file;
    m_ran = false;
    m_pendingPosition.reset();
    // Unmutes in case a previous probe left the output muted.
    setMuted(false);
    m_load = LoadStage::Loading;
    m_loadTimer.start(LoadTimeout);
    m_player->setSource(QUrl::fromLocalFile(file));
}

void TQtMediaGraph::statusChanged()
{
    const QMediaPlayer::MediaStatus status = m_player->mediaStatus();
    // After a failure nothing more is reported until Load or Clear changes the stage.
    if (m_load == LoadStage::Failed)
        return;
    // Stage None means loaded or cleared: only the end of the media counts, reported as the end of
    // stream.
    if (m_load == LoadStage::None) {
        if (status == QMediaPlayer::EndOfMedia)
            report([this] {
                if (OnEndOfStream)
                    OnEndOfStream();
            });
        return;
    }
    if (status == QMediaPlayer::InvalidMedia)
        return failLoad(errorText());
    // The probe ran to the end without a duration signal; durationChanged then finishes the load,
    // or fails it while the duration is still 0.
    if (m_load == LoadStage::Probing && status == QMediaPlayer::EndOfMedia)
        return durationChanged(m_player->duration());
    if (m_load == LoadStage::Loading
        && (status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia)) {
        if (m_player->duration() > 0)
            return finishLoad();
        // Some streams (MP3 without a header of lengths) tell their duration
        // only once they run: run them muted until they do.
        m_load = LoadStage::Probing;
        setMuted(true);
        m_player->play();
    }
}

void TQtMediaGraph::durationChanged(qint64 duration)
{
    const QMediaPlayer::MediaStatus status = m_player->mediaStatus();
    // The duration can arrive after the loaded status, so the load can finish from here too.
    if (m_load == LoadStage::Loading && duration > 0
        && (status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia))
        return finishLoad();
    if (m_load != LoadStage::Probing)
        return;
    if (duration <= 0) {
        if (status == QMediaPlayer::EndOfMedia)
            failLoad(QStringLiteral("%1: the duration of the media is unknown.").arg(m_file));
        return;
    }
    // The probe found the duration: pause it, rewind what it played and unmute before reporting
    // the load.
    m_player->pause();
    SetCurrentPosition(0);
    setMuted(false);
    finishLoad();
}

void TQtMediaGraph::positionChanged(qint64 position)
{
    // The first positive position while playing marks the player as running and able to take a
    // position.
    if (!m_ran) {
        if (position <= 0 || m_player->playbackState() != QMediaPlayer::PlayingState)
            return;
        // The player runs now, and takes a change of position.
        m_ran = true;
        // During the probe no position is pending, since Load reset it; durationChanged unmutes.
        if (m_load == LoadStage::Probing)
            return;
        // Run muted the output when a position was pending; it stays muted until a later report
        // passes that position.
        if (m_pendingPosition)
            m_player->setPosition(*m_pendingPosition);
        else
            setMuted(false);
        return;
    }
    // Right after that first change the player may still report a position
    // from before it: the position set holds, the sound muted, until the
    // player reports one past it.
    if (m_pendingPosition && position > *m_pendingPosition) {
        m_pendingPosition.reset();
        setMuted(false);
    }
}

void TQtMediaGraph::errorOccurred()
{
    // What the player still reports of a file that failed, or of no file, is
    // not a new failure.
    if (m_load == LoadStage::Failed || m_player->source().isEmpty())
        return;
    // A failure during a load fails the load; after it, the failure is passed on through OnError.
    if (m_load != LoadStage::None)
        return failLoad(errorText());
    const QString message = errorText();
    report([this, message] {
        if (OnError)
            OnError(message);
    });
}

void TQtMediaGraph::finishLoad()
{
    // The stage becomes None before the report, so later statuses are treated as those of a loaded
    // file.
    m_load = LoadStage::None;
    m_loadTimer.stop();
    report([this] {
        if (OnLoaded)
            OnLoaded();
    });
}

void TQtMediaGraph::failLoad(const QString &message)
{
    // Stage Failed silences statusChanged and errorOccurred for this file.
    m_load = LoadStage::Failed;
    m_loadTimer.stop();
    // The file is let go once the player's signal has returned.
    report([this, message] {
        m_pendingPosition.reset();
        setMuted(false);
        m_player->stop();
        m_player->setSource(QUrl());
        if (OnError)
            OnError(message);
    });
}

void TQtMediaGraph::setMuted(bool muted)
{
    m_output->setMuted(muted);
}

void TQtMediaGraph::Clear()
{
    // Bumping the generation drops any pending Loaded, EndOfStream or error report.
    ++m_generation;
    m_load = LoadStage::None;
    m_loadTimer.stop();
    m_pendingPosition.reset();
    m_ran = false;
    setMuted(false);
    m_player->stop();
    m_player->setSource(QUrl());
}

void TQtMediaGraph::Run()
{
    // The output may have come after the player was made (a sound server
    // started later).
    if (m_output->device().isNull())
        m_output->setDevice(QMediaDevices::defaultAudioOutput());
    // Muted so that nothing is heard from the old position before the pending one takes hold.
    if (m_pendingPosition)
        setMuted(true);
    m_player->play();
}

void TQtMediaGraph::Pause()
{
    m_player->pause();
}

void TQtMediaGraph::Stop()
{
    m_player->stop();
    // At the end of the media the player stays at its end.
    SetCurrentPosition(0);
}

int64_t TQtMediaGraph::Duration() const
{
    return m_player->duration();
}

// Both the stop position and the duration are the player's duration.
int64_t TQtMediaGraph::StopPosition() const
{
    return m_player->duration();
}

int64_t TQtMediaGraph::CurrentPosition() const
{
    // While a position is pending, callers see the position they set, not the player's.
    return m_pendingPosition.value_or(m_player->position());
}

void TQtMediaGraph::SetCurrentPosition(int64_t ms)
{
    // Once running, the player takes the position directly, and any pending one is dropped.
    if (m_ran) {
        m_pendingPosition.reset();
        setMuted(false);
        m_player->setPosition(ms);
        return;
    }
    // A position equal to the player's own needs no holding.
    if (ms == m_player->position())
        m_pendingPosition.reset();
    else
        m_pendingPosition = ms;
}

int TQtMediaGraph::Volume() const
{
    // Converted with rounding, so a volume of 0.5 reads as 5000.
    return VolumeFromFraction(m_output->volume());
}

void TQtMediaGraph::SetVolume(int volume)
{
    m_output->setVolume(VolumeFraction(volume));
}

bool TQtMediaGraph::HasOutput() const
{
    // Any listed output device counts.
    return !QMediaDevices::audioOutputs().isEmpty();
}

} // namespace lumora
