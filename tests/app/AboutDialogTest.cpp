#include "app/About.h"
#include "foundation/StringTable.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace lumora;

TEST(AboutDialog, LocaliseSetsCaptionAndButton)
{
    for (int language = 0; language < 3; ++language) {
        TAboutDlg dialog;
        dialog.Localise(language);
        EXPECT_EQ(dialog.windowTitle(), LoadText(TextId(5038, language)));
        EXPECT_EQ(dialog.CloseBtn->text(), LoadText(TextId(5053, language)));
    }
    TAboutDlg dialog;
    dialog.Localise(1);
    EXPECT_EQ(dialog.CloseBtn->text(), QStringLiteral("Fermer"));
}

TEST(AboutDialog, FixedWindowWithPictureAndVersion)
{
    TAboutDlg dialog;
    EXPECT_EQ(dialog.size(), QSize(TAboutDlg::ClientWidth, TAboutDlg::ClientHeight));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_NEAR(dialog.windowOpacity(), 240.0 / 255.0, 0.01);
    EXPECT_EQ(dialog.Image1->pixmap().size(), QSize(TAboutDlg::PictureSide, TAboutDlg::PictureSide));
    EXPECT_EQ(dialog.VersionLabel->text(), QStringLiteral("Version 2.0"));
}

TEST(AboutDialog, EscapeAndCloseClose)
{
    TAboutDlg dialog;
    QTimer::singleShot(0, [&] {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(dialog.CloseBtn, &escape);
    });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);

    QTimer::singleShot(0, [&] { dialog.CloseBtn->click(); });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
}
