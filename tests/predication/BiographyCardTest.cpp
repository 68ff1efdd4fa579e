#include "foundation/CodePage.h"
#include "predication/BiographyCard.h"

#include <gtest/gtest.h>

using namespace lumora;

TEST(BiographyCard, NameIsCutBeforeTheColonAndAfterTheLastDot)
{
    struct Case {
        QByteArray text, name;
    } cases[] = {
        {"3.1.Nafi:q-12", "Nafi"},
        {"Nafi:q-12", "Nafi"},
        {"2.Plain name", "Plain name"},
        {"Plain", "Plain"},
        // The dot search runs on what is left before the colon.
        {"1.Name:k.x-3", "Name"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CardNameFromText(c.text), c.name) << c.text.constData();
}

TEST(BiographyCard, NumberShowsWhenItSortsBefore4000AsText)
{
    struct Case {
        QByteArray number;
        bool shown;
    } cases[] = {
        {"12", true}, {"3999", true}, {"4000", false}, {"3433", true},
        // Byte by byte: "5" sorts after "4", "39999" before "4000".
        {"5", false}, {"39999", true}, {"", true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CardShowsNumber(c.number), c.shown) << c.number.constData();
    EXPECT_EQ(CardNumberFromId("1/3433"), QByteArray("3433"));
    EXPECT_EQ(CardNumberFromId("3433"), QByteArray());
}

TEST(BiographyCard, RowsComeFromTheReaderOrShowADash)
{
    TCardReader reader;
    reader.Name = QStringLiteral("نافع بن عبد الرحمن");
    reader.Kunya = QStringLiteral("أبو رويم");
    reader.Books = {QStringLiteral("كتاب أ"), QString(), QStringLiteral("كتاب ب")};
    const TCardValues found = MakeCardValues("3.Nafi:q-12", "1/12", reader);
    EXPECT_EQ(found[CardName], WideToAnsi(reader.Name));
    EXPECT_EQ(found[CardKunya], WideToAnsi(reader.Kunya));
    EXPECT_EQ(found[CardLocation], QByteArray("-"));
    EXPECT_EQ(found[CardBooks], Cp1256("كتاب أ، كتاب ب"));
    EXPECT_EQ(found[CardNumber], QByteArray("12"));

    // No reader: the name from the node, a dash elsewhere, the number kept.
    const TCardValues missing = MakeCardValues("3.Nafi:q-12", "1/12", std::nullopt);
    EXPECT_EQ(missing[CardName], QByteArray("Nafi"));
    for (int row = CardKunya; row <= CardDeath; ++row)
        EXPECT_EQ(missing[size_t(row)], QByteArray("-")) << row;
    EXPECT_EQ(missing[CardNumber], QByteArray("12"));

    // No identifier: only the name.
    const TCardValues plain = MakeCardValues("3.Book title", "", std::nullopt);
    EXPECT_EQ(plain[CardName], QByteArray("Book title"));
    EXPECT_EQ(plain[CardNumber], QByteArray("-"));

    // No writings: a dash.
    reader.Books.clear();
    EXPECT_EQ(MakeCardValues("x", "1/12", reader)[CardBooks], QByteArray("-"));
}

TEST(BiographyCard, CardGoesLeftOfTheBoxOrRightWhenNoRoom)
{
    // Box from x 400 to 480 (exclusive): the card ends 2 pixels left of it.
    EXPECT_EQ(CardPosition(QRect(QPoint(400, 50), QPoint(479, 70)), 282), QPoint(400 - 282 - 2, 50));
    // Near the left edge of the screen: the card starts 2 pixels right of it.
    EXPECT_EQ(CardPosition(QRect(QPoint(100, 50), QPoint(179, 70)), 282), QPoint(180 + 2, 50));
    // Exactly enough room stays on the left.
    EXPECT_EQ(CardPosition(QRect(QPoint(284, 0), QPoint(300, 10)), 282), QPoint(0, 0));
}

TEST(BiographyCard, RowsStackWithTheirHeights)
{
    const TCardRows rows = StackCardRows(10, {14, 14, 42, 14, 14, 14, 14, 14});
    EXPECT_EQ(rows.Tops[0], 10);
    EXPECT_EQ(rows.Tops[1], 27);
    EXPECT_EQ(rows.Tops[3], 44 + 42 + 3);
    EXPECT_EQ(rows.Tops[7], 10 + 14 * 6 + 42 + 3 * 7);
    EXPECT_EQ(rows.ClientHeight, rows.Tops[7] + 14 + 20);
}

TEST(BiographyCard, CardMovesUpInsideTheWorkArea)
{
    EXPECT_EQ(CardTopInWorkArea(100, 200, 1040), 100);
    EXPECT_EQ(CardTopInWorkArea(900, 200, 1040), 840);
    EXPECT_EQ(CardTopInWorkArea(840, 200, 1040), 840);
}
