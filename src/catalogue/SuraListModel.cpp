#include "catalogue/SuraListModel.h"

#include "foundation/Error.h"
#include "catalogue/ReadingNames.h"

#include <algorithm>

namespace lumora {

namespace {

// The way number of a packed selection (its third byte).
int wayOfPacked(uint32_t packed)
{
    return int((packed >> 16) & 0xFF);
}

TRecitationChoice makeChoice(int reading, int recitation, int way)
{
    TRecitInfo info;
    info.reading = uint8_t(reading);
    info.recitation = uint8_t(recitation);
    info.way = uint8_t(way);
    NormalizeRecitInfo(info);

    static const QByteArray separator = " > ";
    TRecitationChoice choice;
    choice.packed = PackRecitInfo(info);
    choice.caption = ReaderShortName(info.reading) + separator + TransmitterRowOf(info.recitation).shortName
                     + separator + WayNameOf(info.way);
    return choice;
}

} // namespace

std::vector<TRecitationChoice> BuiltInRecitationChoices()
{
    return {makeChoice(1, 2, 3), makeChoice(5, 10, 26)};
}

TRecitationChoice RecitationChoiceOfWay(int way)
{
    const int recitation = RecitationOfWay(way);
    return makeChoice((recitation + 1) / 2, recitation, way);
}

SuraListModel::SuraListModel() : m_choices(BuiltInRecitationChoices()) {}

void SuraListModel::Prepare(int sura, const TRecitInfo &selection)
{
    // A reading outside 1..10 has no school; the standard count stands in.
    int school = SchoolOfReading(selection.reading);
    if (school == 0)
        school = StandardSchool;
    if (!m_built || school != m_school) {
        build(school);
        sortKeepingSelection();
    }
    SelectSura(sura);

    const int way = selection.way;
    const auto match = std::find_if(m_choices.begin(), m_choices.end(), [way](const TRecitationChoice &choice) {
        return wayOfPacked(choice.packed) == way;
    });
    if (match != m_choices.end())
        m_recitationIndex = int(match - m_choices.begin());
}

bool SuraListModel::OfferInstalled(const std::function<bool(int way)> &installed)
{
    std::vector<TRecitationChoice> offered;
    const std::vector<TRecitationChoice> builtIn = BuiltInRecitationChoices();
    for (const TRecitationChoice &choice : builtIn)
        if (installed(wayOfPacked(choice.packed)))
            offered.push_back(choice);
    for (int way = 1; way <= WayCount; ++way) {
        const bool isBuiltIn = std::any_of(builtIn.begin(), builtIn.end(),
                                           [way](const TRecitationChoice &choice) { return wayOfPacked(choice.packed) == way; });
        if (!isBuiltIn && installed(way))
            offered.push_back(RecitationChoiceOfWay(way));
    }
    if (offered.empty())
        offered = BuiltInRecitationChoices();
    const auto samePacked = [](const std::vector<TRecitationChoice> &a, const std::vector<TRecitationChoice> &b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                          [](const TRecitationChoice &x, const TRecitationChoice &y) { return x.packed == y.packed; });
    };
    if (samePacked(offered, m_choices))
        return false;
    const uint32_t chosen = m_choices[size_t(m_recitationIndex)].packed;
    m_choices = std::move(offered);
    const auto match = std::find_if(m_choices.begin(), m_choices.end(),
                                    [chosen](const TRecitationChoice &choice) { return choice.packed == chosen; });
    m_recitationIndex = match != m_choices.end() ? int(match - m_choices.begin()) : 0;
    return true;
}

void SuraListModel::Confirm(int &sura, TRecitInfo &selection) const
{
    const int selected = SelectedSura();
    sura = selected != 0 ? selected : 1;
    if (m_recitationIndex >= 0 && m_recitationIndex < int(m_choices.size()))
        selection = UnpackRecitInfo(m_choices[size_t(m_recitationIndex)].packed);
}

void SuraListModel::SelectRow(int row)
{
    m_selectedRow = row >= 0 && row < int(m_entries.size()) ? row : -1;
}

int SuraListModel::SelectedSura() const
{
    return m_selectedRow >= 0 ? m_entries[size_t(m_selectedRow)].number : 0;
}

void SuraListModel::SelectSura(int sura)
{
    if (sura < 1 || sura > SuraCount)
        return;
    const auto it = std::find_if(m_entries.begin(), m_entries.end(), [sura](const TSouraInfo &info) {
        return info.number == sura;
    });
    if (it != m_entries.end())
        m_selectedRow = int(it - m_entries.begin());
}

void SuraListModel::SetSortMode(int mode)
{
    if (mode < 0 || mode >= SouraSortModeCount)
        throw Error(QStringLiteral("Open Sura: sort mode %1 is outside 0..%2").arg(mode).arg(SouraSortModeCount - 1));
    m_sortMode = mode;
    sortKeepingSelection();
}

bool SuraListModel::ChooseRecitation(int index)
{
    if (index < 0 || index >= int(m_choices.size()))
        return false;
    m_recitationIndex = index;
    const TRecitInfo chosen = UnpackRecitInfo(m_choices[size_t(index)].packed);
    const int school = SchoolOfReading(chosen.reading);
    if (m_built && school == m_school)
        return false;

    const int row = m_selectedRow;
    build(school);
    sortKeepingSelection();
    SelectRow(row);
    return true;
}

int SuraListModel::GridColumnCount(int listWidth, int columnWidth)
{
    if (columnWidth <= 0)
        return 1;
    return std::max(1, listWidth / columnWidth);
}

QString SuraListModel::CardRankLabel(int row)
{
    return QStringLiteral("%1. ").arg(row + 1);
}

QString SuraListModel::CardVerseLabel(const TSouraInfo &info)
{
    return QLatin1Char('[') + QString::fromLatin1(info.verseCountText) + QLatin1Char(']');
}

void SuraListModel::build(int school)
{
    // A fresh list replaces the cards, so no card is selected until the caller
    // selects one again.
    m_entries = BuildSouraList(school);
    m_school = school;
    m_built = true;
    m_selectedRow = -1;
}

void SuraListModel::sortKeepingSelection()
{
    const int sura = SelectedSura();
    SortSouraList(m_entries, m_sortMode);
    m_selectedRow = -1;
    if (sura != 0)
        SelectSura(sura);
}

} // namespace lumora
