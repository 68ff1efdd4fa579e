#include "compose/SignMetrics.h"

#include "foundation/Error.h"
#include "document/SignGlyph.h"

#include <QFile>

namespace lumora {

namespace {

TSignPlacement placementOf(const QString &text, const QString &where)
{
    if (text == QLatin1String("above"))
        return TSignPlacement::Above;
    if (text == QLatin1String("below"))
        return TSignPlacement::Below;
    if (text == QLatin1String("inline"))
        return TSignPlacement::Inline;
    if (text == QLatin1String("none"))
        return TSignPlacement::None;
    throw Error(QStringLiteral("%1: unknown placement \"%2\"").arg(where, text));
}

} // namespace

TSignMetrics LoadSignMetrics(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw Error(QStringLiteral("%1: cannot be read: %2").arg(path, file.errorString()));
    const QList<QByteArray> lines = file.readAll().split('\n');
    if (lines.isEmpty())
        throw Error(QStringLiteral("%1: empty").arg(path));

    const QStringList header = QString::fromUtf8(lines.first()).trimmed().split(u'\t');
    const QStringList wanted{QStringLiteral("code"), QStringLiteral("placement"), QStringLiteral("advance"),
                             QStringLiteral("xmin"), QStringLiteral("ymin"), QStringLiteral("xmax"), QStringLiteral("ymax")};
    std::array<int, 7> column{};
    for (int i = 0; i < wanted.size(); ++i) {
        column[std::size_t(i)] = int(header.indexOf(wanted[i]));
        if (column[std::size_t(i)] < 0)
            throw Error(QStringLiteral("%1: no column \"%2\"").arg(path, wanted[i]));
    }

    TSignMetrics metrics;
    std::array<bool, 81> seen{};
    for (int n = 1; n < lines.size(); ++n) {
        const QString line = QString::fromUtf8(lines[n]).trimmed();
        if (line.isEmpty())
            continue;
        const QString where = QStringLiteral("%1: line %2").arg(path).arg(n + 1);
        const QStringList fields = line.split(u'\t');
        auto number = [&](int which) {
            const std::size_t i = std::size_t(column[std::size_t(which)]);
            bool ok = false;
            const int value = i < std::size_t(fields.size()) ? fields[qsizetype(i)].toInt(&ok) : 0;
            if (!ok)
                throw Error(QStringLiteral("%1: column \"%2\" is not a number").arg(where, wanted[which]));
            return value;
        };
        const int code = number(0);
        if (code < 0 || code > MaxSignCode)
            throw Error(QStringLiteral("%1: sign code %2 outside 0..%3").arg(where).arg(code).arg(MaxSignCode));
        const std::size_t placementColumn = std::size_t(column[1]);
        if (placementColumn >= std::size_t(fields.size()))
            throw Error(QStringLiteral("%1: no placement").arg(where));
        TSignGlyphMetrics &glyph = metrics.Codes[std::size_t(code)];
        glyph.Placement = placementOf(fields[qsizetype(placementColumn)], where);
        glyph.Advance = number(2);
        glyph.XMin = number(3);
        glyph.YMin = number(4);
        glyph.XMax = number(5);
        glyph.YMax = number(6);
        seen[std::size_t(code)] = true;
    }
    for (int code = 0; code <= MaxSignCode; ++code)
        if (!seen[std::size_t(code)])
            throw Error(QStringLiteral("%1: no row for sign code %2").arg(path).arg(code));
    return metrics;
}

} // namespace lumora
