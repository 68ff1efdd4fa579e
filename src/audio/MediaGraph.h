#pragma once
// TMediaGraph: what playback asks of the audio engine. One file is rendered
// into the graph at a time; positions and the duration are in milliseconds,
// the volume is linear from 0 (silent) to 10000 (full).
//
// Synchronous calls throw lumora::Error carrying the engine's message when
// they fail (a file that cannot be decoded). Failures the engine meets later,
// while playing (the sound device refused), and the end of the stream arrive
// through the two callbacks, on the interface thread.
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

    // Loads the file, ready to run from its beginning; its duration is known
    // when this returns.
    virtual void RenderFile(const QString &file) = 0;
    // Unloads the file.
    virtual void Clear() = 0;
    virtual void Run() = 0;
    virtual void Pause() = 0;
    virtual void Stop() = 0;

    virtual int64_t Duration() const = 0;
    virtual int64_t StopPosition() const = 0;
    virtual int64_t CurrentPosition() const = 0;
    virtual void SetCurrentPosition(int64_t ms) = 0;

    virtual int Volume() const = 0;
    virtual void SetVolume(int volume) = 0;

    std::function<void()> OnEndOfStream;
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
