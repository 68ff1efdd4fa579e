// The reference windows driven through their controls' events.

#include "controls/CHQLabel.h"
#include "controls/HintWindowAr.h"
#include "document/DrawingColor.h"
#include "foundation/CodePage.h"
#include "reference/Idioms.h"
#include "reference/LegendRows.h"
#include "reference/QHelpMsg.h"
#include "reference/QLegend.h"
#include "reference/QSigns.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace lumora::test {
namespace {

void enter(QWidget *widget)
{
    // Delivered straight to the widget at local (1, 1), so enter handlers run without a real
    // mouse.
    QEnterEvent event(QPointF(1, 1), widget->mapToGlobal(QPointF(1, 1)), widget->mapToGlobal(QPointF(1, 1)));
    QCoreApplication::sendEvent(widget, &event);
}

void leave(QWidget *widget)
{
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(widget, &event);
}

void moveOver(QWidget *widget, QPoint at = {2, 2})
{
    // A move with no button held, at the given local point, which defaults to (2, 2).
    QMouseEvent event(QEvent::MouseMove, QPointF(at), widget->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

TLayoutParams colouredLayout()
{
    TLayoutParams layout{};
    for (int i = 0; i < 22; ++i)
        layout.RuleColors[i] = TColor(0x010203 * (i + 1));
    return layout;
}

// ------------------------------------------------------------------ legend

TEST(LegendWindow, SwatchesShowTheLayoutCopysColours)
{
    TQLegendDlg legend;
    const TLayoutParams layout = colouredLayout();
    legend.Fill(layout, 0);
    for (int row = 1; row <= LegendRowCount; ++row) {
        const std::optional<TColor> colour = LegendRowColor(row, layout);
        // A row without a rule colour shows the dialog's window colour instead.
        const QColor expected = colour ? ToQColor(*colour) : legend.palette().color(QPalette::Window);
        EXPECT_EQ(legend.SwatchColor(row), expected) << row;
        EXPECT_EQ(legend.Label(row)->text(), AnsiToWide(LegendRowName(row))) << row;
    }
    // Another theme's copy: the swatches follow it.
    TLayoutParams dark = layout;
    // Row 1's swatch takes rule colour 9, so refilling with it set to white turns that swatch
    // white.
    dark.RuleColors[9] = 0xFFFFFF;
    legend.Fill(dark, 0);
    EXPECT_EQ(legend.SwatchColor(1), QColor(Qt::white));
}

TEST(LegendWindow, EnteringRowsRecoloursTheTitleWord)
{
    TQLegendDlg legend;
    legend.Fill(colouredLayout(), 0);
    // Row 21's label and row 22's swatch leave the title in row 4's colour. Row 22's label and row
    // 7's swatch recolour it.
    enter(legend.Label(4));
    const QColor row4 = legend.SwatchColor(4);
    EXPECT_EQ(legend.TitleColor(), row4);
    enter(legend.Label(21));
    EXPECT_EQ(legend.TitleColor(), row4);
    enter(legend.Swatch(22));
    EXPECT_EQ(legend.TitleColor(), row4);
    enter(legend.Label(22));
    EXPECT_EQ(legend.TitleColor(), legend.SwatchColor(22));
    enter(legend.Swatch(7));
    EXPECT_EQ(legend.TitleColor(), legend.SwatchColor(7));
}

TEST(LegendWindow, HintShowsTheDefinitionOfTheRowsPosition)
{
    TIdiomsDocument idioms;
    for (int i = 0; i < LegendRowCount; ++i) {
        TIdiomItem item = idioms.Add();
        // Numbers run in reverse, so the hint must choose by position: row r shows the item at
        // position r - 1, and "فرش" at position 20 belongs to row 21.
        item.SetNum(LegendRowCount - i);
        item.SetDef(i == 20 ? QStringLiteral("فرش") : QStringLiteral("تعريف %1").arg(i));
    }
    // Row 15 wraps at 300 pixels: a long definition grows downward.
    idioms.Item(14).SetDef(QString(QStringLiteral("كلمة ")).repeated(80));
    TQLegendDlg legend;
    legend.SetIdioms(&idioms);
    legend.Fill(colouredLayout(), 0);
    legend.show();

    const QColor before = legend.TitleColor();
    enter(legend.Label(21));
    // The hint appears on mouse move, not on enter. Hovering row 21 leaves the title colour
    // unchanged, and leaving hides the hint.
    moveOver(legend.Label(21));
    ASSERT_TRUE(legend.Hint()->isVisible());
    // The hint's caption holds code-page bytes, hence WideToAnsi.
    EXPECT_EQ(legend.Hint()->Caption(), WideToAnsi(QStringLiteral("فرش")));
    EXPECT_EQ(legend.TitleColor(), before);
    leave(legend.Label(21));
    EXPECT_FALSE(legend.Hint()->isVisible());

    moveOver(legend.Label(15));
    const QRect oneLine = legend.Hint()->fontMetrics().boundingRect(QStringLiteral("كلمة"));
    // Eighty words wrapped at a width of at most 300 plus 8 give a hint taller than three lines.
    EXPECT_GT(legend.Hint()->height(), 3 * oneLine.height());
    EXPECT_LE(legend.Hint()->width(), 300 + 8);
}

TEST(LegendWindow, EscCloses)
{
    QPointer<TQLegendDlg> legend = new TQLegendDlg;
    legend->show();
    QTest::keyClick(legend.data(), Qt::Key_Escape);
    // Runs the posted deletions. The null QPointer then shows that Esc destroyed the dialog rather
    // than only hiding it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(legend.isNull());
}

// ------------------------------------------------------------------ pause signs

TEST(SignsWindow, HoverShowsDefinitionsAndFramesTheTile)
{
    TQSignsDlg signs;
    signs.Fill(TLayoutParams{});
    signs.show();
    const QString defaultText = AnsiToWide(SignsDefaultText());
    // Before any hover, the definition label shows the default text.
    EXPECT_EQ(signs.DefLabel()->text(), defaultText);

    enter(signs.Tile(10));
    EXPECT_EQ(signs.DefLabel()->text(), AnsiToWide(SignDefinition(10)));
    EXPECT_EQ(signs.Tile(10)->FrameColor(), TCHQLabel::HighlightFrameColor);
    // Moves over the hovered tile keep its definition. A move over the dialog itself at (300, 5)
    // restores the default text.
    moveOver(signs.Tile(10)); // moves over a tile stay with it
    EXPECT_EQ(signs.DefLabel()->text(), AnsiToWide(SignDefinition(10)));
    leave(signs.Tile(10));
    EXPECT_NE(signs.Tile(10)->FrameColor(), TCHQLabel::HighlightFrameColor);

    enter(signs.OrnamentLabel(31));
    EXPECT_EQ(signs.DefLabel()->text(), AnsiToWide(SignDefinition(31)));
    moveOver(&signs, {300, 5});
    EXPECT_EQ(signs.DefLabel()->text(), defaultText);
}

TEST(SignsWindow, OrnamentsSpanTheirGlyphsAndCloseKeys)
{
    QPointer<TQSignsDlg> signs = new TQSignsDlg;
    signs->Fill(TLayoutParams{});
    // Ornament labels are 34 by 62 pixels, and tiles are 36 by 36.
    EXPECT_EQ(signs->OrnamentLabel(27)->geometry(), QRect(259, 187, 34, 62));
    EXPECT_EQ(signs->OrnamentLabel(33)->geometry(), QRect(12, 187, 34, 62));
    EXPECT_EQ(signs->Tile(24)->geometry(), QRect(15, 95, 36, 36));
    signs->show();
    QTest::keyClick(signs.data(), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(signs.isNull());
}

// ------------------------------------------------------------------ word window

TWordParams wordAt(int x)
{
    TWordParams record;
    record.X = x;
    record.Width = 60;
    record.Y = 100;
    record.VerseNumber = 5;
    // Packs 2, 5 and 3 as 2 * 131072 + 5 * 256 + 3.
    record.Ref = 2 * 131072 + 5 * 256 + 3;
    record.MushafPage = 2;
    record.RuleBits = (1u << 10) | (1u << 20) | (3u << 28);
    record.Info12 = 17;
    return record;
}

TEST(WordWindow, ShowsTheCardBesideTheWord)
{
    THintFrm window;
    TLayoutParams layout{};
    layout.SuraNumber = 2;
    layout.Ascent = 40;
    const QString word = QStringLiteral("\u0630\u064E\u0644\u0650\u0643\u064E");
    // The label shows only the word, without the colon and the character after it.
    window.ShowWord(QPoint(100, 0), WideToAnsi(word + QStringLiteral(":\u0640")), 1.0, layout, wordAt(1000));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.WordLabel()->text(), word);
    const QStringList expected{"2", "5", "3", "2", "2", "17"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(window.Value(i)->text(), expected[i]) << i;
    EXPECT_EQ(window.width(), 218);
    // With width 218 and the word at x 1000 plus origin 100, x = 1100 - 218 - 4 = 878, so the
    // window ends 4 pixels left of the word. For y, Y 100 plus ascent 40 gives 140, and 140 - 110
    // = 30.
    EXPECT_EQ(window.pos(), QPoint(100 + 1000 - 218 - 4, 140 - 110));

    // Near the left edge the window opens right of the word.
    window.ShowWord(QPoint(0, 0), "x", 1.0, layout, wordAt(50));
    // At x 50 there is no room on the word's left, so x = 50 + 60 + 4 = 114, which is 4 pixels
    // past the word's right edge.
    EXPECT_EQ(window.x(), 50 + 60 + 4);

    // A very long word widens it.
    window.ShowWord(QPoint(0, 0), QByteArray(40, char(0xE3)), 1.0, layout, wordAt(1000));
    const int label = window.WordLabel()->fontMetrics().horizontalAdvance(window.WordLabel()->text());
    ASSERT_GE(label, 168);
    EXPECT_EQ(window.width(), label + 50);
}

// The word as the page draws it, marks included, replaces the record's text.
TEST(WordWindow, ShowsTheWordPictureCentred)
{
    THintFrm window;
    TLayoutParams layout{};
    layout.Ascent = 40;
    // A 60-pixel picture keeps the minimum width. A 300-pixel picture widens the window to 350,
    // which is the picture plus 50.
    const std::pair<int, int> widths[] = {{60, WordWindowMinWidth}, {300, 350}};
    for (const auto &[pictureWidth, windowWidth] : widths) {
        QImage picture(pictureWidth, 70, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::red);
        window.ShowWord(QPoint(0, 0), "x", 1.0, layout, wordAt(1000), picture);
        ASSERT_TRUE(window.isVisible());
        EXPECT_EQ(window.WordLabel()->pixmap().size(), picture.size());
        EXPECT_TRUE(window.WordLabel()->text().isEmpty());
        EXPECT_EQ(window.width(), windowWidth);
        EXPECT_TRUE(window.WordLabel()->alignment() & Qt::AlignHCenter);
    }
    // Without a picture the label goes back to the text.
    window.ShowWord(QPoint(0, 0), "x", 1.0, layout, wordAt(1000));
    EXPECT_EQ(window.WordLabel()->text(), QStringLiteral("x"));
}

TEST(WordWindow, KeysWheelAndPressesClose)
{
    THintFrm window;
    TLayoutParams layout{};
    const auto reopen = [&] {
        window.ShowWord(QPoint(0, 0), "x", 1.0, layout, wordAt(500));
        ASSERT_TRUE(window.isVisible());
    };
    // Plain and shifted key presses close the window. With Control held, it stays open.
    const std::pair<Qt::KeyboardModifiers, bool> keys[] = {
        {Qt::NoModifier, true}, {Qt::ShiftModifier, true}, {Qt::ControlModifier, false}};
    for (const auto &[modifiers, closes] : keys) {
        reopen();
        QTest::keyClick(&window, Qt::Key_A, modifiers);
        EXPECT_EQ(window.isVisible(), !closes) << modifiers.toInt();
    }
    reopen();
    QTest::mouseClick(window.WordLabel(), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    reopen();
    QTest::mouseClick(window.Panel(), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    reopen();
    QWheelEvent wheel(QPointF(5, 5), window.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&window, &wheel);
    EXPECT_FALSE(window.isVisible());
}

TEST(WordWindow, PinTogglesAndKeepsTheWindowOpen)
{
    THintFrm window;
    window.ShowWord(QPoint(0, 0), "x", 1.0, TLayoutParams{}, wordAt(500));
    // A freshly shown window starts pinned. Clicking the pin image toggles it without closing the
    // window. Picture 1 means pinned, 3 means unpinned under the mouse, and 2 means unpinned after
    // the mouse leaves.
    EXPECT_EQ(window.Pin(), TPinState::Pinned);
    QTest::mouseClick(window.PinImage(), Qt::LeftButton);
    EXPECT_EQ(window.Pin(), TPinState::Unpinned);
    EXPECT_EQ(window.PinPicture(), 3); // unpinned, under the mouse
    EXPECT_TRUE(window.isVisible());
    leave(window.PinImage());
    EXPECT_EQ(window.PinPicture(), 2);
    QTest::mouseClick(window.PinImage(), Qt::LeftButton);
    EXPECT_EQ(window.Pin(), TPinState::Pinned);
    EXPECT_EQ(window.PinPicture(), 1);
}

TEST(WordWindow, ArabicMirrorsThePanelAndBackAgain)
{
    THintFrm window;
    std::vector<QRect> english;
    for (int i = 0; i < 6; ++i)
        english.push_back(window.Value(i)->geometry());
    // Arabic right-aligns the captions and places them right of their values. French mirrors them
    // back, and English afterwards must give exactly the original value geometries.
    window.Localise(2);
    EXPECT_EQ(window.Caption(0)->text(), QStringLiteral("السورة"));
    EXPECT_TRUE(window.Caption(0)->alignment().testFlag(Qt::AlignRight));
    EXPECT_GT(window.Caption(0)->x(), window.Value(0)->x());
    window.Localise(1); // French: mirrored back
    EXPECT_TRUE(window.Caption(0)->alignment().testFlag(Qt::AlignLeft));
    window.Localise(0); // English: no mirroring between two left-to-right languages
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(window.Value(i)->geometry(), english[std::size_t(i)]) << i;
    EXPECT_EQ(window.Caption(0)->text(), QStringLiteral("Sura"));
}

} // namespace
} // namespace lumora::test
