// The layout record: bytes to record and back, the JSON view, and loading the
// working and pristine copies from an archive.

#include "ArchiveTestSupport.h"

#include "foundation/CodePage.h"
#include "document/Archive.h"
#include "document/LayoutFile.h"

#include <QJsonArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>

namespace lumora {
namespace {

using test::ErrorOf;
using test::ExpectMentions;

// A record whose every byte differs from its neighbours, so that a shifted or
// dropped field shows.
QByteArray PatternBytes(int size, int seed)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + seed) & 0xFF);
    return bytes;
}

bool SameRecord(const TLayoutParams &a, const TLayoutParams &b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(LayoutBytesTest, RoundTripKeepsEveryByte)
{
    const QByteArray bytes = PatternBytes(LayoutRecordSize, 3);
    EXPECT_EQ(LayoutToBytes(LayoutFromBytes(bytes, QStringLiteral("x"))), bytes);
}

TEST(LayoutBytesTest, NumbersAreLittleEndianAtTheirOffsets)
{
    QByteArray bytes(LayoutRecordSize, '\0');
    const auto put = [&](int offset, std::initializer_list<int> values) {
        for (int value : values)
            bytes[offset++] = char(value);
    };
    put(572, {0x10, 0x27, 0x00, 0x00});       // PageWidth 10000
    put(576, {0xFF, 0xFF, 0xFF, 0xFF});       // PageHeight -1
    put(554, {0x2A, 0x01});                   // FontSize 298
    put(444, {0x11, 0x22, 0x33, 0x00});       // FrameColor
    const TLayoutParams layout = LayoutFromBytes(bytes, QStringLiteral("x"));
    EXPECT_EQ(layout.PageWidth, 10000);
    EXPECT_EQ(layout.PageHeight, -1);
    EXPECT_EQ(layout.FontSize, 298);
    EXPECT_EQ(layout.FrameColor, 0x00332211u);
    EXPECT_EQ(ColorAtOffset(layout, 444), 0x00332211u);
    EXPECT_FALSE(ErrorOf([&] { ColorAtOffset(layout, 590); }).isEmpty());
}

TEST(LayoutBytesTest, ShortDataIsAnErrorNamingSourceAndSize)
{
    for (int size : {0, 1, 100, LayoutRecordSize - 1}) {
        const QString message = ErrorOf([&] { LayoutFromBytes(PatternBytes(size, 1), QStringLiteral("a.vlm: A4L_7L42F.lmp")); });
        ExpectMentions(message, {QStringLiteral("a.vlm: A4L_7L42F.lmp"), QString::number(size), QString::number(LayoutRecordSize)});
    }
}

TEST(LayoutJsonTest, ShowsNamedFieldsWithTheirTypes)
{
    TLayoutParams layout{};
    layout.PageWidth = 1200;
    layout.BasmalaOffsetY = -15;
    layout.ShowPoints = 1;
    layout.ShowTajweedRules = 2; // any non-zero byte is true
    layout.RuleColors[21] = 0xFF000005u;
    layout.FrameChars[8] = 200;
    layout.FontName.set(Cp1256("خط المصحف"));
    layout.VerseEndText.set(Cp1256("۝"));
    layout.WordSeparator = ' ';
    std::memset(layout.unused12, 0x77, sizeof layout.unused12);

    const QJsonObject json = LayoutToJson(layout);
    EXPECT_EQ(json.value(QStringLiteral("PageWidth")).toInteger(), 1200);
    EXPECT_EQ(json.value(QStringLiteral("BasmalaOffsetY")).toInteger(), -15);
    EXPECT_EQ(json.value(QStringLiteral("ShowPoints")), QJsonValue(true));
    EXPECT_EQ(json.value(QStringLiteral("ShowTajweedRules")), QJsonValue(true));
    EXPECT_EQ(json.value(QStringLiteral("ShowPauseSigns")), QJsonValue(false));
    EXPECT_EQ(json.value(QStringLiteral("FontName")).toString(), QStringLiteral("خط المصحف"));
    EXPECT_EQ(json.value(QStringLiteral("WordSeparator")).toString(), QStringLiteral(" "));

    const QJsonArray rules = json.value(QStringLiteral("RuleColors")).toArray();
    ASSERT_EQ(rules.size(), 22);
    EXPECT_EQ(rules.at(21).toInteger(), qint64(0xFF000005u));
    const QJsonArray frame = json.value(QStringLiteral("FrameChars")).toArray();
    ASSERT_EQ(frame.size(), 9);
    EXPECT_EQ(frame.at(8).toInteger(), 200);

    for (const QString &key : json.keys())
        EXPECT_FALSE(key.startsWith(QStringLiteral("unused"))) << key.toStdString();
}

TEST(LayoutJsonTest, ShortStringLengthIsClippedToItsField)
{
    TLayoutParams layout{};
    std::memset(&layout.FontName, 'A', sizeof layout.FontName); // length byte 65 in a 64-byte field
    std::memset(&layout.VerseEndText, 'B', sizeof layout.VerseEndText);
    const QJsonObject json = LayoutToJson(layout);
    EXPECT_EQ(json.value(QStringLiteral("FontName")).toString(), QString(63, QLatin1Char('A')));
    EXPECT_EQ(json.value(QStringLiteral("VerseEndText")).toString(), QString(3, QLatin1Char('B')));
}

// Loading Layout and DefaultLayout from the layout item of an archive.
class LoadLayoutTest : public ::testing::Test {
protected:
    void open(const QByteArray &layoutItem)
    {
        name = dir.filePath(QStringLiteral("LumoraL_26.vlm"));
        std::vector<std::pair<QString, QByteArray>> items{{QStringLiteral("Idioms_Def.xml"), QByteArray("<x/>")}};
        if (!layoutItem.isNull())
            items.emplace_back(LayoutItemName, layoutItem);
        WriteArchive(name, items, QStringLiteral("pw"));
        archive.setFileName(name);
    }

    QTemporaryDir dir;
    QString name;
    TArchive archive{QStringLiteral("pw")};
    LayoutState state;
};

TEST_F(LoadLayoutTest, StartsAllZero)
{
    EXPECT_EQ(LayoutToBytes(state.Layout), QByteArray(LayoutRecordSize, '\0'));
    EXPECT_EQ(LayoutToBytes(state.DefaultLayout), QByteArray(LayoutRecordSize, '\0'));
}

TEST_F(LoadLayoutTest, FillsLayoutAndItsPristineCopy)
{
    const QByteArray bytes = PatternBytes(LayoutRecordSize, 5);
    open(bytes);
    state.LoadLayout(archive);
    EXPECT_EQ(LayoutToBytes(state.Layout), bytes);
    EXPECT_TRUE(SameRecord(state.DefaultLayout, state.Layout));

    // The copies are independent: writing Layout leaves DefaultLayout as loaded.
    state.Layout.PageColor = 0x123456;
    EXPECT_EQ(LayoutToBytes(state.DefaultLayout), bytes);
}

TEST_F(LoadLayoutTest, ALongerItemGivesItsFirstRecord)
{
    const QByteArray bytes = PatternBytes(LayoutRecordSize + 8, 9);
    open(bytes);
    state.LoadLayout(archive);
    EXPECT_EQ(LayoutToBytes(state.Layout), bytes.left(LayoutRecordSize));
}

// A failed load leaves Layout as it was and still copies it to DefaultLayout.
TEST_F(LoadLayoutTest, FailureStillCopiesLayoutToDefault)
{
    struct Case {
        const char *what;
        QByteArray item; // a null array: no layout item in the archive
        QStringList mentions;
    };
    const Case cases[] = {
        {"short item", PatternBytes(100, 1), {LayoutItemName, QStringLiteral("100"), QStringLiteral("592")}},
        {"missing item", QByteArray(), {LayoutItemName, QStringLiteral("not found")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        state.Layout = LayoutFromBytes(PatternBytes(LayoutRecordSize, 11), QStringLiteral("x"));
        state.DefaultLayout = TLayoutParams{};
        const TLayoutParams before = state.Layout;
        open(c.item);

        const QString message = ErrorOf([&] { state.LoadLayout(archive); });
        ExpectMentions(message, {name});
        for (const QString &part : c.mentions)
            ExpectMentions(message, {part});
        EXPECT_TRUE(SameRecord(state.Layout, before));
        EXPECT_TRUE(SameRecord(state.DefaultLayout, state.Layout));
    }
}

} // namespace
} // namespace lumora
