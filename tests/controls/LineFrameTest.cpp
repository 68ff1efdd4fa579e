#include "controls/LineFrame.h"

#include <gtest/gtest.h>

#include <string>

using namespace lumora;

namespace {

const QColor lineColor(200, 30, 40);

// The top row as a picture: '#' for the line colour, '.' for lime, '?' otherwise.
std::string TopRow(const QImage &image)
{
    std::string row;
    for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, 0);
        row += c == lineColor ? '#' : c == TLineFrame::BackgroundColor ? '.' : '?';
    }
    return row;
}

bool RowIsLime(const QImage &image, int y)
{
    for (int x = 0; x < image.width(); ++x)
        if (image.pixelColor(x, y) != TLineFrame::BackgroundColor)
            return false;
    return true;
}

} // namespace

TEST(TLineFrame, StartsAsTheTile)
{
    TLineFrame frame(lineColor);
    EXPECT_EQ(frame.LineBitmap().size(), QSize(3, 2));
    EXPECT_EQ(TopRow(frame.LineBitmap()), "###");
    EXPECT_TRUE(RowIsLime(frame.LineBitmap(), 1));
}

TEST(TLineFrame, BuildDrawsDashesEverySevenPixels)
{
    const struct {
        int width;
        const char *topRow;
    } cases[] = {
        {10, "###....###"},
        {2, "##"},
        {15, "###....###....#"},
    };
    TLineFrame frame(lineColor);
    for (const auto &c : cases) {
        frame.Build(c.width);
        ASSERT_EQ(frame.LineBitmap().size(), QSize(c.width, 2));
        EXPECT_EQ(TopRow(frame.LineBitmap()), c.topRow);
        EXPECT_TRUE(RowIsLime(frame.LineBitmap(), 1)) << c.width;
    }
}

TEST(TLineFrame, EmptyWidthGivesNoImage)
{
    TLineFrame frame(lineColor);
    frame.Build(0);
    EXPECT_TRUE(frame.LineBitmap().isNull());
    frame.Build(-5);
    EXPECT_TRUE(frame.LineBitmap().isNull());
}
