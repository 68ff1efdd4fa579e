#pragma once
// What the Open Sura dialog decides without a widget: the card list of the 114
// suras with the verse counts of the school in force, its sort order and the
// selected card, the built-in recitation choices and the chosen one, and the
// rules that tie them together (lazy rebuild per school, reselection after a
// sort, rebuild when the chosen recitation belongs to another school).
//
// Lifecycle: one per dialog, created with it and kept for the whole run, so the
// sort mode, the selected card and the chosen recitation persist from one
// showing to the next. The list is built on the first Prepare and rebuilt only
// when the school in force changes.
//
// Throws lumora::Error only for a sort mode outside 0..4.

#include "catalogue/ReadingSelection.h"
#include "catalogue/SuraCatalogue.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace lumora {

// One item of the recitation box: a packed reading selection (PackRecitInfo)
// and its caption "reader > transmitter > way" in code page 1256.
struct TRecitationChoice {
    uint32_t packed = 0;
    QByteArray caption;
};

// The installed selections the dialog offers, in box order: reading 1,
// recitation 2, way 3, then reading 5, recitation 10, way 26.
std::vector<TRecitationChoice> BuiltInRecitationChoices();

// The choice of a way (1..46): the reading and recitation it belongs to, with
// the caption of the same pattern as the built-in ones.
TRecitationChoice RecitationChoiceOfWay(int way);

class SuraListModel {
public:
    // The recitation choices are filled and the first is chosen; the list is not
    // built, the sort mode is 0 and no card is selected.
    SuraListModel();

    // Readies a showing for the caller's sura and selection: the school of the
    // selection's reading comes into force (building the list if it was never
    // built or built for another school), the card of `sura` is selected when
    // the sura lies in 1..114, and the first recitation choice with the
    // selection's way is chosen (none matching keeps the current choice).
    void Prepare(int sura, const TRecitInfo &selection);

    // The answer on OK: the selected card's sura (1 when no card is selected)
    // and the chosen recitation's triple, unpacked and normalised.
    void Confirm(int &sura, TRecitInfo &selection) const;

    // The cards in their current order.
    const std::vector<TSouraInfo> &Entries() const { return m_entries; }
    bool Built() const { return m_built; }
    int School() const { return m_school; }

    // Row of the selected card, -1 when none.
    int SelectedRow() const { return m_selectedRow; }
    // Selects the card at `row`; a row outside the list clears the selection.
    void SelectRow(int row);
    // Sura number of the selected card, 0 when none.
    int SelectedSura() const;
    // Selects the card of `sura` when it lies in 1..114 and is listed; otherwise
    // the selection stays as it was.
    void SelectSura(int sura);

    // Sorts the cards by `mode` (0..4, SouraSortMode) and selects again the card
    // that was selected. Throws lumora::Error for another mode.
    int SortMode() const { return m_sortMode; }
    void SetSortMode(int mode);

    const std::vector<TRecitationChoice> &RecitationChoices() const { return m_choices; }
    // Offers every way whose archive is installed in the data folder: the
    // built-in choices first, then the other ways in way order; when no way is
    // installed, the built-in choices. The chosen one stays
    // chosen while it is offered, otherwise the first is. Returns whether the
    // choices changed.
    bool OfferInstalled(const std::function<bool(int way)> &installed);
    int RecitationIndex() const { return m_recitationIndex; }
    // The user picks another recitation. When its reading has another school
    // than the one in force, the list is built for that school, sorted by the
    // current mode and the selection put back on the same row; the result then
    // is true (the grid must be refilled). An index outside the choices changes
    // nothing.
    bool ChooseRecitation(int index);

    // Columns of the grid for a list of `listWidth` pixels whose columns are
    // `columnWidth` wide: the integer quotient, at least 1.
    static int GridColumnCount(int listWidth, int columnWidth);
    // Texts of a card: its rank "<row + 1>. " and its verse count "[<count>]".
    static QString CardRankLabel(int row);
    static QString CardVerseLabel(const TSouraInfo &info);

private:
    void build(int school);
    void sortKeepingSelection();

    std::vector<TSouraInfo> m_entries;
    bool m_built = false;
    int m_school = 0;
    int m_sortMode = SortByNumber;
    int m_selectedRow = -1;
    std::vector<TRecitationChoice> m_choices;
    int m_recitationIndex = 0;
};

} // namespace lumora
