#include "foundation/Utils.h"

#include "foundation/Error.h"

#include <algorithm>
#include <limits>

namespace lumora {

int IntOrZero(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return 0;
    bool ok = false;
    const int value = trimmed.toInt(&ok, 10);
    if (!ok)
        throw Error(QStringLiteral("\"%1\" is not a valid integer").arg(text));
    return value;
}

qsizetype IndexOfText(const QStringList &list, const QString &text)
{
    return list.indexOf(text);
}

qsizetype IndexOfText(const QByteArrayList &list, const QByteArray &text)
{
    return list.indexOf(text);
}

FileNameParts SplitFileName(const QString &name)
{
    const qsizetype separator = std::max(name.lastIndexOf(u'/'), name.lastIndexOf(u'\\'));
    const qsizetype dot = name.lastIndexOf(u'.');
    FileNameParts parts;
    parts.folder = name.left(separator + 1);
    if (dot > separator) {
        parts.baseName = name.left(dot);
        parts.extension = name.mid(dot);
    } else {
        parts.baseName = name;
    }
    return parts;
}

int MillimetresToPixelsX(int dpiX, int millimetres)
{
    // Two 32-bit factors and the 10 can exceed 64 bits: compute in 128.
    using Wide = __int128;
    constexpr Wide tenthsOfMillimetrePerInch = 254;
    const Wide product = Wide(dpiX) * Wide(millimetres) * 10;
    const Wide half = tenthsOfMillimetrePerInch / 2;
    const Wide pixels = product >= 0 ? (product + half) / tenthsOfMillimetrePerInch
                                     : (product - half) / tenthsOfMillimetrePerInch;
    if (pixels < std::numeric_limits<int>::min() || pixels > std::numeric_limits<int>::max())
        throw Error(QStringLiteral("%1 mm at %2 dpi is out of range").arg(millimetres).arg(dpiX));
    return static_cast<int>(pixels);
}

} // namespace lumora
