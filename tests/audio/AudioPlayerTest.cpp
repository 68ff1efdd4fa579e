// The recitation on the main window, with the real audio engine on WAV files
// written by the test: which controls show for each state, the menu items,
// the mute and stop commands, the error box for a file that is no audio, and
// pages turning while a recording plays.

#include "app/SlideShow.h"
#include "app/ViewerMenu.h"
#include "audio/AudioPlayer.h"
#include "audio/MediaConfig.h"
#include "catalogue/ReadingSelection.h"
#include "catalogue/SouraDialog.h"
#include "foundation/VerseKey.h"
#include "../app/ViewerFixture.h"
#include "WavFile.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace lumora;
using namespace lumora::test;

namespace {

class AudioPlayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(media.isValid());
        window = std::make_unique<TSlideFrm>(folder.SetUp(QSize(1280, 1024)));
        config = std::make_unique<TMMConfigDlg>(window.get());
        souraOpen = std::make_unique<TSouraOpenDlg>(window.get());
        player = std::make_unique<TAudioPlayer>(*window, *config, souraOpen.get());
        // The menu items follow the player, as the process entry ties them.
        QObject::connect(player.get(), &TAudioPlayer::PlayEnabledChanged, window->Menu().PlayAudio1,
                         &QAction::setEnabled);
        QObject::connect(player.get(), &TAudioPlayer::StopEnabledChanged, window->Menu().StopAudio1,
                         &QAction::setEnabled);
        window->show();
        QApplication::processEvents();
        // Message boxes are answered and their texts kept.
        connect();
    }
    void TearDown() override
    {
        player.reset();
        souraOpen.reset();
        config.reset();
        window.reset();
    }
    void connect()
    {
        boxTimer.setInterval(10);
        QObject::connect(&boxTimer, &QTimer::timeout, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                boxes.append(box->text());
                box->accept();
            }
        });
        boxTimer.start();
    }
    void useFolder()
    {
        window->Viewer().SetMedia({media.path() + QLatin1Char('/'), 2, 1.0});
    }
    void open(int sura)
    {
        TRecitInfo selection = window->Viewer().Selection();
        window->Viewer().Open(sura, selection);
        QApplication::processEvents();
    }
    QLabel *label(const char *name) { return window->findChild<QLabel *>(QString::fromLatin1(name)); }
    // Whether the system offers a sound output here; Play plays only then.
    static bool soundOutput() { return !QMediaDevices::audioOutputs().isEmpty(); }
    uint8_t state() { return player->PlayState(); }
    int64_t position() { return player->Position(); }
    int32_t pageStart(int index) { return player->PageStartTimes().at(size_t(index)); }
    // Waits, with the events running, until the recording is loaded or the time is up.
    bool waitUntilLoaded() { return QTest::qWaitFor([this] { return state() != NoFile || !boxes.isEmpty(); }, 5000); }
    // Waits until the recording played to its end; false when it failed or
    // did not end in time (the sound output refused to play here).
    bool playToTheEnd()
    {
        return QTest::qWaitFor([this] { return state() == Stopped || !boxes.isEmpty(); }, 15000) && boxes.isEmpty();
    }

    ViewerFolder folder;
    QTemporaryDir media;
    std::unique_ptr<TSlideFrm> window;
    std::unique_ptr<TMMConfigDlg> config;
    std::unique_ptr<TSouraOpenDlg> souraOpen;
    std::unique_ptr<TAudioPlayer> player;
    QTimer boxTimer;
    QStringList boxes;
};

} // namespace

TEST_F(AudioPlayerTest, SuraWithoutFileShowsNoTime)
{
    ASSERT_TRUE(WriteToneWav(media.filePath(QStringLiteral("002.wav")), 2000));
    useFolder();
    open(1);
    EXPECT_EQ(state(), NoFile);
    EXPECT_FALSE(label("TimeLabel")->isVisible());
    EXPECT_FALSE(label("MediaHint")->isVisible());
    // Play says which sura has no file, where, in the user's language.
    player->PlayCommand();
    EXPECT_EQ(state(), NoFile);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith(QStringLiteral("No recording of sura 1: the folder "))) << boxes[0].toStdString();
    EXPECT_TRUE(boxes[0].contains(QDir::toNativeSeparators(media.path()))) << boxes[0].toStdString();
    window->Viewer().SetLanguage(1);
    player->PlayCommand();
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_TRUE(boxes[1].startsWith(QStringLiteral("Aucun enregistrement de la sourate 1"))) << boxes[1].toStdString();
}

TEST_F(AudioPlayerTest, OpenedSuraIsReadyWithItsDurationAndPageTimes)
{
    // Sura 1 missing from the folder does not hide sura 2.
    ASSERT_TRUE(WriteToneWav(media.filePath(QStringLiteral("002.wav")), 6000));
    useFolder();
    open(2);
    ASSERT_TRUE(waitUntilLoaded());
    EXPECT_EQ(state(), Stopped);
    EXPECT_NEAR(double(player->Duration()), 6000, 50);
    EXPECT_EQ(player->PageStartTimes().size(), size_t(window->Viewer().PageCount()));
    EXPECT_TRUE(label("TimeLabel")->isVisible());
    EXPECT_EQ(label("TimeLabel")->text(), QStringLiteral("00:06"));
    EXPECT_TRUE(window->Menu().PlayAudio1->isEnabled());
    EXPECT_FALSE(window->Menu().StopAudio1->isEnabled());
}

TEST_F(AudioPlayerTest, MuteAndStopFromTheKeys)
{
    ASSERT_TRUE(WriteToneWav(media.filePath(QStringLiteral("001.wav")), 3000));
    useFolder();
    open(1);
    ASSERT_TRUE(waitUntilLoaded());
    const int volume = player->Volume();
    QTest::keyClick(window.get(), Qt::Key_VolumeMute);
    EXPECT_EQ(player->Volume(), 0);
    QTest::keyClick(window.get(), Qt::Key_VolumeMute);
    EXPECT_EQ(player->Volume(), volume);

    if (!soundOutput())
        GTEST_SKIP() << "no sound output here: Play says so and plays nothing";
    QTest::keyClick(window.get(), Qt::Key_MediaPlay);
    EXPECT_EQ(state(), Playing);
    EXPECT_TRUE(window->Menu().StopAudio1->isEnabled());
    QTest::keyClick(window.get(), Qt::Key_MediaStop);
    EXPECT_EQ(state(), Stopped);
    EXPECT_FALSE(window->Menu().StopAudio1->isEnabled());
    EXPECT_EQ(position(), 0);
}

TEST_F(AudioPlayerTest, PlayOnTheStartScreenLeavesTheOpenBookTheCurrentSura)
{
    if (!soundOutput())
        GTEST_SKIP() << "no sound output here: Play says so and plays nothing";
    ASSERT_TRUE(WriteToneWav(media.filePath(QStringLiteral("001.wav")), 3000));
    ASSERT_TRUE(WriteToneWav(media.filePath(QStringLiteral("002.wav")), 3000));
    useFolder();
    open(1);
    ASSERT_TRUE(waitUntilLoaded());
    TViewer &viewer = window->Viewer();
    viewer.ShowStartScreen();
    ASSERT_EQ(state(), Stopped);
    // Play asks for a sura: the answer is sura 2.
    QTimer::singleShot(50, [this] {
        for (int row = 0; row < souraOpen->SuraListBox->count(); ++row)
            if (souraOpen->List().Entries()[std::size_t(row)].number == 2)
                souraOpen->SuraListBox->setCurrentRow(row);
        souraOpen->OpenBtn->click();
    });
    player->PlayCommand();
    EXPECT_EQ(player->AudioFileName(), media.filePath(QStringLiteral("002.wav")));
    EXPECT_TRUE(QTest::qWaitFor([this] { return state() == Playing; }, 5000));
    EXPECT_EQ(viewer.CurrentSura(), 1);
    EXPECT_FALSE(viewer.PageView());

    // A bookmark in sura 2 opens sura 2, whose name the footer then shows.
    viewer.GoToBookmark(MakeVerseKey(2, 5, 1));
    EXPECT_EQ(viewer.CurrentSura(), 2);
    ASSERT_TRUE(viewer.Sura().Book);
    EXPECT_EQ(viewer.Sura().SuraInfo.SuraNumber, 2);
    EXPECT_TRUE(viewer.PageView());
}

TEST_F(AudioPlayerTest, FileThatIsNoAudioShowsTheMessageAndStops)
{
    QFile file(media.filePath(QStringLiteral("001.wav")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(2048, 'x'));
    file.close();
    useFolder();
    open(1);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !boxes.isEmpty(); }, 12000));
    // Errors the engine reports late must not bring a second box.
    QTest::qWait(300);
    ASSERT_EQ(boxes.size(), 1) << boxes.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(boxes.front().startsWith(QStringLiteral("The recording cannot be played:\n")))
        << boxes.front().toStdString();
    EXPECT_TRUE(boxes.front().contains(file.fileName())) << boxes.front().toStdString();
    EXPECT_FALSE(boxes.front().contains(QLatin1Char('$'))) << boxes.front().toStdString();
    EXPECT_EQ(state(), NoFile);
    // The page is shown all the same.
    EXPECT_TRUE(window->Viewer().PageView());

    // Opening the sura again does not bring the box again.
    open(1);
    QTest::qWait(100);
    EXPECT_EQ(boxes.size(), 1) << boxes.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(state(), NoFile);
}

TEST_F(AudioPlayerTest, PagesTurnWhileTheRecordingPlays)
{
    if (!soundOutput())
        GTEST_SKIP() << "no sound output here: Play says so and plays nothing";
    // Sura 2 over 4 s: its later pages start well within the first seconds.
    ASSERT_TRUE(WriteToneWav(media.filePath(QStringLiteral("002.wav")), 4000));
    useFolder();
    open(2);
    ASSERT_TRUE(waitUntilLoaded());
    QElapsedTimer clock;
    clock.start();
    player->PlayCommand();
    ASSERT_EQ(state(), Playing);
    // A sound output may take a moment to start: the test follows the
    // recording, not the clock.
    QTest::qWaitFor([this] { return position() >= 1500 || !boxes.isEmpty(); }, 6000);
    if (!boxes.isEmpty())
        GTEST_SKIP() << "the sound output refused to play here: " << boxes.join(QLatin1Char('\n')).toStdString();
    QTest::qWait(1100);
    EXPECT_GE(position(), 1500);
    // One page per tick at most (the ticks run apart from the play's start).
    EXPECT_GE(window->Viewer().PageIndex(), 1);
    EXPECT_LE(window->Viewer().PageIndex(), clock.elapsed() / 1000 + 1);
    EXPECT_TRUE(label("TimeLabel")->text().endsWith(QStringLiteral(" / 00:04")))
        << label("TimeLabel")->text().toStdString();
}

TEST_F(AudioPlayerTest, PlayFromStopRunsNoOtherCommandMeanwhile)
{
    if (!soundOutput())
        GTEST_SKIP() << "no sound output here: Play says so and plays nothing";
    ASSERT_TRUE(WriteToneWav(media.filePath(QStringLiteral("001.wav")), 3000));
    ASSERT_TRUE(WriteToneWav(media.filePath(QStringLiteral("002.wav")), 6000));
    useFolder();
    open(2);
    ASSERT_TRUE(waitUntilLoaded());
    window->Viewer().ShowPageNumber(5);
    // A command already waiting when Play is pressed (another sura opened)
    // runs after Play, not inside it.
    bool ranInside = false;
    bool playing = false;
    QTimer::singleShot(0, window.get(), [&] {
        ranInside = !playing;
        open(1);
    });
    player->PlayCommand();
    playing = true;
    EXPECT_EQ(state(), Playing);
    QApplication::processEvents();
    EXPECT_FALSE(ranInside);
    EXPECT_EQ(window->Viewer().CurrentSura(), 1);
}

TEST_F(AudioPlayerTest, ARecordingRenamedAfterItWasLoadedStopsAndLetsOtherSurasPlay)
{
    ASSERT_TRUE(WriteToneWav(media.filePath(QStringLiteral("001.wav")), 3000));
    ASSERT_TRUE(WriteToneWav(media.filePath(QStringLiteral("002.wav")), 3000));
    useFolder();
    open(1);
    ASSERT_TRUE(waitUntilLoaded());
    ASSERT_EQ(state(), Stopped);
    ASSERT_TRUE(QFile::rename(media.filePath(QStringLiteral("001.wav")), media.filePath(QStringLiteral("x001.wav"))));
    player->StopCommand();
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('\n')).toStdString();
    open(2);
    ASSERT_TRUE(waitUntilLoaded());
    EXPECT_EQ(state(), Stopped);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('\n')).toStdString();

    // A folder chosen in Config is kept.
    QTemporaryDir other;
    ASSERT_TRUE(WriteToneWav(other.filePath(QStringLiteral("002.wav")), 2000));
    QFile::remove(media.filePath(QStringLiteral("002.wav")));
    QTimer::singleShot(50, [&] {
        config->MediaPathEdit->setText(other.path() + QLatin1Char('/'));
        config->AcceptBtn->click();
    });
    player->ConfigCommand();
    EXPECT_EQ(window->Viewer().Media().folder, other.path() + QLatin1Char('/'));
    ASSERT_TRUE(waitUntilLoaded());
    EXPECT_EQ(state(), Stopped);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('\n')).toStdString();
}

TEST_F(AudioPlayerTest, PlayingAgainAfterTheEndStartsAtThePageOnView)
{
    if (!soundOutput())
        GTEST_SKIP() << "no sound output here: Play says so and plays nothing";
    ASSERT_TRUE(WriteToneWav(media.filePath(QStringLiteral("002.wav")), 3000));
    useFolder();
    open(2);
    ASSERT_TRUE(waitUntilLoaded());
    player->PlayCommand();
    if (!playToTheEnd())
        GTEST_SKIP() << "the sound output did not play here: " << boxes.join(QLatin1Char('\n')).toStdString();
    // The page on view when the recording ended; the user goes to the middle
    // of the sura and plays again: the voice and the time start there.
    const int middle = window->Viewer().PageCount() / 2;
    window->Viewer().ShowPageNumber(middle + 1);
    QApplication::processEvents();
    player->PlayCommand();
    ASSERT_EQ(state(), Playing);
    QTest::qWait(1500);
    EXPECT_GE(position(), pageStart(middle));
    EXPECT_LE(position(), pageStart(middle) + 1600);
    EXPECT_GE(window->Viewer().PageIndex(), middle);
    EXPECT_FALSE(label("TimeLabel")->text().startsWith(QStringLiteral("00:00"))) << label("TimeLabel")->text().toStdString();
}

// While a recording loads, the commands that would change the book are
// refused; once it is loaded they run.
TEST_F(AudioPlayerTest, CommandsThatChangeTheBookWaitForTheLoad)
{
    ASSERT_TRUE(WriteToneWav(media.filePath(QStringLiteral("002.wav")), 3000));
    useFolder();
    open(2);
    TViewer &viewer = window->Viewer();
    ASSERT_EQ(viewer.OperationUnderWay(), Operation::AudioLoad);
    int refused = 0;
    QObject::connect(&viewer, &TViewer::CommandRefused, [&refused] { ++refused; });
    viewer.Open(1, viewer.Selection());
    viewer.TurnPage(PageTurn::Next);
    EXPECT_EQ(refused, 2);
    EXPECT_EQ(viewer.CurrentSura(), 2);
    EXPECT_EQ(viewer.PageIndex(), 0);
    ASSERT_TRUE(waitUntilLoaded());
    EXPECT_EQ(viewer.OperationUnderWay(), Operation::None);
    viewer.TurnPage(PageTurn::Next);
    EXPECT_EQ(viewer.PageIndex(), 1);
}

// The panel slides up once when the mouse enters the hot strip, stays up while
// it is there, and hides after the delay once the mouse has gone on to the page.
TEST_F(AudioPlayerTest, ThePanelSlidesUpOnceAndHidesWhenTheMouseLeavesTheStrip)
{
    auto *strip = window->findChild<QWidget *>(QStringLiteral("MediaHotLabel"));
    auto *panel = window->findChild<QWidget *>(QStringLiteral("MediaPanel"));
    auto *timer = player->findChild<QTimer *>(QStringLiteral("TimerPlayer"));
    ASSERT_TRUE(strip && panel && timer);
    const auto enter = [strip] {
        QEnterEvent event(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(strip, &event);
    };
    enter();
    EXPECT_TRUE(player->PanelShown());
    QTest::qWait(300);
    const QPoint up = panel->pos();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_LT(up.y(), window->height());
    // Entering the strip again leaves the panel where it is.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(strip, &leave);
    enter();
    QTest::qWait(30);
    EXPECT_EQ(panel->pos(), up);
    EXPECT_FALSE(timer->isActive());
    // The mouse goes on to the page: the panel hides after the delay.
    QApplication::sendEvent(strip, &leave);
    EXPECT_TRUE(timer->isActive());
    timer->setInterval(10);
    timer->start();
    EXPECT_TRUE(QTest::qWaitFor([panel] { return !panel->isVisible(); }, 2000));
    EXPECT_FALSE(player->PanelShown());
}
