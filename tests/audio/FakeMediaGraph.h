#pragma once
// A media graph for the tests: plays nothing, logs every call, and lets the
// test set the position, the duration and a failure to render.

#include "audio/MediaGraph.h"
#include "foundation/Error.h"

#include <QStringList>

namespace lumora {

class FakeMediaGraph : public TMediaGraph {
public:
    void RenderFile(const QString &file) override
    {
        Log << QStringLiteral("render ") + file;
        if (RenderFails)
            throw Error(QStringLiteral("Cannot play resource: %1 ($80040265).").arg(file));
        Loaded = file;
        Position = 0;
    }
    void Clear() override { Log << QStringLiteral("clear"); Loaded.clear(); }
    void Run() override { Log << QStringLiteral("run"); }
    void Pause() override { Log << QStringLiteral("pause"); }
    void Stop() override { Log << QStringLiteral("stop"); Position = 0; }
    int64_t Duration() const override { return Loaded.isEmpty() ? 0 : DurationMs; }
    int64_t StopPosition() const override { return Duration(); }
    int64_t CurrentPosition() const override { return Position; }
    void SetCurrentPosition(int64_t ms) override
    {
        Log << QStringLiteral("seek %1").arg(ms);
        Position = ms;
    }
    int Volume() const override { return VolumeLevel; }
    void SetVolume(int volume) override { VolumeLevel = volume; }

    QStringList Log;
    QString Loaded;
    int64_t DurationMs = 600000;
    int64_t Position = 0;
    int VolumeLevel = 7000;
    bool RenderFails = false;
};

} // namespace lumora
