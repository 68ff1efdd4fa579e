#include "platform/SettingsStore.h"

#include "foundation/Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <iterator>

namespace lumora {

QString SettingsStore::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Marvotell/LumoraViewer.conf");
}

SettingsStore::SettingsStore(const QString &filePath) : m_filePath(filePath)
{
    load();
}

void SettingsStore::markUnreadable(const QString &reason)
{
    m_state = State::Unreadable;
    m_problem = QStringLiteral("%1: the settings file cannot be read (%2); the settings are not "
                               "used and the file is left alone")
                    .arg(m_filePath, reason);
}

void SettingsStore::load()
{
    const QFileInfo info(m_filePath);
    if (!info.exists()) {
        m_state = State::NoFile;
        return;
    }
    if (info.isDir())
        return markUnreadable(QStringLiteral("it is a folder"));
    QFile file(m_filePath);
    if (!file.open(QIODevice::ReadOnly))
        return markUnreadable(file.errorString());
    const QByteArray bytes = file.read(MaxFileSize + 1);
    if (file.error() != QFileDevice::NoError)
        return markUnreadable(file.errorString());
    try {
        if (bytes.size() > MaxFileSize)
            throw Error(QStringLiteral("%1: the file is larger than %2 bytes").arg(m_filePath).arg(MaxFileSize));
        m_content = ReadSettingsText(bytes, m_filePath);
        m_state = State::Loaded;
    } catch (const Error &error) {
        m_content.clear();
        m_state = State::Damaged;
        m_problem = error.message()
            + QStringLiteral("; the settings start from their defaults and the file is kept as %1 "
                             "when they are next saved")
                  .arg(backupFilePath());
    }
}

const SettingsEntry *SettingsStore::find(const QString &keyPath, const QString &name) const
{
    const QString path = NormalizeSettingsKeyPath(keyPath);
    CheckSettingsValueName(name);
    for (const SettingsKey &key : m_content) {
        if (key.path.compare(path, Qt::CaseInsensitive) != 0)
            continue;
        for (const SettingsEntry &entry : key.entries)
            if (entry.name.compare(name, Qt::CaseInsensitive) == 0)
                return &entry;
        return nullptr;
    }
    return nullptr;
}

std::optional<SettingsValue> SettingsStore::value(const QString &keyPath, const QString &name) const
{
    if (const SettingsEntry *entry = find(keyPath, name))
        return entry->value;
    return std::nullopt;
}

template <typename T>
std::optional<T> SettingsStore::readTyped(const QString &keyPath, const QString &name) const
{
    const SettingsEntry *entry = find(keyPath, name);
    if (!entry)
        return std::nullopt;
    if (const T *typed = std::get_if<T>(&entry->value))
        return *typed;
    throw Error(QStringLiteral("%1: %2/%3 is stored as %4, not as %5")
                    .arg(m_filePath, NormalizeSettingsKeyPath(keyPath), entry->name,
                         QLatin1String(SettingsTypeName(entry->value)),
                         QLatin1String(SettingsTypeName(SettingsValue(T())))));
}

std::optional<int32_t> SettingsStore::readInteger(const QString &keyPath, const QString &name) const
{
    return readTyped<int32_t>(keyPath, name);
}

std::optional<QString> SettingsStore::readString(const QString &keyPath, const QString &name) const
{
    return readTyped<QString>(keyPath, name);
}

std::optional<QByteArray> SettingsStore::readBinary(const QString &keyPath, const QString &name) const
{
    return readTyped<QByteArray>(keyPath, name);
}

void SettingsStore::write(const QString &keyPath, const QString &name, SettingsValue value)
{
    const QString path = NormalizeSettingsKeyPath(keyPath);
    CheckSettingsValueName(name);
    auto key = std::find_if(m_content.begin(), m_content.end(), [&](const SettingsKey &k) {
        return k.path.compare(path, Qt::CaseInsensitive) == 0;
    });
    if (key == m_content.end()) {
        m_content.push_back({path, {}});
        key = std::prev(m_content.end());
    }
    for (SettingsEntry &entry : key->entries) {
        if (entry.name.compare(name, Qt::CaseInsensitive) == 0) {
            entry.value = std::move(value);
            return;
        }
    }
    key->entries.push_back({name, std::move(value)});
}

void SettingsStore::writeInteger(const QString &keyPath, const QString &name, int32_t value)
{
    write(keyPath, name, value);
}

void SettingsStore::writeString(const QString &keyPath, const QString &name, const QString &value)
{
    write(keyPath, name, value);
}

void SettingsStore::writeBinary(const QString &keyPath, const QString &name, const QByteArray &value)
{
    write(keyPath, name, value);
}

bool SettingsStore::save()
{
    if (!isOpen()) {
        m_problem = QStringLiteral("%1: not saved, because the settings file could not be read "
                                   "and would be lost")
                        .arg(m_filePath);
        return false;
    }
    const QFileInfo info(m_filePath);
    if (!QDir().mkpath(info.absolutePath())) {
        m_problem = QStringLiteral("%1: not saved, because the folder %2 cannot be created")
                        .arg(m_filePath, info.absolutePath());
        return false;
    }
    const bool setAside = m_state == State::Damaged && QFileInfo::exists(m_filePath);
    const QString backup = backupFilePath();
    if (setAside) {
        QFile::remove(backup);
        if (!QFile::copy(m_filePath, backup)) {
            m_problem = QStringLiteral("%1: not saved, because the damaged settings file cannot be "
                                       "copied to %2")
                            .arg(m_filePath, backup);
            return false;
        }
    }
    // Unbuffered, so that a short write (full disk, size limit) shows in the
    // count written: a buffered QSaveFile can commit a truncated file as success.
    QSaveFile file(m_filePath);
    const QByteArray text = WriteSettingsText(m_content);
    QString failure;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        failure = file.errorString();
    } else if (file.write(text) != text.size()) {
        failure = file.error() != QFileDevice::NoError ? file.errorString()
                                                      : QStringLiteral("the data was written only in part");
        file.cancelWriting();
    } else if (!file.commit()) {
        failure = file.errorString();
    }
    if (!failure.isEmpty()) {
        m_problem = QStringLiteral("%1: not saved (%2); the file is left as it was").arg(m_filePath, failure);
        return false;
    }
    if (setAside)
        qWarning("The settings file %s could not be read; it was kept as %s and replaced.",
                 qPrintable(m_filePath), qPrintable(backup));
    m_state = State::Loaded;
    m_problem.clear();
    return true;
}

} // namespace lumora
