#include "foundation/Error.h"
#include "foundation/Utils.h"

#include <gtest/gtest.h>

#include <climits>

using namespace lumora;

TEST(IntOrZero, BlankIsZeroAndNumbersAreRead)
{
    for (const char *blank : {"", " ", "  \t "})
        EXPECT_EQ(IntOrZero(QString::fromLatin1(blank)), 0) << '"' << blank << '"';
    EXPECT_EQ(IntOrZero("42"), 42);
    EXPECT_EQ(IntOrZero(" 42 "), 42);
    EXPECT_EQ(IntOrZero("-7"), -7);
    EXPECT_EQ(IntOrZero("+5"), 5);
    EXPECT_EQ(IntOrZero("0012"), 12);
}

TEST(IntOrZero, NonNumbersThrowNamingTheText)
{
    for (const char *text : {"abc", "4x", "1.5", "0x10", "99999999999", "- 3"}) {
        try {
            IntOrZero(QString::fromLatin1(text));
            ADD_FAILURE() << text << " was accepted";
        } catch (const Error &error) {
            EXPECT_TRUE(error.message().contains(QString::fromLatin1(text))) << error.what();
        }
    }
}

TEST(IndexOfText, ExactCaseSensitiveFirstMatch)
{
    const QStringList words{"a", "B", "b", "b"};
    EXPECT_EQ(IndexOfText(words, "b"), 2);
    EXPECT_EQ(IndexOfText(words, "A"), -1);
    EXPECT_EQ(IndexOfText(words, "b "), -1);
    EXPECT_EQ(IndexOfText(QStringList(), "a"), -1);

    const QByteArrayList bytes{"\xC7\xE1", "x", "\xC7\xE1"};
    EXPECT_EQ(IndexOfText(bytes, "\xC7\xE1"), 0);
    EXPECT_EQ(IndexOfText(bytes, "X"), -1);
}

TEST(SplitFileName, FolderBaseNameAndExtension)
{
    const struct {
        const char *name, *folder, *baseName, *extension;
    } cases[] = {
        {"C:\\A\\b.c.png", "C:\\A\\", "C:\\A\\b.c", ".png"},
        {"/home/u/Sura_2_1.PNG", "/home/u/", "/home/u/Sura_2_1", ".PNG"},
        {"/x.d/y", "/x.d/", "/x.d/y", ""}, // a dot in a folder is no extension
        {"graph", "", "graph", ""},
        {"graph.", "", "graph", "."},
        {"a.b/c\\d.e", "a.b/c\\", "a.b/c\\d", ".e"},
        {"", "", "", ""},
    };
    for (const auto &c : cases) {
        const FileNameParts parts = SplitFileName(QString::fromLatin1(c.name));
        EXPECT_EQ(parts.folder, QString::fromLatin1(c.folder)) << c.name;
        EXPECT_EQ(parts.baseName, QString::fromLatin1(c.baseName)) << c.name;
        EXPECT_EQ(parts.extension, QString::fromLatin1(c.extension)) << c.name;
    }
}

TEST(MillimetresToPixelsX, RoundsToNearestAwayFromZero)
{
    EXPECT_EQ(MillimetresToPixelsX(96, 10), 38);  // 37.80
    EXPECT_EQ(MillimetresToPixelsX(96, 1), 4);    // 3.78
    EXPECT_EQ(MillimetresToPixelsX(72, 3), 9);    // 8.50
    EXPECT_EQ(MillimetresToPixelsX(100, 1), 4);   // 3.94
    EXPECT_EQ(MillimetresToPixelsX(300, 254), 3000);
    EXPECT_EQ(MillimetresToPixelsX(96, -10), -38);
    EXPECT_EQ(MillimetresToPixelsX(96, 0), 0);
    EXPECT_THROW(MillimetresToPixelsX(INT_MAX, INT_MAX), Error);
}
