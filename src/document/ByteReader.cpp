#include "document/ByteReader.h"

#include "foundation/Error.h"

namespace lumora {

const char *ByteReader::take(qint64 n, const char *what)
{
    if (n < 0 || n > remaining())
        throw Error(QStringLiteral("%1: stream ends early at offset %2 (needs %3 bytes for %4, %5 remain)")
                        .arg(m_item).arg(m_offset).arg(n).arg(QString::fromUtf8(what)).arg(remaining()));
    const char *start = m_data.constData() + m_offset;
    m_offset += n;
    return start;
}

QByteArray ByteReader::shortString(const char *what)
{
    const uint8_t length = u8(what);
    return QByteArray(take(length, what), length);
}

void ByteReader::checkCount(qint64 count, qint64 minimumEntrySize, qint64 countOffset, const char *what) const
{
    if (count < 0)
        throw Error(errorAt(countOffset, QStringLiteral("%1 %2 is negative").arg(QString::fromUtf8(what)).arg(count)));
    // count is below 2^32 and entry sizes are small: the product fits.
    if (count * minimumEntrySize > remaining())
        throw Error(QStringLiteral("%1: %2 %3 at offset %4 needs at least %5 bytes, only %6 remain")
                        .arg(m_item, QString::fromUtf8(what)).arg(count).arg(countOffset)
                        .arg(count * minimumEntrySize).arg(remaining()));
}

QString ByteReader::errorAt(qint64 offset, const QString &text) const
{
    return QStringLiteral("%1: %2 at offset %3").arg(m_item, text).arg(offset);
}

} // namespace lumora
