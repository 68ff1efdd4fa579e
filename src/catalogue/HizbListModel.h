#pragma once
// What the hizb dialog decides without a widget: which of the two positions of
// the hizb start table its sixty items show (told by the verse-count school of
// the reading in force), the texts of each item, and the hizb chosen last, on
// which the list opens.
//
// Lifecycle: one per dialog, kept for the whole run. ItemTexts throws
// lumora::Error for an item outside 0..59; nothing else throws.

#include "catalogue/HizbTable.h"
#include "catalogue/SuraCatalogue.h"

#include <QByteArray>
#include <QString>

namespace lumora {

// The three texts of a hizb item: its number "%3d", the name of the sura of
// the hizb's first verse in the column shown (code page 1256) and that verse
// "(%d)".
struct HizbItemTexts {
    QString number;
    QByteArray suraName;
    QString verse;
};

class HizbListModel {
public:
    // School 3 shows the second positions, school 4 the first; another school
    // keeps the positions shown.
    void SetSchool(int school);
    int School() const { return m_school; }
    HizbColumn Column() const { return m_column; }

    // Texts of item 0..59 (hizb item + 1) in the column shown.
    HizbItemTexts ItemTexts(int item) const;

    // Index (0..59) of the hizb chosen last; 0 before any choice.
    int LastChosen() const { return m_lastChosen; }
    // The user confirmed item `item`: it becomes the hizb chosen last and the
    // hizb number (item + 1) is returned. An item outside 0..59 changes nothing
    // and returns 0.
    int Choose(int item);

private:
    int m_school = StandardSchool;
    HizbColumn m_column = HizbColumn::First;
    int m_lastChosen = 0;
};

} // namespace lumora
