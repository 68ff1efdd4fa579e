// The playback state machine over a fake graph and a fake window: which state
// each command leads to, where playback starts, how pages turn with the ticks.

#include "audio/MediaPlayback.h"
#include "FakeMediaGraph.h"

#include <QDir>
#include <QMap>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace lumora;

namespace {

class FakeHost : public TPlaybackHost {
public:
    QString MediaFolder() const override { return Folder; }
    QString FileOfSura(int sura) override { return Files.value(sura); }
    bool PageView() const override { return ShownPageView; }
    int PageIndex() const override { return Index; }
    std::vector<int> PageWeights() const override { return Weights; }
    void ShowNextPage() override
    {
        ++Index;
        ++PagesTurned;
    }
    void RunConfig() override { ++ConfigRuns; }
    bool ChooseSura(int &sura) override
    {
        ++DialogRuns;
        if (Chosen == 0)
            return false;
        sura = Chosen;
        return true;
    }
    int CurrentSura() const override { return Current; }
    void SlidePanel(bool shown) override { PanelShown = shown; }
    void LayoutPanel() override { ++Layouts; }
    void ShowTimeText() override { ++TimeTexts; }
    void ShowPosition(int64_t c, int64_t) override { Gauge = c; }
    void Delay(int) override {}

    QString Folder = QStringLiteral("/media/");
    QMap<int, QString> Files;
    bool ShownPageView = true;
    int Index = 0;
    std::vector<int> Weights = {100, 100, 100, 100, 100, 100, 100, 100, 100, 100};
    int PagesTurned = 0;
    int ConfigRuns = 0;
    int DialogRuns = 0;
    int Chosen = 0;
    int Current = 1;
    bool PanelShown = true;
    int Layouts = 0;
    int TimeTexts = 0;
    int64_t Gauge = -1;
};

class PlaybackTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        file = dir.filePath(QStringLiteral("001.wav"));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        host.Files[1] = file;
    }

    QTemporaryDir dir;
    QString file;
    FakeMediaGraph graph;
    FakeHost host;
    TMediaPlayback playback{graph, host};
};

} // namespace

TEST_F(PlaybackTest, StartsStoppedWithNothingLoaded)
{
    EXPECT_EQ(playback.PlayState(), Stopped);
    EXPECT_TRUE(playback.StopButtonInactive());
    EXPECT_FALSE(playback.StopItemEnabled());
    EXPECT_EQ(playback.SavedVolume(), 7000);
    EXPECT_TRUE(playback.TickAttached());
    // Stop with nothing loaded touches no graph.
    playback.StopPlayback();
    EXPECT_TRUE(graph.Log.isEmpty());
}

TEST_F(PlaybackTest, PrepareLoadsTheFileAndComputesPageTimes)
{
    playback.PrepareSuraAudio(1);
    EXPECT_EQ(playback.PlayState(), Stopped);
    EXPECT_EQ(graph.Loaded, file);
    EXPECT_EQ(playback.Duration(), 600000);
    EXPECT_FALSE(host.PanelShown);
    EXPECT_EQ(playback.TimeText(), QByteArray("10:00"));
    EXPECT_EQ(playback.TimeTextPattern(), QByteArray("10:00 / 10:00"));
    ASSERT_EQ(playback.PageStartTimes().size(), 10u);
    EXPECT_EQ(playback.PageStartTimes()[1], 60000);
}

TEST_F(PlaybackTest, NoFileLeavesEveryCommandIdle)
{
    for (const QString &missing : {QString(), dir.filePath(QStringLiteral("gone.wav"))}) {
        host.Files[2] = missing;
        playback.PrepareSuraAudio(2);
        EXPECT_EQ(playback.PlayState(), NoFile);
        EXPECT_FALSE(playback.HasPageTimes());
        graph.Log.clear();
        playback.PlayCommand();
        playback.StopPlayback();
        playback.PositionTick();
        EXPECT_EQ(playback.PlayState(), NoFile);
        EXPECT_TRUE(graph.Log.isEmpty()) << graph.Log.join(QLatin1Char(',')).toStdString();
    }
}

// Each row: the commands from a prepared, stopped file, and the state after.
TEST_F(PlaybackTest, StateTable)
{
    enum Cmd { Play, Stop, End, SeekPress, SeekRelease };
    const struct {
        const char *what;
        std::vector<Cmd> commands;
        uint8_t state;
        int playImage;
    } rows[] = {
        {"stopped, play", {Play}, Playing, PauseImage},
        {"playing, play pauses", {Play, Play}, Paused, PlayImage},
        {"paused, play resumes", {Play, Play, Play}, Playing, PauseImage},
        {"playing, stop", {Play, Stop}, Stopped, PlayImage},
        {"paused, stop", {Play, Play, Stop}, Stopped, PlayImage},
        {"playing, end of stream", {Play, End}, Stopped, PlayImage},
        {"stopped, seek pressed", {SeekPress}, Paused, PlayImage},
        {"playing, seek pressed", {Play, SeekPress}, Paused, PlayImage},
        {"seek released resumes", {Play, SeekPress, SeekRelease}, Playing, PauseImage},
    };
    for (const auto &row : rows) {
        playback.PrepareSuraAudio(1);
        for (const Cmd command : row.commands) {
            switch (command) {
            case Play: playback.PlayCommand(); break;
            case Stop: playback.StopPlayback(); break;
            case End: playback.EndOfStream(); break;
            case SeekPress: playback.SeekPressed(1000); break;
            case SeekRelease: playback.SeekReleased(10, 100); break;
            }
        }
        EXPECT_EQ(playback.PlayState(), row.state) << row.what;
        EXPECT_EQ(playback.PlayButtonImage(), row.playImage) << row.what;
    }
}

TEST_F(PlaybackTest, StopRewindsAndDisablesStop)
{
    playback.PrepareSuraAudio(1);
    playback.PlayCommand();
    EXPECT_TRUE(playback.StopItemEnabled());
    EXPECT_FALSE(playback.StopButtonInactive());
    graph.Position = 123000;
    graph.Log.clear();
    playback.EndOfStream();
    EXPECT_EQ(graph.Log, (QStringList{"stop", "clear", "render " + file}));
    EXPECT_FALSE(playback.StopItemEnabled());
    EXPECT_TRUE(playback.StopButtonInactive());
    EXPECT_TRUE(playback.PlayItemEnabled());
    // The whole duration is shown again.
    EXPECT_EQ(playback.TimeText(), QByteArray("10:00"));
}

TEST_F(PlaybackTest, PlayFromStopStartsAtTheShownPage)
{
    playback.PrepareSuraAudio(1);
    host.Index = 4; // page 5
    graph.Log.clear();
    playback.PlayCommand();
    EXPECT_EQ(graph.Log, (QStringList{"run", "pause", "pause", "seek 240000", "run"}));
    EXPECT_EQ(graph.Position, playback.PageStartTimes()[4]);
    EXPECT_EQ(playback.PlayState(), Playing);
}

TEST_F(PlaybackTest, WeightlessSuraPlaysFromItsStart)
{
    host.Weights = {0, 0};
    playback.PrepareSuraAudio(1);
    EXPECT_FALSE(playback.HasPageTimes());
    host.Index = 1;
    graph.Log.clear();
    playback.PlayCommand();
    EXPECT_EQ(graph.Log, QStringList{"run"});
    graph.Position = 599000;
    playback.PositionTick();
    EXPECT_EQ(host.PagesTurned, 0);
}

TEST_F(PlaybackTest, TicksTurnOnePageAtATimeOnceTheNextPageStarted)
{
    playback.PrepareSuraAudio(1);
    playback.PlayCommand();
    host.Index = 2; // page 3 starts at 120000, page 4 at 180000
    graph.Position = 125000;
    playback.PositionTick();
    EXPECT_EQ(host.PagesTurned, 0);
    const int shownBefore = host.TimeTexts;
    EXPECT_EQ(playback.TimeText(), QByteArray("02:05 / 10:00"));
    EXPECT_EQ(host.Gauge, 125000);
    graph.Position = 180000; // exactly at the start: not yet passed
    playback.PositionTick();
    // Every tick shows its time.
    EXPECT_EQ(host.TimeTexts, shownBefore + 1);
    EXPECT_EQ(playback.TimeText(), QByteArray("03:00 / 10:00"));
    EXPECT_EQ(host.PagesTurned, 0);
    graph.Position = 181000;
    playback.PositionTick();
    EXPECT_EQ(host.Index, 3);
    // After a long halt of the view the pages catch up one per tick.
    graph.Position = 430000;
    playback.PositionTick();
    EXPECT_EQ(host.Index, 4);
    playback.PositionTick();
    EXPECT_EQ(host.Index, 5);
    // Never past the last page.
    graph.Position = 599000;
    for (int i = 0; i < 10; ++i)
        playback.PositionTick();
    EXPECT_EQ(host.Index, 9);
}

TEST_F(PlaybackTest, NoPageTurnsOnTheStartScreen)
{
    playback.PrepareSuraAudio(1);
    playback.PlayCommand();
    host.ShownPageView = false;
    graph.Position = 500000;
    playback.PositionTick();
    EXPECT_EQ(host.PagesTurned, 0);
}

TEST_F(PlaybackTest, MuteTwiceRestoresTheVolume)
{
    playback.ToggleMute();
    EXPECT_EQ(graph.VolumeLevel, 0);
    EXPECT_EQ(playback.MuteButtonImage(), MutedImage);
    playback.ToggleMute();
    EXPECT_EQ(graph.VolumeLevel, 7000);
    EXPECT_EQ(playback.MuteButtonImage(), SoundOnImage);
}

TEST_F(PlaybackTest, PlayOnTheStartScreenAsksForASura)
{
    host.ShownPageView = false;
    host.Chosen = 0;
    playback.PlayCommand();
    EXPECT_EQ(host.DialogRuns, 1);
    EXPECT_EQ(playback.PlayState(), Stopped);
    EXPECT_TRUE(graph.Log.isEmpty());

    host.Chosen = 1;
    host.Current = 7;
    playback.PlayCommand();
    EXPECT_EQ(playback.AudioFileName(), file);
    EXPECT_EQ(playback.PlayState(), Playing);
    EXPECT_FALSE(playback.HasPageTimes());
}

TEST_F(PlaybackTest, PlayWithoutMediaFolderRunsConfig)
{
    host.Folder.clear();
    playback.PlayCommand();
    EXPECT_EQ(host.ConfigRuns, 1);
    EXPECT_TRUE(graph.Log.isEmpty());
}

TEST_F(PlaybackTest, FileThatCannotBeRenderedReportsAndStops)
{
    graph.RenderFails = true;
    EXPECT_THROW(playback.PrepareSuraAudio(1), Error);
    EXPECT_EQ(playback.PlayState(), NoFile);
    graph.Log.clear();
    playback.PlayCommand();
    EXPECT_TRUE(graph.Log.isEmpty());
}

TEST_F(PlaybackTest, ARecordingThatFailedIsTriedAgainOnlyOnceItsFileChanged)
{
    graph.RenderFails = true;
    EXPECT_THROW(playback.PrepareSuraAudio(1), Error);
    graph.Log.clear();
    EXPECT_NO_THROW(playback.PrepareSuraAudio(1));
    EXPECT_EQ(playback.PlayState(), NoFile);
    EXPECT_FALSE(graph.Log.contains(QStringLiteral("render ") + file));

    QFile changed(file);
    ASSERT_TRUE(changed.open(QIODevice::Append));
    changed.write("RIFF");
    changed.close();
    graph.RenderFails = false;
    playback.PrepareSuraAudio(1);
    EXPECT_EQ(playback.PlayState(), Stopped);
}

TEST_F(PlaybackTest, AFailureWhilePlayingGivesTheRecordingUpWithoutLoadingItAgain)
{
    playback.PrepareSuraAudio(1);
    playback.PlayCommand();
    ASSERT_EQ(playback.PlayState(), Playing);
    graph.Log.clear();
    graph.RenderFails = true;
    playback.Abandon();
    EXPECT_EQ(playback.PlayState(), NoFile);
    EXPECT_FALSE(playback.StopItemEnabled());
    EXPECT_FALSE(graph.Log.contains(QStringLiteral("render ") + file));
    // Stopping now and opening the sura again load nothing.
    EXPECT_NO_THROW(playback.StopPlayback());
    EXPECT_NO_THROW(playback.PrepareSuraAudio(1));
    EXPECT_FALSE(graph.Log.contains(QStringLiteral("render ") + file));
}

TEST_F(PlaybackTest, PageTimeShownOnlyWhileNotPlaying)
{
    playback.PrepareSuraAudio(1);
    host.Index = 3;
    playback.ShowPageTime();
    EXPECT_EQ(playback.TimeText(), QByteArray("03:00 / 10:00"));
    // A tick while stopped keeps the page's time.
    playback.PositionTick();
    EXPECT_EQ(playback.TimeText(), QByteArray("03:00 / 10:00"));
    host.Index = 0;
    playback.ShowPageTime();
    EXPECT_EQ(playback.TimeText(), QByteArray("10:00"));
    playback.PlayCommand();
    host.Index = 3;
    playback.ShowPageTime();
    EXPECT_EQ(playback.TimeText(), QByteArray("10:00"));
}

TEST_F(PlaybackTest, SeekBarPressDragRelease)
{
    playback.PrepareSuraAudio(1);
    playback.PlayCommand();
    playback.SeekPressed(30000);
    EXPECT_TRUE(playback.Seeking());
    EXPECT_FALSE(playback.TickAttached());
    EXPECT_EQ(playback.TimeText(), QByteArray("00:30 / 10:00"));
    host.Gauge = -1;
    graph.Position = 31000;
    playback.PositionTick();
    EXPECT_EQ(host.Gauge, -1); // the gauge is the user's while dragging
    playback.SeekDragged(90000);
    EXPECT_EQ(playback.TimeText(), QByteArray("01:30 / 10:00"));
    playback.SeekReleased(133, 265);
    EXPECT_EQ(graph.Position, int64_t(133) * 600000 / 265);
    EXPECT_FALSE(playback.Seeking());
    EXPECT_TRUE(playback.TickAttached());
    EXPECT_EQ(playback.PlayState(), Playing);
}
