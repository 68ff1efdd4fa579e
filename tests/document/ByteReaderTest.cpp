// Reading numbers and short texts from a byte buffer: little-endian whatever
// the host, and errors that name the item and the offset.

#include "document/ByteReader.h"
#include "foundation/Error.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

TEST(ByteReader, NumbersAreLittleEndian)
{
    const QByteArray data = QByteArray::fromHex("0102" "03040506" "feffffff" "07");
    ByteReader in(data, QStringLiteral("numbers"));
    EXPECT_EQ(in.u16("a"), 0x0201);
    EXPECT_EQ(in.u32("b"), 0x06050403u);
    EXPECT_EQ(in.i32("c"), -2);
    EXPECT_EQ(in.u8("d"), 7);
    EXPECT_EQ(in.remaining(), 0);
}

TEST(ByteReader, ReadingPastTheEndNamesTheItemAndTheOffset)
{
    const QByteArray data = QByteArray::fromHex("0102" "03");
    ByteReader in(data, QStringLiteral("Lumora/Soura_2.pqf"));
    in.u16("the count");
    try {
        in.u32("the size");
        FAIL() << "expected an error";
    } catch (const Error &error) {
        EXPECT_EQ(error.message(), QStringLiteral("Lumora/Soura_2.pqf: stream ends early at offset 2 "
                                                  "(needs 4 bytes for the size, 1 remain)"));
    }
}

TEST(ByteReader, ShortStringTakesItsLengthByte)
{
    const QByteArray data = QByteArray::fromHex("03") + QByteArray("abcd");
    ByteReader in(data, QStringLiteral("texts"));
    EXPECT_EQ(in.shortString("a name"), QByteArray("abc"));
    EXPECT_EQ(in.offset(), 4);
}

} // namespace
} // namespace lumora
