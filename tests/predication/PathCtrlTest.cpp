// The paths control driven as a user drives it: clicks by their keys, the hit
// test under a scrolled view, dragging, centring a shown node, the node menu's
// copy commands and the load from a way's archive.

#include "document/Archive.h"
#include "foundation/CodePage.h"
#include "foundation/Error.h"
#include "predication/GraphFile.h"
#include "predication/PathActions.h"
#include "predication/PathCtrl.h"
#include "predication/PathImageView.h"
#include "predication/PathsRender.h"
#include "predication/QPathMsg.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace lumora;

namespace {

// Two reader records with IDs 1/1 and 1/3. A node's number maps to "1/" plus the number, so only
// the root (number 1) and ورش (number 3) have records.
const QByteArray ReadersXml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Readers>"
                              "<Reader><ID>1/1</ID><Name>نافع بن عبد الرحمن</Name><Kunya>أبو رويم</Kunya>"
                              "<Location>المدني</Location><Def>سيرة نافع</Def></Reader>"
                              "<Reader><ID>1/3</ID><Name>ورش</Name><Kunya>أبو سعيد</Kunya>"
                              "<Location>المصري</Location><Def>سيرة ورش</Def></Reader>"
                              "</Readers>";

// Root A (reading) with two recitations; B has a way C with two masters
// (leaves D and E); F is a leaf without a reader record.
const QByteArray Graph = Cp1256("1. نافع: ق-1\r\n"
                                "\t1. قالون: ر-2\r\n"
                                "\t\t1. طريق أبي نشيط: ط-5\r\n"
                                "\t\t\t1. شيخ أول: ش-6\r\n"
                                "\t\t\t2. شيخ ثان: ش-7\r\n"
                                "\t2. ورش: ر-3\r\n"
                                "\t\t1. كتاب التيسير: ك\r\n");

// A shown control whose readers and tree are loaded straight into its data. The pointer members
// name the nodes the tests click or copy from.
struct PathFixture {
    TPathTreeCtrl ctrl;
    TPathNode *root = nullptr;
    TPathNode *qalun = nullptr;
    TPathNode *way = nullptr;
    TPathNode *master = nullptr;
    TPathNode *warsh = nullptr;
    TPathNode *book = nullptr;

    explicit PathFixture(QSize size = QSize(1200, 500))
    {
        ctrl.resize(size);
        ctrl.show();
        // Data() refers to the control's own data, so the tree is filled in place before anything
        // is drawn.
        TReadingData &data = ctrl.Data();
        data.Readers = LoadReadersDocument(ReadersXml, QStringLiteral("Readers1.xml"));
        ReadGraphFile(Graph, QStringLiteral("Reader_Graph_1e.qpd"), data.Tree);
        root = data.Tree.FirstRoot();
        qalun = root->Child(0);
        way = qalun->Child(0);
        master = way->Child(0);
        warsh = root->Child(1);
        book = warsh->Child(0);
        // Shows the graph; the tests below expect the first root to be shown after this call.
        ctrl.ShowNode(nullptr);
    }

    QWidget *viewport() const { return ctrl.View()->viewport(); }

    // Clicks the centre of the node's box in viewport coordinates.
    void click(TPathNode *node, Qt::KeyboardModifiers keys, Qt::MouseButton button = Qt::LeftButton)
    {
        const QRect box = ctrl.NodeRectInView(node);
        // An ASSERT inside this helper only leaves the helper. The calling test records the
        // failure and goes on with its next step.
        ASSERT_FALSE(box.isEmpty()) << "node not drawn";
        QTest::mouseClick(viewport(), button, keys, box.center());
    }
};

} // namespace

// The view is smaller than the picture so that it can scroll to (40,30). For every box, its
// top-left corner hits the node, but the points at Right and Bottom do not, so those edges lie
// outside the box.
TEST(PathCtrl, HitTestFindsEveryBoxUnderTheScrolledView)
{
    PathFixture f(QSize(300, 200));
    f.ctrl.View()->ScrollTo({40, 30});
    const QPoint scroll = f.ctrl.View()->ScrollPosition();
    ASSERT_NE(scroll, QPoint(0, 0)) << "the picture must be larger than the view";
    for (const TNodeData &record : f.ctrl.Render().NodeLocations.Records()) {
        // Picture coordinates minus the scroll position give viewport coordinates.
        const QPoint inView = QPoint(record.Left, record.Top) - scroll;
        EXPECT_EQ(f.ctrl.NodeAt(inView), record.Node) << "top-left corner is inside";
        EXPECT_NE(f.ctrl.NodeAt(QPoint(record.Right, record.Top) - scroll), record.Node) << "right edge is outside";
        EXPECT_NE(f.ctrl.NodeAt(QPoint(record.Left, record.Bottom) - scroll), record.Node) << "bottom edge is outside";
    }
}

// All steps run on one fixture in order, each starting from the node the step before left shown.
// No step may open the card.
TEST(PathCtrl, ClicksWalkTheTreeByTheirKeys)
{
    struct Step {
        const char *what;
        // Pointers to members name the fixture's nodes. Each is read as f.* once the fixture
        // exists, after this table is built.
        TPathNode *PathFixture::*node;
        Qt::KeyboardModifiers keys;
        TPathNode *PathFixture::*shownAfter;
    };
    const Step steps[] = {
        {"Ctrl on the root stays", &PathFixture::root, Qt::ControlModifier, &PathFixture::root},
        {"Shift on the root stays", &PathFixture::root, Qt::ShiftModifier, &PathFixture::root},
        {"Ctrl on a leaf stays", &PathFixture::book, Qt::ControlModifier, &PathFixture::root},
        {"Ctrl walks down", &PathFixture::qalun, Qt::ControlModifier, &PathFixture::qalun},
        {"Ctrl walks further down", &PathFixture::way, Qt::ControlModifier, &PathFixture::way},
        {"Shift and Ctrl together do nothing", &PathFixture::master, Qt::ShiftModifier | Qt::ControlModifier,
         &PathFixture::way},
        {"Alt does nothing", &PathFixture::master, Qt::AltModifier, &PathFixture::way},
        {"Shift on a child shows its parent", &PathFixture::master, Qt::ShiftModifier, &PathFixture::way},
        {"Shift on the shown node walks up", &PathFixture::way, Qt::ShiftModifier, &PathFixture::qalun},
        {"Shift again reaches the root", &PathFixture::qalun, Qt::ShiftModifier, &PathFixture::root},
    };
    PathFixture f;
    for (const Step &step : steps) {
        f.click(f.*step.node, step.keys);
        EXPECT_EQ(f.ctrl.ShownNode(), f.*step.shownAfter) << step.what;
        EXPECT_FALSE(f.ctrl.Card() && f.ctrl.Card()->isVisible()) << step.what;
    }
}

// Sends a click followed by a double click. Shift on the shown way must then climb one level to
// qalun, not two, and Ctrl must enter qalun just once.
TEST(PathCtrl, ADoubleClickActsOnceByItsKeys)
{
    // A double click reaches the view as a press, a release, a double-click
    // press and a release.
    struct Case {
        const char *what;
        TPathNode *PathFixture::*shownBefore;
        TPathNode *PathFixture::*node;
        Qt::KeyboardModifiers keys;
        TPathNode *PathFixture::*shownAfter;
    };
    const Case cases[] = {
        {"Shift on the shown node walks up one level", &PathFixture::way, &PathFixture::way, Qt::ShiftModifier,
         &PathFixture::qalun},
        {"Ctrl walks into the node only", &PathFixture::root, &PathFixture::qalun, Qt::ControlModifier,
         &PathFixture::qalun},
    };
    for (const Case &c : cases) {
        PathFixture f;
        f.ctrl.ShowNode(f.*c.shownBefore);
        const QPoint at = f.ctrl.NodeRectInView(f.*c.node).center();
        QTest::mouseClick(f.viewport(), Qt::LeftButton, c.keys, at);
        QTest::mouseDClick(f.viewport(), Qt::LeftButton, c.keys, at);
        QTest::mouseRelease(f.viewport(), Qt::LeftButton, c.keys, at);
        EXPECT_EQ(f.ctrl.ShownNode(), f.*c.shownAfter) << c.what;
    }
}

// A plain click opens the card with the node's name bytes and number, and the card's top matches
// the box's top in global coordinates. The shown node stays the root.
TEST(PathCtrl, PlainClickOpensTheCardBesideTheBox)
{
    PathFixture f;
    f.click(f.warsh, Qt::NoModifier);
    ASSERT_TRUE(f.ctrl.Card());
    EXPECT_TRUE(f.ctrl.Card()->isVisible());
    EXPECT_EQ(f.ctrl.Card()->Values()[CardName], Cp1256("ورش"));
    EXPECT_EQ(f.ctrl.Card()->Values()[CardNumber], QByteArray("3"));
    const QRect box = f.ctrl.NodeRectInView(f.warsh);
    EXPECT_EQ(f.ctrl.Card()->y(), f.viewport()->mapToGlobal(box.topLeft()).y());
    EXPECT_EQ(f.ctrl.ShownNode(), f.root);
}

// The view must scroll at least 25 by 10, or the first move could not reach (25,10).
TEST(PathCtrl, DragOnTheBackgroundScrollsEvenOverBoxes)
{
    PathFixture f(QSize(120, 100));
    ASSERT_GE(f.ctrl.View()->horizontalScrollBar()->maximum(), 25);
    ASSERT_GE(f.ctrl.View()->verticalScrollBar()->maximum(), 10);
    // A point of the background: left of the first box on the root's row.
    QPoint start(2, 2);
    ASSERT_EQ(f.ctrl.NodeAt(start), nullptr);
    f.ctrl.View()->ScrollTo({0, 0});
    QTest::mousePress(f.viewport(), Qt::LeftButton, Qt::NoModifier, start);
    // The move event has no button of its own but lists the left button as held, as a drag does.
    // Moving the mouse by (-25,-10) scrolls the view by (25,10).
    QMouseEvent move(QEvent::MouseMove, QPointF(start - QPoint(25, 10)), f.viewport()->mapToGlobal(QPointF(start)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.viewport(), &move);
    EXPECT_EQ(f.ctrl.View()->ScrollPosition(), QPoint(25, 10));
    // Over a box the drag goes on.
    const QPoint overBox = f.ctrl.NodeRectInView(f.root).center();
    QMouseEvent next(QEvent::MouseMove, QPointF(overBox), f.viewport()->mapToGlobal(QPointF(overBox)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    const QPoint before = f.ctrl.View()->ScrollPosition();
    QApplication::sendEvent(f.viewport(), &next);
    // While dragging, the view scrolls by the mouse's step in the opposite direction, from the
    // last point to the new one, clamped to the scroll range. A box under the mouse changes
    // nothing.
    const QPoint expected = before + (start - QPoint(25, 10)) - overBox;
    const QPoint max(f.ctrl.View()->horizontalScrollBar()->maximum(), f.ctrl.View()->verticalScrollBar()->maximum());
    EXPECT_EQ(f.ctrl.View()->ScrollPosition(),
              QPoint(qBound(0, expected.x(), max.x()), qBound(0, expected.y(), max.y())));
    QTest::mouseRelease(f.viewport(), Qt::LeftButton, Qt::NoModifier, overBox);
    // After the release a move scrolls nothing.
    const QPoint after = f.ctrl.View()->ScrollPosition();
    // Once the button is released, a move is no longer a drag.
    QTest::mouseMove(f.viewport(), start);
    EXPECT_EQ(f.ctrl.View()->ScrollPosition(), after);
}

// Each shown node puts the view at vertical 0. Horizontally, its box is centred in the viewport as
// CentredScrollX computes with onScreen false, clamped to the scroll bar's range.
TEST(PathCtrl, ShownNodeStandsAtTheTopCentredInTheViewport)
{
    PathFixture f(QSize(300, 200));
    for (TPathNode *node : {f.root, f.qalun, f.way}) {
        f.ctrl.ShowNode(node);
        const TNodeData *own = f.ctrl.Render().NodeLocations.OfNode(node);
        ASSERT_TRUE(own);
        const int target = CentredScrollX(own->Left, own->Right, false, 0, 0, f.viewport()->width());
        const int max = f.ctrl.View()->horizontalScrollBar()->maximum();
        EXPECT_EQ(f.ctrl.View()->ScrollPosition(), QPoint(qBound(0, target, max), 0));
    }
}

// A right click on a box records that node as PopupNode and shows the node menu. A right click on
// the background at (2,2) clears PopupNode and shows the background menu.
TEST(PathCtrl, RightClickPicksTheNodeOrTheBackgroundMenu)
{
    PathFixture f;
    f.click(f.qalun, Qt::NoModifier, Qt::RightButton);
    EXPECT_EQ(f.ctrl.PopupNode(), f.qalun);
    EXPECT_TRUE(f.ctrl.NodeMenu()->isVisible());
    f.ctrl.NodeMenu()->hide();

    QTest::mouseClick(f.viewport(), Qt::RightButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_EQ(f.ctrl.PopupNode(), nullptr);
    EXPECT_TRUE(f.ctrl.BackgroundMenu()->isVisible());
    f.ctrl.BackgroundMenu()->hide();
}

// The copy commands act on PopupNode rather than on the shown node. The path runs from the master
// up to the root. Biography and full name come from the record 1/3, and each success leaves Status
// empty.
TEST(PathCtrl, CopyCommandsPutTheirTextsOnTheClipboard)
{
    PathFixture f;
    QClipboard *clipboard = QApplication::clipboard();

    f.ctrl.SetPopupNode(f.master);
    EXPECT_TRUE(f.ctrl.CopyPath());
    EXPECT_EQ(clipboard->text(), QStringLiteral("شيخ أول(ش)/ طريق أبي نشيط(ط)/ قالون(ر)/ نافع(ق)"));

    f.ctrl.SetPopupNode(f.warsh);
    EXPECT_TRUE(f.ctrl.CopyBiography());
    EXPECT_EQ(clipboard->text(), QStringLiteral("(3)- سيرة ورش"));
    EXPECT_TRUE(f.ctrl.CopyFullName());
    EXPECT_EQ(clipboard->text(), QStringLiteral("(3)- ورش, أبو سعيد, المصري"));
    EXPECT_TRUE(f.ctrl.Status().isEmpty());
}

// Both nodes fail to copy, and the clipboard keeps its earlier text. Status must then hold a
// message.
TEST(PathCtrl, CopyWithoutAReaderCopiesNothingAndSaysSo)
{
    PathFixture f;
    QClipboard *clipboard = QApplication::clipboard();
    // The master 6 has no record; the book has no number at all.
    for (TPathNode *node : {f.master, f.book}) {
        clipboard->setText(QStringLiteral("before"));
        f.ctrl.SetPopupNode(node);
        EXPECT_FALSE(f.ctrl.CopyBiography());
        EXPECT_FALSE(f.ctrl.CopyFullName());
        EXPECT_EQ(clipboard->text(), QStringLiteral("before"));
        EXPECT_FALSE(f.ctrl.Status().isEmpty());
    }
}

// Writes way 3's archive in the DataLM folder, holding the readers, the graph of reading 1 and the
// hints; the control is given the same password. SelectReading(1, 3, true) loads it and shows the
// first root. The first hint then comes back numbered.
TEST(PathCtrl, LoadFromTheWayArchiveAndTheSameReadingNotAgain)
{
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("DataLM")));
    const QString password = QStringLiteral("lmvisual.k5.pack");
    WriteArchive(folder.filePath(QStringLiteral("DataLM/LumoraL_3.vlm")),
                 {{QStringLiteral("Readers1.xml"), ReadersXml},
                  {QStringLiteral("Reader_Graph_1e.qpd"), Graph},
                  {QStringLiteral("QHints.txt"), Cp1256("تلميح\r\n")}},
                 password);
    TPathTreeCtrl ctrl;
    ctrl.SetProgramFolder(folder.path() + QLatin1Char('/'));
    ctrl.SetPassword(password);
    ctrl.SelectReading(1, 3, true);
    ASSERT_TRUE(ctrl.ShownNode());
    EXPECT_EQ(ctrl.ShownNode(), ctrl.Data().Tree.FirstRoot());
    EXPECT_EQ(ctrl.NextHint(), Cp1256("[1]: تلميح"));

    // The same reading through another way does not load again, even from a
    // way without an archive.
    EXPECT_NO_THROW(ctrl.SelectReading(1, 4, false));
    EXPECT_EQ(ctrl.ShownNode(), ctrl.Data().Tree.FirstRoot());

    // Another reading from a missing archive fails naming it; the view holds
    // no boxes of a tree that is gone.
    try {
        // Reading 5 through way 26 needs LumoraL_26.vlm, which does not exist, so an Error naming
        // it is expected.
        ctrl.SelectReading(5, 26, false);
        ADD_FAILURE() << "expected an error";
    } catch (const Error &error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("LumoraL_26.vlm"))) << error.message().toStdString();
    }
    // After the failure, the control reports reading 5, and its shown node is still whatever the
    // tree's first root now is.
    EXPECT_EQ(ctrl.Reading(), 5);
    EXPECT_EQ(ctrl.ShownNode(), ctrl.Data().Tree.FirstRoot());
}

namespace {

// A reading whose root has 1,500 children side by side (each with a leaf of
// its own): a graph hundreds of thousands of pixels wide.
QByteArray WideGraph()
{
    QByteArray lines = "1. the reading: ق-1\r\n";
    for (int i = 1; i <= 1500; ++i)
        lines += "\t" + QByteArray::number(i) + ". a fairly long name of child " + QByteArray::number(i) +
                 "\r\n\t\t1. leaf " + QByteArray::number(i) + "\r\n";
    return Cp1256(lines);
}

} // namespace

// The wide graph's picture exceeds 32 × 1024 × 1024 pixels. The view must hold only an image of
// the viewport's size, covering ShownArea, and draw it from the render.
TEST(PathCtrl, AGraphOfAnyWidthIsDrawnOnlyUnderTheViewport)
{
    TPathTreeCtrl ctrl;
    ctrl.resize(900, 500);
    ctrl.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ctrl));
    ReadGraphFile(WideGraph(), QStringLiteral("Reader_Graph_1e.qpd"), ctrl.Data().Tree);
    TPathNode *root = ctrl.Data().Tree.FirstRoot();
    // Root() shows the first root and fills the view's picture size.
    ctrl.Root();
    const QSize picture = ctrl.View()->PictureSize();
    ASSERT_GT(qint64(picture.width()) * picture.height(), qint64(32) * 1024 * 1024);

    // Scrolled to the last child, the viewport shows its box where the
    // layout put it, and the view holds no more than the viewport's pixels.
    TPathNode *last = root->Child(root->Count() - 1);
    const TNodeData *box = ctrl.Render().NodeLocations.OfNode(last);
    ASSERT_TRUE(box);
    // Scrolls so that the last child's box sits 100 pixels right of the viewport's left edge, and
    // repaint draws that area at once.
    ctrl.View()->ScrollTo({box->Left - 100, 0});
    ctrl.View()->viewport()->repaint();
    const QImage &shown = ctrl.View()->Shown();
    const QSize viewport = ctrl.View()->viewport()->size();
    EXPECT_LE(shown.width(), viewport.width());
    EXPECT_LE(shown.height(), viewport.height());
    // Picture coordinates minus ShownArea's corner give the pixel in the shown image. The box's
    // corner must carry the outline colour.
    const QPoint corner = QPoint(box->Left, box->Top) - ctrl.View()->ShownArea().topLeft();
    EXPECT_EQ(shown.pixelColor(corner), ctrl.Render().Colours.WindowText);
    // Inside: the colour of a node with children on level 1.
    EXPECT_EQ(shown.pixelColor(corner + QPoint(1, 1)), QColor(166, 202, 240));
    // The hit test still finds the node this far to the right.
    EXPECT_EQ(ctrl.NodeAt(ctrl.NodeRectInView(last).center()), last);

    // Copying it whole would take more than a bitmap may: refused, nothing copied.
    QApplication::clipboard()->setText(QStringLiteral("before"));
    // CopyPicture must throw rather than build a bitmap this large, and the clipboard keeps its
    // earlier text.
    EXPECT_THROW(ctrl.CopyPicture(), Error);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("before"));

    // A step down and back up draws the new viewport again.
    ctrl.ShowNode(last);
    // After showing another node, the view's picture size follows the render's new picture, and
    // the shown image stays within the viewport.
    ctrl.View()->viewport()->repaint();
    EXPECT_EQ(ctrl.View()->PictureSize(), ctrl.Render().Picture().Size());
    EXPECT_LE(ctrl.View()->Shown().width(), viewport.width());
    ctrl.Root();
    EXPECT_EQ(ctrl.ShownNode(), root);
}


// Reading 2's graph is empty. Loading it after reading 1 leaves no tree, no shown node and an
// empty picture size. Each picture export then throws an Error naming the path and the word
// "empty", and writes no file. CopyPicture throws too and leaves the clipboard alone.
TEST(PathCtrl, AfterALoadLeavingNoTreeNothingOfTheOldPictureIsSavedOrCopied)
{
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("DataLM")));
    const QString password = QStringLiteral("lmvisual.k5.pack");
    WriteArchive(folder.filePath(QStringLiteral("DataLM/LumoraL_3.vlm")),
                 {{QStringLiteral("Readers1.xml"), ReadersXml},
                  {QStringLiteral("Reader_Graph_1e.qpd"), Graph},
                  {QStringLiteral("Readers2.xml"), ReadersXml},
                  {QStringLiteral("Reader_Graph_2e.qpd"), QByteArray()},
                  {QStringLiteral("QHints.txt"), QByteArray()}},
                 password);
    TPathTreeCtrl ctrl;
    ctrl.resize(600, 400);
    ctrl.show();
    ctrl.SetProgramFolder(folder.path() + QLatin1Char('/'));
    ctrl.SetPassword(password);
    ctrl.SelectReading(1, 3, true);
    ASSERT_FALSE(ctrl.Render().Picture().IsEmpty());
    ctrl.SelectReading(2, 3, false);
    ASSERT_EQ(ctrl.Data().Tree.FirstRoot(), nullptr);
    EXPECT_EQ(ctrl.ShownNode(), nullptr);
    EXPECT_TRUE(ctrl.View()->PictureSize().isEmpty());

    for (const char *name : {"graph.png", "graph.bmp", "graph.emf", "graph.svg"}) {
        const QString path = folder.filePath(QString::fromLatin1(name));
        try {
            ctrl.ExportGraph(path);
            ADD_FAILURE() << name << " reported success";
        } catch (const Error &error) {
            EXPECT_TRUE(error.message().contains(path)) << error.message().toStdString();
            EXPECT_TRUE(error.message().contains(QStringLiteral("empty"))) << error.message().toStdString();
        }
        EXPECT_FALSE(QFile::exists(path)) << name;
    }
    QApplication::clipboard()->setText(QStringLiteral("before"));
    EXPECT_THROW(ctrl.CopyPicture(), Error);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("before"));
}

// Export opens a modal file dialog. The zero-delay timer runs inside that dialog's event loop,
// moves down the type list from PNG, types "graph" and presses Return. Exactly one file must then
// appear, carrying the chosen type's extension.
TEST(PathCtrl, SaveAsGivesANameWithoutExtensionTheExtensionOfTheChosenType)
{
    const struct {
        int typesDown; // presses of the Down key on the type list, from PNG
        const char *written;
    } cases[] = {{0, "graph.png"}, {1, "graph.emf"}, {2, "graph.bmp"}, {3, "graph.txt"}, {4, "graph.svg"}};
    for (const auto &c : cases) {
        PathFixture f;
        QTemporaryDir folder;
        bool answered = false;
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            dialog->setDirectory(folder.path());
            // fileTypeCombo and fileNameEdit are the object names of the combo box and line edit
            // inside Qt's widget-based file dialog.
            auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            ASSERT_TRUE(types && name);
            for (int i = 0; i < c.typesDown; ++i)
                QTest::keyClick(types, Qt::Key_Down);
            name->setText(QStringLiteral("graph"));
            answered = true;
            QTest::keyClick(name, Qt::Key_Return);
        });
        f.ctrl.Export();
        // An ASSERT inside the lambda only leaves the lambda, so answered staying false is how
        // this test learns that the dialog was not handled.
        ASSERT_TRUE(answered) << c.written;
        const QStringList written = QDir(folder.path()).entryList(QDir::Files);
        EXPECT_EQ(written, QStringList{QString::fromLatin1(c.written)});
    }
}
