/*
 * Checks the reader, transmitter, way and school name tables against the counts the reading
 * selection uses. Each name, converted from code page 1256, must be plain Arabic letters with
 * single spaces and only the way join. The two built-in selections name their expected readers,
 * readings map to their schools, and any number outside a table's range raises Error.
 */
#include "foundation/CodePage.h"
#include "foundation/Error.h"
#include "catalogue/ReadingNames.h"
#include "catalogue/ReadingSelection.h"

#include <gtest/gtest.h>

#include <QList>

#include <functional>
#include <vector>

using namespace lumora;

namespace {

// Every name must be Arabic text that survived the conversion to code page 1256:
// Arabic letters, spaces and the " - " join, nothing else.
void expectArabicName(const QByteArray &text, const QString &where)
{
    // A name must not be blank or carry leading or trailing spaces or a double space. Each
    // character must be a letter in U+0621..U+064A, a space or a hyphen, so marks, digits and
    // Latin letters fail.
    const QString wide = AnsiToWide(text);
    ASSERT_FALSE(wide.trimmed().isEmpty()) << where.toStdString();
    EXPECT_EQ(wide, wide.trimmed()) << where.toStdString();
    EXPECT_FALSE(wide.contains(QStringLiteral("  "))) << where.toStdString();
    for (const QChar c : wide) {
        const bool arabic = c.unicode() >= 0x0621 && c.unicode() <= 0x064A;
        EXPECT_TRUE(arabic || c == u' ' || c == u'-') << where.toStdString() << ": U+" << std::hex << int(c.unicode());
    }
}

} // namespace

TEST(ReadingNames, EveryTextIsArabic)
{
    for (int reading = 1; reading <= ReadingCount; ++reading) {
        const ReaderRow &row = ReaderRowOf(reading);
        const QString where = QStringLiteral("reader %1").arg(reading);
        expectArabicName(row.fullName, where);
        expectArabicName(row.kunya, where);
        expectArabicName(row.origin, where);
        expectArabicName(ReaderShortName(reading), where);
        // The reader number is four characters whose value is above zero.
        EXPECT_EQ(row.number.size(), 4) << where.toStdString();
        EXPECT_GT(row.number.toInt(), 0) << where.toStdString();
    }
    for (int recitation = 1; recitation <= RecitationCount; ++recitation) {
        const TransmitterRow &row = TransmitterRowOf(recitation);
        const QString where = QStringLiteral("transmitter %1").arg(recitation);
        expectArabicName(row.fullName, where);
        expectArabicName(row.shortName, where);
        expectArabicName(row.kunya, where);
        expectArabicName(row.origin, where);
    }
    for (int way = 1; way <= WayCount; ++way)
        expectArabicName(WayNameOf(way), QStringLiteral("way %1").arg(way));
}

TEST(ReadingNames, OnlyTheLastWayJoinsThreeNames)
{
    const QByteArray join = " - ";
    for (int way = 1; way < WayCount; ++way)
        EXPECT_FALSE(WayNameOf(way).contains(join)) << "way " << way;
    // Splitting the last way name on '-' gives three parts, and it holds exactly two " - " joins.
    EXPECT_EQ(WayNameOf(WayCount).split('-').size(), 3);
    EXPECT_EQ(WayNameOf(WayCount).count(join), 2);
}

TEST(ReadingNames, TheTwoBuiltInSelectionsNameTheirReaders)
{
    // Default: 'Asim / Hafs; the other built-in choice: Nafi' / Warsh.
    EXPECT_EQ(ReaderShortName(5), Cp1256("عاصم"));
    EXPECT_EQ(TransmitterRowOf(10).shortName, Cp1256("حفص"));
    EXPECT_EQ(ReaderShortName(1), Cp1256("نافع"));
    EXPECT_EQ(TransmitterRowOf(2).shortName, Cp1256("ورش"));
    EXPECT_TRUE(ReaderRowOf(5).fullName.startsWith(Cp1256("عاصم")));
}

TEST(ReadingNames, SchoolNames)
{
    const char *names[] = {"مكي", "مدني 1", "مدني 2", "كوفي", "بصري", "دمشقي", "حمصي"};
    for (int school = 1; school <= SchoolCount; ++school)
        EXPECT_EQ(SchoolName(school), Cp1256(names[school - 1])) << "school " << school;
    // Reading 1 maps to the third school name and reading 8 to the second, while readings 5, 6, 7
    // and 10 all share the fourth.
    EXPECT_EQ(SchoolName(SchoolOfReading(1)), Cp1256("مدني 2"));
    EXPECT_EQ(SchoolName(SchoolOfReading(8)), Cp1256("مدني 1"));
    for (int reading : {5, 6, 7, 10})
        EXPECT_EQ(SchoolName(SchoolOfReading(reading)), Cp1256("كوفي")) << "reading " << reading;
}

TEST(ReadingNames, NumbersOutOfRangeAreErrors)
{
    // Each lookup is wrapped in a lambda so one loop can expect Error from all of them. Each table
    // is tried at 0 and one past its last entry: readers 11, transmitters 21, ways 47, schools 8.
    const std::vector<std::function<void()>> lookups = {
        [] { ReaderRowOf(0); },         [] { ReaderRowOf(11); },      [] { ReaderShortName(11); },
        [] { TransmitterRowOf(0); },    [] { TransmitterRowOf(21); }, [] { WayNameOf(0); },
        [] { WayNameOf(47); },          [] { SchoolName(0); },        [] { SchoolName(8); },
    };
    for (size_t i = 0; i < lookups.size(); ++i)
        EXPECT_THROW(lookups[i](), Error) << "lookup " << i;
}
