#include "app/Navigation.h"

#include "foundation/VerseKey.h"
#include "catalogue/HizbTable.h"

#include <cmath>

namespace lumora {

int NextPageIndex(int index, int count)
{
    return index + 1 >= count ? 0 : index + 1;
}

int PriorPageIndex(int index, int count)
{
    return index - 1 < 0 ? count - 1 : index - 1;
}

int PageNumberIndex(int n, int count)
{
    const long long index = static_cast<long long>(n) - 1;
    return (index < 0 || index >= count) ? 0 : int(index);
}

std::optional<int> WheelPageIndex(int wheelDelta, int index, int count)
{
    if (wheelDelta < 0 && index + 1 < count)
        return index + 1;
    if (wheelDelta > 0 && index > 0)
        return index - 1;
    return std::nullopt;
}

std::optional<int> VersePageIndex(const std::vector<TVerseRange> &pages, int verse, bool preferNext)
{
    const int wanted = verse - 1;
    for (int i = 0; i < int(pages.size()); ++i) {
        if (pages[i].First > wanted || wanted > pages[i].Last)
            continue;
        if (preferNext)
            while (i + 1 < int(pages.size()) && pages[i + 1].First + 1 == verse)
                ++i;
        return i;
    }
    return std::nullopt;
}

TGoToTarget HizbGoToTarget(int hizb, int reading)
{
    if (hizb < 1 || hizb > HizbCount)
        hizb = 1;
    const HizbPosition position = HizbTarget(hizb, reading);
    return {position.sura, position.verse};
}

std::optional<TGoToTarget> BookmarkGoToTarget(unsigned int locationKey)
{
    if (locationKey == 0)
        return std::nullopt;
    return TGoToTarget{int(SuraOfKey(locationKey)), int(VerseOfKey(locationKey))};
}

QSize CentredMenuSize(std::optional<QSize> systemSize, int visibleItems, int checkMarkHeight, int widestCaption)
{
    QSize size = systemSize ? *systemSize
                            : QSize(widestCaption, visibleItems * int(std::nearbyint(1.4 * checkMarkHeight)));
    size.rwidth() += 32;
    return size;
}

QPoint CentredMenuPosition(QSize screen, QSize menu)
{
    return QPoint((screen.width() - menu.width()) / 2, (screen.height() - menu.height()) / 2);
}

} // namespace lumora
