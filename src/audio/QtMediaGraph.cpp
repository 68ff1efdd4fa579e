#include "audio/QtMediaGraph.h"

#include "foundation/Error.h"

#include <QAudioOutput>
#include <QEventLoop>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>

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
        if (m_loading)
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
    return QStringLiteral("%1: %2 ($%3).")
        .arg(m_file, m_player->errorString().isEmpty() ? QStringLiteral("the media cannot be played")
                                                         : m_player->errorString())
        .arg(unsigned(m_player->error()), 0, 16);
}

void TQtMediaGraph::RenderFile(const QString &file)
{
    m_file = file;
    m_loading = true;
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    const auto loadedOrFailed = [this] {
        const QMediaPlayer::MediaStatus status = m_player->mediaStatus();
        if (m_player->error() != QMediaPlayer::NoError || status == QMediaPlayer::InvalidMedia)
            return true;
        return (status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia)
               && m_player->duration() > 0;
    };
    const auto check = [&] {
        if (loadedOrFailed())
            loop.quit();
    };
    const QMetaObject::Connection statusConnection = connect(m_player, &QMediaPlayer::mediaStatusChanged, &loop, check);
    const QMetaObject::Connection durationConnection = connect(m_player, &QMediaPlayer::durationChanged, &loop, check);
    const QMetaObject::Connection errorConnection = connect(m_player, &QMediaPlayer::errorOccurred, &loop, check);
    connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    m_player->setSource(QUrl::fromLocalFile(file));
    if (!loadedOrFailed()) {
        timeout.start(LoadTimeout);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    disconnect(statusConnection);
    disconnect(durationConnection);
    disconnect(errorConnection);
    m_loading = false;

    if (m_player->error() != QMediaPlayer::NoError || m_player->mediaStatus() == QMediaPlayer::InvalidMedia)
        throw Error(errorText());
    if (!loadedOrFailed())
        throw Error(QStringLiteral("%1: the media was not loaded within %2 s.").arg(file).arg(LoadTimeout / 1000));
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
