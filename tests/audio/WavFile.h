#pragma once
// Writes short audio files for the tests that play real audio: a PCM WAV file
// (16-bit mono sine tone, the RIFF header written field by field) and a silent
// MP3 stream of constant bit rate without a header of lengths.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>

#include <cmath>
#include <cstdint>

namespace lumora {

inline bool WriteToneWav(const QString &path, int milliseconds, int sampleRate = 8000, double frequency = 440.0)
{
    const uint32_t samples = uint32_t(int64_t(sampleRate) * milliseconds / 1000);
    const uint32_t dataBytes = samples * 2;
    QByteArray bytes;
    const auto u32 = [&bytes](uint32_t v) {
        char b[4];
        qToLittleEndian(v, b);
        bytes.append(b, 4);
    };
    const auto u16 = [&bytes](uint16_t v) {
        char b[2];
        qToLittleEndian(v, b);
        bytes.append(b, 2);
    };
    bytes.append("RIFF");
    u32(36 + dataBytes);
    bytes.append("WAVEfmt ");
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(uint32_t(sampleRate));
    u32(uint32_t(sampleRate) * 2);
    u16(2);
    u16(16);
    bytes.append("data");
    u32(dataBytes);
    for (uint32_t i = 0; i < samples; ++i)
        u16(uint16_t(int16_t(8000 * std::sin(2 * M_PI * frequency * i / sampleRate))));
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// MPEG-1 Layer III frames, 128 kbit/s, 44.1 kHz, mono, each 417 bytes and
// 1152 samples (about 26.1 ms), with empty side information: silence.
inline bool WriteSilentMp3(const QString &path, int frames)
{
    QByteArray frame(417, '\0');
    frame[0] = char(0xFF);
    frame[1] = char(0xFB);
    frame[2] = char(0x90);
    frame[3] = char(0xC4);
    QByteArray bytes;
    for (int i = 0; i < frames; ++i)
        bytes += frame;
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline int64_t SilentMp3Milliseconds(int frames)
{
    return int64_t(frames) * 1152 * 1000 / 44100;
}

} // namespace lumora
