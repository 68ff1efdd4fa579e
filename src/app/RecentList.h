#pragma once
// TRecentList, the entries of the Reopen submenu: recent reading positions,
// newest first, at most seven. An entry is known by its tag, sura + page × 256
// + way × 2^24 (sura 1..114 in the low byte, the page from 1 in the next two
// bytes, the way 1..46 of the reading in the top byte, 0 when not recorded);
// its caption is the sura's Arabic name, the reading of the way, a tab and
// "sura.page", so that the numbers stand in the shortcut column of the menu.
//
// A plain value owned by the main window for the run. Nothing here throws.

#include <QList>
#include <QString>

#include <cstdint>

namespace lumora {

class TRecentList {
public:
    static constexpr int MaxEntries = 7;

    static uint32_t TagOf(int sura, int page, int way = 0);
    static int SuraOfTag(uint32_t tag) { return int(tag & 0xFFu); }
    static int PageOfTag(uint32_t tag) { return int((tag >> 8) & 0xFFFFu); }
    // The way the position was read in; 0 when the entry does not say.
    static int WayOfTag(uint32_t tag) { return int(tag >> 24); }
    // Whether the tag names a sura that can be reopened (low byte 1..114).
    static bool Reopenable(uint32_t tag);
    // "<sura name> - <reader > transmitter > way>\t<sura>.<page>" as a wide
    // string; a sura outside 1..114 has no name, an entry without a way (or
    // with a way outside 1..46) no reading.
    static QString Caption(uint32_t tag);

    // Adds (sura, page, way) on top; sura 0 and page 0 count as 1. Nothing happens
    // when the top entry has the same tag already. Another entry of the same
    // sura and way goes: the list keeps the page left. When more than seven
    // entries are held, the one at index 6 goes, so the oldest stays at the bottom.
    // Returns whether an entry was inserted. With `follow`, the index of an
    // entry is moved along: it names the same entry afterwards, or is -1 when
    // that entry went.
    bool Add(int sura, int page, int way = 0, int *follow = nullptr);
    // Removes the entry at index (ignored outside the list).
    void RemoveAt(int index);
    void Clear() { m_tags.clear(); }

    const QList<uint32_t> &Tags() const { return m_tags; }
    int Count() const { return int(m_tags.size()); }

private:
    // Removes the entry at index, moving `follow` along as Add does.
    void removeFollowing(int index, int *follow);

    QList<uint32_t> m_tags;
};

} // namespace lumora
