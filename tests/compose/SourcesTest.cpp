// Reading the Mushaf sources: the CSV table, the rows of verses, and the
// splitting of a verse's text into words and its number.

#include "foundation/Error.h"
#include "compose/CsvTable.h"
#include "compose/MushafSource.h"
#include "compose/VerseText.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lumora {
namespace {

// Covers a header row, a comma inside quotes, doubled quotes standing for one quote, and a line
// break inside a quoted field, which must not start a new row.
TEST(CsvTableTest, ReadsQuotedFieldsWithCommasQuotesAndLineBreaks)
{
    // The three bytes before the header must not end up in the first column name. The header ends
    // in CR LF and the rows in LF alone, and both must be taken as line ends.
    const QByteArray data = "\xEF\xBB\xBF" "a,b,c\r\n"
                            "1,\"x, y\",\"say \"\"hi\"\"\"\n"
                            "2,\"two\nlines\",z\n";
    const TCsvTable table = ParseCsv(data, QStringLiteral("t.csv"));
    EXPECT_EQ(table.ColumnNames, (QStringList{"a", "b", "c"}));
    ASSERT_EQ(table.Rows.size(), 2u);
    EXPECT_EQ(table.Rows[0].Fields, (QStringList{"1", "x, y", "say \"hi\""}));
    EXPECT_EQ(table.Rows[1].Fields, (QStringList{"2", "two\nlines", "z"}));
    EXPECT_EQ(table.Rows[0].LineNumber, 2);
    EXPECT_EQ(table.Rows[1].LineNumber, 3);
    // Column takes alternative names and returns the index of a listed name the header has, or -1
    // when it has none. Here "zz" is missing and "c" is at index 2.
    EXPECT_EQ(table.Column({"zz", "c"}), 2);
    EXPECT_EQ(table.Column({"zz"}), -1);
}

TEST(CsvTableTest, UnclosedQuoteIsAnErrorNamingFileAndLine)
{
    try {
        ParseCsv("a\n1\n\"open\n", QStringLiteral("t.csv"));
        // FAIL returns from the test, so reaching it means ParseCsv returned normally.
        FAIL() << "no error";
    } catch (const Error &error) {
        EXPECT_EQ(error.message(), QStringLiteral("t.csv: line 3: quoted field is never closed"));
    }
}

TEST(VerseTextTest, SplitsWordsQuarterMarkAndNumber)
{
    // The text opens with a quarter mark, separates tokens with no-break spaces and a double
    // space, and ends with the number 12 in Arabic-Indic digits. The mark becomes a flag on the
    // first word, and neither it nor the number counts as a word.
    const TVerseText verse = SplitVerseText(QString::fromUtf8("۞\u00a0إِنَّ ٱللَّهَ  لَا\u00a0١٢"), QStringLiteral("v"));
    EXPECT_EQ(verse.Number, 12);
    ASSERT_EQ(verse.Words.size(), 3u);
    EXPECT_TRUE(verse.Words[0].QuarterMark);
    EXPECT_EQ(verse.Words[0].Text, QString::fromUtf8("إِنَّ"));
    EXPECT_FALSE(verse.Words[1].QuarterMark);
    EXPECT_EQ(verse.Words[2].Text, QString::fromUtf8("لَا"));
}

TEST(VerseTextTest, ALoneMarkIsJoinedToTheWordBeforeIt)
{
    // al-Duri and al-Susi 4:44 write the pause sign of «اُ۬لسَّبِيلَ» as a token of its own.
    const TVerseText verse = SplitVerseText(QString::fromUtf8("تَضِلُّواْ اُ۬لسَّبِيلَ ۚ  وَاَللَّهُ أَعۡلَمُ\u00a0٤٤"), QStringLiteral("v"));
    ASSERT_EQ(verse.Words.size(), 4u);
    // The mark's token is appended to the word before it and also kept in LoneMark. The double
    // space after it creates no empty word, so four words remain.
    EXPECT_EQ(verse.Words[1].Text, QString::fromUtf8("اُ۬لسَّبِيلَۚ"));
    EXPECT_EQ(verse.Words[1].LoneMark, QString::fromUtf8("ۚ"));
    EXPECT_EQ(verse.Words[2].Text, QString::fromUtf8("وَاَللَّهُ"));
    EXPECT_TRUE(verse.Words[2].LoneMark.isEmpty());
}

TEST(VerseTextTest, ALoneMarkWithNoWordBeforeItIsAnErrorNamingIt)
{
    // The second text shows that a quarter mark before the lone mark is not a word it can join.
    for (const char *text : {"ۚ قُلۡ ١", "۞ ۚ قُلۡ ١"}) {
        try {
            SplitVerseText(QString::fromUtf8(text), QStringLiteral("x.csv: line 3: sura 4 verse 44"));
            ADD_FAILURE() << "no error: " << text;
        } catch (const Error &error) {
            // The message is the context passed in, followed by the mark itself and its code
            // point.
            EXPECT_EQ(error.message(), QString::fromUtf8("x.csv: line 3: sura 4 verse 44: the lone mark \"ۚ\" (U+06DA) "
                                                         "has no word before it to join"));
        }
    }
}

TEST(VerseTextTest, TextWithoutNumberOrWordsIsAnError)
{
    // The cases are words with no number, a number with no words, and a quarter mark and number
    // with no words.
    for (const char *text : {"قُلۡ هُوَ", "١", "۞ ٣"})
        EXPECT_THROW(SplitVerseText(QString::fromUtf8(text), QStringLiteral("v")), Error) << text;
}

// Each test gets its own temporary folder.
class MushafSourceTest : public ::testing::Test {
protected:
    QTemporaryDir folder;

    // Writes the fixed header and then the given rows to x.csv, truncating it on each call; the
    // loop over bad rows relies on this.
    QString write(const QByteArray &rows)
    {
        const QString path = folder.filePath(QStringLiteral("x.csv"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("id,sura_no,page,line_start,line_end,aya_no,aya_text\n" + rows);
        return path;
    }
};

TEST_F(MushafSourceTest, ReadsVersesAndPagesRunningOntoTheNext)
{
    const TMushafSource source = ReadMushafSource(write("1,4,85-86,14,1,44,\"a ١\"\n2,4,86,1,3,45,\"b ٢\"\n"));
    ASSERT_EQ(source.Verses.size(), 2u);
    const TSourceVerse &verse = source.Verses[0];
    EXPECT_EQ(verse.Sura, 4);
    EXPECT_EQ(verse.Verse, 44);
    EXPECT_EQ(verse.FirstPage, 85);
    EXPECT_EQ(verse.LastPage, 86);
    EXPECT_EQ(verse.FirstMushafLine(), 84 * 15 + 13);
    EXPECT_EQ(verse.LastMushafLine(), 85 * 15);
    EXPECT_EQ(source.Where(source.Verses[1]), QStringLiteral("x.csv: line 3: sura 4 verse 45"));
}

// When the sura itself is invalid, the message quotes the value instead of naming a verse.
TEST_F(MushafSourceTest, BadRowsAreErrorsNamingLineVerseAndProblem)
{
    const struct {
        const char *row;
        const char *message;
    } cases[] = {
        {"1,2,,3,4,5,\"a ٥\"", "x.csv: line 2: sura 2 verse 5: no page"},
        {"1,2,40,3,,5,\"a ٥\"", "x.csv: line 2: sura 2 verse 5: no last line"},
        {"1,2,40,3,16,5,\"a ٥\"", "x.csv: line 2: sura 2 verse 5: last line \"16\" is not a number in 1..15"},
        {"1,2,605,3,4,5,\"a ٥\"", "x.csv: line 2: sura 2 verse 5: page \"605\" is not a page or two following pages in 1..604"},
        {"1,2,40,9,3,5,\"a ٥\"", "x.csv: line 2: sura 2 verse 5: its last line (page 40 line 3) comes before its first (page 40 line 9)"},
        {"1,115,40,3,4,5,\"a ٥\"", "x.csv: line 2: sura \"115\" is not a number in 1..114"},
    };
    for (const auto &c : cases) {
        try {
            ReadMushafSource(write(QByteArray(c.row) + "\n"));
            ADD_FAILURE() << "no error for " << c.row;
        } catch (const Error &error) {
            EXPECT_EQ(error.message(), QString::fromUtf8(c.message));
        }
    }
}

TEST_F(MushafSourceTest, MissingFileAndMissingColumnAreErrors)
{
    // A path that was never written must throw rather than yield an empty source.
    EXPECT_THROW(ReadMushafSource(folder.filePath(QStringLiteral("none.csv"))), Error);
    const QString path = folder.filePath(QStringLiteral("y.csv"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // y.csv lacks the id and aya_text columns; the message must name aya_text.
    file.write("sura_no,page,line_start,line_end,aya_no\n1,1,1,1,1\n");
    // Closed so the data is flushed before ReadMushafSource opens the file.
    file.close();
    try {
        ReadMushafSource(path);
        FAIL() << "no error";
    } catch (const Error &error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("no column \"aya_text\""))) << error.message().toStdString();
    }
}

} // namespace
} // namespace lumora
