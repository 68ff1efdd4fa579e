// The Qt Multimedia graph on real files written by the test: loading reports
// its end without waiting, the duration and the positions come from the file,
// a position set before the first run holds, a file that is no audio fails
// with a message naming it, and playing without a sound device either plays
// to the end or reports an error, never hangs.

#include "audio/QtMediaGraph.h"
#include "WavFile.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace lumora;

namespace {

class QtMediaGraphTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        if (!graph.Available())
            GTEST_SKIP() << "Qt Multimedia has no media backend on this machine";
        graph.OnLoaded = [this] { ++loads; };
        graph.OnError = [this](const QString &message) { failure = message; };
        graph.OnEndOfStream = [this] { ended = true; };
    }
    // Starts loading the file and waits, with the events running, until the
    // graph reports the end of the load; false when it failed.
    bool load(const QString &path)
    {
        const int before = loads;
        failure.clear();
        graph.Load(path);
        EXPECT_EQ(loads, before) << "the load is reported from the event loop";
        const bool reported = QTest::qWaitFor([&] { return loads > before || !failure.isEmpty(); },
                                              TQtMediaGraph::LoadTimeout + 2000);
        EXPECT_TRUE(reported) << "the load never ended: " << path.toStdString();
        return loads > before;
    }
    QString wav(int ms)
    {
        const QString path = dir.filePath(QStringLiteral("%1.wav").arg(ms));
        EXPECT_TRUE(WriteToneWav(path, ms));
        return path;
    }

    QTemporaryDir dir;
    TQtMediaGraph graph;
    int loads = 0;
    QString failure;
    bool ended = false;
};

} // namespace

TEST_F(QtMediaGraphTest, DurationComesFromTheFile)
{
    for (const int ms : {1500, 4200}) {
        ASSERT_TRUE(load(wav(ms))) << failure.toStdString();
        EXPECT_NEAR(double(graph.Duration()), ms, 50) << ms;
        EXPECT_EQ(graph.StopPosition(), graph.Duration());
        EXPECT_EQ(graph.CurrentPosition(), 0);
        graph.Clear();
    }
}

// An MP3 stream without a header of lengths tells its duration only while it
// runs: rendering still gives it, and leaves the stream at its start.
TEST_F(QtMediaGraphTest, DurationOfAnMp3WithoutLengthHeader)
{
    const QString path = dir.filePath(QStringLiteral("002.mp3"));
    ASSERT_TRUE(WriteSilentMp3(path, 115));
    ASSERT_TRUE(load(path)) << failure.toStdString();
    EXPECT_NEAR(double(graph.Duration()), double(SilentMp3Milliseconds(115)), 60);
    EXPECT_LE(graph.CurrentPosition(), 100);
}

TEST_F(QtMediaGraphTest, SeeksWithinTheFile)
{
    ASSERT_TRUE(load(wav(3000))) << failure.toStdString();
    graph.Pause();
    graph.SetCurrentPosition(2000);
    QElapsedTimer clock;
    clock.start();
    while (std::abs(graph.CurrentPosition() - 2000) > 100 && clock.elapsed() < 3000)
        QTest::qWait(20);
    EXPECT_NEAR(double(graph.CurrentPosition()), 2000, 100);
}

TEST_F(QtMediaGraphTest, VolumeIsLinear)
{
    for (const int volume : {0, 2500, 10000}) {
        graph.SetVolume(volume);
        EXPECT_EQ(graph.Volume(), volume);
    }
}

TEST_F(QtMediaGraphTest, FileThatIsNoAudioFailsNamingIt)
{
    const QString bad = dir.filePath(QStringLiteral("001.mp3"));
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
    file.close();
    for (const QString &path : {bad, dir.filePath(QStringLiteral("missing.wav"))}) {
        QElapsedTimer clock;
        clock.start();
        EXPECT_FALSE(load(path)) << "no error for " << path.toStdString();
        EXPECT_TRUE(failure.contains(path)) << failure.toStdString();
        EXPECT_LE(clock.elapsed(), TQtMediaGraph::LoadTimeout + 1000);
    }
}

TEST_F(QtMediaGraphTest, PlaysToTheEndOrReportsWithoutHanging)
{
    ASSERT_TRUE(load(wav(1200))) << failure.toStdString();
    QElapsedTimer clock;
    clock.start();
    graph.Run();
    int64_t furthest = 0;
    while (!ended && failure.isEmpty() && clock.elapsed() < 8000) {
        QTest::qWait(50);
        furthest = std::max(furthest, graph.CurrentPosition());
    }
    ASSERT_TRUE(ended || !failure.isEmpty()) << "neither the end nor an error after " << clock.elapsed() << " ms";
    if (!failure.isEmpty())
        GTEST_SKIP() << "the sound output refused to play here: " << failure.toStdString();
    // The whole file played, in about its own time.
    EXPECT_GE(clock.elapsed(), 900);
    EXPECT_GE(furthest, 800);
}

// A player that has not run yet drops a change of position; the graph keeps
// it until the player runs, so playing starts where it was set.
TEST_F(QtMediaGraphTest, APositionSetBeforeTheFirstRunHolds)
{
    ASSERT_TRUE(load(wav(6000))) << failure.toStdString();
    graph.SetCurrentPosition(4000);
    EXPECT_EQ(graph.CurrentPosition(), 4000);
    QElapsedTimer clock;
    clock.start();
    graph.Run();
    int64_t earliest = 6000;
    while (!ended && failure.isEmpty() && clock.elapsed() < 10000) {
        QTest::qWait(50);
        if (!ended)
            earliest = std::min(earliest, graph.CurrentPosition());
    }
    if (!failure.isEmpty())
        GTEST_SKIP() << "the sound output refused to play here: " << failure.toStdString();
    ASSERT_TRUE(ended);
    // Never a time before the place set: the sound did not start from the beginning.
    EXPECT_GE(earliest, 4000);
}
