// The dialogs driven as a user would: keys sent to their controls, choices made
// in their boxes, buttons clicked while they are shown modally.

#include "foundation/CodePage.h"
#include "foundation/Error.h"
#include "foundation/StringTable.h"
#include "catalogue/InputDialog.h"
#include "catalogue/OwnerDrawnComboBox.h"
#include "catalogue/PropDialog.h"
#include "catalogue/SelectDialog.h"
#include "catalogue/SouraDialog.h"
#include "document/WordParams.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

using namespace lumora;

namespace {

// Sends a matching press and release straight to the target with sendEvent, so the widget handles
// both before the call returns and no event loop is needed; `text` is what a line edit would
// insert, so a test that leaves it empty sends only the key code.
void pressKey(QWidget *target, int key, const QString &text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &release);
}

// Runs `action` once the modal loop of the dialog about to be shown is running.
void whenShown(std::function<void()> action)
{
    // A zero-delay single shot fires only once control reaches an event loop, which here is the
    // modal loop that Ask, Execute, Choose or Show start. The action therefore runs while the
    // dialog is up, and it must end that loop itself or the call under test never returns.
    QTimer::singleShot(0, std::move(action));
}

// Builds the selection the Open Sura tests start from: each int is narrowed to uint8_t and the
// result goes through NormalizeRecitInfo, so the value handed to Execute is already normalised and
// its packed form can be compared afterwards.
TRecitInfo selectionOf(int reading, int recitation, int way)
{
    TRecitInfo info;
    info.reading = uint8_t(reading);
    info.recitation = uint8_t(recitation);
    info.way = uint8_t(way);
    NormalizeRecitInfo(info);
    return info;
}

} // namespace

// ---- number input dialog ----

TEST(InputDialogWidget, FieldTakesOnlyDigitsAndBackspace)
{
    // The dialog is shown without a modal loop, so the keys sent below are handled at once. The
    // letter, space, minus and shifted letter are all dropped, leaving the text at "12".
    TInputDlg dialog;
    dialog.show();
    dialog.Edit1->setText(QStringLiteral("12"));
    // Moves the cursor after "12" without selecting, so a typed 3 appends to give "123" and
    // backspace removes it again.
    dialog.Edit1->end(false);

    pressKey(dialog.Edit1, Qt::Key_A, QStringLiteral("a"));
    pressKey(dialog.Edit1, Qt::Key_Space, QStringLiteral(" "));
    pressKey(dialog.Edit1, Qt::Key_Minus, QStringLiteral("-"));
    pressKey(dialog.Edit1, Qt::Key_Z, QStringLiteral("Z"), Qt::ShiftModifier);
    EXPECT_EQ(dialog.Edit1->text(), QStringLiteral("12"));

    pressKey(dialog.Edit1, Qt::Key_3, QStringLiteral("3"));
    EXPECT_EQ(dialog.Edit1->text(), QStringLiteral("123"));
    pressKey(dialog.Edit1, Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(dialog.Edit1->text(), QStringLiteral("12"));
    EXPECT_TRUE(dialog.isVisible());

    // Enter is not typed: it confirms.
    pressKey(dialog.Edit1, Qt::Key_Return, QStringLiteral("\r"));
    // Return left the text untouched and hid the dialog with Accepted, so the key went to
    // accepting the dialog and not into the field.
    EXPECT_EQ(dialog.Edit1->text(), QStringLiteral("12"));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(InputDialogWidget, PastedTextKeepsOnlyItsDigits)
{
    TInputDlg dialog;
    dialog.show();
    // clear() and insert() put "4-x5" in place without passing the key filter; only the textEdited
    // signal below makes the dialog clean it.
    dialog.Edit1->clear();
    dialog.Edit1->insert(QStringLiteral("4-x5"));
    // insert() is not an edit by the user; a paste is.
    emit dialog.Edit1->textEdited(dialog.Edit1->text());
    // After the textEdited handler, "4-x5" keeps only its digits and reads "45".
    EXPECT_EQ(dialog.Edit1->text(), QStringLiteral("45"));
}

TEST(InputDialogWidget, AskShowsTheValueSelectedAndAnswersOneForAnEmptyField)
{
    // Ask receives "7", selects it in the field and sets the title and prompt before the modal
    // loop starts. Clearing the field and clicking OK then answers "1", the value given for an
    // empty field.
    TInputDlg dialog;
    QByteArray value = "7";
    whenShown([&] {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Go to Verse"));
        EXPECT_EQ(dialog.PromptLabel->text(), QStringLiteral("Verse N°"));
        EXPECT_EQ(dialog.Edit1->selectedText(), QStringLiteral("7"));
        dialog.Edit1->clear();
        dialog.OKBtn->click();
    });
    EXPECT_TRUE(dialog.Ask(QStringLiteral("Go to Verse"), QStringLiteral("Verse N°"), value));
    EXPECT_EQ(value, QByteArray("1"));
}

TEST(InputDialogWidget, EscapeInTheFieldCancelsAndKeepsTheValue)
{
    // Typing 9 changes the field, but Escape rejects the dialog. Ask returns false and `value`
    // keeps "33", so the answer is written back only on acceptance.
    TInputDlg dialog;
    QByteArray value = "33";
    whenShown([&] {
        pressKey(dialog.Edit1, Qt::Key_9, QStringLiteral("9"));
        pressKey(dialog.Edit1, Qt::Key_Escape);
    });
    EXPECT_FALSE(dialog.Ask(QStringLiteral("Go to Page"), QStringLiteral("Page N°"), value));
    EXPECT_EQ(value, QByteArray("33"));
}

TEST(InputDialogWidget, LocaliseCaptionsTheButtons)
{
    TInputDlg dialog;
    // Localise(1) sets both button captions; the Cancel caption is checked against string-table
    // entry 15044 rather than written out. The dialog is also brought to its fixed client size.
    dialog.Localise(1);
    EXPECT_EQ(dialog.OKBtn->text(), QStringLiteral("Accepter"));
    EXPECT_EQ(dialog.CancelBtn->text(), LoadText(15044));
    EXPECT_EQ(dialog.size(), QSize(TInputDlg::ClientWidth, TInputDlg::ClientHeight));
}

// ---- Open Sura dialog ----

TEST(SouraDialogWidget, ExecuteSelectsTheCardAndAnswersTheChoice)
{
    // Sura 36 and the starting selection are passed in. Inside the loop the grid's current row is
    // the list's selected row, and the recitation box sits on entry 1.
    TSouraOpenDlg dialog;
    int sura = 36;
    TRecitInfo selection = selectionOf(5, 10, 26);
    whenShown([&] {
        ASSERT_EQ(dialog.List().SelectedSura(), 36);
        EXPECT_EQ(dialog.SuraListBox->currentRow(), dialog.List().SelectedRow());
        EXPECT_EQ(dialog.RecitationBox->currentIndex(), 1);
        // Row 5 stands for sura 6 because the grid starts in number order.
        dialog.SuraListBox->setCurrentRow(5); // the user clicks sura 6
        dialog.OpenBtn->click();
    });
    EXPECT_TRUE(dialog.Execute(sura, selection));
    EXPECT_EQ(sura, 6);
    // The recitation box was not touched, so the packed selection is the same one that went in.
    EXPECT_EQ(PackRecitInfo(selection), 1706501u);
}

TEST(SouraDialogWidget, CancelLeavesSuraAndSelection)
{
    // Here the recitation box and the grid row are both changed before Cancel. Execute returns
    // false and neither `sura` nor `selection` changes, so choices made in the dialog reach the
    // caller only through Open.
    TSouraOpenDlg dialog;
    int sura = 36;
    TRecitInfo selection = selectionOf(5, 10, 26);
    whenShown([&] {
        dialog.RecitationBox->setCurrentIndex(0);
        // setCurrentIndex does not emit activated, which Qt emits only on user interaction, so the
        // test emits it to run the dialog's handler.
        emit dialog.RecitationBox->activated(0);
        dialog.SuraListBox->setCurrentRow(0);
        dialog.CancelBtn->click();
    });
    EXPECT_FALSE(dialog.Execute(sura, selection));
    EXPECT_EQ(sura, 36);
    EXPECT_EQ(PackRecitInfo(selection), 1706501u);
}

TEST(SouraDialogWidget, SortAndRecitationChangesRefillTheGrid)
{
    TSouraOpenDlg dialog;
    int sura = 2;
    TRecitInfo selection = selectionOf(5, 10, 26);
    whenShown([&] {
        dialog.SortModeBox->setCurrentIndex(SortByVerseCount);
        // As for the recitation box, the sort handler runs only through the emitted activated
        // signal.
        emit dialog.SortModeBox->activated(SortByVerseCount);
        EXPECT_EQ(dialog.List().SortMode(), SortByVerseCount);
        EXPECT_EQ(dialog.List().SelectedRow(), 0); // sura 2 has the most verses
        EXPECT_EQ(dialog.SuraListBox->currentRow(), 0);
        EXPECT_EQ(dialog.SuraListBox->item(0)->text(), QString::fromUtf8("البقرة"));

        dialog.RecitationBox->setCurrentIndex(0);
        emit dialog.RecitationBox->activated(0);
        // Recitation entry 0 switches the list to school 3 while sura 2 stays on row 0. Open then
        // writes the new choice back, and it packs to a different value than the one passed in.
        EXPECT_EQ(dialog.List().School(), 3);
        EXPECT_EQ(dialog.SuraListBox->currentRow(), 0);
        dialog.OpenBtn->click();
    });
    EXPECT_TRUE(dialog.Execute(sura, selection));
    EXPECT_EQ(sura, 2);
    EXPECT_EQ(PackRecitInfo(selection), 197121u);
}

TEST(SouraDialogWidget, KeysAndDoubleClickOfTheGrid)
{
    // Each case gets a fresh dialog and its own Execute, so no state carries over between Enter,
    // Esc and double-click.
    struct Case {
        const char *what;
        std::function<void(TSouraOpenDlg &)> act;
        bool confirmed;
    };
    const Case cases[] = {
        {"Enter", [](TSouraOpenDlg &d) { pressKey(d.SuraListBox, Qt::Key_Return, QStringLiteral("\r")); }, true},
        {"Esc", [](TSouraOpenDlg &d) { pressKey(d.SuraListBox, Qt::Key_Escape); }, false},
        {"double-click on a card",
         [](TSouraOpenDlg &d) { emit d.SuraListBox->doubleClicked(d.SuraListBox->model()->index(3, 0)); }, true},
    };
    for (const Case &c : cases) {
        TSouraOpenDlg dialog;
        int sura = 9;
        TRecitInfo selection = selectionOf(5, 10, 26);
        whenShown([&] {
            // Enter and a double-click on row 3 are expected to confirm like Open, and Esc to
            // cancel.
            c.act(dialog);
            if (dialog.isVisible()) // not closed by the action: close it for the next case
                dialog.done(-1);
        });
        EXPECT_EQ(dialog.Execute(sura, selection), c.confirmed) << c.what;
    }
}

TEST(SouraDialogWidget, ColumnsFollowTheWidthOfTheGrid)
{
    // The minimum size is fixed before the dialog is shown.
    TSouraOpenDlg dialog;
    EXPECT_EQ(dialog.minimumSize(), QSize(560, 514));
    dialog.show();
    // processEvents lets the show and layout run before ColumnWidth is read; the test expects that
    // width to be positive.
    QApplication::processEvents();
    const int column = dialog.ColumnWidth();
    ASSERT_GT(column, 0);
    for (const int width : {560, 800, 1111}) {
        dialog.resize(width, 600);
        QApplication::processEvents();
        const int listWidth = dialog.SuraListBox->viewport()->width();
        // Columns are the viewport width divided by the column width, and each grid cell takes an
        // equal share of the viewport. For example, with a 780-pixel viewport and a 150-pixel
        // column, there are 5 columns of 156; the height stays CardHeight.
        const int columns = listWidth / column;
        EXPECT_GE(columns, 5) << width;
        EXPECT_EQ(dialog.SuraListBox->gridSize(), QSize(listWidth / columns, TSouraOpenDlg::CardHeight)) << width;
    }
}

TEST(SouraDialogWidget, LocaliseSetsCaptionsAndRefillsTheBoxes)
{
    TSouraOpenDlg dialog;
    int sura = 2;
    TRecitInfo selection = selectionOf(5, 10, 26);
    // Execute is run once only to leave the list sorted by name, so the test can see Localise
    // reset it.
    whenShown([&] {
        dialog.SortModeBox->setCurrentIndex(SortByName);
        emit dialog.SortModeBox->activated(SortByName);
        dialog.reject();
    });
    dialog.Execute(sura, selection);
    ASSERT_EQ(dialog.List().SortMode(), SortByName);

    // Localise(1) rereads every caption from the string table and refills the boxes. Sort modes
    // take consecutive entries from 15048 (mode 0 at 15048, mode 1 at 15049), and the script box
    // gets a single disabled entry, 15100.
    dialog.Localise(1);
    EXPECT_EQ(dialog.OpenBtn->text(), QStringLiteral("Ouvrir"));
    EXPECT_EQ(dialog.windowTitle(), LoadText(15003));
    EXPECT_EQ(dialog.CancelBtn->text(), LoadText(15044));
    EXPECT_EQ(dialog.RecitLabel->text(), LoadText(15045));
    EXPECT_EQ(dialog.Script->text(), LoadText(15046));
    EXPECT_EQ(dialog.SortByLabel->text(), LoadText(15047));
    ASSERT_EQ(dialog.SortModeBox->count(), SouraSortModeCount);
    for (int mode = 0; mode < SouraSortModeCount; ++mode)
        EXPECT_EQ(dialog.SortModeBox->itemText(mode), LoadText(15048 + mode));
    ASSERT_EQ(dialog.ScriptBox->count(), 1);
    EXPECT_EQ(dialog.ScriptBox->itemText(0), LoadText(15100));
    EXPECT_FALSE(dialog.ScriptBox->isEnabled());

    // The boxes are back on their first item, and the grid in Mushaf order with them.
    EXPECT_EQ(dialog.SortModeBox->currentIndex(), 0);
    // The refill puts the grid back in SortByNumber order, with sura 1 first, while the selected
    // sura stays 2 from Execute.
    EXPECT_EQ(dialog.List().SortMode(), SortByNumber);
    EXPECT_EQ(dialog.List().Entries().front().number, 1);
    EXPECT_EQ(dialog.List().SelectedSura(), 2);

    // Only Arabic draws the sort and script items right-aligned; the recitation box always.
    EXPECT_FALSE(dialog.SortModeBox->OwnerDrawn());
    // Localise(2) turns owner drawing on for the sort and script boxes. Localise(0) turns it off
    // again for the sort box, so the mode is set anew on each call.
    dialog.Localise(2);
    EXPECT_EQ(dialog.OpenBtn->text(), LoadText(25043));
    EXPECT_TRUE(dialog.SortModeBox->OwnerDrawn());
    EXPECT_TRUE(dialog.ScriptBox->OwnerDrawn());
    EXPECT_TRUE(dialog.RecitationBox->OwnerDrawn());
    dialog.Localise(0);
    EXPECT_EQ(dialog.OpenBtn->text(), QStringLiteral("Open"));
    EXPECT_FALSE(dialog.SortModeBox->OwnerDrawn());
    EXPECT_TRUE(dialog.RecitationBox->OwnerDrawn());
}

// ---- hizb dialog ----

TEST(SelectDialogWidget, ChooseOpensOnTheHizbChosenLast)
{
    // On the first Choose the box opens at index 0. Index 15 answers hizb 16, one more than the
    // index.
    TSelectDlg dialog;
    int hizb = 0;
    whenShown([&] {
        EXPECT_EQ(dialog.HizbBox->currentIndex(), 0);
        dialog.HizbBox->setCurrentIndex(15);
        dialog.OKBtn->click();
    });
    ASSERT_TRUE(dialog.Choose(hizb));
    EXPECT_EQ(hizb, 16);

    // Cancelling a later choice keeps both the answer and the remembered hizb.
    whenShown([&] {
        // The next Choose opens at 15, the index chosen last. Moving to 3 and pressing Escape
        // cancels: hizb stays 16 and the third call still opens at 15, so the remembered index
        // changes only on confirmation.
        EXPECT_EQ(dialog.HizbBox->currentIndex(), 15);
        dialog.HizbBox->setCurrentIndex(3);
        pressKey(dialog.HizbBox, Qt::Key_Escape);
    });
    EXPECT_FALSE(dialog.Choose(hizb));
    EXPECT_EQ(hizb, 16);

    whenShown([&] {
        EXPECT_EQ(dialog.HizbBox->currentIndex(), 15);
        // Enter on the combo box accepts the dialog with its current item.
        pressKey(dialog.HizbBox, Qt::Key_Return, QStringLiteral("\r"));
    });
    EXPECT_TRUE(dialog.Choose(hizb));
    EXPECT_EQ(hizb, 16);
}

TEST(SelectDialogWidget, SchoolAndLocalisation)
{
    TSelectDlg dialog;
    ASSERT_EQ(dialog.HizbBox->count(), 60);
    // SetSchool(3) moves the list to the second column, as HizbColumnForSchool does for school 3.
    dialog.SetSchool(3);
    EXPECT_EQ(dialog.List().Column(), HizbColumn::Second);
    // Localise(2) takes every caption from the 25xxx entries of the string table.
    dialog.Localise(2);
    EXPECT_EQ(dialog.windowTitle(), LoadText(25015));
    EXPECT_EQ(dialog.PromptLabel->text(), LoadText(25021));
    EXPECT_EQ(dialog.OKBtn->text(), LoadText(25098));
    EXPECT_EQ(dialog.CancelBtn->text(), LoadText(25044));
}

// ---- Properties dialog ----

namespace {

TSuraInfo propertiesRecord(int reading)
{
    // The record is zero-initialised, then filled with sura 13, recitation 10, way 26 and split
    // method 4. Version holds 3 in its low byte and 12 in its high byte, which the dialog shows as
    // "3.12".
    TSuraInfo info{};
    info.SuraNumber = 13;
    info.Reading = uint8_t(reading);
    info.Recitation = 10;
    info.Way = 26;
    info.SplitMethod = 4;
    info.Version = 3 | (12 << 8);
    info.Date = 45000;
    return info;
}

} // namespace

TEST(PropDialogWidget, FillShowsTheRecordReadOnly)
{
    TPropertiesDlg dialog;
    // Fill alone writes the fields without a modal loop; 854 is shown as the word count.
    dialog.Fill(propertiesRecord(5), 854);
    EXPECT_EQ(dialog.EditVersion->text(), QStringLiteral("3.12"));
    EXPECT_EQ(dialog.EditSite->text(), QString::fromUtf8("المدينة"));
    EXPECT_EQ(dialog.EditWordCount->text(), QStringLiteral("854"));
    for (QLineEdit *box : dialog.findChildren<QLineEdit *>())
        EXPECT_TRUE(box->isReadOnly()) << box->objectName().toStdString();
    EXPECT_EQ(dialog.size(), QSize(TPropertiesDlg::ClientWidth, TPropertiesDlg::ClientHeight));
}

TEST(PropDialogWidget, OutOfRangeRecordIsRefusedBeforeShowing)
{
    TPropertiesDlg dialog;
    // Reading 11 is outside 1..10. Show throws Error before filling or showing anything, so the
    // dialog stays hidden and the sura field empty.
    EXPECT_THROW(dialog.Show(propertiesRecord(11), 10, 0), Error);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(dialog.EditSoura->text().isEmpty());
}

TEST(PropDialogWidget, ShowCaptionsInTheLanguageAndEscapeCloses)
{
    TPropertiesDlg dialog;
    whenShown([&] {
        EXPECT_EQ(dialog.windowTitle(), LoadText(15099));
        EXPECT_EQ(dialog.CloseBtn->text(), LoadText(15053));
        EXPECT_EQ(dialog.EditSoura->text(), QString::fromUtf8("الرعد"));
        pressKey(dialog.CloseBtn, Qt::Key_Escape);
    });
    // The third argument selects the caption language; Escape on the Close button ends the modal
    // loop, and the dialog is hidden once Show returns.
    dialog.Show(propertiesRecord(5), 854, 1);
    EXPECT_FALSE(dialog.isVisible());
}
