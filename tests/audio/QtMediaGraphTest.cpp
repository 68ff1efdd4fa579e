// The Qt Multimedia graph on real files written by the test: the duration and
// the positions come from the file, a file that is no audio fails with a
// message naming it, and playing without a sound device either plays to the
// end or reports an error, never hangs.

#include "audio/QtMediaGraph.h"
#include "foundation/Error.h"
#include "WavFile.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMediaPlayer>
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
        if (!graph.Player().isAvailable())
            GTEST_SKIP() << "Qt Multimedia has no media backend on this machine";
    }
    QString wav(int ms)
    {
        const QString path = dir.filePath(QStringLiteral("%1.wav").arg(ms));
        EXPECT_TRUE(WriteToneWav(path, ms));
        return path;
    }

    QTemporaryDir dir;
    TQtMediaGraph graph;
};

} // namespace

TEST_F(QtMediaGraphTest, DurationComesFromTheFile)
{
    for (const int ms : {1500, 4200}) {
        graph.RenderFile(wav(ms));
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
    graph.RenderFile(path);
    EXPECT_NEAR(double(graph.Duration()), double(SilentMp3Milliseconds(115)), 60);
    EXPECT_LE(graph.CurrentPosition(), 100);
}

TEST_F(QtMediaGraphTest, SeeksWithinTheFile)
{
    graph.RenderFile(wav(3000));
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
        try {
            graph.RenderFile(path);
            ADD_FAILURE() << "no error for " << path.toStdString();
        } catch (const Error &error) {
            EXPECT_TRUE(error.message().contains(path)) << error.message().toStdString();
        }
        EXPECT_LE(clock.elapsed(), TQtMediaGraph::LoadTimeout + 1000);
    }
}

TEST_F(QtMediaGraphTest, PlaysToTheEndOrReportsWithoutHanging)
{
    bool ended = false;
    QString failure;
    graph.OnEndOfStream = [&ended] { ended = true; };
    graph.OnError = [&failure](const QString &message) { failure = message; };
    graph.RenderFile(wav(1200));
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
