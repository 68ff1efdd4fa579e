/*
 * Keeps the chosen school's hizb column and the last chosen item, and builds each item's texts.
 */
#include "catalogue/HizbListModel.h"

namespace lumora {

void HizbListModel::SetSchool(int school)
{
    m_school = school;
    m_column = HizbColumnForSchool(school, m_column);
}

HizbItemTexts HizbListModel::ItemTexts(int item) const
{
    // Items are zero-based and hizbs one-based; "%3d" pads, so item 6 shows "  7".
    const HizbPosition position = HizbFirstVerse(item + 1, m_column);
    HizbItemTexts texts;
    texts.number = QString::asprintf("%3d", item + 1);
    texts.suraName = SuraName(position.sura);
    texts.verse = QString::asprintf("(%d)", position.verse);
    return texts;
}

int HizbListModel::Choose(int item)
{
    // Out-of-range items return 0 and leave the last choice unchanged.
    if (item < 0 || item >= HizbCount)
        return 0;
    m_lastChosen = item;
    return item + 1;
}

} // namespace lumora
