// The playback state machine over a fake graph and a fake window: which state
// each command leads to, where playback starts, how pages turn with the ticks
// and with the user, how a load is held as an operation, and what the user is
// told when nothing can play.

#include "audio/MediaPlayback.h"
#include "FakeMediaGraph.h"
#include "foundation/Error.h"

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
        if (Playback)
            Playback->PageShown(Index);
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
    void LayoutPanel() override
    {
        ++Layouts;
        if (Playback)
            LaidOutState = Playback->PlayState();
    }
    void ShowTimeText() override { ++TimeTexts; }
    void ShowPosition(int64_t c, int64_t) override { Gauge = c; }
    bool BeginLoad() override
    {
        if (Busy)
            return false;
        ++LoadsBegun;
        return true;
    }
    void EndLoad() override { ++LoadsEnded; }
    void ReportProblem(PlaybackProblem problem, const QString &subject) override
    {
        Problems.append({problem, subject});
    }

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
    bool Busy = false; // another operation is under way
    int LoadsBegun = 0;
    int LoadsEnded = 0;
    QList<QPair<PlaybackProblem, QString>> Problems;
    TMediaPlayback *Playback = nullptr; // told of the pages the ticks turn
    uint8_t LaidOutState = Stopped;     // the state the panel last showed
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
    // Prepares the sura's recording and lets the graph finish loading it.
    void prepare(int sura = 1)
    {
        playback.PrepareSuraAudio(sura);
        if (playback.Loading())
            finishLoad();
    }
    void finishLoad()
    {
        graph.FinishLoad();
        playback.Loaded();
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
    // Nothing is playable until the graph has loaded the file.
    EXPECT_TRUE(playback.Loading());
    EXPECT_EQ(playback.PlayState(), NoFile);
    EXPECT_EQ(graph.Log, QStringList{QStringLiteral("load ") + file});
    finishLoad();
    EXPECT_FALSE(playback.Loading());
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
        EXPECT_EQ(host.LoadsBegun, 0);
        graph.Log.clear();
        playback.PlayCommand();
        playback.StopPlayback();
        playback.PositionTick();
        EXPECT_EQ(playback.PlayState(), NoFile);
        EXPECT_TRUE(graph.Log.isEmpty()) << graph.Log.join(QLatin1Char(',')).toStdString();
    }
}

// Play that cannot play says why, and runs nothing.
TEST_F(PlaybackTest, PlayThatCannotPlaySaysWhy)
{
    host.Files[2] = QString();
    playback.PrepareSuraAudio(2);
    playback.PlayCommand();
    ASSERT_EQ(host.Problems.size(), 1);
    EXPECT_EQ(host.Problems[0].first, PlaybackProblem::NoFile);
    EXPECT_EQ(host.Problems[0].second, QStringLiteral("2"));

    prepare();
    graph.Output = false;
    graph.Log.clear();
    playback.PlayCommand();
    ASSERT_EQ(host.Problems.size(), 2);
    EXPECT_EQ(host.Problems[1].first, PlaybackProblem::NoOutput);
    EXPECT_EQ(playback.PlayState(), Stopped);
    EXPECT_TRUE(graph.Log.isEmpty()) << graph.Log.join(QLatin1Char(',')).toStdString();

    graph.Output = true;
    playback.PrepareSuraAudio(1);
    EXPECT_THROW(playback.Failed(file + QStringLiteral(": Could not decode the stream.")), Error);
    playback.PlayCommand();
    ASSERT_EQ(host.Problems.size(), 3);
    EXPECT_EQ(host.Problems[2].first, PlaybackProblem::FailedFile);
    EXPECT_EQ(host.Problems[2].second, file + QStringLiteral(": Could not decode the stream."));
}

// Each row: the commands from a prepared, stopped file, and the state after.
TEST_F(PlaybackTest, StateTable)
{
    host.Playback = &playback;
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
        prepare();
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
        if (row.commands.back() == Play || row.commands.back() == Stop)
            EXPECT_EQ(host.LaidOutState, row.state) << row.what << ": the state icon";
    }
}

TEST_F(PlaybackTest, StopRewindsAndDisablesStop)
{
    prepare();
    playback.PlayCommand();
    EXPECT_TRUE(playback.StopItemEnabled());
    EXPECT_FALSE(playback.StopButtonInactive());
    graph.Position = 123000;
    graph.Log.clear();
    playback.EndOfStream();
    // The graph rewinds; the file is not read again (it may be gone).
    EXPECT_EQ(graph.Log, QStringList{"stop"});
    EXPECT_FALSE(playback.StopItemEnabled());
    EXPECT_TRUE(playback.StopButtonInactive());
    EXPECT_TRUE(playback.PlayItemEnabled());
    // The whole duration is shown again.
    EXPECT_EQ(playback.TimeText(), QByteArray("10:00"));
}

TEST_F(PlaybackTest, PlayFromStopStartsAtTheShownPage)
{
    prepare();
    host.Index = 4; // page 5
    graph.Log.clear();
    playback.PlayCommand();
    // The graph is placed first, then run: nothing waits in between.
    EXPECT_EQ(graph.Log, (QStringList{"seek 240000", "run"}));
    EXPECT_EQ(graph.Position, playback.PageStartTimes()[4]);
    EXPECT_EQ(playback.PlayState(), Playing);
}

TEST_F(PlaybackTest, WeightlessSuraPlaysFromItsStart)
{
    host.Weights = {0, 0};
    prepare();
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
    prepare();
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
    prepare();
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
    // It plays once the graph has loaded it.
    EXPECT_TRUE(playback.Loading());
    finishLoad();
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

// Loading is an operation of the window: begun with the load, ended when the
// graph has loaded the file or failed; refused, it loads nothing.
TEST_F(PlaybackTest, TheLoadIsHeldAsAnOperationUntilItEnds)
{
    playback.PrepareSuraAudio(1);
    EXPECT_EQ(host.LoadsBegun, 1);
    EXPECT_EQ(host.LoadsEnded, 0);
    // Play while it loads plays once it is loaded, from the shown page.
    host.Index = 2;
    playback.PlayCommand();
    EXPECT_FALSE(graph.Log.contains(QStringLiteral("run")));
    finishLoad();
    EXPECT_EQ(host.LoadsEnded, 1);
    EXPECT_EQ(playback.PlayState(), Playing);
    EXPECT_EQ(graph.Position, 120000);

    // A load under way that another prepare replaces ends with it, and what
    // the graph reports late of it changes nothing.
    playback.PrepareSuraAudio(1);
    host.Files[2] = file;
    playback.PrepareSuraAudio(2);
    EXPECT_EQ(host.LoadsBegun, 3);
    EXPECT_EQ(host.LoadsEnded, 2);
    finishLoad();
    playback.Loaded();
    EXPECT_EQ(host.LoadsEnded, 3);

    // While another operation is under way nothing loads; Play loads again.
    host.Busy = true;
    playback.PrepareSuraAudio(1);
    EXPECT_FALSE(playback.Loading());
    EXPECT_EQ(playback.PlayState(), Stopped);
    graph.Log.clear();
    playback.PlayCommand();
    EXPECT_TRUE(graph.Log.isEmpty()) << graph.Log.join(QLatin1Char(',')).toStdString();
    host.Busy = false;
    playback.PlayCommand();
    ASSERT_TRUE(playback.Loading());
    finishLoad();
    EXPECT_EQ(playback.PlayState(), Playing);
}

TEST_F(PlaybackTest, FileThatCannotBeLoadedReportsAndStops)
{
    playback.PrepareSuraAudio(1);
    EXPECT_THROW(playback.Failed(QStringLiteral("Cannot play resource: %1").arg(file)), Error);
    EXPECT_EQ(host.LoadsEnded, 1);
    EXPECT_EQ(playback.PlayState(), NoFile);
    graph.Log.clear();
    playback.PlayCommand();
    EXPECT_TRUE(graph.Log.isEmpty());
}

TEST_F(PlaybackTest, ARecordingThatFailedIsTriedAgainOnlyOnceItsFileChanged)
{
    playback.PrepareSuraAudio(1);
    EXPECT_THROW(playback.Failed(QStringLiteral("Cannot play resource: %1").arg(file)), Error);
    graph.Log.clear();
    EXPECT_NO_THROW(playback.PrepareSuraAudio(1));
    EXPECT_EQ(playback.PlayState(), NoFile);
    EXPECT_FALSE(graph.Log.contains(QStringLiteral("load ") + file));

    QFile changed(file);
    ASSERT_TRUE(changed.open(QIODevice::Append));
    changed.write("RIFF");
    changed.close();
    prepare();
    EXPECT_EQ(playback.PlayState(), Stopped);
}

TEST_F(PlaybackTest, AFailureWhilePlayingGivesTheRecordingUpWithoutLoadingItAgain)
{
    prepare();
    playback.PlayCommand();
    ASSERT_EQ(playback.PlayState(), Playing);
    graph.Log.clear();
    EXPECT_THROW(playback.Failed(QStringLiteral("The sound device refused")), Error);
    EXPECT_EQ(playback.PlayState(), NoFile);
    EXPECT_FALSE(playback.StopItemEnabled());
    // Stopping now and opening the sura again load nothing.
    EXPECT_NO_THROW(playback.StopPlayback());
    EXPECT_NO_THROW(playback.PrepareSuraAudio(1));
    EXPECT_FALSE(graph.Log.contains(QStringLiteral("load ") + file));
}

TEST_F(PlaybackTest, PageTimeShownOnlyWhileNotPlaying)
{
    prepare();
    host.Index = 3;
    playback.PageShown(3);
    EXPECT_EQ(playback.TimeText(), QByteArray("03:00 / 10:00"));
    // A tick while stopped keeps the page's time.
    playback.PositionTick();
    EXPECT_EQ(playback.TimeText(), QByteArray("03:00 / 10:00"));
    host.Index = 0;
    playback.PageShown(0);
    EXPECT_EQ(playback.TimeText(), QByteArray("10:00"));
    playback.PlayCommand();
    // The same page drawn again (a theme, an option) moves nothing.
    graph.Log.clear();
    playback.PageShown(0);
    EXPECT_EQ(playback.TimeText(), QByteArray("10:00"));
    EXPECT_TRUE(graph.Log.isEmpty()) << graph.Log.join(QLatin1Char(',')).toStdString();
}

// The ticks turn the pages with the voice; a page the user turns to moves the
// voice to that page's start, playing or paused.
TEST_F(PlaybackTest, APageTheUserTurnsToMovesTheRecording)
{
    host.Playback = &playback;
    prepare();
    playback.PlayCommand();
    graph.Position = 61000;
    graph.Log.clear();
    playback.PositionTick();
    EXPECT_EQ(host.Index, 1);
    EXPECT_FALSE(graph.Log.contains(QStringLiteral("seek 60000"))) << graph.Log.join(QLatin1Char(',')).toStdString();

    host.Index = 6; // Go to Page 7
    playback.PageShown(6);
    EXPECT_EQ(graph.Position, 360000);
    EXPECT_EQ(playback.PlayState(), Playing);
    EXPECT_EQ(graph.Log.last(), QStringLiteral("run"));
    host.Index = 0; // Ctrl+Home
    playback.PageShown(0);
    EXPECT_EQ(graph.Position, 0);

    playback.PlayCommand(); // pause
    host.Index = 2;
    playback.PageShown(2);
    EXPECT_EQ(graph.Position, 120000);
    EXPECT_EQ(playback.PlayState(), Paused);
    EXPECT_EQ(playback.TimeText(), QByteArray("02:00 / 10:00"));
    playback.PlayCommand();
    EXPECT_EQ(playback.PlayState(), Playing);
    EXPECT_EQ(graph.Position, 120000);
}

// After the end of the stream, Play starts again at the page on view: the
// graph is placed there before it runs.
TEST_F(PlaybackTest, PlayAfterTheEndStartsAtThePageOnView)
{
    host.Playback = &playback;
    prepare();
    playback.PlayCommand();
    host.Index = 9;
    graph.Position = 600000;
    playback.EndOfStream();
    EXPECT_EQ(playback.PlayState(), Stopped);
    host.Index = 3;
    playback.PageShown(3);
    graph.Log.clear();
    playback.PlayCommand();
    EXPECT_EQ(graph.Log, (QStringList{"seek 180000", "run"}));
    graph.Position = 181000;
    playback.PositionTick();
    EXPECT_EQ(playback.TimeText(), QByteArray("03:01 / 10:00"));
    EXPECT_EQ(host.Index, 3);
}

TEST_F(PlaybackTest, SeekBarPressDragRelease)
{
    prepare();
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
