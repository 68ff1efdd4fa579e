// The built-in guide: a file name inside the Arabic text reads left to right.

#include "app/HelpWindow.h"

#include <QTextBlock>
#include <QTextBrowser>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace lumora {
namespace {

// Where a character of a block is drawn, from the left of its line.
qreal visualX(const QTextBlock &block, int position)
{
    const QTextLine line = block.layout()->lineForTextPosition(position);
    return std::min(line.cursorToX(position), line.cursorToX(position + 1));
}

TEST(HelpWindow, ArabicGuideKeepsTheArchiveNameInItsOrder)
{
    for (int language : {0, 1, 2}) {
        SCOPED_TRACE(language);
        THelpWindow window(language);
        window.resize(900, 700);
        window.show();
        const QTextDocument *document = window.Browser->document();
        document->documentLayout(); // lays the blocks out
        bool found = false;
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            const int name = block.text().indexOf(QStringLiteral("LumoraL_"));
            if (name < 0)
                continue;
            found = true;
            const int extension = block.text().indexOf(QStringLiteral(".vlm"), name);
            ASSERT_GT(extension, name);
            // "LumoraL_" stands left of ".vlm", whatever the direction of the text around it.
            EXPECT_LT(visualX(block, name), visualX(block, extension));
        }
        EXPECT_TRUE(found);
    }
}

TEST(HelpWindow, EveryGuideNamesEveryKeyAndGesture)
{
    // The keys of the key table and the modified clicks on a word and on the
    // predication graph, as the guides write them in every language.
    const QStringList names = {QStringLiteral("Ctrl+O"), QStringLiteral("Ctrl+B"), QStringLiteral("Ctrl+Home"),
                               QStringLiteral("Ctrl+End"), QStringLiteral("Page Down"), QStringLiteral("Page Up"),
                               QStringLiteral("F1"), QStringLiteral("F2"), QStringLiteral("F3"), QStringLiteral("F4"), QStringLiteral("F6"), QStringLiteral("Ctrl+G"),
                               QStringLiteral("F12"), QStringLiteral("Alt+1"), QStringLiteral("Alt+7"),
                               QStringLiteral("P T S I R F G N B"), QStringLiteral("Esc"), QStringLiteral("Ctrl"),
                               QStringLiteral("Alt"), QStringLiteral("Shift"), QStringLiteral("002.mp3")};
    for (int language : {0, 1, 2}) {
        SCOPED_TRACE(language);
        const QString text = THelpWindow(language).Browser->toPlainText();
        for (const QString &name : names)
            EXPECT_TRUE(text.contains(name)) << name.toStdString();
    }
}

// The seek bar is reached only from the start screen, through the time under
// the panel; on the pages, turning a page moves the recitation. Every guide
// says both, in its language.
TEST(HelpWindow, EveryGuideTellsHowToMoveInTheRecording)
{
    const QStringList phrases[] = {
        {QStringLiteral("The seek bar: on the start screen"), QStringLiteral("Click the time shown at the bottom centre"),
         QStringLiteral("the recitation goes to the start of that page")},
        {QStringLiteral("La barre de position : sur l'écran d'accueil"),
         QStringLiteral("Cliquez sur le temps affiché en bas au centre"),
         QStringLiteral("la récitation va au début de cette page")},
        {QStringLiteral("شريط الموضع: في شاشة البداية"), QStringLiteral("انقر على الوقت المعروض أسفل وسط الشاشة"),
         QStringLiteral("فتنتقل التلاوة إلى بداية تلك الصفحة")},
    };
    for (int language : {0, 1, 2}) {
        SCOPED_TRACE(language);
        const QString text = THelpWindow(language).Browser->toPlainText().simplified();
        for (const QString &phrase : phrases[language])
            EXPECT_TRUE(text.contains(phrase)) << phrase.toStdString();
    }
}

} // namespace
} // namespace lumora
