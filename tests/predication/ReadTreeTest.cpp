// The predication window: Esc and Home, the hint bar, and the start-up load
// that reports a missing archive in an error box and goes on.

#include "controls/LabelAr.h"
#include "document/Archive.h"
#include "foundation/CodePage.h"
#include "predication/GraphFile.h"
#include "predication/PathCtrl.h"
#include "predication/ReadTree.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace lumora;

namespace {

const QByteArray Graph = Cp1256("1. نافع: ق-1\r\n\t1. قالون: ر-2\r\n\t\t1. طريق: ط-5\r\n\t2. ورش: ر-3\r\n");

void FillTree(TReadersTreeFrm &window)
{
    TReadingData &data = window.PathTreeCtrl()->Data();
    ReadGraphFile(Graph, QStringLiteral("Reader_Graph_5e.qpd"), data.Tree);
    data.Hints.Hints = {Cp1256("أول"), Cp1256("ثان")};
}

} // namespace

TEST(ReadTree, EscClosesAndHomeShowsTheRoot)
{
    TReadersTreeFrm window;
    FillTree(window);
    TPathTreeCtrl *ctrl = window.PathTreeCtrl();
    TPathNode *qalun = ctrl->Data().Tree.FirstRoot()->Child(0);
    window.show();
    ctrl->ShowNode(qalun);
    ASSERT_EQ(ctrl->ShownNode(), qalun);

    QTest::keyClick(&window, Qt::Key_Home);
    EXPECT_EQ(ctrl->ShownNode(), ctrl->Data().Tree.FirstRoot());
    EXPECT_TRUE(window.isVisible());

    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    // Closing only hides: the tree and the shown node stay.
    EXPECT_EQ(ctrl->ShownNode(), ctrl->Data().Tree.FirstRoot());
}

TEST(ReadTree, HintBarMovesOnOncePerClick)
{
    TReadersTreeFrm window;
    FillTree(window);
    window.resize(900, 600);
    window.show();
    window.ShowNextHint();
    EXPECT_EQ(window.HintLabel()->Caption(), Cp1256("[1]: أول"));
    QTest::mouseClick(window.HintLabel(), Qt::LeftButton);
    EXPECT_EQ(window.HintLabel()->Caption(), Cp1256("[2]: ثان"));
    QTest::mouseClick(window.HintLabel(), Qt::LeftButton);
    EXPECT_EQ(window.HintLabel()->Caption(), Cp1256("[1]: أول"));
}

TEST(ReadTree, ACopyWithoutAReaderIsToldUnderTheHint)
{
    TReadersTreeFrm window;
    FillTree(window);
    window.show();
    TPathTreeCtrl *ctrl = window.PathTreeCtrl();
    // The readers document is empty: no node has a record to copy.
    ctrl->SetPopupNode(ctrl->Data().Tree.FirstRoot());
    EXPECT_FALSE(ctrl->CopyFullName());
    EXPECT_FALSE(window.StatusLabel()->text().isEmpty());
    EXPECT_EQ(window.StatusLabel()->text(), ctrl->Status());
}

TEST(ReadTree, StartUpLoadHandsBackAMissingArchiveWithoutAWindowAndGoesOn)
{
    QTemporaryDir folder;
    TReadersTreeFrm window;
    bool boxShown = false;
    QTimer::singleShot(0, [&boxShown] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            boxShown = true;
            box->accept();
        }
    });
    const QString problem = window.LoadStartReading(1, 3, folder.path() + QLatin1Char('/'));
    QApplication::processEvents();
    EXPECT_FALSE(boxShown);
    EXPECT_TRUE(problem.contains(QStringLiteral("LumoraL_3.vlm"))) << problem.toStdString();
    EXPECT_EQ(window.PathTreeCtrl()->Reading(), 1);
    EXPECT_EQ(window.PathTreeCtrl()->ShownNode(), nullptr);
}

TEST(ReadTree, AReadingWhoseStartUpLoadFailedLoadsWhenASuraIsOpenedInIt)
{
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("DataLM")));
    TReadersTreeFrm window;
    TPathTreeCtrl *ctrl = window.PathTreeCtrl();
    ASSERT_FALSE(window.LoadStartReading(5, 26, folder.path() + QLatin1Char('/')).isEmpty());
    EXPECT_EQ(ctrl->LoadedReading(), 0);

    // The archive is there by the time the user opens a sura in that reading.
    WriteArchive(folder.filePath(QStringLiteral("DataLM/LumoraL_26.vlm")),
                 {{QStringLiteral("Readers5.xml"), "<Readers/>"},
                  {QStringLiteral("Reader_Graph_5e.qpd"), Graph},
                  {QStringLiteral("QHints.txt"), QByteArray()}},
                 ctrl->Password());
    window.SelectReading(5, 26);
    EXPECT_EQ(ctrl->LoadedReading(), 5);
    ASSERT_TRUE(ctrl->ShownNode());
    EXPECT_EQ(ctrl->ShownNode(), ctrl->Data().Tree.FirstRoot());

    // Held now: another open in the reading, even through a way without an
    // archive, loads nothing.
    window.SelectReading(5, 27);
    EXPECT_EQ(ctrl->ShownNode(), ctrl->Data().Tree.FirstRoot());
}
