#include "foundation/CodePage.h"

#include <gtest/gtest.h>

using namespace lumora;

TEST(CodePage, ArabicRoundTripsThroughCodePage1256)
{
    const QString name = QString::fromUtf8("البقرة");
    const QByteArray bytes = WideToAnsi(name);
    ASSERT_EQ(bytes.size(), name.size()); // one byte per letter
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xC7); // alef
    EXPECT_EQ(AnsiToWide(bytes), name);
}

TEST(CodePage, EmptyGivesEmpty)
{
    EXPECT_TRUE(AnsiToWide(QByteArray()).isEmpty());
    EXPECT_TRUE(WideToAnsi(QString()).isEmpty());
}

TEST(CodePage, CharactersOutsideTheCodePageAreDroppedNotReplaced)
{
    // U+065E (fatha with two dots) has no place in code page 1256.
    const QString text = QString::fromUtf8("ب") + QChar(0x065E) + QString::fromUtf8("ت");
    EXPECT_EQ(WideToAnsi(text), Cp1256("بت"));
}

TEST(CodePage, YehBarreeHasAByteOfItsOwn)
{
    EXPECT_EQ(WideToAnsi(QString(QChar(0x06D2))), QByteArray("\xFF"));
}
