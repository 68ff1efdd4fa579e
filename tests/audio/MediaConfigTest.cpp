// The Audio Config dialog: what it shows for a folder, and what Accept and
// Cancel leave in its working copy.

#include "audio/MediaConfig.h"
#include "foundation/CodePage.h"
#include "audio/MediaFiles.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace lumora;

namespace {

void touch(const QString &folder, const QString &name)
{
    QFile file(QDir(folder).filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

// Runs Execute; `act` changes the controls while the dialog is up, then the
// button is clicked.
bool executeWith(TMMConfigDlg &dialog, const std::function<void()> &act, QPushButton *button)
{
    QTimer::singleShot(0, &dialog, [act, button] {
        act();
        button->click();
    });
    return dialog.Execute();
}

} // namespace

TEST(MediaConfigDialog, ShowsFolderSampleAndSurasWithoutFile)
{
    QTemporaryDir dir;
    for (int n = 3; n <= 114; ++n)
        touch(dir.path(), QStringLiteral("%1.mp3").arg(n, 3, 10, QLatin1Char('0')));
    TMMConfigDlg dialog;
    dialog.SetMediaData({dir.path(), 0, 1.0});
    QString sample, missing, folder;
    ASSERT_TRUE(executeWith(dialog, [&] {
        sample = dialog.SampleLabel->text();
        missing = dialog.MissingLabel->text();
        folder = dialog.MediaPathEdit->text();
    }, dialog.AcceptBtn));
    EXPECT_EQ(folder, dir.path());
    EXPECT_TRUE(sample.startsWith(QStringLiteral("ex: 001.mp3  |  1-"))) << sample.toStdString();
    EXPECT_TRUE(missing.endsWith(QStringLiteral("1-2"))) << missing.toStdString();
    // Typed without a final separator: stored as typed, joined with one.
    EXPECT_EQ(dialog.FileOfSura(36), dir.path() + QStringLiteral("/036.mp3"));
    EXPECT_EQ(dialog.FileOfSura(2), QString());
}

TEST(MediaConfigDialog, AcceptTakesFormatAndFolderCancelKeepsThem)
{
    QTemporaryDir dir;
    touch(dir.path(), QStringLiteral("001.wma"));
    TMMConfigDlg dialog;
    dialog.SetMediaData({QStringLiteral("/old/"), 0, 1.0});

    QString sample;
    EXPECT_FALSE(executeWith(dialog, [&] {
        dialog.MediaPathEdit->setText(dir.path());
        dialog.AudioFormatBox->setCurrentIndex(1);
    }, dialog.CancelBtn));
    EXPECT_EQ(dialog.MediaData().folder, QStringLiteral("/old/"));
    EXPECT_EQ(dialog.MediaData().format, 0);

    EXPECT_TRUE(executeWith(dialog, [&] {
        dialog.MediaPathEdit->setText(dir.path() + QLatin1Char('/'));
        dialog.AudioFormatBox->setCurrentIndex(1);
        sample = dialog.SampleLabel->text();
    }, dialog.AcceptBtn));
    EXPECT_EQ(dialog.MediaData().format, 1);
    EXPECT_EQ(sample, AnsiToWide(MediaSampleLine(1)));
    // The next lookup searches the new folder for .wma files.
    EXPECT_EQ(dialog.FileOfSura(1), dir.path() + QStringLiteral("/001.wma"));
}

TEST(MediaConfigDialog, CaptionsFollowTheLanguage)
{
    TMMConfigDlg dialog;
    dialog.Localise(0);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Audio Config"));
    EXPECT_EQ(dialog.PathLabel->text(), QStringLiteral("Files Source"));
    EXPECT_EQ(dialog.AcceptBtn->text(), QStringLiteral("Accept"));
    dialog.Localise(1);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Config. Audio"));
    EXPECT_EQ(dialog.size(), QSize(475, 300));
}

// Files that came or went while the dialog was closed show at its next
// showing, and the line on them is in the user's language.
TEST(MediaConfigDialog, SurasWithoutFileFollowTheFolderAndTheLanguage)
{
    QTemporaryDir dir;
    for (int n = 1; n <= 114; ++n)
        touch(dir.path(), QStringLiteral("%1.mp3").arg(n, 3, 10, QLatin1Char('0')));
    TMMConfigDlg dialog;
    dialog.SetMediaData({dir.path() + QLatin1Char('/'), 0, 1.0});
    QString missing;
    const auto readMissing = [&] { missing = dialog.MissingLabel->text(); };
    ASSERT_TRUE(executeWith(dialog, readMissing, dialog.AcceptBtn));
    EXPECT_EQ(missing, QStringLiteral("Every sura has a file."));

    ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("114.mp3"))));
    ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("113.mp3"))));
    ASSERT_TRUE(executeWith(dialog, readMissing, dialog.AcceptBtn));
    EXPECT_EQ(missing, QStringLiteral("Suras without a file: 113-114"));
    // A lookup sees the folder as it is now too.
    EXPECT_EQ(dialog.FileOfSura(113), QString());
    touch(dir.path(), QStringLiteral("113.mp3"));
    EXPECT_EQ(dialog.FileOfSura(113), dir.filePath(QStringLiteral("113.mp3")));

    dialog.Localise(1);
    ASSERT_TRUE(executeWith(dialog, readMissing, dialog.AcceptBtn));
    EXPECT_EQ(missing, QStringLiteral("Sourates sans fichier : 114"));
    dialog.Localise(2);
    EXPECT_TRUE(dialog.MissingLabel->text().startsWith(QStringLiteral("سور بلا ملف"))) << dialog.MissingLabel->text().toStdString();
}
