#include "document/FontTable.h"

#include "foundation/CodePage.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

TEST(FontTable, RoundsHalfToEven)
{
    const struct {
        double value;
        int rounded;
    } cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {0.5, 0}, {1.5, 2}};
    for (const auto &c : cases)
        EXPECT_EQ(RoundHalfEven(c.value), c.rounded) << c.value;
}

TEST(FontTable, SizesFollowThePageFontSize)
{
    const struct {
        int fontSize;
        int marker;
        int sign;
    } cases[] = {
        {36, 27, 22}, // 27.39, 22.40
        {30, 23, 19}, // 22.82, 18.67
        {45, 34, 28}, // 34.24, 28 exactly
        {20, 15, 12}, // 15.22, 12.44
        {0, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fontSize);
        EXPECT_EQ(MarkerSize(c.fontSize), c.marker);
        EXPECT_EQ(SignSize(c.fontSize), c.sign);
    }
}

TEST(FontTable, OrnamentalBasmalaSizeRoundsTiesToEven)
{
    const struct {
        int size;
        int ornamental;
    } cases[] = {{10, 27}, {5, 14}, {15, 40}, {25, 68}, {27, 73}};
    for (const auto &c : cases)
        EXPECT_EQ(OrnamentalBasmalaSize(c.size), c.ornamental) << c.size;
}

TEST(FontTable, PageFontIsTheOneTheLayoutNames)
{
    TLayoutParams layout{};
    layout.FontName.set(QByteArrayLiteral("VLM Naskh Special Quran C3"));
    EXPECT_EQ(PageFontName(layout), QStringLiteral("VLM Naskh Special Quran C3"));
    layout.FontName.set(Cp1256("خط"));
    EXPECT_EQ(PageFontName(layout), QStringLiteral("خط"));
}

} // namespace
} // namespace lumora
