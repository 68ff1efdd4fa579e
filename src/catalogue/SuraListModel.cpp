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

SuraListModel::SuraListModel() : choices_(BuiltInRecitationChoices()) {}

void SuraListModel::Prepare(int sura, const TRecitInfo &selection)
{
    // A reading outside 1..10 has no school; the standard count stands in.
    int school = SchoolOfReading(selection.reading);
    if (school == 0)
        school = StandardSchool;
    if (!built_ || school != school_) {
        build(school);
        sortKeepingSelection();
    }
    SelectSura(sura);

    const int way = selection.way;
    const auto match = std::find_if(choices_.begin(), choices_.end(), [way](const TRecitationChoice &choice) {
        return wayOfPacked(choice.packed) == way;
    });
    if (match != choices_.end())
        recitationIndex_ = int(match - choices_.begin());
}

bool SuraListModel::OfferInstalled(const std::function<bool(int way)> &installed)
{
    std::vector<TRecitationChoice> offered;
    for (const TRecitationChoice &choice : BuiltInRecitationChoices())
        if (installed(wayOfPacked(choice.packed)))
            offered.push_back(choice);
    if (offered.empty())
        offered = BuiltInRecitationChoices();
    const auto samePacked = [](const std::vector<TRecitationChoice> &a, const std::vector<TRecitationChoice> &b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                          [](const TRecitationChoice &x, const TRecitationChoice &y) { return x.packed == y.packed; });
    };
    if (samePacked(offered, choices_))
        return false;
    const uint32_t chosen = choices_[size_t(recitationIndex_)].packed;
    choices_ = std::move(offered);
    const auto match = std::find_if(choices_.begin(), choices_.end(),
                                    [chosen](const TRecitationChoice &choice) { return choice.packed == chosen; });
    recitationIndex_ = match != choices_.end() ? int(match - choices_.begin()) : 0;
    return true;
}

void SuraListModel::Confirm(int &sura, TRecitInfo &selection) const
{
    const int selected = SelectedSura();
    sura = selected != 0 ? selected : 1;
    if (recitationIndex_ >= 0 && recitationIndex_ < int(choices_.size()))
        selection = UnpackRecitInfo(choices_[size_t(recitationIndex_)].packed);
}

void SuraListModel::SelectRow(int row)
{
    selectedRow_ = row >= 0 && row < int(entries_.size()) ? row : -1;
}

int SuraListModel::SelectedSura() const
{
    return selectedRow_ >= 0 ? entries_[size_t(selectedRow_)].number : 0;
}

void SuraListModel::SelectSura(int sura)
{
    if (sura < 1 || sura > SuraCount)
        return;
    const auto it = std::find_if(entries_.begin(), entries_.end(), [sura](const TSouraInfo &info) {
        return info.number == sura;
    });
    if (it != entries_.end())
        selectedRow_ = int(it - entries_.begin());
}

void SuraListModel::SetSortMode(int mode)
{
    if (mode < 0 || mode >= SouraSortModeCount)
        throw Error(QStringLiteral("Open Sura: sort mode %1 is outside 0..%2").arg(mode).arg(SouraSortModeCount - 1));
    sortMode_ = mode;
    sortKeepingSelection();
}

bool SuraListModel::ChooseRecitation(int index)
{
    if (index < 0 || index >= int(choices_.size()))
        return false;
    recitationIndex_ = index;
    const TRecitInfo chosen = UnpackRecitInfo(choices_[size_t(index)].packed);
    const int school = SchoolOfReading(chosen.reading);
    if (built_ && school == school_)
        return false;

    const int row = selectedRow_;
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
    entries_ = BuildSouraList(school);
    school_ = school;
    built_ = true;
    selectedRow_ = -1;
}

void SuraListModel::sortKeepingSelection()
{
    const int sura = SelectedSura();
    SortSouraList(entries_, sortMode_);
    selectedRow_ = -1;
    if (sura != 0)
        SelectSura(sura);
}

} // namespace lumora
