#include "controls/LabelAr.h"
#include "controls/ShapeEx.h"
#include "foundation/CodePage.h"

#include <QEnterEvent>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace lumora;

namespace {

const QByteArray LongText = Cp1256("هو أحد القراء السبعة، أخذ القراءة عرضا عن جماعة من تابعي أهل المدينة، "
                                   "وكان أسود اللون حالكا صبيح الوجه حسن الخلق فيه دعابة");

} // namespace

TEST(LabelAr, WrappedTextNeedsMoreHeightInLessWidth)
{
    TLabelAr label;
    label.SetWordWrap(true);
    label.SetCaption(LongText);
    const int oneLine = TLabelAr::MeasureHeight(QStringLiteral("هو أحد"), label.font(), 200, true);
    const int wide = label.TextHeight(2000);
    const int narrow = label.TextHeight(120);
    EXPECT_EQ(wide, oneLine);
    EXPECT_GT(narrow, 2 * oneLine);

    // Without wrapping the text stays on one line whatever the width.
    label.SetWordWrap(false);
    EXPECT_EQ(label.TextHeight(120), oneLine);
}

TEST(LabelAr, EmptyCaptionMeasuresAsOneBlankAndLineBreaksCount)
{
    TLabelAr label;
    EXPECT_EQ(label.TextHeight(200), TLabelAr::MeasureHeight(QStringLiteral(" "), label.font(), 200, false));
    EXPECT_GT(label.TextHeight(200), 0);
    label.SetCaption(Cp1256("سطر"));
    const int oneLine = label.TextHeight(200);
    label.SetCaption(Cp1256("سطر\r\nسطر ثان"));
    EXPECT_EQ(label.TextHeight(200), 2 * oneLine);
    EXPECT_EQ(TLabelAr::LayoutText(Cp1256("أ\r\nب")), QStringLiteral("أ\nب"));
}

TEST(ShapeEx, RaisesEnterAndLeaveWithItself)
{
    TShapeEx shape;
    QSignalSpy entered(&shape, &TShapeEx::MouseEntered);
    QSignalSpy left(&shape, &TShapeEx::MouseLeft);
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(&shape, &enter);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&shape, &leave);
    ASSERT_EQ(entered.count(), 1);
    EXPECT_EQ(entered.at(0).at(0).value<TShapeEx *>(), &shape);
    EXPECT_EQ(left.count(), 1);
}
