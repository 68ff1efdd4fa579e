#include "foundation/CodePage.h"
#include "controls/HintWindowAr.h"
#include "controls/HintWindowTime.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>

#include <gtest/gtest.h>

#include <optional>

using namespace lumora;

namespace {

// The box around everything drawn inside the frame that is not background.
std::optional<QRect> InkBox(const QImage &image, const QColor &background, const QRect &area)
{
    std::optional<QRect> box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) != background) {
                const QRect pixel(x, y, 1, 1);
                box = box ? box->united(pixel) : pixel;
            }
    return box;
}

QImage Shot(QWidget &window)
{
    return window.grab().toImage();
}

QRect Inside(const QWidget &window)
{
    return window.rect().adjusted(1, 1, -1, -1);
}

const QByteArray ArabicCaption = Cp1256("بسم الله الرحمن الرحيم، الحمد لله رب العالمين");

ClockHintContent Hint(const char *first, const char *second)
{
    ClockHintContent content = MakeClockHint(QTime(13, 5, 9), SecondsOfDay(QTime(12, 0, 0)), Cp1256("١ رمضان"));
    content.firstLabel = Cp1256(first);
    content.secondLabel = Cp1256(second);
    return content;
}

} // namespace

TEST(HintWindow, IsATooltipThatTakesNeitherFocusNorMouse)
{
    THintWindowAr hint;
    EXPECT_EQ(hint.windowType(), Qt::ToolTip);
    EXPECT_TRUE(hint.testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_TRUE(hint.windowFlags() & Qt::WindowTransparentForInput);
    hint.SetColor(QColor(255, 255, 225));
    EXPECT_EQ(hint.Color(), QColor(255, 255, 225));
}

TEST(HintWindowAr, WrapsLongCaptionsWithinTheWidthGiven)
{
    THintWindowAr hint;
    const QRect oneLine = hint.CalcHintRect(10000, ArabicCaption);
    const QRect wrapped = hint.CalcHintRect(oneLine.width() / 3, ArabicCaption);
    EXPECT_GT(wrapped.height(), 2 * oneLine.height() - 10);
    EXPECT_LE(wrapped.width(), oneLine.width() / 3 + 10);
    // Line breaks in the caption are kept.
    EXPECT_GT(hint.CalcHintRect(10000, Cp1256("سطر\r\nسطر")).height(),
              hint.CalcHintRect(10000, Cp1256("سطر")).height());
}

TEST(HintWindowAr, DrawsTheCaptionAgainstTheRightEdgeAndWhollyInside)
{
    THintWindowAr hint;
    hint.SetColor(QColor(255, 255, 225));
    struct Case {
        int divisor;  // of the one-line width: 3 wraps the caption
        int extraWidth;
    };
    for (const Case c : {Case{1, 80}, Case{3, 0}}) {
        SCOPED_TRACE(c.divisor);
        const int maxWidth = hint.CalcHintRect(10000, ArabicCaption).width() / c.divisor;
        const QRect fitted = hint.CalcHintRect(maxWidth, ArabicCaption);
        hint.ActivateHint(QRect(QPoint(20, 20), fitted.size() + QSize(c.extraWidth, 0)), ArabicCaption);
        EXPECT_TRUE(hint.isVisible());
        EXPECT_EQ(hint.Caption(), ArabicCaption);

        const QImage shot = Shot(hint);
        const std::optional<QRect> ink = InkBox(shot, hint.Color(), Inside(hint));
        ASSERT_TRUE(ink);
        const QRect text = hint.TextRect();
        EXPECT_GE(ink->right(), text.right() - 3);
        EXPECT_LE(ink->right(), text.right());
        EXPECT_GE(ink->left(), text.left() - 1);  // a glyph may reach a pixel beyond its advance
        // A window wider than the text leaves its room on the left.
        EXPECT_GE(ink->left(), text.left() + c.extraWidth - 10);
        EXPECT_GE(ink->top(), text.top());
        // Every line fits above the bottom of the window.
        EXPECT_LT(ink->bottom(), hint.height() - 1);
    }
    hint.hide();
}

TEST(HintWindowTime, ShowsUpAndLeftOfTheMouse)
{
    THintWindowTime hint;
    const ClockHintContent content = Hint("•  ", "›  ");
    hint.ShowClockHint(QPoint(300, 200), content);
    EXPECT_TRUE(hint.isVisible());
    EXPECT_EQ(hint.pos(), QPoint(300 - 32, 200 - 32));
    EXPECT_EQ(hint.size(), hint.CalcClockRect().size());
    EXPECT_EQ(hint.Caption(), content.text());
    EXPECT_EQ(hint.Content().hijriDateText, content.hijriDateText);
    EXPECT_EQ(hint.Content().elapsedTime, QTime(1, 5, 9));
    hint.hide();
}

TEST(HintWindowTime, StaysOnTheScreenInTheCorner)
{
    THintWindowTime hint;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    hint.ShowClockHint(screen.bottomRight(), Hint("•  ", "›  "));
    EXPECT_TRUE(screen.contains(hint.geometry())) << hint.geometry().x() << "," << hint.geometry().y();
    hint.hide();
}

TEST(HintWindowTime, TimesLineUpAfterTheWiderLabelAndFitTheWindow)
{
    struct Case {
        const char *first;
        const char *second;
    };
    const Case cases[] = {{"•  ", "›  "}, {"a ", "WWWWWW "}, {"WWWWWW ", "a "}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.second);
        THintWindowTime hint;
        hint.SetColor(QColor(255, 255, 225));
        hint.ShowClockHint(QPoint(300, 200), Hint(c.first, c.second));
        const QImage shot = Shot(hint);
        const int left = 1 + THintWindow::MarginLeft;
        const int top = 1 + THintWindow::MarginTop;
        const int timeX = left + hint.TimeColumn();
        const int step = hint.LineStep();
        const QRect line1(left, top, hint.width() - 1 - left, step);
        const QRect line2(left, top + step, hint.width() - 1 - left, hint.height() - 1 - top - step);

        // The times start at the same column on both lines.
        for (const QRect &line : {line1, line2}) {
            const auto timeInk = InkBox(shot, hint.Color(), QRect(timeX, line.top(), line.right() - timeX + 1, line.height()));
            ASSERT_TRUE(timeInk);
            EXPECT_LE(timeInk->left(), timeX + 3);
            // Nothing cut at the right edge or at the bottom.
            EXPECT_LT(timeInk->right(), hint.width() - 2);
            EXPECT_LT(timeInk->bottom(), hint.height() - 1);
        }
        // Between the shorter label and the times there is only background.
        const QFontMetrics metrics = hint.fontMetrics();
        const int shorter = std::min(metrics.horizontalAdvance(AnsiToWide(Cp1256(c.first))),
                                     metrics.horizontalAdvance(AnsiToWide(Cp1256(c.second))));
        if (hint.TimeColumn() - shorter > 8) {
            const QRect &shortLine = metrics.horizontalAdvance(AnsiToWide(Cp1256(c.first))) == shorter ? line1 : line2;
            const QRect gap(left + shorter + 2, shortLine.top(), hint.TimeColumn() - shorter - 4, shortLine.height());
            EXPECT_FALSE(InkBox(shot, hint.Color(), gap));
        }
        hint.hide();
    }
}
