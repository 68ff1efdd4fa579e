#include "audio/QtMediaGraph.h"

#include "foundation/Error.h"

#include <QAudioOutput>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QEventLoop>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <exception>

namespace lumora {

TQtMediaGraph::TQtMediaGraph(QObject *parent)
    : QObject(parent), m_player(new QMediaPlayer(this)), m_output(new QAudioOutput(this))
{
    m_player->setAudioOutput(m_output);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia && !m_loading)
            QTimer::singleShot(0, this, [this] {
                if (OnEndOfStream)
                    OnEndOfStream();
            });
    });
    connect(m_player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error, const QString &) {
        // Errors met while loading are thrown by RenderFile; after a failed
        // load the source is cleared, and what the player still reports of
        // it is not a new failure.
        if (m_loading || m_player->source().isEmpty())
            return;
        const QString message = errorText();
        QTimer::singleShot(0, this, [this, message] {
            if (OnError)
                OnError(message);
        });
    });
}

TQtMediaGraph::~TQtMediaGraph() = default;

QString TQtMediaGraph::errorText() const
{
    const QString reason = m_player->errorString();
    return QStringLiteral("%1: %2").arg(m_file, reason.isEmpty() ? QStringLiteral("the media cannot be played") : reason);
}

bool TQtMediaGraph::failed() const
{
    return m_player->error() != QMediaPlayer::NoError || m_player->mediaStatus() == QMediaPlayer::InvalidMedia;
}

bool TQtMediaGraph::waitFor(const std::function<bool()> &done, int milliseconds)
{
    if (done())
        return true;
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    const auto check = [&] {
        if (done() || failed())
            loop.quit();
    };
    const QMetaObject::Connection connections[] = {
        connect(m_player, &QMediaPlayer::mediaStatusChanged, &loop, check),
        connect(m_player, &QMediaPlayer::durationChanged, &loop, check),
        connect(m_player, &QMediaPlayer::errorOccurred, &loop, check),
    };
    connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    timeout.start(std::max(milliseconds, 1));
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    for (const QMetaObject::Connection &connection : connections)
        disconnect(connection);
    return done();
}

void TQtMediaGraph::RenderFile(const QString &file)
{
    m_file = file;
    m_loading = true;
    const auto loadingDone = qScopeGuard([this] { m_loading = false; });
    QElapsedTimer clock;
    clock.start();
    m_player->setSource(QUrl::fromLocalFile(file));
    const auto clearOnFailure = qScopeGuard([this] {
        if (std::uncaught_exceptions() > 0)
            m_player->setSource(QUrl());
    });
    const bool loaded = waitFor([this] {
        const QMediaPlayer::MediaStatus status = m_player->mediaStatus();
        return status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia;
    }, LoadTimeout);
    if (failed())
        throw Error(errorText());
    if (!loaded)
        throw Error(QStringLiteral("%1: the media was not loaded within %2 s.").arg(file).arg(LoadTimeout / 1000));

    if (m_player->duration() <= 0) {
        // Some streams (MP3 without a header of lengths) tell their duration
        // only once they run: run them muted until they do, then rewind.
        const bool muted = m_output->isMuted();
        m_output->setMuted(true);
        m_player->play();
        waitFor([this] { return m_player->duration() > 0 || m_player->mediaStatus() == QMediaPlayer::EndOfMedia; },
                int(LoadTimeout - clock.elapsed()));
        m_player->pause();
        m_player->setPosition(0);
        m_output->setMuted(muted);
        if (failed())
            throw Error(errorText());
        if (m_player->duration() <= 0)
            throw Error(QStringLiteral("%1: the duration of the media is unknown.").arg(file));
    }
}

void TQtMediaGraph::Clear()
{
    m_loading = true;
    m_player->stop();
    m_player->setSource(QUrl());
    m_loading = false;
}

void TQtMediaGraph::Run()
{
    m_player->play();
}

void TQtMediaGraph::Pause()
{
    m_player->pause();
}

void TQtMediaGraph::Stop()
{
    m_player->stop();
}

int64_t TQtMediaGraph::Duration() const
{
    return m_player->duration();
}

int64_t TQtMediaGraph::StopPosition() const
{
    return m_player->duration();
}

int64_t TQtMediaGraph::CurrentPosition() const
{
    return m_player->position();
}

void TQtMediaGraph::SetCurrentPosition(int64_t ms)
{
    m_player->setPosition(ms);
}

int TQtMediaGraph::Volume() const
{
    return VolumeFromFraction(m_output->volume());
}

void TQtMediaGraph::SetVolume(int volume)
{
    m_output->setVolume(VolumeFraction(volume));
}

} // namespace lumora
