// `lumora inspect page-file FILE_OR_ARCHIVE [--sura N] [--password P] [--layout FILE]`:
// a sura page file as JSON, read the way the viewer reads it: the header, the
// title records, the sign lists and every page with its lines and words.

#include "Inspect.h"

#include "app/Settings.h"
#include "foundation/Error.h"
#include "document/Archive.h"
#include "document/Book.h"
#include "document/LayoutFile.h"
#include "document/PageFileJson.h"
#include "document/PageFileReader.h"
#include "document/PageParserBase.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace lumora::cli {

namespace {

QByteArray readWholeFile(QFile &file)
{
    if (file.size() > MaxArchiveItemSize)
        throw Error(QStringLiteral("%1: larger than %2 bytes").arg(file.fileName()).arg(MaxArchiveItemSize));
    return file.readAll();
}

struct PageFileSource {
    QByteArray bytes;
    QString itemName;
    TLayoutParams layout{};
    bool hasLayout = false;
};

PageFileSource readSource(const QString &fileName, const QCommandLineParser &options)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("%1: cannot open (%2)").arg(fileName, file.errorString()));

    PageFileSource source;
    if (!LooksLikeZip(file.peek(4))) {
        if (options.isSet(QStringLiteral("sura")))
            throw UsageError{QStringLiteral("inspect page-file: --sura applies to archives only")};
        source.bytes = readWholeFile(file);
        source.itemName = fileName;
        return source;
    }
    file.close();

    if (!options.isSet(QStringLiteral("sura")))
        throw UsageError{QStringLiteral("inspect page-file: give --sura N to read a sura from an archive")};
    const int sura = intOption(options, QStringLiteral("sura"), 1, 114);
    const QString password = options.isSet(QStringLiteral("password")) ? options.value(QStringLiteral("password"))
                                                                         : ArchivePassword();
    TArchive archive(password);
    archive.setFileName(fileName);
    const QString item = SuraItemName(sura);
    source.bytes = archive.ExtractItem(item);
    source.itemName = fileName + QStringLiteral(": ") + item;

    const auto items = archive.items();
    const bool archiveHasLayout = std::any_of(items.begin(), items.end(),
                                              [](const ArchiveItemInfo &info) { return info.name == LayoutItemName; });
    if (archiveHasLayout) {
        source.layout = LayoutFromBytes(archive.ExtractItem(LayoutItemName), fileName + QStringLiteral(": ") + LayoutItemName);
        source.hasLayout = true;
    }
    return source;
}

TLayoutParams readLayoutFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("%1: cannot open (%2)").arg(fileName, file.errorString()));
    return LayoutFromBytes(file.read(LayoutRecordSize), fileName);
}

int inspectPageFile(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Shows a sura page file as JSON: from a raw file, or the item of sura N of a way archive.\n"
        "Line texts join the words with the layout's word separator and the word counts leave out its\n"
        "verse-end text; the layout comes from --layout, else from the archive's layout item. Without a\n"
        "layout the separator is a space and the verse-end text is empty."));
    parser.addPositionalArgument(QStringLiteral("FILE_OR_ARCHIVE"), QStringLiteral("A page file or a way archive."));
    parser.addOption({QStringLiteral("sura"), QStringLiteral("Sura to read from an archive (1..114)."), QStringLiteral("N")});
    parser.addOption({QStringLiteral("password"), QStringLiteral("Password of the archive items (default: the archive password setting)."),
                      QStringLiteral("P")});
    parser.addOption({QStringLiteral("layout"), QStringLiteral("A raw layout record file to use."), QStringLiteral("FILE")});
    if (const auto code = parseArguments(parser, arguments))
        return *code;
    if (parser.positionalArguments().size() != 1)
        throw UsageError{QStringLiteral("inspect page-file: give exactly one FILE_OR_ARCHIVE")};

    PageFileSource source = readSource(parser.positionalArguments().constFirst(), parser);
    TLayoutParams layout = source.layout;
    if (parser.isSet(QStringLiteral("layout")))
        layout = readLayoutFile(parser.value(QStringLiteral("layout")));
    else if (!source.hasLayout)
        layout.WordSeparator = ' ';

    TBook book(layout);
    book.ApplyLayoutColors(layout);
    TPageParserBase pageParser;
    TQDataFile reader(pageParser, book, layout, 0, nullptr, source.itemName);
    reader.ReadSura(source.bytes, 0);
    printJson(QJsonDocument(PageFileToJson(book, reader.SuraInfo())));
    return 0;
}

} // namespace

LUMORA_INSPECT("page-file", "a sura page file (raw file or the sura's item of an archive)", inspectPageFile);

} // namespace lumora::cli
