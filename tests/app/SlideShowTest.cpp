// The main window on the offscreen platform, without data: its start state,
// the command menu in the three languages, the key handler on the start
// screen, and the settings written at close.

#include "ViewerFixture.h"

#include "app/SlideShow.h"
#include "app/ViewerMenu.h"
#include "foundation/Error.h"
#include "foundation/StringTable.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

namespace lumora::test {
namespace {

class SlideShowTest : public ::testing::Test {
protected:
    // The window is built but not shown; tests that need it visible call show themselves.
    void SetUp() override { window = std::make_unique<TSlideFrm>(folder.SetUp()); }
    ViewerFolder folder{false};
    std::unique_ptr<TSlideFrm> window;
    TViewer &viewer() { return window->Viewer(); }
    TViewerMenu &menu() { return window->Menu(); }
};

TEST_F(SlideShowTest, FirstRunStartsOnTheStartScreenWithDefaults)
{
    EXPECT_FALSE(viewer().PageView());
    EXPECT_EQ(viewer().Language(), 0);
    EXPECT_EQ(viewer().Theme(), 0u);
    // Bits 15 set the four lowest bits, so SettingItems[3] is checked and items 7 and 8 are not.
    EXPECT_EQ(viewer().SettingsBits(), 15u);
    EXPECT_EQ(viewer().Selection().reading, 5);
    EXPECT_EQ(viewer().Selection().recitation, 10);
    EXPECT_EQ(viewer().Selection().way, 26);
    // Nothing was ever opened: the Reopen list is empty.
    EXPECT_TRUE(menu().Reopen1->actions().isEmpty());
    // Page commands are off on the start screen; the others never are.
    for (QAction *action : {menu().SaveAs1, menu().Properties1, menu().Settings1, menu().Themes1, menu().First1,
                            menu().GotoAya1, menu().GotoPage1})
        EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
    for (QAction *action : {menu().Open1, menu().GotoHizb1, menu().Help1, menu().About1, menu().Exit1})
        EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();
    EXPECT_FALSE(menu().Comments1->isVisible());
    EXPECT_FALSE(menu().StopAudio1->isEnabled());
    // Arabic Number and Simple Bullet start unchecked under the bits 15.
    EXPECT_FALSE(menu().SettingItems[7]->isChecked());
    EXPECT_FALSE(menu().SettingItems[8]->isChecked());
    EXPECT_TRUE(menu().SettingItems[3]->isChecked());
    EXPECT_TRUE(menu().ThemeItems[0]->isChecked());
}

TEST_F(SlideShowTest, MenuCaptionsFollowTheLanguage)
{
    viewer().SetLanguage(1);
    EXPECT_EQ(menu().Next1->text(), QStringLiteral("Page Suivante"));
    EXPECT_EQ(menu().Open1->text(), QStringLiteral("Ouvrir..."));
    EXPECT_TRUE(menu().Francais1->isChecked());

    viewer().SetLanguage(2);
    EXPECT_EQ(menu().ISNAD1->text(), QStringLiteral("إسناد القراءة"));
    EXPECT_EQ(menu().English1->text(), QStringLiteral("English"));
    EXPECT_EQ(menu().Francais1->text(), QStringLiteral("Français"));
    EXPECT_EQ(menu().Arabic1->text(), QStringLiteral("عربية"));

    viewer().SetLanguage(0);
    // English captions come from the string table by id, and Open gets "..." appended to its
    // caption.
    EXPECT_EQ(menu().Open1->text(), LoadText(5001) + QStringLiteral("..."));
    EXPECT_EQ(menu().Previous1->text(), LoadText(5010));
    EXPECT_EQ(menu().ThemeItems[2]->text(), LoadText(5075));
    EXPECT_EQ(menu().SettingItems[5]->text(), LoadText(5068));
    EXPECT_TRUE(menu().English1->isChecked());
}

TEST_F(SlideShowTest, PageKeysAreInertOnTheStartScreen)
{
    for (int key : {Qt::Key_PageDown, Qt::Key_P, Qt::Key_3}) {
        // Only Key_3 is sent with Alt, as in a theme shortcut; the others are plain page keys.
        QKeyEvent press(QEvent::KeyPress, key, key == Qt::Key_3 ? Qt::AltModifier : Qt::NoModifier);
        QCoreApplication::sendEvent(window.get(), &press);
    }
    EXPECT_EQ(viewer().Theme(), 0u);
    EXPECT_TRUE(menu().SettingItems[0]->isChecked());
    EXPECT_FALSE(viewer().PageView());
}

TEST_F(SlideShowTest, ThemesAndOptionsChangeStateWithoutAPage)
{
    viewer().SelectTheme(2);
    EXPECT_EQ(viewer().Theme(), 2u);
    EXPECT_TRUE(menu().ThemeItems[2]->isChecked());
    // Theme 7 is ignored and the theme stays 2.
    viewer().SelectTheme(7);
    EXPECT_EQ(viewer().Theme(), 2u);
    // Toggling setting 3 takes 15 to 14, setting 8 then adds 32 to give 46, and setting 9 leaves
    // 46 unchanged.
    viewer().ToggleSetting(3);
    EXPECT_EQ(viewer().SettingsBits(), 14u);
    EXPECT_FALSE(menu().SettingItems[3]->isChecked());
    viewer().ToggleSetting(8);
    EXPECT_EQ(viewer().SettingsBits(), 46u);
    viewer().ToggleSetting(9);
    EXPECT_EQ(viewer().SettingsBits(), 46u);
}

TEST_F(SlideShowTest, EscOnTheStartScreenClosesAndStoresTheSettingsOnly)
{
    TRegData stored;
    stored.sura = 5;
    stored.page = 3;
    // A position is stored first, so the check at the end can show that closing did not overwrite
    // it.
    ASSERT_TRUE(WriteRecentPosition(stored, folder.SettingsFile()));
    window->show();
    viewer().SelectTheme(4);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Esc closes the window, and closing writes the settings: theme 4 and the unchanged bits 15.
    QCoreApplication::sendEvent(window.get(), &escape);
    EXPECT_FALSE(window->isVisible());

    int32_t language = -1, theme = -1, bits = -1;
    ASSERT_TRUE(ReadViewSettings(language, theme, bits, folder.SettingsFile()));
    EXPECT_EQ(theme, 4);
    EXPECT_EQ(bits, 15);
    // No page was shown: the reading position is not stored.
    TRegData position;
    ASSERT_TRUE(ReadRecentPosition(position, folder.SettingsFile()));
    EXPECT_EQ(position.sura, 5);
    EXPECT_EQ(position.page, 3);
}

TEST_F(SlideShowTest, SettingsThatCannotBeSavedAreReportedWhileTheWindowIsUp)
{
    window->show();
    // A folder stands where the settings file goes: nothing can be written.
    ASSERT_TRUE(QDir().mkpath(folder.SettingsFile()));
    QStringList texts;
    QList<bool> windowUp;
    // A local watcher records each message box and whether the window was still visible when it
    // came up, then accepts it.
    QTimer boxes;
    boxes.setInterval(10);
    QObject::connect(&boxes, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            texts.append(box->text());
            windowUp.append(window->isVisible());
            box->accept();
        }
    });
    boxes.start();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(window.get(), &escape);
    EXPECT_FALSE(window->isVisible());
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts[0].startsWith(QStringLiteral("The settings could not be saved:\n"))) << texts[0].toStdString();
    EXPECT_TRUE(texts[0].contains(folder.SettingsFile())) << texts[0].toStdString();
    EXPECT_TRUE(windowUp[0]);
}

TEST_F(SlideShowTest, FailingCommandIsReportedAndTheWindowGoesOn)
{
    // A command that throws is stopped at the command boundary.
    bool ran = false;
    // Queued before the command, this closes any message box that reports the failure, so
    // RunCommand can return.
    QTimer::singleShot(0, [] {
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (widget->inherits("QMessageBox"))
                widget->close();
    });
    // RunCommand returns false when its body throws. ran shows the body did run before the error
    // was reported.
    EXPECT_FALSE(window->RunCommand(QStringLiteral("Test"), [&] {
        ran = true;
        throw Error(QStringLiteral("Can not read: sura 1"));
    }));
    EXPECT_TRUE(ran);
}

} // namespace
} // namespace lumora::test
