#pragma once
// TSelectDlg, the hizb dialog of the Go to Hizb command: a prompt, the drop-down
// list of the sixty hizbs with the sura and verse where each starts, and the
// Accept and Cancel buttons. The main window creates it once at start-up, tells
// it the verse-count school of the reading in force, and calls Choose.
// Owns its controls and its HizbListModel, which remembers the hizb chosen last
// for the whole run. Nothing here throws.

#include "catalogue/HizbListModel.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace lumora {

class HizbItemDelegate;
class OwnerDrawnComboBox;

class TSelectDlg : public QDialog {
    Q_OBJECT
public:
    explicit TSelectDlg(QWidget *parent = nullptr);

    // School 3 makes the list show the start positions of reading 1's numbering,
    // school 4 the standard ones; another school keeps what is shown.
    void SetSchool(int school);

    // Shows the dialog modally on the hizb chosen last. True on OK: `hizb` then
    // holds the chosen hizb 1..60, which is remembered for the next showing.
    // False leaves `hizb` unchanged.
    bool Choose(int &hizb);

    // Sets the captions from the string table in language 0..2.
    void Localise(int language);

    const HizbListModel &List() const { return m_list; }

    QLabel *PromptLabel;
    OwnerDrawnComboBox *HizbBox;
    QPushButton *OKBtn;
    QPushButton *CancelBtn;

    static constexpr int ClientWidth = 322;
    static constexpr int ClientHeight = 113;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormCreate();

    HizbListModel m_list;
    HizbItemDelegate *m_itemPainter;
};

} // namespace lumora
