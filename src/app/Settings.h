#pragma once
// The viewer's settings kept between runs: the last reading position and the
// audio settings under the "Recent" key, the interface language, colour theme,
// display options and archive passwords under the "Settings" key of the
// settings store (platform/SettingsStore.h).
//
// Each operation opens the store on its own and lets it go when done. The
// readers never throw: a missing value, a value of another type and a value
// that does not fit its field each keep that field's default, and the other
// fields are still read. The writers return false, leaving the stored values as
// they were, when the store cannot be written; with `problem` they say why,
// naming the file.
// storeFile selects the settings file; tests pass their own.

#include "catalogue/ReadingSelection.h"
#include "platform/SettingsStore.h"

#include <QList>
#include <QString>

#include <cstdint>

namespace lumora {

inline const QString RecentKeyPath = QStringLiteral("Software/Marvotell/Lumora/Viewer/Recent");
inline const QString SettingsKeyPath = QStringLiteral("Software/Marvotell/Lumora/Viewer/Settings");

// The audio settings: folder of the audio files, audio format 0..2, rate.
struct TMediaData {
    QString folder;
    uint8_t format = 0;
    double rate = 1.0;
};

// The stored reading position.
struct TRegData {
    uint8_t sura = 1;
    uint8_t reading = DefaultReading;
    uint8_t way = DefaultWay;
    uint8_t recitation = DefaultRecitation;
    int32_t page = 1;
    TMediaData media;
};

// Reads the last position and the audio settings. Fields outside their ranges
// take their defaults; the page is brought into 1..604 (the printed Mushaf's
// pages); the recitation is always that of the way. Returns false,
// leaving data as the caller prepared it, when the store cannot be opened.
bool ReadRecentPosition(TRegData &data, const QString &storeFile = SettingsStore::defaultFilePath());

// Stores reading, recitation, way, sura, page and the media folder.
bool WriteRecentPosition(const TRegData &data, const QString &storeFile = SettingsStore::defaultFilePath(),
                         QString *problem = nullptr);

// Stores the media folder, the audio format and the rate.
bool WriteMediaSettings(const TMediaData &media, const QString &storeFile = SettingsStore::defaultFilePath(),
                        QString *problem = nullptr);

// Whether a reading position was ever stored (the value "LastSoura" exists):
// a first run has none, and its Reopen list starts empty.
bool RecentPositionStored(const QString &storeFile = SettingsStore::defaultFilePath());

// The Reopen list below the stored position, newest first: at most
// StoredRecentEntries tags (sura + page × 256 + way × 2^24, RecentList.h)
// under "Recent1", "Recent2", ... of the Recent key. Tags that name no sura
// are left out; a way outside 1..46 is dropped from its tag.
constexpr int StoredRecentEntries = 6;
QList<uint32_t> ReadRecentEntries(const QString &storeFile = SettingsStore::defaultFilePath());
// Stores the first StoredRecentEntries tags; a place left empty that held a
// tag holds 0 then.
bool WriteRecentEntries(const QList<uint32_t> &tags, const QString &storeFile = SettingsStore::defaultFilePath(),
                        QString *problem = nullptr);

// Reads language, theme and display option bits as stored (defaults 0, 0, 15),
// without range checks: see LanguageOrDefault and ThemeOrDefault. Returns
// false, leaving the outputs as they were, when the store cannot be opened.
bool ReadViewSettings(int32_t &language, int32_t &theme, int32_t &settingsBits,
                      const QString &storeFile = SettingsStore::defaultFilePath());

bool WriteViewSettings(int32_t language, int32_t theme, int32_t settingsBits,
                       const QString &storeFile = SettingsStore::defaultFilePath(), QString *problem = nullptr);

// The language if it is 0..2, otherwise 0 (English).
int32_t LanguageOrDefault(int32_t language);
// The theme if it is 0..6, otherwise 0.
int32_t ThemeOrDefault(int32_t theme);

// Password of the way archives (a setting; default "lmvisual.k5.pack").
QString ArchivePassword();
// Password of the paths-control data (a setting; default "lmsanadixo.k5.pack").
QString PathsPassword();
// The same from a given settings file. The passwords are only read: the
// defaults are used until the user stores a non-empty string of his own.
QString ArchivePassword(const QString &storeFile);
QString PathsPassword(const QString &storeFile);

// What is wrong with the settings file (damaged or unreadable), for a warning
// at start-up; empty when it is sound or does not exist yet.
QString SettingsFileProblem(const QString &storeFile = SettingsStore::defaultFilePath());

} // namespace lumora
