/*
 * Reads and writes the viewer's settings through a SettingsStore opened per call. Readers wrap
 * every store read in readOrNothing, so a failing read yields an empty optional and the field
 * keeps its default. Read values are then brought into range before they reach the caller. Writers
 * first check that the store is open, write their values, then save; both steps report the store's
 * problem text through `problem`. The password getters read the "Settings" key only and fall back
 * to built-in strings.
 */
#include "app/Settings.h"

#include "foundation/Error.h"

#include <QtEndian>

#include <algorithm>
#include <bit>
#include <optional>

namespace lumora {
namespace {

constexpr int SuraCount = 114;
constexpr int MushafPageCount = 604;
constexpr int AudioFormatCount = 3; // mp3, wma, wav
constexpr int LanguageCount = 3;    // English, French, Arabic
constexpr int ThemeCount = 7;

constexpr int32_t DefaultViewLanguage = 0;
constexpr int32_t DefaultViewTheme = 0;
constexpr int32_t DefaultDisplayOptions = 15;

// Used whenever the stored string is missing, unreadable or empty.
const QString DefaultArchivePassword = QStringLiteral("lmvisual.k5.pack");
const QString DefaultPathsPassword = QStringLiteral("lmsanadixo.k5.pack");

// The stored value when it exists and has the wanted type; nothing otherwise,
// so that one bad value leaves its field at the default and the rest is read.
template <typename Read>
auto readOrNothing(Read read) -> decltype(read())
{
    // Only the program's Error is caught; any other exception still leaves the reader. The result
    // type is the reader's own, so std::nullopt is its empty value.
    try {
        return read();
    } catch (const Error &) {
        return std::nullopt;
    }
}

std::optional<int32_t> integerValue(const SettingsStore &store, const QString &key, const QString &name)
{
    return readOrNothing([&] { return store.readInteger(key, name); });
}

std::optional<QString> stringValue(const SettingsStore &store, const QString &key, const QString &name)
{
    return readOrNothing([&] { return store.readString(key, name); });
}

// A byte field takes the stored integer only when it fits in 0..255.
void readByteField(const SettingsStore &store, const QString &name, uint8_t &field)
{
    // A stored 300 or -1 leaves the field as it was, at its default.
    if (const auto stored = integerValue(store, RecentKeyPath, name); stored && *stored >= 0 && *stored <= 255)
        field = uint8_t(*stored);
}

// The rate is 8 bytes: a little-endian IEEE double.
std::optional<double> rateValue(const SettingsStore &store)
{
    const auto bytes = readOrNothing([&] { return store.readBinary(RecentKeyPath, QStringLiteral("MediaRate")); });
    // A missing value, one of another type or one of any other length all give no rate.
    if (!bytes || bytes->size() != 8)
        return std::nullopt;
    // The eight bytes are taken as the bits of the double, in the same layout rateBytes writes.
    return std::bit_cast<double>(qFromLittleEndian<quint64>(bytes->constData()));
}

QByteArray rateBytes(double rate)
{
    QByteArray bytes(8, '\0');
    qToLittleEndian<quint64>(std::bit_cast<quint64>(rate), bytes.data());
    return bytes;
}

uint8_t inRangeOr(uint8_t value, int first, int last, uint8_t fallback)
{
    // The byte is compared as an int, so e.g. 0 against 1..114 falls back.
    return value >= first && value <= last ? value : fallback;
}

// Saves the store; what went wrong, naming the file, goes to `problem`.
bool saveStore(SettingsStore &store, QString *problem)
{
    // The store's problem text is copied only when saving failed and a place for it was given.
    const bool saved = store.save();
    if (!saved && problem)
        *problem = store.problem();
    return saved;
}

// Whether the store can be written; when not, why goes to `problem`.
bool storeOpen(const SettingsStore &store, QString *problem)
{
    if (!store.isOpen() && problem)
        *problem = store.problem();
    // The open state is asked again rather than kept, and is the result either way.
    return store.isOpen();
}

QString recentEntryName(int place)
{
    // Places count from 1: "Recent1" .. "Recent6".
    return QStringLiteral("Recent%1").arg(place);
}

QString passwordSetting(const QString &storeFile, const QString &name, const QString &fallback)
{
    const SettingsStore store(storeFile);
    const auto stored = stringValue(store, SettingsKeyPath, name);
    // An empty stored string counts as no password and gives the fallback.
    return stored && !stored->isEmpty() ? *stored : fallback;
}

} // namespace

bool ReadRecentPosition(TRegData &data, const QString &storeFile)
{
    // The store is let go when the function returns.
    const SettingsStore store(storeFile);
    if (!store.isOpen())
        return false;

    // Values are gathered into a fresh TRegData, so `data` is untouched unless the store opened;
    // fields not stored keep TRegData's defaults.
    TRegData read;
    readByteField(store, QStringLiteral("LastReader"), read.reading);
    readByteField(store, QStringLiteral("LastRecitA"), read.recitation);
    readByteField(store, QStringLiteral("LastRecitWay"), read.way);
    readByteField(store, QStringLiteral("LastSoura"), read.sura);
    // A page below 1 names no page: it is taken as the first. No sura has more
    // pages than the printed Mushaf, so no tag (sura + page × 256) overflows.
    if (const auto page = integerValue(store, RecentKeyPath, QStringLiteral("LastPage")))
        read.page = std::clamp(*page, 1, MushafPageCount);
    if (const auto folder = stringValue(store, RecentKeyPath, QStringLiteral("MediaPath")))
        read.media.folder = *folder;
    readByteField(store, QStringLiteral("MediaExt"), read.media.format);
    if (const auto rate = rateValue(store))
        read.media.rate = *rate;

    // These checks run after all reads, so a byte that was never stored is checked the same way as
    // a stored one.
    read.sura = inRangeOr(read.sura, 1, SuraCount, 1);
    read.reading = inRangeOr(read.reading, 1, ReadingCount, DefaultReading);
    read.recitation = inRangeOr(read.recitation, 1, RecitationCount, DefaultRecitation);
    read.way = inRangeOr(read.way, 1, WayCount, DefaultWay);
    read.media.format = inRangeOr(read.media.format, 0, AudioFormatCount - 1, 0);
    // The way decides the recitation; a stored recitation never takes effect.
    read.recitation = uint8_t(RecitationOfWay(read.way));

    data = read;
    return true;
}

bool WriteRecentPosition(const TRegData &data, const QString &storeFile, QString *problem)
{
    SettingsStore store(storeFile);
    if (!storeOpen(store, problem))
        return false;
    // The audio format and rate are not written here; WriteMediaSettings stores them.
    store.writeInteger(RecentKeyPath, QStringLiteral("LastReader"), data.reading);
    store.writeInteger(RecentKeyPath, QStringLiteral("LastRecitA"), data.recitation);
    store.writeInteger(RecentKeyPath, QStringLiteral("LastRecitWay"), data.way);
    store.writeInteger(RecentKeyPath, QStringLiteral("LastSoura"), data.sura);
    store.writeInteger(RecentKeyPath, QStringLiteral("LastPage"), data.page);
    store.writeString(RecentKeyPath, QStringLiteral("MediaPath"), data.media.folder);
    return saveStore(store, problem);
}

bool RecentPositionStored(const QString &storeFile)
{
    const SettingsStore store(storeFile);
    // Any stored value counts, whatever its type.
    return store.value(RecentKeyPath, QStringLiteral("LastSoura")).has_value();
}

QList<uint32_t> ReadRecentEntries(const QString &storeFile)
{
    const SettingsStore store(storeFile);
    QList<uint32_t> tags;
    for (int place = 1; place <= StoredRecentEntries; ++place) {
        const auto tag = integerValue(store, RecentKeyPath, recentEntryName(place));
        // A tag of 0 (a cleared place) and a negative one are skipped, as are tags whose low byte
        // is no sura.
        if (!tag || *tag <= 0 || (*tag & 0xFF) < 1 || (*tag & 0xFF) > SuraCount)
            continue;
        // A way outside 1..46 is forgotten: the entry opens in the reading in force.
        const int way = *tag >> 24;
        // E.g. 0x2F000102 has way 47 and keeps only 0x000102: sura 2, page 1.
        tags.append(way <= WayCount ? uint32_t(*tag) : uint32_t(*tag) & 0xFFFFFFu);
    }
    return tags;
}

bool WriteRecentEntries(const QList<uint32_t> &tags, const QString &storeFile, QString *problem)
{
    SettingsStore store(storeFile);
    if (!storeOpen(store, problem))
        return false;
    // Places past the list are cleared to 0 only when they exist, so a store that never had them
    // gets none; ReadRecentEntries skips the zeros.
    for (int place = 1; place <= StoredRecentEntries; ++place) {
        const QString name = recentEntryName(place);
        if (place <= tags.size())
            store.writeInteger(RecentKeyPath, name, int32_t(tags[place - 1]));
        else if (store.value(RecentKeyPath, name))
            store.writeInteger(RecentKeyPath, name, 0);
    }
    return saveStore(store, problem);
}

bool WriteMediaSettings(const TMediaData &media, const QString &storeFile, QString *problem)
{
    SettingsStore store(storeFile);
    if (!storeOpen(store, problem))
        return false;
    store.writeString(RecentKeyPath, QStringLiteral("MediaPath"), media.folder);
    store.writeInteger(RecentKeyPath, QStringLiteral("MediaExt"), media.format);
    // Stored as eight raw bytes, read back by rateValue.
    store.writeBinary(RecentKeyPath, QStringLiteral("MediaRate"), rateBytes(media.rate));
    return saveStore(store, problem);
}

bool ReadViewSettings(int32_t &language, int32_t &theme, int32_t &settingsBits, const QString &storeFile)
{
    const SettingsStore store(storeFile);
    if (!store.isOpen())
        return false;
    // Each missing or unreadable value falls back alone; the others are still taken.
    language = integerValue(store, SettingsKeyPath, QStringLiteral("Language")).value_or(DefaultViewLanguage);
    theme = integerValue(store, SettingsKeyPath, QStringLiteral("Theme")).value_or(DefaultViewTheme);
    settingsBits = integerValue(store, SettingsKeyPath, QStringLiteral("Settings")).value_or(DefaultDisplayOptions);
    return true;
}

bool WriteViewSettings(int32_t language, int32_t theme, int32_t settingsBits, const QString &storeFile, QString *problem)
{
    SettingsStore store(storeFile);
    if (!storeOpen(store, problem))
        return false;
    store.writeInteger(SettingsKeyPath, QStringLiteral("Language"), language);
    store.writeInteger(SettingsKeyPath, QStringLiteral("Theme"), theme);
    store.writeInteger(SettingsKeyPath, QStringLiteral("Settings"), settingsBits);
    return saveStore(store, problem);
}

int32_t LanguageOrDefault(int32_t language)
{
    // 0..2 is kept; anything else becomes 0.
    return language >= 0 && language < LanguageCount ? language : DefaultViewLanguage;
}

int32_t ThemeOrDefault(int32_t theme)
{
    return theme >= 0 && theme < ThemeCount ? theme : DefaultViewTheme;
}

QString ArchivePassword()
{
    // Both one-argument getters read the default settings file.
    return ArchivePassword(SettingsStore::defaultFilePath());
}

QString PathsPassword()
{
    return PathsPassword(SettingsStore::defaultFilePath());
}

QString ArchivePassword(const QString &storeFile)
{
    return passwordSetting(storeFile, QStringLiteral("ArchivePassword"), DefaultArchivePassword);
}

QString PathsPassword(const QString &storeFile)
{
    return passwordSetting(storeFile, QStringLiteral("PathsPassword"), DefaultPathsPassword);
}

QString SettingsFileProblem(const QString &storeFile)
{
    // The store is opened only to ask what is wrong with its file.
    return SettingsStore(storeFile).problem();
}

} // namespace lumora
