/*
 * Builds and reads the tags of the Reopen list and keeps the list newest first. Add puts a
 * position on top after dropping any older entry of the same sura and way, then trims the list
 * back to MaxEntries. An optional `follow` index is kept pointing at the same entry through every
 * removal and insertion.
 */
#include "app/RecentList.h"

#include "foundation/CodePage.h"
#include "catalogue/SuraCatalogue.h"
#include "catalogue/SuraListModel.h"

namespace lumora {

uint32_t TRecentList::TagOf(int sura, int page, int way)
{
    // E.g. sura 2, page 3, way 5 gives 2 + 768 + 83886080 = 83886850. A page must stay below 65536
    // to keep to its two bytes.
    return uint32_t(sura) + uint32_t(page) * 256u + uint32_t(way) * (1u << 24);
}

bool TRecentList::Reopenable(uint32_t tag)
{
    const int sura = SuraOfTag(tag);
    return sura >= 1 && sura <= 114;
}

QString TRecentList::Caption(uint32_t tag)
{
    const int sura = SuraOfTag(tag);
    const QByteArray name = Reopenable(tag) ? SuraName(sura) : QByteArray();
    const int way = WayOfTag(tag);
    const QString reading =
        way >= 1 && way <= WayCount ? QStringLiteral(" - ") + AnsiToWide(RecitationChoiceOfWay(way).caption) : QString();
    // A tag of sura 0 still gets its numbers, e.g. "\t0.4".
    return AnsiToWide(name) + reading + QStringLiteral("\t%1.%2").arg(sura).arg(PageOfTag(tag));
}

bool TRecentList::Add(int sura, int page, int way, int *follow)
{
    if (sura == 0)
        sura = 1;
    if (page == 0)
        page = 1;
    const uint32_t tag = TagOf(sura, page, way);
    // A repeat of the top entry changes nothing, not even `follow`.
    if (!m_tags.isEmpty() && m_tags.first() == tag)
        return false;
    // The page left supersedes an entry of the same sura in the same way
    // (where that sura was opened, or an older page left).
    for (int i = int(m_tags.size()) - 1; i >= 0; --i)
        if (SuraOfTag(m_tags[i]) == sura && WayOfTag(m_tags[i]) == way)
            removeFollowing(i, follow);
    // Every kept entry moves down one place, so a followed index grows by one; -1 stays -1.
    m_tags.prepend(tag);
    if (follow && *follow >= 0)
        ++*follow;
    // Removing index 6 rather than the last keeps the bottom entry.
    while (m_tags.size() > MaxEntries)
        removeFollowing(MaxEntries - 1, follow);
    return true;
}

void TRecentList::removeFollowing(int index, int *follow)
{
    m_tags.removeAt(index);
    // The followed entry itself went.
    if (follow && *follow == index)
        *follow = -1;
    else if (follow && *follow > index)
        --*follow;
}

void TRecentList::RemoveAt(int index)
{
    if (index >= 0 && index < m_tags.size())
        m_tags.removeAt(index);
}

} // namespace lumora
