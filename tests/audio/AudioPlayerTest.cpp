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
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QMediaPlayer>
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
    EXPECT_EQ(player->Playback().PlayState(), NoFile);
    EXPECT_FALSE(label("TimeLabel")->isVisible());
    EXPECT_FALSE(label("MediaHint")->isVisible());
    player->PlayCommand();
    EXPECT_EQ(player->Playback().PlayState(), NoFile);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('\n')).toStdString();
}

TEST_F(AudioPlayerTest, OpenedSuraIsReadyWithItsDurationAndPageTimes)
{
    // Sura 1 missing from the folder does not hide sura 2.
    ASSERT_TRUE(WriteToneWav(media.filePath(QStringLiteral("002.wav")), 6000));
    useFolder();
    open(2);
    const TMediaPlayback &playback = player->Playback();
    EXPECT_EQ(playback.PlayState(), Stopped);
    EXPECT_NEAR(double(playback.Duration()), 6000, 50);
    EXPECT_EQ(playback.PageStartTimes().size(), size_t(window->Viewer().PageCount()));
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
    const int volume = player->Graph().Volume();
    QTest::keyClick(window.get(), Qt::Key_VolumeMute);
    EXPECT_EQ(player->Graph().Volume(), 0);
    QTest::keyClick(window.get(), Qt::Key_VolumeMute);
    EXPECT_EQ(player->Graph().Volume(), volume);

    QTest::keyClick(window.get(), Qt::Key_MediaPlay);
    EXPECT_EQ(player->Playback().PlayState(), Playing);
    EXPECT_TRUE(window->Menu().StopAudio1->isEnabled());
    QTest::keyClick(window.get(), Qt::Key_MediaStop);
    EXPECT_EQ(player->Playback().PlayState(), Stopped);
    EXPECT_FALSE(window->Menu().StopAudio1->isEnabled());
    EXPECT_EQ(player->Graph().CurrentPosition(), 0);
}

TEST_F(AudioPlayerTest, PlayOnTheStartScreenLeavesTheOpenBookTheCurrentSura)
{
    ASSERT_TRUE(WriteToneWav(media.filePath(QStringLiteral("001.wav")), 3000));
    ASSERT_TRUE(WriteToneWav(media.filePath(QStringLiteral("002.wav")), 3000));
    useFolder();
    open(1);
    TViewer &viewer = window->Viewer();
    viewer.ShowStartScreen();
    ASSERT_EQ(player->Playback().PlayState(), Stopped);
    // Play asks for a sura: the answer is sura 2.
    QTimer::singleShot(50, [this] {
        for (int row = 0; row < souraOpen->SuraListBox->count(); ++row)
            if (souraOpen->List().Entries()[std::size_t(row)].number == 2)
                souraOpen->SuraListBox->setCurrentRow(row);
        souraOpen->OpenBtn->click();
    });
    player->PlayCommand();
    EXPECT_EQ(player->Playback().AudioFileName(), media.filePath(QStringLiteral("002.wav")));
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
    // Errors the engine reports late must not bring a second box.
    QTest::qWait(300);
    ASSERT_EQ(boxes.size(), 1) << boxes.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(boxes.front().startsWith(QStringLiteral("The recording cannot be played:\n")))
        << boxes.front().toStdString();
    EXPECT_TRUE(boxes.front().contains(file.fileName())) << boxes.front().toStdString();
    EXPECT_FALSE(boxes.front().contains(QLatin1Char('$'))) << boxes.front().toStdString();
    EXPECT_EQ(player->Playback().PlayState(), NoFile);
    // The page is shown all the same.
    EXPECT_TRUE(window->Viewer().PageView());

    // Opening the sura again does not bring the box again.
    open(1);
    QTest::qWait(100);
    EXPECT_EQ(boxes.size(), 1) << boxes.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(player->Playback().PlayState(), NoFile);
}

TEST_F(AudioPlayerTest, PagesTurnWhileTheRecordingPlays)
{
    // Sura 2 over 4 s: its later pages start well within the first seconds.
    ASSERT_TRUE(WriteToneWav(media.filePath(QStringLiteral("002.wav")), 4000));
    useFolder();
    open(2);
    QString failure;
    player->Graph().OnError = [&failure](const QString &message) { failure = message; };
    player->PlayCommand();
    ASSERT_EQ(player->Playback().PlayState(), Playing);
    QTest::qWait(2600);
    if (!failure.isEmpty())
        GTEST_SKIP() << "the sound output refused to play here: " << failure.toStdString();
    const int64_t position = player->Graph().CurrentPosition();
    EXPECT_GE(position, 1500);
    // One page per tick at most: two or three ticks have passed.
    EXPECT_GE(window->Viewer().PageIndex(), 1);
    EXPECT_LE(window->Viewer().PageIndex(), 3);
    EXPECT_TRUE(label("TimeLabel")->text().endsWith(QStringLiteral(" / 00:04")))
        << label("TimeLabel")->text().toStdString();
}
