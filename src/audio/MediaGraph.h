#pragma once
// TMediaGraph: what playback asks of the audio engine. One file is loaded into
// the graph at a time; positions and the duration are in milliseconds, the
// volume is linear from 0 (silent) to 10000 (full).
//
// Nothing waits: Load returns at once, and the engine reports through the
// callbacks, on the interface thread and after its own signal has returned,
// that the file is loaded (its duration known), that it failed (a file that
// cannot be decoded, while loading or while playing) or that the stream ended.
// Clear drops a load under way: nothing more is reported of it.
//
// The viewer's graph plays through Qt Multimedia (QtMediaGraph.h); the tests
// use a fake.

#include <QString>

#include <cstdint>
#include <functional>

namespace lumora {

class TMediaGraph {
public:
    virtual ~TMediaGraph() = default;

    // Starts loading the file in place of the one before; OnLoaded or OnError follows.
    virtual void Load(const QString &file) = 0;
    // Unloads the file, or drops the load under way.
    virtual void Clear() = 0;
    virtual void Run() = 0;
    virtual void Pause() = 0;
    // Stops and rewinds to the beginning.
    virtual void Stop() = 0;

    virtual int64_t Duration() const = 0;
    virtual int64_t StopPosition() const = 0;
    virtual int64_t CurrentPosition() const = 0;
    // Moves the position; it holds for the next Run when the graph is not running.
    virtual void SetCurrentPosition(int64_t ms) = 0;

    virtual int Volume() const = 0;
    virtual void SetVolume(int volume) = 0;

    // Whether the system offers a sound output to play into.
    virtual bool HasOutput() const = 0;

    std::function<void()> OnLoaded;
    std::function<void()> OnEndOfStream;
    // What failed, naming the file.
    std::function<void(const QString &message)> OnError;
};

// Linear volume 0..10000 as a fraction 0..1, and back (rounded).
inline float VolumeFraction(int volume)
{
    return float(volume < 0 ? 0 : volume > 10000 ? 10000 : volume) / 10000.0f;
}
inline int VolumeFromFraction(float fraction)
{
    const float clamped = fraction < 0 ? 0 : fraction > 1 ? 1 : fraction;
    return int(clamped * 10000.0f + 0.5f);
}

} // namespace lumora
