#pragma once
// A media graph for the tests: plays nothing, logs every call, and lets the
// test set the position, the duration and whether a sound output exists. A
// load stays under way until the test ends it (FinishLoad).

#include "audio/MediaGraph.h"

#include <QStringList>

namespace lumora {

class FakeMediaGraph : public TMediaGraph {
public:
    void Load(const QString &file) override
    {
        Log << QStringLiteral("load ") + file;
        Loading = file;
        Loaded.clear();
        Position = 0;
    }
    // The engine has loaded the file (the caller then tells playback).
    void FinishLoad()
    {
        Loaded = Loading;
        Loading.clear();
    }
    void Clear() override
    {
        Log << QStringLiteral("clear");
        Loaded.clear();
        Loading.clear();
    }
    void Run() override { Log << QStringLiteral("run"); }
    void Pause() override { Log << QStringLiteral("pause"); }
    void Stop() override
    {
        Log << QStringLiteral("stop");
        Position = 0;
    }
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
    bool HasOutput() const override { return Output; }

    QStringList Log;
    QString Loading;
    QString Loaded;
    int64_t DurationMs = 600000;
    int64_t Position = 0;
    int VolumeLevel = 7000;
    bool Output = true;
};

} // namespace lumora
