#include "foundation/CodePage.h"
#include "predication/QPathMsg.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

using namespace lumora;

namespace {

QRect WorkArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

TCardReader ShortReader()
{
    TCardReader reader;
    reader.Name = QStringLiteral("نافع بن عبد الرحمن");
    reader.Kunya = QStringLiteral("أبو رويم");
    reader.Location = QStringLiteral("المدني");
    reader.Description = QStringLiteral("أحد القراء السبعة");
    reader.Birth = QStringLiteral("غير محدد");
    reader.Death = QStringLiteral("سنة تسع وستين ومائة");
    return reader;
}

// A card whose lookup knows one reader under "1/12" (matched without regard
// to letter case, as the readers document does).
struct CardFixture {
    TPathHintFrm card;
    TCardReader reader = ShortReader();

    CardFixture()
    {
        card.SetReaderLookup([this](const QString &id) -> std::optional<TCardReader> {
            if (id.compare(QStringLiteral("1/12"), Qt::CaseInsensitive) == 0)
                return reader;
            return std::nullopt;
        });
    }
};

} // namespace

TEST(BiographyCardWindow, GoesLeftOfTheBoxOrRightNearTheScreenEdge)
{
    CardFixture f;
    const QRect work = WorkArea();
    const QRect box(work.left() + 600, work.top() + 100, 80, 20);
    f.card.ShowCard("3.Nafi:q-12", QStringLiteral("1/12"), box);
    EXPECT_EQ(f.card.geometry().right() + 1, box.left() - 2);
    EXPECT_EQ(f.card.y(), box.top());

    const QRect nearLeft(work.left() + 10, work.top() + 100, 80, 20);
    f.card.ShowCard("3.Nafi:q-12", QStringLiteral("1/12"), nearLeft);
    EXPECT_EQ(f.card.x(), nearLeft.right() + 1 + 2);
}

TEST(BiographyCardWindow, LongFieldGrowsItsRowAndPushesTheRowsBelow)
{
    CardFixture f;
    const QRect box(WorkArea().left() + 600, WorkArea().top() + 50, 80, 20);
    f.card.ShowCard("3.Nafi:q-12", QStringLiteral("1/12"), box);
    const int shortHeight = f.card.height();
    const QRect shortRow = f.card.ValueRect(CardDescription);
    std::array<int, CardRowCount> shortTops{};
    for (int row = 0; row < CardRowCount; ++row)
        shortTops[size_t(row)] = f.card.ValueRect(row).top();

    f.reader.Description = QString(QStringLiteral("كان أسود اللون حالكا صبيح الوجه حسن الخلق فيه دعابة ")).repeated(6);
    f.card.ShowCard("3.Nafi:q-12", QStringLiteral("1/12"), box);
    const QRect longRow = f.card.ValueRect(CardDescription);
    EXPECT_GT(longRow.height(), 3 * shortRow.height());
    // Every row below moves down by the growth; captions stay beside their values.
    const int growth = longRow.height() - shortRow.height();
    for (int row = CardName; row <= CardDescription; ++row)
        EXPECT_EQ(f.card.ValueRect(row).top(), shortTops[size_t(row)]) << row;
    for (int row = CardBooks; row < CardRowCount; ++row) {
        EXPECT_EQ(f.card.ValueRect(row).top(), shortTops[size_t(row)] + growth) << row;
        EXPECT_EQ(f.card.CaptionRect(row).top(), f.card.ValueRect(row).top()) << row;
    }
    EXPECT_EQ(f.card.height(), shortHeight + growth);
    EXPECT_EQ(f.card.height(), f.card.ValueRect(CardNumber).bottom() + 1 + 20);
    // The value column keeps its place and width.
    EXPECT_EQ(longRow.left(), TPathHintFrm::ValueLeft);
    EXPECT_EQ(longRow.width(), TPathHintFrm::ValueWidth);
}

TEST(BiographyCardWindow, MovesUpToStayInsideTheWorkArea)
{
    CardFixture f;
    f.reader.Description = QString(QStringLiteral("كان أسود اللون حالكا صبيح الوجه حسن الخلق فيه دعابة ")).repeated(6);
    const QRect work = WorkArea();
    const QRect box(work.left() + 600, work.bottom() - 40, 80, 20);
    f.card.ShowCard("3.Nafi:q-12", QStringLiteral("1/12"), box);
    EXPECT_EQ(f.card.geometry().bottom(), work.bottom());
    EXPECT_LT(f.card.y(), box.top());
}

TEST(BiographyCardWindow, FillsItsRowsFromTheReaderOrTheNode)
{
    CardFixture f;
    const QRect box(WorkArea().left() + 600, WorkArea().top() + 50, 80, 20);
    // The identifier's letter case does not matter to the lookup.
    f.card.ShowCard("3.Nafi:q-12", QStringLiteral("1/12"), box);
    EXPECT_EQ(f.card.Values()[CardName], WideToAnsi(f.reader.Name));
    EXPECT_EQ(f.card.Values()[CardBooks], QByteArray("-"));
    EXPECT_EQ(f.card.Values()[CardNumber], QByteArray("12"));

    f.card.ShowCard("4.Someone:sh-377", QStringLiteral("1/377"), box);
    EXPECT_EQ(f.card.Values()[CardName], QByteArray("Someone"));
    EXPECT_EQ(f.card.Values()[CardKunya], QByteArray("-"));
    EXPECT_EQ(f.card.Values()[CardNumber], QByteArray("377"));
}

TEST(BiographyCardWindow, EscHidesIt)
{
    CardFixture f;
    f.card.ShowCard("3.Nafi:q-12", QStringLiteral("1/12"), QRect(WorkArea().left() + 600, WorkArea().top() + 50, 80, 20));
    ASSERT_TRUE(f.card.isVisible());
    QTest::keyClick(&f.card, Qt::Key_Escape);
    EXPECT_FALSE(f.card.isVisible());
}
