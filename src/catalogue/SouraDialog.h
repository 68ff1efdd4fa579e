#pragma once
// TSouraOpenDlg, the Open Sura dialog: the 114 suras as a grid of cards that can
// be sorted five ways, the installed reading selections to choose from, and the
// Open and Cancel buttons. The main window creates it once at start-up and
// calls Execute whenever a sura is to be opened.
//
// The decisions (which list for which school, sorting with reselection, the
// rebuild on a recitation change, the answer on OK) are made by its
// SuraListModel; this class shows that list and passes the user's actions to it.
// The dialog owns its controls and its list; they live until the dialog is
// destroyed, so sort order, selected card and recitation persist between
// showings. Nothing here throws.

#include "catalogue/SuraListModel.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

namespace lumora {

class OwnerDrawnComboBox;
class RightAlignedItemDelegate;
class SuraCardDelegate;

class TSouraOpenDlg : public QDialog {
    Q_OBJECT
public:
    explicit TSouraOpenDlg(QWidget *parent = nullptr);

    // Shows the dialog modally on `sura` (selected when in 1..114) and on the
    // recitation of `selection`'s way. True when the user confirmed: `sura` then
    // holds the chosen sura (1 when no card is selected) and `selection` the
    // chosen, normalised triple. False leaves both unchanged.
    bool Execute(int &sura, TRecitInfo &selection);

    // Offers only the recitations whose way is installed (SuraListModel).
    void OfferInstalled(const std::function<bool(int way)> &installed);

    // Sets every caption from the string table in language 0 English, 1 French
    // or 2 Arabic. The sort box and the script box are refilled on their first
    // item (the grid is sorted by sura number again); for Arabic their items are
    // drawn right-aligned.
    void Localise(int language);

    // The card list as the grid shows it.
    const SuraListModel &List() const { return m_list; }

    // Grid geometry: the fixed width of one column and the row height of a card.
    int ColumnWidth() const { return m_columnWidth; }
    static constexpr int CardHeight = 58;
    static constexpr int DesignColumns = 5;

    QLabel *SortByLabel;
    OwnerDrawnComboBox *SortModeBox;
    QListWidget *SuraListBox;
    QLabel *RecitLabel;
    OwnerDrawnComboBox *RecitationBox;
    QLabel *Script;
    OwnerDrawnComboBox *ScriptBox;
    QPushButton *OpenBtn;
    QPushButton *CancelBtn;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    void SortModeBoxChange(int index);
    void RecitationBoxChange(int index);
    void SuraListBoxSelectionChange();
    void SuraListBoxDblClick(const QModelIndex &index);
    void SuraListBoxResize(int listWidth);

    // Shows the list's cards and selection in the grid.
    void RefreshGrid();
    void FillRecitationBox();

    SuraListModel m_list;
    SuraCardDelegate *m_cardPainter;
    RightAlignedItemDelegate *m_textPainter;
    int m_columnWidth = 1;
};

} // namespace lumora
