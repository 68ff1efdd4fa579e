// The main window's flows with composed suras, driven as a user drives them:
// keys, menu items and the mouse on the window, the long-lived dialogs
// answered while they are up, message boxes read and closed.

#include "ViewerFixture.h"

#include "app/SlideShow.h"
#include "app/ViewerMenu.h"
#include "catalogue/InputDialog.h"
#include "catalogue/OwnerDrawnComboBox.h"
#include "catalogue/PropDialog.h"
#include "catalogue/SelectDialog.h"
#include "catalogue/SouraDialog.h"
#include "controls/HintWindowTime.h"
#include "document/DrawingColor.h"
#include "foundation/CodePage.h"
#include "reference/QHelpMsg.h"
#include "reference/QLegend.h"
#include "reference/QSigns.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace lumora::test {
namespace {

// Runs `act` on the next modal window of type W once it is up (given up
// after five seconds).
template <typename W>
void whenModal(std::function<void(W &)> act)
{
    // The timer has no parent and deletes itself once it stops. It polls every 10 ms, and only
    // while an event loop runs, such as the one a modal dialog runs. A test must call this before
    // the key press or menu trigger that raises the dialog, because the checks that follow that
    // call expect the dialog to be answered already.
    auto *timer = new QTimer;
    timer->setInterval(10);
    const QDeadlineTimer deadline(5000);
    // Polling goes on until a W is the active modal widget or the five seconds pass. If the
    // deadline passes first, act is never run and the test sees only the effects of an unanswered
    // dialog.
    QObject::connect(timer, &QTimer::timeout, [timer, act, deadline] {
        W *window = qobject_cast<W *>(QApplication::activeModalWidget());
        if (!window && !deadline.hasExpired())
            return;
        timer->stop();
        timer->deleteLater();
        if (window)
            act(*window);
    });
    timer->start();
}

// Reads and closes every message box that comes up while it lives, noting
// whether the main window was already on view.
class MessageBoxes {
public:
    // Each tick reads the active modal message box and records its text. It also records whether
    // the watched window was visible at that moment, then accepts the box so the next tick does
    // not record it again.
    explicit MessageBoxes(const QWidget *window) : m_window(window)
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                Texts.append(box->text());
                OverTheWindow.append(m_window->isVisible());
                box->accept();
            }
        });
        m_timer.start();
    }
    // Texts and OverTheWindow grow together, one entry each per box, so index i of both describes
    // the same box.
    QStringList Texts;
    QList<bool> OverTheWindow;

private:
    const QWidget *m_window;
    // The timer is a member, so it stops and disconnects when this object is destroyed.
    QTimer m_timer;
};

void press(QWidget *window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(window, Qt::Key(key), modifiers);
}

// Answers the Open Sura dialog with a sura in the reading of a way.
void answerOpen(int sura, int way)
{
    // The recitation box stores the way in the bits above 16 of each item's data, so an item
    // holding 26 << 16 (1703936) matches way 26. If several items match, the last one stays
    // chosen. activated is emitted by hand because setCurrentIndex alone does not emit it, and a
    // user's pick does. The sura rows are searched only after that, so they are read as the dialog
    // stands once the way is picked.
    whenModal<TSouraOpenDlg>([sura, way](TSouraOpenDlg &dialog) {
        QComboBox *box = dialog.RecitationBox;
        for (int i = 0; i < box->count(); ++i) {
            if (int(box->itemData(i).toUInt() >> 16) == way) {
                box->setCurrentIndex(i);
                emit box->activated(i);
            }
        }
        // Rows are matched to List().Entries() by position, so row N must be entry N. If no entry
        // has the sura number, the current row is left as it was before Open is clicked.
        for (int row = 0; row < dialog.SuraListBox->count(); ++row)
            if (dialog.List().Entries()[std::size_t(row)].number == sura)
                dialog.SuraListBox->setCurrentRow(row);
        dialog.OpenBtn->click();
    });
}

void answerNumber(const QString &number)
{
    // The text is set and OK is clicked directly, so whatever check the dialog makes on OK still
    // applies.
    whenModal<TInputDlg>([number](TInputDlg &dialog) {
        dialog.Edit1->setText(number);
        dialog.OKBtn->click();
    });
}


// The window is built in Start rather than SetUp so each test can prepare the folder first. Tests
// store a position, damage a sura or remove an archive before the window reads them.
class SlideShowFlow : public ::testing::Test {
protected:
    void Start()
    {
        window = std::make_unique<TSlideFrm>(folder.SetUp(QSize(1280, 1024)));
        // The dialogs are parented to the window and destroyed with it. These raw pointers do not
        // own them.
        souraOpen = new TSouraOpenDlg(window.get());
        select = new TSelectDlg(window.get());
        input = new TInputDlg(window.get());
        window->SetDialogs(souraOpen, select, input);
        // The watcher exists before show, so message boxes raised while the window starts up are
        // caught. OverTheWindow then tells whether the window was already on view.
        boxes = std::make_unique<MessageBoxes>(window.get());
        window->show();
        // Lets the shown window handle its pending events before the test acts on it.
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // SetLanguage changes the application-wide layout direction, so it is set back to language
        // 0 to keep later tests from inheriting it. Tests that never call Start have no window to
        // reset.
        if (window)
            window->Viewer().SetLanguage(0); // the layout direction is the application's
    }
    void Open(int sura, int way = 26)
    {
        answerOpen(sura, way);
        // The answer is queued before Ctrl+O opens the dialog, as whenModal requires.
        press(window.get(), Qt::Key_O, Qt::ControlModifier);
    }
    TViewer &viewer() { return window->Viewer(); }
    TViewerMenu &menu() { return window->Menu(); }
    template <typename W>
    W *child(const char *name)
    {
        return window->findChild<W *>(QString::fromLatin1(name));
    }

    ViewerFolder folder;
    std::unique_ptr<TSlideFrm> window;
    TSouraOpenDlg *souraOpen = nullptr;
    TSelectDlg *select = nullptr;
    TInputDlg *input = nullptr;
    // boxes is declared last, so it is destroyed first and its timer stops before the window it
    // watches goes.
    std::unique_ptr<MessageBoxes> boxes;
};

// ------------------------------------------------------------- opening

TEST_F(SlideShowFlow, OpenThroughTheDialogShowsThePage)
{
    Start();
    Open(2);
    EXPECT_TRUE(viewer().PageView());
    EXPECT_EQ(viewer().CurrentSura(), 2);
    EXPECT_FALSE(window->ShownScreen().isNull());
    EXPECT_FALSE(child<QLabel>("Image1")->isVisible());
    EXPECT_TRUE(menu().GotoPage1->isEnabled());
    // No box means the open raised no error. On failure, the collected texts are printed.
    EXPECT_TRUE(boxes->Texts.isEmpty()) << boxes->Texts.join('\n').toStdString();
}

TEST_F(SlideShowFlow, ReopenFromTheMenuReordersTheList)
{
    folder.StorePosition(26, 2, 5);
    Start();
    Open(1);
    Open(2);
    const auto captions = [this] {
        QStringList texts;
        for (QAction *entry : menu().Reopen1->actions())
            texts.append(entry->text().section(QLatin1Char('\t'), 1));
        return texts;
    };
    EXPECT_EQ(captions(), QStringList({"1.1", "2.5"}));
    // Triggering the second entry, 2.5, opens sura 2 at page index 4: the stored one-based page 5
    // less one. The list then begins with sura 2.
    menu().Reopen1->actions()[1]->trigger();
    EXPECT_EQ(viewer().CurrentSura(), 2);
    EXPECT_EQ(viewer().PageIndex(), 4);
    EXPECT_EQ(captions(), QStringList({"2.1", "1.1"}));
}

TEST_F(SlideShowFlow, AFailingOpenIsReportedAndLeavesTheWindowUsable)
{
    Start();
    Open(2);
    // cacheKey identifies the shown image, so an equal key later means the failed open left the
    // screen untouched.
    const qint64 shown = window->ShownScreen().cacheKey();
    folder.DamageSura(3, 1);
    // Sura 1 is opened in way 3, whose data was damaged just before, so the open fails.
    Open(1, 3);
    ASSERT_EQ(boxes->Texts.size(), 1);
    // The command by its caption, then what went wrong, naming the file.
    EXPECT_TRUE(boxes->Texts[0].startsWith(QStringLiteral("Open failed:\n")))
        << boxes->Texts[0].toStdString();
    EXPECT_TRUE(boxes->Texts[0].contains(QStringLiteral("Soura_1"))) << boxes->Texts[0].toStdString();
    EXPECT_EQ(window->ShownScreen().cacheKey(), shown);
    EXPECT_EQ(viewer().CurrentSura(), 2);
    EXPECT_EQ(viewer().Selection().way, 26);

    // The window still turns pages after the failure, and a later open in the default way succeeds
    // without a new box.
    press(window.get(), Qt::Key_PageDown);
    EXPECT_EQ(viewer().PageIndex(), 1);
    Open(1);
    EXPECT_EQ(viewer().CurrentSura(), 1);
    EXPECT_EQ(boxes->Texts.size(), 1);

    // In the user's language.
    viewer().SetLanguage(1);
    // The same failure reported after switching to language 1 must carry the French caption.
    Open(1, 3);
    ASSERT_EQ(boxes->Texts.size(), 2);
    EXPECT_TRUE(boxes->Texts[1].startsWith(QStringLiteral("Échec de « Ouvrir » :\n"))) << boxes->Texts[1].toStdString();
}

TEST_F(SlideShowFlow, AMissingStoredWayIsReportedOverTheWindowAndHafsStillOpens)
{
    folder.StorePosition(3, 1, 1);
    folder.RemoveArchive(3);
    Start();
    // The wait lets the watcher's timer tick several times, so a box raised at start is surely
    // recorded.
    QTest::qWait(50);
    ASSERT_EQ(boxes->Texts.size(), 1);
    EXPECT_TRUE(boxes->Texts[0].contains(QStringLiteral("LumoraL_3.vlm")));
    EXPECT_TRUE(boxes->OverTheWindow[0]);

    Open(1);
    // With archive 3 removed, the recitation box offers a single entry.
    EXPECT_EQ(souraOpen->RecitationBox->count(), 1); // Warsh is not offered
    EXPECT_EQ(viewer().CurrentSura(), 1);
    const QColor page = ToQColor(viewer().Session().Layouts.Layout.PageColor, ClassicSystemColor);
    const QImage &screen = window->ShownScreen();
    // The page colour must cover over a quarter of the shown image; for a 1280×1024 image that is
    // more than 327680 pixels.
    EXPECT_GT(pixelsOf(screen, page), screen.width() * screen.height() / 4);
}

TEST_F(SlideShowFlow, WithoutTheDefaultArchiveGoToHizbAndMushafPageSaySoBeforeAsking)
{
    folder.RemoveArchive(26);
    Start();
    QTest::qWait(50);
    // Closes the hizb or number dialog should it come up; lives only as long as the test.
    bool asked = false;
    // A local timer rejects the hizb or number dialog if either comes up and marks asked. A
    // missing archive must be reported before any question is put.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&asked] {
        QWidget *modal = QApplication::activeModalWidget();
        if (qobject_cast<TSelectDlg *>(modal) || qobject_cast<TInputDlg *>(modal)) {
            asked = true;
            static_cast<QDialog *>(modal)->reject();
        }
    });
    answer.start(10);
    const struct {
        const char *name;
        int key;
        Qt::KeyboardModifiers modifiers;
    } cases[] = {{"Go to Hizb", Qt::Key_F6, Qt::NoModifier}, {"Go to Mushaf page", Qt::Key_G, Qt::ControlModifier}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        asked = false;
        // Texts is cleared per case, so each key must raise exactly one box of its own.
        boxes->Texts.clear();
        press(window.get(), c.key, c.modifiers);
        QTest::qWait(50);
        EXPECT_FALSE(asked);
        ASSERT_EQ(boxes->Texts.size(), 1);
        EXPECT_TRUE(boxes->Texts[0].contains(QStringLiteral("main resources data files"))) << boxes->Texts[0].toStdString();
        EXPECT_FALSE(viewer().PageView());
    }
}

TEST_F(SlideShowFlow, PropertiesCountTheVersesAsTheWaysSchool)
{
    Start();
    Open(2, 3);
    QString count;
    // The verse count is read before Close is clicked. The dialog is queued before the Properties
    // trigger that shows it.
    whenModal<TPropertiesDlg>([&count](TPropertiesDlg &dialog) {
        count = dialog.EditAyaCount->text();
        dialog.CloseBtn->click();
    });
    menu().Properties1->trigger();
    EXPECT_EQ(count, QStringLiteral("285"));
}

// ------------------------------------------------------------- go to

TEST_F(SlideShowFlow, GoToHizbFromTheStartScreenOpensItsSura)
{
    Start();
    whenModal<TSelectDlg>([](TSelectDlg &dialog) {
        // HizbBox is zero-based while hizbs are one-based: index 1 gives LastHizb 2.
        dialog.HizbBox->setCurrentIndex(1);
        dialog.OKBtn->click();
    });
    press(window.get(), Qt::Key_F6);
    EXPECT_EQ(viewer().LastHizb(), 2);
    EXPECT_TRUE(viewer().PageView());
    EXPECT_EQ(viewer().CurrentSura(), 2);
    EXPECT_FALSE(window->ShownScreen().isNull());
}

TEST_F(SlideShowFlow, GoToVerseShowsItHighlighted)
{
    Start();
    Open(2);
    answerNumber(QStringLiteral("50"));
    press(window.get(), Qt::Key_F3);
    const TPage &page = *viewer().Sura().Page;
    // Verse 50 is typed, and the page must hold verse index 49, so verses on a page are counted
    // from zero.
    EXPECT_LE(page.FirstVerse, 49);
    EXPECT_GE(page.LastVerse, 49);
    const QColor highlight = drawnVerseBand(viewer().Session().Layouts.Layout);
    // At least 100 pixels in the drawn highlight colour show the verse is highlighted, not merely
    // on the page.
    EXPECT_GT(pixelsOf(window->ShownScreen(), highlight), 100);
}

TEST_F(SlideShowFlow, GoToPageShowsTheRangeAndRefusesANumberOutsideIt)
{
    Start();
    Open(2);
    const int count = viewer().PageCount();
    QString prompt;
    bool refused = false;
    // The callback first types count + 1. refused holds only if OK is disabled and Return leaves
    // the dialog up. Then it types count and clicks OK. With 10 pages, 11 is refused and 10 gives
    // page index 9.
    whenModal<TInputDlg>([&](TInputDlg &dialog) {
        prompt = dialog.PromptLabel->text();
        dialog.Edit1->setText(QString::number(count + 1));
        refused = !dialog.OKBtn->isEnabled();
        QTest::keyClick(dialog.Edit1, Qt::Key_Return);
        refused = refused && dialog.isVisible();
        dialog.Edit1->setText(QString::number(count));
        dialog.OKBtn->click();
    });
    press(window.get(), Qt::Key_F4);
    EXPECT_TRUE(prompt.endsWith(QStringLiteral(": [1..%1]").arg(count))) << prompt.toStdString();
    EXPECT_TRUE(refused);
    EXPECT_EQ(viewer().PageIndex(), count - 1);
}

TEST_F(SlideShowFlow, GoToMushafPageShowsTheRangeAndOpensTheSuraOfThePage)
{
    Start();
    Open(1);
    QString prompt;
    bool refused = false;
    whenModal<TInputDlg>([&](TInputDlg &dialog) {
        prompt = dialog.PromptLabel->text();
        // 605 is one past the range 1..604. Typing 4 then opens sura 2 at page index 2.
        dialog.Edit1->setText(QStringLiteral("605"));
        refused = !dialog.OKBtn->isEnabled();
        dialog.Edit1->setText(QStringLiteral("4"));
        dialog.OKBtn->click();
    });
    press(window.get(), Qt::Key_G, Qt::ControlModifier);
    EXPECT_TRUE(prompt.endsWith(QStringLiteral(": [1..604]"))) << prompt.toStdString();
    EXPECT_TRUE(refused);
    EXPECT_EQ(viewer().CurrentSura(), 2);
    EXPECT_EQ(viewer().PageIndex(), 2);
}

// ------------------------------------------------------------- mouse, keys, pads

TEST_F(SlideShowFlow, AClickOnThePageLandsOnTheWordUnderIt)
{
    Start();
    Open(1);
    QSignalSpy clicked(&viewer(), &TViewer::WordClicked);
    const WordOnScreen word = firstVerseWord(viewer().View());
    // A zero WordId means no word of the first verse was found on screen, and the click would
    // prove nothing.
    ASSERT_NE(word.WordId, 0u);
    QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier, word.At.toPoint());
    ASSERT_EQ(clicked.size(), 1);
    // The first signal argument carries a THit whose record names the word that was hit.
    EXPECT_EQ(clicked[0][0].value<THit>().Record->WordId, word.WordId);
}

TEST_F(SlideShowFlow, TheMenuOpenedOnAWordCommentsOnThatWord)
{
    Start();
    Open(1);
    QSignalSpy asked(&viewer(), &TViewer::CommentRequested);
    const WordOnScreen word = firstVerseWord(viewer().View());
    const QPoint at = word.At.toPoint();
    // A mouse context-menu event sent at the word stands in for a right click there.
    QContextMenuEvent opened(QContextMenuEvent::Mouse, at, window->mapToGlobal(at));
    QApplication::sendEvent(window.get(), &opened);
    ASSERT_TRUE(menu().CommentWord1->isEnabled());
    menu().CommentWord1->trigger();
    // The menu is hidden so it stays up neither after the trigger nor into the next test.
    menu().hide();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0][0].value<THit>().Record->WordId, word.WordId);
}

TEST_F(SlideShowFlow, TheWordWindowComesWithThePinsClick)
{
    Start();
    Open(1);
    const WordOnScreen word = firstVerseWord(viewer().View());
    THintFrm &wordWindow = window->WordWindow();
    // Each case gives a pin state and the modifiers of a click, and whether the word window must
    // show.
    const struct {
        bool unpin;
        Qt::KeyboardModifiers modifiers;
        bool shows;
    } cases[] = {
        {false, Qt::NoModifier, true},
        {false, Qt::ControlModifier, false},
        {false, Qt::AltModifier, false},
        {true, Qt::NoModifier, false},
        {true, Qt::ControlModifier, true},
    };
    for (const auto &c : cases) {
        // The pin is toggled only when its state differs from the case, so the cases need no fixed
        // order.
        if ((wordWindow.Pin() == TPinState::Unpinned) != c.unpin)
            wordWindow.TogglePin();
        // Hiding first makes the visibility after the click depend on that click alone.
        wordWindow.hide();
        QTest::mouseClick(window.get(), Qt::LeftButton, c.modifiers, word.At.toPoint());
        EXPECT_EQ(wordWindow.isVisible(), c.shows) << c.unpin << " " << c.modifiers.toInt();
    }
    if (wordWindow.isVisible())
        EXPECT_EQ(wordWindow.Value(0)->text(), QStringLiteral("1")); // the sura
}

TEST_F(SlideShowFlow, LegendAndSignsOpenInTheThemesColours)
{
    Start();
    Open(1);
    viewer().SelectTheme(1);
    const TPageView &view = viewer().View();
    QColor swatch;
    // The single shot fires while the legend's modal loop runs. If no legend is up by then, swatch
    // stays invalid and the check fails.
    QTimer::singleShot(50, [&swatch] {
        if (auto *legend = qobject_cast<TQLegendDlg *>(QApplication::activeModalWidget())) {
            swatch = legend->SwatchColor(1);
            legend->close();
        }
    });
    menu().Legend1->trigger();
    EXPECT_EQ(swatch, ToQColor(view.Layout().RuleColors[9], view.Resolver));

    QString text;
    QTimer::singleShot(50, [&text] {
        if (auto *signs = qobject_cast<TQSignsDlg *>(QApplication::activeModalWidget())) {
            text = signs->DefLabel()->text();
            signs->close();
        }
    });
    menu().Tuning1->trigger();
    EXPECT_EQ(text, AnsiToWide(SignsDefaultText()));
    // The word window's background follows the current theme's page colour.
    EXPECT_EQ(window->WordWindow().palette().color(QPalette::Window), ToQColor(view.Layout().PageColor, view.Resolver));
}

TEST_F(SlideShowFlow, DisplayOptionAndThemeKeysWorkUnderAnArabicOrFrenchLayout)
{
    Start();
    Open(1);
    const auto pressAt = [this](int key, quint32 keycode, Qt::KeyboardModifiers modifiers, const QString &text) {
        // The Qt key and text carry what the layout produced, while the native scan code carries
        // the physical key.
        QKeyEvent event(QEvent::KeyPress, key, modifiers, keycode, 0, 0, text);
        QCoreApplication::sendEvent(window.get(), &event);
    };
    // The Arabic layout gives hah at the P key: points go off.
    ASSERT_TRUE(viewer().OptionChecked(0));
    pressAt(0x062D, 33, Qt::NoModifier, QStringLiteral("ح"));
    EXPECT_FALSE(viewer().OptionChecked(0));
    EXPECT_FALSE(menu().SettingItems[0]->isChecked());
    // AZERTY gives a double quote at the 3 key: Alt with it is the Sun theme.
    pressAt(Qt::Key_QuoteDbl, 12, Qt::AltModifier, QStringLiteral("\""));
    EXPECT_EQ(viewer().Theme(), 2u);
    EXPECT_TRUE(boxes->Texts.isEmpty()) << boxes->Texts.join('\n').toStdString();
}

TEST_F(SlideShowFlow, TheMenuKeyOpensTheMenuOnTheStartScreenToo)
{
    Start();
    press(window.get(), Qt::Key_Menu);
    EXPECT_TRUE(menu().isVisible());
    menu().hide();
}

TEST_F(SlideShowFlow, TheClockHintGoesOnceTheCursorLeavesItsPad)
{
    Start();
    Open(2);
    // The pad, the timer and the hint are found by object name or type. findChild returns nullptr
    // when nothing matches.
    auto *pad = child<QLabel>("TimePad");
    auto *timer = child<QTimer>("Timer1");
    auto *hint = window->findChild<THintWindowTime *>();
    QCursor::setPos(pad->mapToGlobal(pad->rect().center()));
    QEvent enter(QEvent::Enter);
    // Moving the cursor alone sends no Enter here, so one is sent by hand to start the timer.
    QCoreApplication::sendEvent(pad, &enter);
    ASSERT_TRUE(timer->isActive());
    // timeout is invoked directly instead of waiting for the interval, so the hint shows at once.
    QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
    EXPECT_TRUE(hint->isVisible());

    // The cursor goes over the page without a leave being seen.
    QCursor::setPos(window->mapToGlobal(QPoint(640, 500)));
    // No Leave event is sent, so the next tick must see by itself that the cursor is off the pad.
    // It then hides the hint and stops the timer.
    QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
    EXPECT_FALSE(hint->isVisible());
    EXPECT_FALSE(timer->isActive());
    // And the wheel turns pages again.
    QWheelEvent wheel(QPointF(640, 500), window->mapToGlobal(QPointF(640, 500)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // A wheel delta of −120 is one notch toward the reader, which turns one page forward to index
    // 1.
    QCoreApplication::sendEvent(window.get(), &wheel);
    EXPECT_EQ(viewer().PageIndex(), 1);
}

// ------------------------------------------------------------- language and inert items

TEST_F(SlideShowFlow, ArabicLaysEveryWindowOutRightToLeft)
{
    Start();
    viewer().SetLanguage(2);
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    // Every listed window, the menu and each dialog built in Start, must turn right-to-left, and
    // so must a dialog made afterwards.
    for (QWidget *widget : std::initializer_list<QWidget *>{window.get(), &menu(), souraOpen, select, input})
        EXPECT_TRUE(widget->isRightToLeft()) << widget->metaObject()->className();
    TPropertiesDlg properties(window.get());
    EXPECT_TRUE(properties.isRightToLeft());

    // Language 1 sets the application back to left-to-right, and the existing dialogs follow.
    viewer().SetLanguage(1);
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    EXPECT_FALSE(souraOpen->isRightToLeft());
}

TEST_F(SlideShowFlow, ItemsOfTheOtherWindowsReachTheirRequests)
{
    Start();
    Open(1);
    const struct {
        QAction *item;
        // A pointer to the window's signal, which QSignalSpy accepts directly.
        void (TSlideFrm::*request)();
    } cases[] = {
        {menu().PlayAudio1, &TSlideFrm::PlayRequested},
        {menu().ConfigAudio1, &TSlideFrm::AudioConfigRequested},
        {menu().ISNAD1, &TSlideFrm::PredicationWindowRequested},
        {menu().Comments1, &TSlideFrm::BookmarkListRequested},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.item->objectName().toStdString());
        QSignalSpy requested(window.get(), c.request);
        boxes->Texts.clear();
        c.item->trigger();
        // Each item must emit its request exactly once and raise no message box.
        EXPECT_EQ(requested.size(), 1);
        EXPECT_TRUE(boxes->Texts.isEmpty());
    }
}

} // namespace
} // namespace lumora::test
