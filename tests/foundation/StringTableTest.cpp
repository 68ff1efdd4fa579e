#include "foundation/StringTable.h"

#include "foundation/CodePage.h"
#include "foundation/Error.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace lumora;

namespace {

constexpr int FirstBaseId = 5000;
constexpr int LastBaseId = 5187;
constexpr int EnglishOnlyBaseId = 5091;
constexpr int FirstArabicOnlyBaseId = 5168;
constexpr int LastArabicOnlyBaseId = 5172;
// Our own texts, in every block.
constexpr int OwnBaseIds[] = {5210, 5211, 5212, 5213, 5214, 5220, 5221, 5222, 5223, 5240, 5241, 5242};

bool absentFromEveryBlock(int baseId)
{
    return (baseId >= 5016 && baseId <= 5018) || baseId == 5088 || baseId == 5117 || baseId == 5142;
}

QSet<int> expectedIds(int language)
{
    QSet<int> ids;
    for (int base = FirstBaseId; base <= LastBaseId; ++base) {
        if (absentFromEveryBlock(base))
            continue;
        if (base == EnglishOnlyBaseId && language != 0)
            continue;
        if (base >= FirstArabicOnlyBaseId && base <= LastArabicOnlyBaseId && language != 2)
            continue;
        ids.insert(TextId(base, language));
    }
    for (int base : OwnBaseIds)
        ids.insert(TextId(base, language));
    return ids;
}

QHash<int, QString> parseResource(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(path + ": cannot be opened");
    QHash<int, QString> table;
    ParseStringTable(file.readAll(), path, table);
    return table;
}

std::string toStd(const QString &text)
{
    return text.toStdString();
}

bool holdsArabicLetters(const QString &text)
{
    for (QChar c : text)
        if (c.unicode() >= 0x0621 && c.unicode() <= 0x064A)
            return true;
    return false;
}

} // namespace

// ---- the built-in tables -------------------------------------------------------

TEST(StringTableResources, EachBlockParsesAndHoldsExactlyItsIds)
{
    const QStringList files = StringTableFiles();
    ASSERT_EQ(files.size(), 3);
    for (int language = 0; language < 3; ++language) {
        SCOPED_TRACE(toStd(files[language]));
        QHash<int, QString> table;
        ASSERT_NO_THROW(table = parseResource(files[language]));
        const QList<int> keys = table.keys();
        const QSet<int> ids(keys.begin(), keys.end());
        EXPECT_EQ(ids - expectedIds(language), QSet<int>()) << "ids that do not belong to the block";
        EXPECT_EQ(expectedIds(language) - ids, QSet<int>()) << "ids missing from the block";
    }
}

TEST(StringTableResources, NoOtherFileIsCompiledIn)
{
    const QStringList names = QDir(QStringLiteral(":/strings")).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(names, QStringList({"ar.txt", "en.txt", "fr.txt"}));
}

TEST(StringTableResources, LoadTextAnswersExactlyTheIdsOfTheThreeBlocks)
{
    // Also proves the resources of the static library reach this executable.
    const QSet<int> all = expectedIds(0) + expectedIds(1) + expectedIds(2);
    for (int id = 0; id < 40000; ++id)
        ASSERT_EQ(!LoadText(id).isEmpty(), all.contains(id)) << "id " << id;
}

TEST(StringTableResources, SampleTexts)
{
    const struct {
        int id;
        const char *text;
    } cases[] = {
        {5000, "File"},
        {5001, "Open"},
        {5019, "Verse N°"},
        {5021, "Hizb N°: [1..60]"},
        {5050, "Revelation Site | Makka - Madina"},
        {5063, "Intonation Rules *"},
        {5068, "Specific Words"},
        {5070, "Simple Yacute"},
        {5091, "Data Files are missing, displaced or corrupted; if the problem persists reinstall the application."},
        {5092, "Exit [ESC]"},
        {5093, "كل خلاف نسب لإمام من الأئمة العشرة مما أجمع عليه الرواة عنه فهو قراءة."},
        {5096, "المقرئ: من عَلِمَ بالقراءات و رواها مشافهة عمن شُوفه بها."},
        {5101, " Sura "},
        {5111, "Sura's N°"},
        {5129, " Visibility "},
        {5131, " Colors "},
        {5157, "When unpinned you must hold [Ctrl] to bring up this Dialog"},
        {5187, "Sura's audio file name must contains its rank number as in the Mushaf"},
        {5032, "Arabic"},
        {5033, "English"},
        {5034, "Français"},
        {15001, "Ouvrir"},
        {15009, "Page Suivante"},
        {15036, "Prédication de la Lecture"},
        {15098, "Accepter"},
        {15033, "English"},
        {15034, "Français"},
        {25001, "فتح"},
        {25002, "استأنف"},
        {25009, "الصفحة التالية"},
        {25036, "إسناد القراءة"},
        {25098, "موافق"},
        {25032, "عربية"},
        {25033, "English"},
        {25034, "Français"},
        {25092, "خروج [ESC]"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(toStd(LoadText(c.id)), std::string(c.text)) << "id " << c.id;
}

TEST(StringTableResources, ArabicLinesStandUnchangedInEveryBlock)
{
    for (int base : {5078, 5093, 5094, 5095, 5096, 5097}) {
        SCOPED_TRACE(base);
        const QString arabic = LoadText(TextId(base, 2));
        EXPECT_TRUE(holdsArabicLetters(arabic));
        EXPECT_EQ(LoadText(TextId(base, 0)), arabic);
        EXPECT_EQ(LoadText(TextId(base, 1)), arabic);
    }
}

TEST(StringTableResources, StartupWarningsAreTwoEnglishLinesInEveryBlock)
{
    const struct {
        int baseId;
        const char *first;
        const char *second;
    } warnings[] = {
        {5089, "Sorry!, LMViewer can't found main resources data files. ",
         "Please check you system or reinstall software."},
        {5090, "Sorry!, LMViewer need Windows with Arabic Support enabled. ",
         "Please check your Regional Settings or read installation details in Help file."},
    };
    for (const auto &w : warnings)
        for (int language = 0; language < 3; ++language) {
            SCOPED_TRACE(TextId(w.baseId, language));
            EXPECT_EQ(toStd(LoadText(TextId(w.baseId, language))), std::string(w.first) + "\r\n" + w.second);
        }
}

TEST(StringTableResources, AbsentIdsGiveEmptyTexts)
{
    for (int id : {-1, 0, 4999, 5016, 5017, 5018, 5088, 5117, 5142, 5168, 5172, 5188, 15091, 15170, 25091,
                   25117, 35001, 65535, 100000}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(LoadText(id).isEmpty());
        EXPECT_TRUE(LoadAnsiText(id).isEmpty());
    }
}

TEST(StringTableResources, ArabicTextsRoundTripThroughCodePage1256)
{
    // Every Arabic interface text can be shown through an 8-bit interface.
    for (int id : expectedIds(2)) {
        const QByteArray ansi = LoadAnsiText(id);
        ASSERT_EQ(AnsiToWide(ansi), LoadText(id)) << "id " << id;
    }
    EXPECT_EQ(LoadAnsiText(25001), Cp1256("فتح"));
    EXPECT_EQ(LoadAnsiText(25001).size(), 3); // one byte per letter
}

TEST(StringTableResources, TextsShownThroughEightBitInterfacesRoundTripInEveryLanguage)
{
    // Predication legend, hints and generation words, and the start-up warnings.
    for (int base : {5079, 5083, 5084, 5085, 5086, 5087, 5089, 5090, 5092, 5162, 5163, 5164, 5165})
        for (int language = 0; language < 3; ++language) {
            const int id = TextId(base, language);
            EXPECT_EQ(AnsiToWide(LoadAnsiText(id)), LoadText(id)) << "id " << id;
        }
}

// ---- the table file format -----------------------------------------------------

TEST(StringTableFormat, ReadsEntriesEscapesBlanksCommentsAndLineEnds)
{
    const QByteArray content = "# a comment\n"
                               "\n"
                               "5001\tOpen\n"
                               "5002\t Sura \r\n"
                               "5003\tone\\r\\ntwo\\tthree\\\\four\n"
                               "5004\t\xD9\x81\xD8\xAA\xD8\xAD"; // last line without line feed
    QHash<int, QString> table;
    ParseStringTable(content, "t.txt", table);
    EXPECT_EQ(table.size(), 4);
    EXPECT_EQ(table.value(5001), "Open");
    EXPECT_EQ(table.value(5002), " Sura ");
    EXPECT_EQ(table.value(5003), "one\r\ntwo\tthree\\four");
    EXPECT_EQ(table.value(5004), QString::fromUtf8("فتح"));
}

TEST(StringTableFormat, LongestTextIsAccepted)
{
    QHash<int, QString> table;
    ParseStringTable("7\t" + QByteArray(MaxTextLength, 'x'), "t.txt", table);
    EXPECT_EQ(table.value(7).size(), MaxTextLength);
}

TEST(StringTableFormat, MalformedLinesAreRejectedWithFileAndLine)
{
    const struct {
        const char *content;
        const char *message;
    } cases[] = {
        {"1\tok\n5001 Open\n", "t.txt: line 2: no TAB between id and text"},
        {"x1\tOpen\n", "t.txt: line 1: id \"x1\" is not a number from 1 to 65535"},
        {"\tOpen\n", "t.txt: line 1: id \"\" is not a number"},
        {"0\tOpen\n", "t.txt: line 1: id \"0\" is not a number"},
        {"65536\tOpen\n", "t.txt: line 1: id \"65536\" is not a number"},
        {"-5\tOpen\n", "t.txt: line 1: id \"-5\" is not a number"},
        {"5001\tOpen\n5001\tAgain\n", "t.txt: line 2: id 5001 is defined twice"},
        {"5001\t\n", "t.txt: line 1: id 5001 has an empty text"},
        {"5001\tbad\\x\n", "t.txt: line 1: unknown escape at column 4"},
        {"5001\tends in \\\n", "t.txt: line 1: unknown escape"},
        {"5001\ta\tb\n", "t.txt: line 1: raw control character U+0009"},
        {"5001\ta\rb\n", "t.txt: line 1: raw control character U+000d"},
        {"5001\t\xFF\xFE\n", "t.txt: line 1: text is not valid UTF-8"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.content);
        QHash<int, QString> table;
        try {
            ParseStringTable(c.content, "t.txt", table);
            ADD_FAILURE() << "no error";
        } catch (const Error &error) {
            EXPECT_EQ(error.message().left(int(strlen(c.message))), QString::fromUtf8(c.message));
        }
    }
}

TEST(StringTableFormat, TooLongTextIsRejected)
{
    QHash<int, QString> table;
    EXPECT_THROW(ParseStringTable("7\t" + QByteArray(MaxTextLength + 1, 'x'), "t.txt", table), Error);
}

TEST(StringTableFormat, IdAlreadyInTheTableFromAnotherFileIsRejected)
{
    QHash<int, QString> table;
    ParseStringTable("5001\tOpen\n", "en.txt", table);
    try {
        ParseStringTable("5001\tOuvrir\n", "fr.txt", table);
        ADD_FAILURE() << "no error";
    } catch (const Error &error) {
        EXPECT_EQ(error.message(), "fr.txt: line 1: id 5001 is defined twice");
    }
    EXPECT_EQ(table.value(5001), "Open");
}
