#pragma once
// TQtMediaGraph: the media graph on Qt Multimedia, a QMediaPlayer playing into
// a QAudioOutput. Rendering a file waits, with the interface alive, until the
// player has loaded it and knows its duration (a stream that tells it only
// while running is run muted for that moment and rewound) or has failed, and
// never longer than LoadTimeout: the viewer never hangs on audio.
//
// Errors: RenderFile throws lumora::Error naming the file with the player's
// message and error code. Errors met while playing and the end of the media
// are passed to OnError and OnEndOfStream from the event loop, after the
// player's own signal has returned.

#include "audio/MediaGraph.h"

#include <QObject>

#include <functional>

class QAudioOutput;
class QMediaPlayer;

namespace lumora {

class TQtMediaGraph : public QObject, public TMediaGraph {
    Q_OBJECT
public:
    static constexpr int LoadTimeout = 10000; // ms

    explicit TQtMediaGraph(QObject *parent = nullptr);
    ~TQtMediaGraph() override;

    void RenderFile(const QString &file) override;
    void Clear() override;
    void Run() override;
    void Pause() override;
    void Stop() override;
    int64_t Duration() const override;
    int64_t StopPosition() const override;
    int64_t CurrentPosition() const override;
    void SetCurrentPosition(int64_t ms) override;
    int Volume() const override;
    void SetVolume(int volume) override;

    QMediaPlayer &Player() { return *m_player; }

private:
    QString errorText() const;
    bool failed() const;
    // Runs the event loop until done() holds, the player fails or the time
    // is up; returns done().
    bool waitFor(const std::function<bool()> &done, int milliseconds);

    QMediaPlayer *m_player;
    QAudioOutput *m_output;
    QString m_file;
    bool m_loading = false;
};

} // namespace lumora
