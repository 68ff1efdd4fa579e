/*
 * Maps the three audio format numbers to extensions and box items, reads the sura number a file
 * name carries, and lists a folder's files of one format sorted by that number. FileOfSura
 * binary-searches that sorted list. Both the missing-suras report and the short range text build
 * on it.
 */
#include "audio/MediaFiles.h"

#include "catalogue/SuraCatalogue.h"
#include "foundation/Error.h"
#include "foundation/Utils.h"

#include <QDir>

#include <algorithm>

namespace lumora {

namespace {

struct FormatEntry {
    const char *Extension;
    const char *Item;
};

// Indexed by format number; its order is the order of the dialog's format box.
constexpr FormatEntry Formats[MediaFormatCount] = {
    {"mp3", "MPEG Audio Layer III (.mp3)"},
    {"wma", "Windows Media Audio (.wma)"},
    {"wav", "Audio for Windows (.wav)"},
};

const FormatEntry &formatEntry(int format)
{
    return Formats[format >= 0 && format < MediaFormatCount ? format : 0];
}

} // namespace

QString MediaExtension(int format)
{
    return QString::fromLatin1(formatEntry(format).Extension);
}

QString MediaFormatItem(int format)
{
    return QString::fromLatin1(formatEntry(format).Item);
}

QByteArray MediaSampleLine(int format)
{
    const QByteArray extension = formatEntry(format).Extension;
    // Built as bytes because SuraName supplies the Arabic name in code page 1256.
    return "ex: 001." + extension + "  |  1-" + SuraName(1) + "." + extension + "  |  Fatiha-1." + extension;
}

int MediaFileNumber(const QString &name)
{
    const qsizetype lastDot = name.lastIndexOf(QLatin1Char('.'));
    // A name without any "." has no stem and therefore the number 0.
    const QString stem = lastDot < 0 ? QString() : name.left(lastDot);
    QString digits;
    for (const QChar c : stem) {
        if (c == QLatin1Char('.'))
            break;
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits += c;
    }
    try {
        // An overflowing number makes IntOrZero throw, and that throw becomes 0 here.
        return IntOrZero(digits);
    } catch (const Error &) {
        return 0;
    }
}

QString JoinMediaPath(const QString &folder, const QString &name)
{
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

void TMediaFileList::Build(const QString &folder, int format)
{
    m_folder = folder;
    m_format = format;
    m_files.clear();
    if (!folder.isEmpty()) {
        QDir dir(folder);
        const QStringList names = dir.entryList({QStringLiteral("*.") + MediaExtension(format)},
                                                QDir::Files | QDir::Readable, QDir::Name);
        for (const QString &name : names)
            m_files.push_back({name, MediaFileNumber(name)});
        // entryList already sorted by name, and the stable sort keeps that order among files of
        // one number. For example 1-a.mp3 stays ahead of 1-b.mp3.
        std::stable_sort(m_files.begin(), m_files.end(),
                         [](const TMediaFile &a, const TMediaFile &b) { return a.Number < b.Number; });
    }
    m_built = true;
}

QString TMediaFileList::FileOfSura(int n) const
{
    if (n < 1 || n > SuraCount)
        return QString();
    // Needs the number order set by Build. lower_bound finds the first file whose number is n, and
    // the number-0 files at the front never match, since n is at least 1.
    const auto found = std::lower_bound(m_files.begin(), m_files.end(), n,
                                        [](const TMediaFile &file, int number) { return file.Number < number; });
    if (found == m_files.end() || found->Number != n)
        return QString();
    return JoinMediaPath(m_folder, found->Name);
}

QList<int> TMediaFileList::SurasWithoutFile() const
{
    QList<int> missing;
    for (int n = 1; n <= SuraCount; ++n)
        if (FileOfSura(n).isEmpty())
            missing.append(n);
    return missing;
}

QString SuraRangesText(const QList<int> &suras)
{
    QStringList parts;
    for (qsizetype i = 0; i < suras.size();) {
        qsizetype j = i;
        // Takes j forward while numbers rise by one. For [1, 3, 4, 5, 9] the runs are 1, then 3 to
        // 5, then 9, giving "1, 3-5, 9". A repeated number ends a run, and an empty list gives "".
        while (j + 1 < suras.size() && suras[j + 1] == suras[j] + 1)
            ++j;
        parts.append(j == i ? QString::number(suras[i])
                            : QStringLiteral("%1-%2").arg(suras[i]).arg(suras[j]));
        i = j + 1;
    }
    return parts.join(QStringLiteral(", "));
}

} // namespace lumora
