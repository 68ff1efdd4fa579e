#include "document/Archive.h"

#include "foundation/Error.h"

#include <QFile>
#include <QJsonArray>
#include <QSaveFile>

#include <zip.h>

namespace lumora {

namespace {

QString LibzipMessage(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString text = QString::fromUtf8(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

QString OpenFailure(int code)
{
    switch (code) {
    case ZIP_ER_NOENT:
        return QStringLiteral("archive not found");
    case ZIP_ER_NOZIP:
        return QStringLiteral("not a ZIP archive");
    case ZIP_ER_INCONS:
        return QStringLiteral("damaged ZIP archive (its directory is inconsistent)");
    case ZIP_ER_OPEN:
    case ZIP_ER_READ:
    case ZIP_ER_SEEK:
        return QStringLiteral("archive cannot be read (%1)").arg(LibzipMessage(code));
    default:
        return QStringLiteral("archive cannot be opened (%1)").arg(LibzipMessage(code));
    }
}

// What went wrong while opening or reading an item, in words the user can act on.
// Traditional encryption checks the password with one byte only, so a wrong
// password may also show up later as a checksum or inflation error.
QString ReadFailure(const zip_error_t *error, bool encrypted)
{
    const int code = zip_error_code_zip(error);
    const QString detail = QString::fromUtf8(zip_error_strerror(const_cast<zip_error_t *>(error)));
    switch (code) {
    case ZIP_ER_WRONGPASSWD:
        return QStringLiteral("wrong password");
    case ZIP_ER_NOPASSWD:
        return QStringLiteral("item is encrypted and no password is set");
    case ZIP_ER_ENCRNOTSUPP:
        return QStringLiteral("item uses an unsupported encryption method");
    case ZIP_ER_COMPNOTSUPP:
        return QStringLiteral("item uses an unsupported compression method");
    case ZIP_ER_CRC:
    case ZIP_ER_ZLIB:
    case ZIP_ER_COMPRESSED_DATA:
    case ZIP_ER_INCONS:
        if (encrypted)
            return QStringLiteral("wrong password or corrupt data (%1)").arg(detail);
        return QStringLiteral("corrupt data (%1)").arg(detail);
    default:
        return QStringLiteral("cannot be read (%1)").arg(detail);
    }
}

struct ItemFileCloser {
    void operator()(zip_file_t *file) const { zip_fclose(file); }
};

QString TooLarge(qint64 size)
{
    return QStringLiteral("item of %1 bytes is larger than the limit of %2 bytes").arg(size).arg(MaxArchiveItemSize);
}

// The 22-byte end record of a ZIP archive without items. libzip removes an
// archive that ends up empty instead of writing it, so this case is written here.
QByteArray EmptyZipArchive()
{
    QByteArray bytes(22, '\0');
    bytes[0] = 'P';
    bytes[1] = 'K';
    bytes[2] = 5;
    bytes[3] = 6;
    return bytes;
}

} // namespace

void TArchive::ZipCloser::operator()(zip *archive) const
{
    // Opened read-only: nothing to write back.
    zip_discard(archive);
}

TArchive::TArchive(QString password) : m_password(std::move(password)) {}

TArchive::~TArchive() = default;

void TArchive::setPassword(const QString &password)
{
    m_password = password;
}

QString TArchive::password() const
{
    return m_password;
}

void TArchive::setFileName(const QString &fileName)
{
    m_zip.reset();
    m_fileName.clear();
    if (fileName.isEmpty())
        return;

    int code = ZIP_ER_OK;
    zip_t *archive = zip_open(QFile::encodeName(fileName).constData(), ZIP_RDONLY, &code);
    if (!archive)
        throw Error(QStringLiteral("%1: %2").arg(fileName, OpenFailure(code)));
    m_zip.reset(archive);
    m_fileName = fileName;
}

QString TArchive::fileName() const
{
    return m_fileName;
}

bool TArchive::isOpen() const
{
    return m_zip != nullptr;
}

bool TArchive::HasItem(const QString &itemName) const
{
    return m_zip && zip_name_locate(m_zip.get(), itemName.toUtf8().constData(), 0) >= 0;
}

QByteArray TArchive::ExtractItem(const QString &itemName) const
{
    if (!m_zip)
        throw Error(QStringLiteral("%1: no archive is open").arg(itemName));
    const auto fail = [&](const QString &what) {
        return Error(QStringLiteral("%1: %2: %3").arg(m_fileName, itemName, what));
    };

    const QByteArray name = itemName.toUtf8();
    const zip_int64_t index = zip_name_locate(m_zip.get(), name.constData(), 0);
    if (index < 0)
        throw fail(QStringLiteral("item not found in the archive"));

    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(m_zip.get(), zip_uint64_t(index), 0, &stat) != 0)
        throw fail(ReadFailure(zip_get_error(m_zip.get()), false));
    const bool encrypted = (stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE;
    const bool sizeKnown = stat.valid & ZIP_STAT_SIZE;
    if (sizeKnown && stat.size > zip_uint64_t(MaxArchiveItemSize))
        throw fail(TooLarge(qint64(stat.size)));
    // Refused before opening the item: libzip 1.7 leaks memory when opening
    // an item whose method it cannot decode fails.
    if (encrypted && !zip_encryption_method_supported(stat.encryption_method, 0))
        throw fail(QStringLiteral("item uses an unsupported encryption method"));
    if ((stat.valid & ZIP_STAT_COMP_METHOD) && !zip_compression_method_supported(stat.comp_method, 0))
        throw fail(QStringLiteral("item uses an unsupported compression method"));

    const QByteArray password = m_password.toUtf8();
    std::unique_ptr<zip_file_t, ItemFileCloser> file(zip_fopen_index_encrypted(
        m_zip.get(), zip_uint64_t(index), 0, m_password.isEmpty() ? nullptr : password.constData()));
    if (!file)
        throw fail(ReadFailure(zip_get_error(m_zip.get()), encrypted));

    // Read in chunks: the declared size only bounds the first reservation, so
    // a lying header cannot make us allocate more than we actually receive.
    constexpr qint64 chunkSize = 64 * 1024;
    QByteArray content;
    if (sizeKnown)
        content.reserve(qint64(qMin<zip_uint64_t>(stat.size, 1024 * 1024)));
    char chunk[chunkSize];
    for (;;) {
        const zip_int64_t count = zip_fread(file.get(), chunk, chunkSize);
        if (count < 0)
            throw fail(ReadFailure(zip_file_get_error(file.get()), encrypted));
        if (count == 0)
            break;
        if (content.size() + count > MaxArchiveItemSize)
            throw fail(TooLarge(content.size() + count));
        content.append(chunk, qsizetype(count));
    }
    if (sizeKnown && zip_uint64_t(content.size()) != stat.size)
        throw fail(QStringLiteral("item holds %1 bytes instead of the %2 its header declares")
                       .arg(content.size())
                       .arg(qint64(stat.size)));
    return content;
}

std::vector<ArchiveItemInfo> TArchive::items() const
{
    std::vector<ArchiveItemInfo> list;
    if (!m_zip)
        return list;
    const zip_int64_t count = zip_get_num_entries(m_zip.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(m_zip.get(), zip_uint64_t(i), 0, &stat) != 0)
            throw Error(QStringLiteral("%1: item %2: %3")
                            .arg(m_fileName)
                            .arg(i)
                            .arg(ReadFailure(zip_get_error(m_zip.get()), false)));
        ArchiveItemInfo info;
        info.name = (stat.valid & ZIP_STAT_NAME) ? QString::fromUtf8(stat.name) : QString();
        info.size = (stat.valid & ZIP_STAT_SIZE) ? qint64(stat.size) : -1;
        info.compressedSize = (stat.valid & ZIP_STAT_COMP_SIZE) ? qint64(stat.comp_size) : -1;
        info.encrypted = (stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE;
        list.push_back(info);
    }
    return list;
}

QJsonObject ArchiveItemsToJson(const std::vector<ArchiveItemInfo> &items)
{
    QJsonArray list;
    for (const ArchiveItemInfo &item : items) {
        list.append(QJsonObject{
            {QStringLiteral("name"), item.name},
            {QStringLiteral("size"), item.size},
            {QStringLiteral("compressedSize"), item.compressedSize},
            {QStringLiteral("encrypted"), item.encrypted},
        });
    }
    return QJsonObject{{QStringLiteral("items"), list}};
}

void WriteArchive(const QString &path, const std::vector<std::pair<QString, QByteArray>> &items, const QString &password)
{
    if (items.empty()) {
        QSaveFile file(path);
        const QByteArray bytes = EmptyZipArchive();
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
            throw Error(QStringLiteral("%1: cannot write the archive (%2)").arg(path, file.errorString()));
        return;
    }

    // libzip writes the whole archive to a temporary file beside path when it
    // is closed and renames it over path only when that succeeded; until then
    // an archive already at path is left untouched.
    int code = ZIP_ER_OK;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive)
        throw Error(QStringLiteral("%1: cannot create the archive (%2)").arg(path, LibzipMessage(code)));
    const auto fail = [&](const QString &what) {
        const QString message = QStringLiteral("%1: %2 (%3)")
                                    .arg(path, what, QString::fromUtf8(zip_strerror(archive)));
        zip_discard(archive);
        return Error(message);
    };

    const QByteArray passwordBytes = password.toUtf8();
    for (const auto &[name, content] : items) {
        // The buffers stay alive until zip_close, which reads them.
        zip_source_t *source = zip_source_buffer(archive, content.constData(), zip_uint64_t(content.size()), 0);
        if (!source)
            throw fail(QStringLiteral("%1: cannot add the item").arg(name));
        const zip_int64_t index = zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            throw fail(QStringLiteral("%1: cannot add the item").arg(name));
        }
        if (!password.isEmpty()
            && zip_file_set_encryption(archive, zip_uint64_t(index), ZIP_EM_TRAD_PKWARE, passwordBytes.constData()) != 0)
            throw fail(QStringLiteral("%1: cannot encrypt the item").arg(name));
    }
    if (zip_close(archive) != 0)
        throw fail(QStringLiteral("cannot write the archive"));
}

bool LooksLikeZip(const QByteArray &head)
{
    return head == QByteArrayLiteral("PK\x03\x04") || head == QByteArrayLiteral("PK\x05\x06")
        || head == QByteArrayLiteral("PK\x07\x08");
}

} // namespace lumora
