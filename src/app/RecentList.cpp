#include "app/RecentList.h"

#include "foundation/CodePage.h"
#include "catalogue/SuraCatalogue.h"

namespace lumora {

uint32_t TRecentList::TagOf(int sura, int page)
{
    return uint32_t(sura) + uint32_t(page) * 256u;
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
    return AnsiToWide(name) + QStringLiteral("\t%1.%2").arg(sura).arg(PageOfTag(tag));
}

bool TRecentList::Add(int sura, int page, int *follow)
{
    if (sura == 0)
        sura = 1;
    if (page == 0)
        page = 1;
    const uint32_t tag = TagOf(sura, page);
    if (!m_tags.isEmpty() && m_tags.first() == tag)
        return false;
    m_tags.prepend(tag);
    if (follow && *follow >= 0)
        ++*follow;
    while (m_tags.size() > MaxEntries) {
        m_tags.removeAt(MaxEntries - 1);
        if (follow && *follow == MaxEntries - 1)
            *follow = -1;
        else if (follow && *follow > MaxEntries - 1)
            --*follow;
    }
    return true;
}

void TRecentList::RemoveAt(int index)
{
    if (index >= 0 && index < m_tags.size())
        m_tags.removeAt(index);
}

} // namespace lumora
