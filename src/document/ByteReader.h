#pragma once
// ByteReader: reads little-endian numbers, raw records and short texts from a
// byte buffer it does not own, front to back. Every read first checks what
// remains; a read past the end throws lumora::Error
// "<item>: stream ends early at offset N (needs K bytes for <what>)".
// checkCount() lets a reader refuse a count before it allocates anything for it.
//
// The buffer must outlive the reader. Not copyable.

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace lumora {

class ByteReader {
public:
    // item names the data in error messages, e.g. "Lumora/Soura_2.pqf".
    ByteReader(const QByteArray &data, QString item) : m_data(data), m_item(std::move(item)) {}
    ByteReader(const ByteReader &) = delete;
    ByteReader &operator=(const ByteReader &) = delete;

    qint64 offset() const { return m_offset; }
    qint64 remaining() const { return m_data.size() - m_offset; }
    const QString &item() const { return m_item; }

    // Copies the next sizeof(T) bytes into a record laid out as the file lays
    // it out, field by field with the file's little-endian numbers: such a
    // copy is only right on a little-endian host, which the build requires.
    template <typename T>
    T read(const char *what)
    {
        static_assert(std::is_trivially_copyable_v<T>);
        static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "file records are copied as they are");
        T value;
        std::memcpy(static_cast<void *>(&value), take(sizeof(T), what), sizeof(T));
        return value;
    }

    // Numbers, little-endian in the data whatever the host.
    uint8_t u8(const char *what) { return uint8_t(*take(1, what)); }
    uint16_t u16(const char *what) { return qFromLittleEndian<quint16>(take(2, what)); }
    int32_t i32(const char *what) { return qFromLittleEndian<qint32>(take(4, what)); }
    uint32_t u32(const char *what) { return qFromLittleEndian<quint32>(take(4, what)); }

    // A length byte followed by that many characters.
    QByteArray shortString(const char *what);

    // The next n bytes (n >= 0); the pointer stays valid while the buffer lives.
    const char *take(qint64 n, const char *what);

    // Throws unless 0 <= count and count * minimumEntrySize bytes remain.
    // countOffset is where the count was read, for the message.
    void checkCount(qint64 count, qint64 minimumEntrySize, qint64 countOffset, const char *what) const;

    // An error about the data at offset, naming the item: "<item>: <text> at offset <offset>".
    [[nodiscard]] QString errorAt(qint64 offset, const QString &text) const;

private:
    const QByteArray &m_data;
    QString m_item;
    qint64 m_offset = 0;
};

} // namespace lumora
