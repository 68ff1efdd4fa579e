#pragma once
// TQtMediaGraph: the media graph on Qt Multimedia, a QMediaPlayer playing into
// a QAudioOutput. Nothing waits: loading follows the player's status signals
// until the file is loaded and its duration known (a stream that tells it only
// while running is run muted for that moment and rewound), or it failed, or
// LoadTimeout passed.
//
// A player that has not run since its file was loaded drops a change of
// position: until it reports its first position, a position set is kept, shown
// as the current position, and applied at that first report; it stays the
// current position, the sound muted, until the player reports one past it.
//
// Errors: a failure (while loading or while playing), the loaded file and the
// end of the media are reported to OnError, OnLoaded and OnEndOfStream from
// the event loop, after the player's own signal has returned; what the player
// still reports of a file cleared or replaced is dropped.

#include "audio/MediaGraph.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <optional>

class QAudioOutput;
class QMediaPlayer;

namespace lumora {

class TQtMediaGraph : public QObject, public TMediaGraph {
    Q_OBJECT
public:
    static constexpr int LoadTimeout = 10000; // ms

    explicit TQtMediaGraph(QObject *parent = nullptr);
    ~TQtMediaGraph() override;

    void Load(const QString &file) override;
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
    bool HasOutput() const override;

    // Whether Qt Multimedia has a media backend here.
    bool Available() const;

private:
    // Failed: the load failed; nothing more is reported of the file.
    enum class LoadStage { None, Loading, Probing, Failed };

    QString errorText() const;
    void statusChanged();
    void durationChanged(qint64 duration);
    void positionChanged(qint64 position);
    void errorOccurred();
    void finishLoad();
    void failLoad(const QString &message);
    void setMuted(bool muted);
    // Calls the callback from the event loop, unless the file changed meanwhile.
    void report(const std::function<void()> &callback);

    QMediaPlayer *m_player;
    QAudioOutput *m_output;
    QTimer m_loadTimer;
    QString m_file;
    unsigned m_generation = 0; // counts the files loaded and cleared
    LoadStage m_load = LoadStage::None;
    bool m_ran = false;        // the player reported a position since the load
    std::optional<int64_t> m_pendingPosition;
};

} // namespace lumora
