// The numbering of audio file names and the lookup of a sura's file in a
// media folder, on folders of empty files made by the tests.

#include "audio/MediaFiles.h"
#include "foundation/CodePage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace lumora;

namespace {

// Creates an empty file. A failed ASSERT here only leaves this helper, but it still marks the
// calling test as failed.
void touch(const QString &folder, const QString &name)
{
    QFile file(QDir(folder).filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
}

QString numberedName(int n, const char *extension = "mp3")
{
    // Pads the number to three digits with zeros: 7 gives "007.mp3" and 114 gives "114.mp3".
    return QStringLiteral("%1.%2").arg(n, 3, 10, QLatin1Char('0')).arg(QLatin1String(extension));
}

} // namespace

TEST(MediaFileNumber, DigitsOfTheNameBeforeItsExtension)
{
    // The stem starts with "1-" and then has text converted by AnsiToWide; the expected 1 shows
    // that only the leading digits are read from it.
    const QString fatihaArabic = QStringLiteral("1-") + AnsiToWide(QByteArray("\xC7\xE1\xDD\xC7\xCA\xCD\xC9")) + QStringLiteral(".mp3");
    const struct {
        QString name;
        int number;
    } cases[] = {
        {QStringLiteral("001.mp3"), 1},
        {fatihaArabic, 1},
        {QStringLiteral("Fatiha-1.mp3"), 1},
        {QStringLiteral("114.mp3"), 114},
        {QStringLiteral("Sura2-3.mp3"), 23},
        // Digits after a first "." of the stem are not read.
        {QStringLiteral("12.part3.mp3"), 12},
        {QStringLiteral("extra.mp3"), 0},
        {QStringLiteral("noextension"), 0},
        {QStringLiteral(".mp3"), 0},
        // Too many digits for 32 bits: not a number of any sura.
        {QStringLiteral("99999999999.mp3"), 0},
        // Only ASCII digits count.
        {QStringLiteral("\u0661\u0662.mp3"), 0},
    };
    // Every ASCII digit in the stem before its first "." is joined into one number: "Sura2-3"
    // gives 23.
    for (const auto &c : cases)
        EXPECT_EQ(MediaFileNumber(c.name), c.number) << c.name.toStdString();
}

TEST(MediaFormats, ExtensionsItemsAndSampleLine)
{
    // Format indexes 0, 1 and 2 map to the extensions used by TMediaFileList::Build and by the
    // config dialog's format box.
    EXPECT_EQ(MediaExtension(0), QStringLiteral("mp3"));
    EXPECT_EQ(MediaExtension(1), QStringLiteral("wma"));
    EXPECT_EQ(MediaExtension(2), QStringLiteral("wav"));
    EXPECT_EQ(MediaFormatItem(1), QStringLiteral("Windows Media Audio (.wma)"));
    // The sample line comes back as bytes, so it goes through AnsiToWide just as the dialog test
    // does.
    const QString sample = AnsiToWide(MediaSampleLine(1));
    EXPECT_EQ(sample, QStringLiteral("ex: 001.wma  |  1-") + AnsiToWide(QByteArray("\xC7\xE1\xDD\xC7\xCA\xCD\xC9"))
                          + QStringLiteral(".wma  |  Fatiha-1.wma"));
}

TEST(JoinMediaPath, AddsOneSeparatorWhereMissing)
{
    EXPECT_EQ(JoinMediaPath(QStringLiteral("/m/rec"), QStringLiteral("001.mp3")), QStringLiteral("/m/rec/001.mp3"));
    EXPECT_EQ(JoinMediaPath(QStringLiteral("/m/rec/"), QStringLiteral("001.mp3")), QStringLiteral("/m/rec/001.mp3"));
    // An empty folder gives the bare name, with no separator in front.
    EXPECT_EQ(JoinMediaPath(QString(), QStringLiteral("001.mp3")), QStringLiteral("001.mp3"));
}

// Each case: the files of the folder, then which sura finds which file.
TEST(MediaFileList, LooksASuraUpByItsNumber)
{
    struct Case {
        const char *what;
        QStringList files;
        int sura;
        QString expected; // file name, or empty for none
    };
    QStringList all;
    for (int n = 1; n <= 114; ++n)
        all << numberedName(n);
    // Folder with 002.mp3 to 114.mp3, so sura 1 has no file.
    QStringList withoutFirst = all.mid(1);
    const Case cases[] = {
        {"full folder", all, 36, QStringLiteral("036.mp3")},
        {"full folder, last sura", all, 114, QStringLiteral("114.mp3")},
        {"sura 1 missing: later suras still found", withoutFirst, 2, QStringLiteral("002.mp3")},
        {"sura 1 missing", withoutFirst, 1, QString()},
        {"extra.mp3 sorts first and hides nothing", {"001.mp3", "002.mp3", "extra.mp3"}, 2, QStringLiteral("002.mp3")},
        {"extra.mp3, sura 1", {"001.mp3", "002.mp3", "extra.mp3"}, 1, QStringLiteral("001.mp3")},
        {"doubled number: the first name", {"Baqara-2.mp3", "002.mp3"}, 2, QStringLiteral("002.mp3")},
        {"other extension ignored", {"001.wav", "002.mp3"}, 1, QString()},
        {"extension matched in any case", {"003.MP3"}, 3, QStringLiteral("003.MP3")},
        {"hidden file skipped", {".004.mp3"}, 4, QString()},
        {"sura out of range", all, 115, QString()},
        {"sura 0 never matches an unnumbered file", {"extra.mp3"}, 0, QString()},
    };
    // Each case gets its own temporary folder, so files never carry over from one case to the
    // next.
    for (const Case &c : cases) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        for (const QString &name : c.files)
            touch(dir.path(), name);
        TMediaFileList list;
        // The folder ends with "/" and format 0 (mp3) is used; the expected path below adds
        // exactly one "/", so the separator must not be doubled.
        list.Build(dir.path() + QLatin1Char('/'), 0);
        EXPECT_TRUE(list.Built());
        // An empty expected name means the lookup must return an empty QString, not the folder.
        const QString expected = c.expected.isEmpty() ? QString() : dir.path() + QLatin1Char('/') + c.expected;
        EXPECT_EQ(list.FileOfSura(c.sura), expected) << c.what;
    }
}

TEST(MediaFileList, FolderTypedWithoutSeparatorStillJoins)
{
    QTemporaryDir dir;
    touch(dir.path(), QStringLiteral("001.wav"));
    TMediaFileList list;
    // Format 2 (wav) on a folder with no final "/": Build must still add one separator when it
    // joins the name.
    list.Build(dir.path(), 2);
    EXPECT_EQ(list.FileOfSura(1), dir.path() + QStringLiteral("/001.wav"));
}

TEST(MediaFileList, MissingFolderGivesNoFile)
{
    TMediaFileList list;
    // A folder that does not exist is not an error: the list is empty and all 114 suras count as
    // without a file.
    list.Build(QStringLiteral("/nonexistent-media-folder/"), 0);
    EXPECT_TRUE(list.Files().empty());
    EXPECT_EQ(list.FileOfSura(1), QString());
    EXPECT_EQ(list.SurasWithoutFile().size(), 114);
}

TEST(MediaFileList, SurasWithoutFileAsRanges)
{
    QTemporaryDir dir;
    for (int n = 1; n <= 114; ++n)
        if (n != 2 && n != 3 && n != 4 && n != 9 && n != 114)
            touch(dir.path(), numberedName(n));
    TMediaFileList list;
    list.Build(dir.path(), 0);
    EXPECT_EQ(list.SurasWithoutFile(), (QList<int>{2, 3, 4, 9, 114}));
    // A run of consecutive suras becomes "first-last", a lone sura stays as it is, and the parts
    // are joined by ", "; an empty list gives an empty string.
    EXPECT_EQ(SuraRangesText(list.SurasWithoutFile()), QStringLiteral("2-4, 9, 114"));
    EXPECT_EQ(SuraRangesText({}), QString());
}
