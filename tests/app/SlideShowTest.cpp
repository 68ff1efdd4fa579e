// The main window on the offscreen platform, without data: its start state,
// the command menu in the three languages, the key handler on the start
// screen, and the settings written at close.

#include "app/SlideShow.h"

#include "app/Settings.h"
#include "foundation/StringTable.h"

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QKeyEvent>
#include <QMenu>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lumora {
namespace {

class SlideShowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toUtf8());
        qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toUtf8());
        window = std::make_unique<TSlideFrm>();
    }
    QTemporaryDir home;
    std::unique_ptr<TSlideFrm> window;
};

TEST_F(SlideShowTest, FirstRunStartsOnTheStartScreenWithDefaults)
{
    EXPECT_FALSE(window->PageView);
    EXPECT_EQ(window->Language, 0);
    EXPECT_EQ(window->Theme, 0u);
    EXPECT_EQ(window->SettingsBits, 15u);
    EXPECT_EQ(window->Selection.reading, 5);
    EXPECT_EQ(window->Selection.recitation, 10);
    EXPECT_EQ(window->Selection.way, 26);
    ASSERT_EQ(window->Reopen1->actions().size(), 1);
    EXPECT_TRUE(window->Reopen1->actions()[0]->text().endsWith(QStringLiteral("\t1.1")));
    // Page commands are off on the start screen; the others never are.
    for (QAction *action : {window->SaveAs1, window->Properties1, window->Settings1, window->Themes1, window->First1,
                            window->GotoAya1, window->GotoPage1})
        EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
    for (QAction *action : {window->Open1, window->GotoHizb1, window->Help1, window->About1, window->Exit1})
        EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();
    EXPECT_FALSE(window->Comments1->isVisible());
    EXPECT_FALSE(window->StopAudio1->isEnabled());
    // Arabic Number and Simple Bullet start unchecked under the bits 15.
    EXPECT_FALSE(window->SettingItems[7]->isChecked());
    EXPECT_FALSE(window->SettingItems[8]->isChecked());
    EXPECT_TRUE(window->SettingItems[3]->isChecked());
    EXPECT_TRUE(window->ThemeItems[0]->isChecked());
}

TEST_F(SlideShowTest, MenuCaptionsFollowTheLanguage)
{
    window->Language = 1;
    window->ApplyLanguage(1);
    EXPECT_EQ(window->Next1->text(), QStringLiteral("Page Suivante"));
    EXPECT_EQ(window->Open1->text(), QStringLiteral("Ouvrir..."));
    EXPECT_TRUE(window->Francais1->isChecked());

    window->ApplyLanguage(2);
    EXPECT_EQ(window->ISNAD1->text(), QStringLiteral("إسناد القراءة"));
    EXPECT_EQ(window->English1->text(), QStringLiteral("English"));
    EXPECT_EQ(window->Francais1->text(), QStringLiteral("Français"));
    EXPECT_EQ(window->Arabic1->text(), QStringLiteral("عربية"));

    window->ApplyLanguage(0);
    EXPECT_EQ(window->Open1->text(), LoadText(5001) + QStringLiteral("..."));
    EXPECT_EQ(window->Previous1->text(), LoadText(5010));
    EXPECT_EQ(window->ThemeItems[2]->text(), LoadText(5075));
    EXPECT_EQ(window->SettingItems[5]->text(), LoadText(5068));
    EXPECT_TRUE(window->English1->isChecked());
}

TEST_F(SlideShowTest, PageKeysAreInertOnTheStartScreen)
{
    for (int key : {Qt::Key_PageDown, Qt::Key_P, Qt::Key_3}) {
        QKeyEvent press(QEvent::KeyPress, key, key == Qt::Key_3 ? Qt::AltModifier : Qt::NoModifier);
        QCoreApplication::sendEvent(window.get(), &press);
    }
    EXPECT_EQ(window->Theme, 0u);
    EXPECT_TRUE(window->SettingItems[0]->isChecked());
    EXPECT_FALSE(window->PageView);
}

TEST_F(SlideShowTest, ThemesAndOptionsChangeStateWithoutAPage)
{
    window->SelectTheme(2);
    EXPECT_EQ(window->Theme, 2u);
    EXPECT_TRUE(window->ThemeItems[2]->isChecked());
    window->SelectTheme(7);
    EXPECT_EQ(window->Theme, 2u);
    window->ToggleSetting(3);
    EXPECT_EQ(window->SettingsBits, 14u);
    window->ToggleSetting(8);
    EXPECT_EQ(window->SettingsBits, 46u);
    window->ToggleSetting(9);
    EXPECT_EQ(window->SettingsBits, 46u);
}

TEST_F(SlideShowTest, EscOnTheStartScreenClosesAndStoresTheSettingsOnly)
{
    TRegData stored;
    stored.sura = 5;
    stored.page = 3;
    ASSERT_TRUE(WriteRecentPosition(stored));
    window->show();
    window->SelectTheme(4);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(window.get(), &escape);
    EXPECT_FALSE(window->isVisible());

    int32_t language = -1, theme = -1, bits = -1;
    ASSERT_TRUE(ReadViewSettings(language, theme, bits));
    EXPECT_EQ(theme, 4);
    EXPECT_EQ(bits, 15);
    // No page was shown: the reading position is not stored.
    TRegData position;
    ASSERT_TRUE(ReadRecentPosition(position));
    EXPECT_EQ(position.sura, 5);
    EXPECT_EQ(position.page, 3);
}

TEST_F(SlideShowTest, FailingCommandIsReportedAndTheWindowGoesOn)
{
    // No archive is open: opening a sura fails inside the command boundary.
    bool ran = false;
    QTimer::singleShot(0, [] {
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (widget->inherits("QMessageBox"))
                widget->close();
    });
    EXPECT_FALSE(window->RunCommand(QStringLiteral("Test"), [&] {
        ran = true;
        window->View->OpenSura(1, 26);
    }));
    EXPECT_TRUE(ran);
}

} // namespace
} // namespace lumora
