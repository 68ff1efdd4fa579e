#pragma once
// TArchive: a ZIP archive read through libzip, with one password for all its
// items (traditional PKWARE encryption). Setting a file name opens that archive;
// setting an empty name closes the open one. One archive is open at a time.
//
// Owns the libzip handle of the open archive; it is released when another name
// is set, when an empty name is set and on destruction. Not copyable; a move
// hands the open archive over.
//
// Throws lumora::Error: when the archive is missing, unreadable or not a ZIP
// file (setFileName), and when no archive is open, the item is missing, the
// password is wrong, the item is larger than MaxArchiveItemSize or its data is
// corrupt (ExtractItem). Every message names the archive file, and the item
// where there is one.

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

struct zip;

namespace lumora {

// Largest item ExtractItem accepts. Page files, pictures and documents of a way
// are far smaller; the bound keeps a damaged or hostile archive from making us
// allocate without limit.
constexpr qint64 MaxArchiveItemSize = qint64(256) * 1024 * 1024;

struct ArchiveItemInfo {
    QString name;
    qint64 size;           // uncompressed size as the archive declares it
    qint64 compressedSize; // size of the stored (compressed, encrypted) data
    bool encrypted;
};

// A ZIP archive read through libzip, with one password for all its items
// (traditional PKWARE encryption). Open by setting a file name; an empty name closes.
class TArchive {
public:
    explicit TArchive(QString password = QString());
    ~TArchive();
    TArchive(const TArchive &) = delete;
    TArchive &operator=(const TArchive &) = delete;
    TArchive(TArchive &&) noexcept = default;
    TArchive &operator=(TArchive &&) noexcept = default;

    // The password used for the encrypted items; takes effect on the next extraction.
    void setPassword(const QString &password);
    QString password() const;

    // Closes the open archive (if any), then opens fileName when it is not empty.
    // On failure the reader stays closed and fileName() is empty.
    void setFileName(const QString &fileName);
    QString fileName() const;
    bool isOpen() const;

    // The whole uncompressed, decrypted content of the item. Item names use "/"
    // as folder separator and are compared exactly (case-sensitive).
    QByteArray ExtractItem(const QString &itemName) const;
    // Whether the open archive holds the item, its name compared as
    // ExtractItem compares it; false while none is open.
    bool HasItem(const QString &itemName) const;

    // The items of the open archive, in archive order; empty when none is open.
    std::vector<ArchiveItemInfo> items() const;

private:
    struct ZipCloser {
        void operator()(zip *archive) const;
    };

    QString m_password;
    QString m_fileName;
    std::unique_ptr<zip, ZipCloser> m_zip;
};

// The items as JSON: {"items":[{"name":..,"size":..,"compressedSize":..,"encrypted":..}]}.
QJsonObject ArchiveItemsToJson(const std::vector<ArchiveItemInfo> &items);

// Writes a new ZIP archive at path holding the items (deflated), each encrypted
// with the traditional PKWARE method when password is not empty. Throws
// lumora::Error on failure. The archive is written under a temporary name and
// renamed over path at the end, so a failure never leaves a half-written archive
// in place of a good one. Used by the tests and the sample-data build.
void WriteArchive(const QString &path, const std::vector<std::pair<QString, QByteArray>> &items, const QString &password);

// Whether the first four bytes of a file are one of the ways a ZIP file
// begins: local file header, end of central directory (an empty archive) or
// spanning marker.
bool LooksLikeZip(const QByteArray &head);

} // namespace lumora
