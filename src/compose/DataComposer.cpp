#include "compose/DataComposer.h"

#include "foundation/CodePage.h"
#include "foundation/Error.h"
#include "catalogue/ReadingSelection.h"
#include "catalogue/SuraCatalogue.h"
#include "compose/Decorations.h"
#include "compose/LayoutDesign.h"
#include "compose/MushafSource.h"
#include "compose/PageGeometry.h"
#include "compose/SignMetrics.h"
#include "compose/VerseText.h"
#include "compose/WordKeys.h"
#include "compose/WordShaper.h"
#include "document/Archive.h"
#include "document/CanvasFont.h"
#include "document/FontRegistry.h"
#include "document/LayoutFile.h"
#include "document/PageFileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>
#include <map>

namespace lumora {

namespace {

using ArchiveItems = std::vector<std::pair<QString, QByteArray>>;

// Sura 27 verse 30 ends with the basmala, in the spelling of its transmission.
constexpr int BasmalaSura = 27;
constexpr int BasmalaVerse = 30;
constexpr int BasmalaWordCount = 4;

struct ComposedWay {
    TWayReport report;
    ArchiveItems items;
};

// Everything the ways share.
struct Shared {
    TPageGeometry geometry;
    TSignMetrics signs;
    ArchiveItems decoration;
};

// The file of the page font a way is composed in (see ComposedFontNameFor).
QString pageFontFile(const QString &fontsFolder, TScriptStyle style)
{
    const QString path =
        QDir(fontsFolder).filePath(style == TScriptStyle::Maghribi ? MaghribiPageFontFileName : PageFontFileName);
    if (!QFile::exists(path))
        throw Error(QStringLiteral("%1: file not found").arg(path));
    return path;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        throw Error(QStringLiteral("%1: file not found").arg(path));
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("%1: cannot be read: %2").arg(path, file.errorString()));
    return file.readAll();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw Error(QStringLiteral("%1: cannot be written: %2").arg(path, file.errorString()));
}

// The verses of each wanted sura in order, checked against the catalogue.
std::map<int, std::vector<const TSourceVerse *>> versesBySura(const TMushafSource &source, const std::vector<int> &suras,
                                                             int school)
{
    const QString file = QFileInfo(source.FileName).fileName();
    std::map<int, std::vector<const TSourceVerse *>> all;
    for (const TSourceVerse &verse : source.Verses)
        all[verse.Sura].push_back(&verse);

    std::map<int, std::vector<const TSourceVerse *>> wanted;
    for (const int sura : suras) {
        auto found = all.find(sura);
        if (found == all.end())
            throw Error(QStringLiteral("%1: sura %2 is missing").arg(file).arg(sura));
        std::vector<const TSourceVerse *> verses = found->second;
        std::stable_sort(verses.begin(), verses.end(), [](const auto *a, const auto *b) { return a->Verse < b->Verse; });
        for (std::size_t i = 0; i < verses.size(); ++i) {
            const int expected = int(i) + 1;
            if (verses[i]->Verse != expected) {
                if (i > 0 && verses[i]->Verse == verses[i - 1]->Verse)
                    throw Error(QStringLiteral("%1: sura %2 verse %3 appears twice").arg(source.Where(*verses[i])).arg(sura).arg(verses[i]->Verse));
                throw Error(QStringLiteral("%1: sura %2 has no verse %3").arg(file).arg(sura).arg(expected));
            }
            if (i > 0) {
                const TSourceVerse &previous = *verses[i - 1];
                // A verse goes on on the line where the one before ends or on the next;
                // a page may end early (the opening pages), the next verse then
                // standing on the first line of the next page.
                const int start = verses[i]->FirstMushafLine();
                const bool nextPage = verses[i]->FirstLine == 1 && verses[i]->FirstPage == previous.LastPage + 1;
                if (start != previous.LastMushafLine() && start != previous.LastMushafLine() + 1 && !nextPage)
                    throw Error(QStringLiteral("%1: it starts on page %2 line %3, but verse %4 ends on page %5 line %6")
                                    .arg(source.Where(*verses[i])).arg(verses[i]->FirstPage).arg(verses[i]->FirstLine)
                                    .arg(previous.Verse).arg(previous.LastPage).arg(previous.LastLine));
            }
        }
        const int count = SuraVerseCount(sura, school);
        if (int(verses.size()) != count)
            throw Error(QStringLiteral("%1: sura %2 has %3 verses; the catalogue counts %4 in verse-count school %5")
                            .arg(file).arg(sura).arg(verses.size()).arg(count).arg(school));
        wanted.emplace(sura, std::move(verses));
    }
    return wanted;
}

// Mushaf line of the last verse of sura s - 1 in the source, or -1.
int previousSuraEnd(const TMushafSource &source, int sura)
{
    int end = -1;
    for (const TSourceVerse &verse : source.Verses)
        if (verse.Sura == sura - 1)
            end = std::max(end, verse.LastMushafLine());
    return end;
}

// The basmala as the source writes it: the end of sura 27 verse 30, or else
// verse 1 of sura 1 when that verse is the basmala.
std::vector<QString> basmalaWords(const TMushafSource &source)
{
    for (const TSourceVerse &verse : source.Verses) {
        if (verse.Sura == BasmalaSura && verse.Verse == BasmalaVerse) {
            const TVerseText text = SplitVerseText(verse.Text, source.Where(verse));
            if (int(text.Words.size()) >= BasmalaWordCount) {
                std::vector<QString> words;
                for (auto it = text.Words.end() - BasmalaWordCount; it != text.Words.end(); ++it)
                    words.push_back(it->Text);
                return words;
            }
        }
    }
    for (const TSourceVerse &verse : source.Verses) {
        if (verse.Sura == 1 && verse.Verse == 1) {
            const TVerseText text = SplitVerseText(verse.Text, source.Where(verse));
            if (int(text.Words.size()) == BasmalaWordCount) {
                std::vector<QString> words;
                for (const TVerseWord &word : text.Words)
                    words.push_back(word.Text);
                return words;
            }
        }
    }
    throw Error(QStringLiteral("%1: the basmala is not there (sura 27 verse 30)").arg(QFileInfo(source.FileName).fileName()));
}

// A UTF-8 text file as code page 1256; every character must have its byte.
QByteArray toCodePage1256(const QByteArray &utf8, const QString &where)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(utf8.startsWith("\xEF\xBB\xBF") ? utf8.mid(3) : utf8);
    if (decoder.hasError())
        throw Error(QStringLiteral("%1: not UTF-8 text").arg(where));
    for (qsizetype i = 0; i < text.size(); ++i)
        if (!FitsCodePage1256(text[i].unicode()))
            throw Error(QStringLiteral("%1: character %2: U+%3 is not in code page 1256")
                            .arg(where).arg(i).arg(text[i].unicode(), 4, 16, QLatin1Char('0')));
    return WideToAnsi(text);
}

// The files of content/way<N>/, the predication graphs and hints converted
// to code page 1256 (they are kept in UTF-8 for editing).
ArchiveItems contentItems(const QString &sourcesFolder, int way)
{
    ArchiveItems items;
    const QDir folder(QStringLiteral("%1/content/way%2").arg(sourcesFolder).arg(way));
    if (!folder.exists())
        return items;
    for (const QFileInfo &info : folder.entryInfoList(QDir::Files, QDir::Name)) {
        QByteArray bytes = readFile(info.filePath());
        const QString name = info.fileName();
        if (name.endsWith(QLatin1String(".qpd"), Qt::CaseInsensitive) || name == QLatin1String("QHints.txt"))
            bytes = toCodePage1256(bytes, info.filePath());
        items.emplace_back(name, std::move(bytes));
    }
    return items;
}

ComposedWay composeWay(const TWaySource &way, const TComposeOptions &options, const Shared &shared,
                       const std::function<void(const QString &)> &progress)
{
    const QString path = QDir(options.SourcesFolder).filePath(way.FileName);
    const TMushafSource source = ReadMushafSource(path);

    TWayIdentity identity;
    identity.Way = way.Way;
    identity.Recitation = uint8_t(RecitationOfWay(way.Way));
    identity.Reading = uint8_t((identity.Recitation + 1) / 2);
    identity.School = uint8_t(SchoolOfReading(identity.Reading));
    identity.Date = double(QDate(1899, 12, 30).daysTo(way.Date));
    if (identity.Recitation == 0 || identity.School == 0)
        throw Error(QStringLiteral("way %1 has no recitation").arg(way.Way));

    std::vector<int> suras = options.Suras;
    if (suras.empty())
        for (int s = 1; s <= SuraCount; ++s)
            suras.push_back(s);
    const auto verses = versesBySura(source, suras, identity.School);
    const std::vector<QString> basmala = basmalaWords(source);

    const char *fontName = ComposedFontNameFor(way.Style);
    TWordShaperSettings settings;
    settings.PageFontFile = pageFontFile(options.FontsFolder, way.Style);
    settings.PageFont = CanvasFont(QString::fromLatin1(fontName), shared.geometry.FontSize);
    settings.SignPixelSize = shared.geometry.SignPixelSize;
    settings.Ascent = shared.geometry.Ascent;
    settings.LineAbove = shared.geometry.LineAbove;
    settings.Style = way.Style;
    TWordShaper shaper(settings, shared.signs);
    TWordKeys keys;
    TSuraComposer composer(shared.geometry, identity, shaper, keys, basmala, source);

    ComposedWay result;
    result.report.Way = way.Way;
    result.items.emplace_back(LayoutItemName, LayoutToBytes(DesignLayout(shared.geometry, fontName)));
    for (const auto &[name, bytes] : shared.decoration)
        result.items.emplace_back(QStringLiteral("Deco/") + name, bytes);
    for (const auto &[sura, suraVerses] : verses) {
        TSuraVerses input{sura, suraVerses, previousSuraEnd(source, sura)};
        const TPageFileContent content = composer.Compose(input, result.report.Stats);
        result.items.emplace_back(QStringLiteral("Lumora/Soura_%1.pqf").arg(sura), WritePageFile(content));
        ++result.report.Suras;
    }
    for (auto &item : contentItems(options.SourcesFolder, way.Way))
        result.items.push_back(std::move(item));
    result.items.emplace_back(SourceNoticeName, readFile(QDir(options.SourcesFolder).filePath(SourceNoticeName)));
    result.report.WordForms = keys.Count();
    if (progress)
        progress(QStringLiteral("way %1: %2 suras composed from %3").arg(way.Way).arg(result.report.Suras).arg(way.FileName));
    return result;
}

Shared prepare(const TComposeOptions &options)
{
    const FontRegistration fonts = RegisterFontFolder(options.FontsFolder);
    if (!fonts.FailedFiles.isEmpty())
        throw Error(QStringLiteral("%1: cannot be registered as a font").arg(fonts.FailedFiles.first()));
    Shared shared;
    for (const TScriptStyle style : {TScriptStyle::Mashriqi, TScriptStyle::Maghribi})
        pageFontFile(options.FontsFolder, style); // both are there before anything is composed
    shared.geometry = MeasurePageGeometry();
    shared.signs = LoadSignMetrics(QDir(options.FontsFolder).filePath(SignTableFileName));
    shared.decoration = DrawTitleDecoration(TDecorationColors{});
    return shared;
}

} // namespace

const std::vector<TWaySource> &SampleWaySources()
{
    static const std::vector<TWaySource> sources{
        {26, QStringLiteral("hafs.csv"), TScriptStyle::Mashriqi, QDate(2021, 10, 25)},
        {3, QStringLiteral("warsh.csv"), TScriptStyle::Maghribi, QDate(2021, 8, 5)},
    };
    return sources;
}

TComposeReport ComposeDataFolder(const TComposeOptions &options, const std::function<void(const QString &)> &progress)
{
    for (const int sura : options.Suras)
        if (sura < 1 || sura > SuraCount)
            throw Error(QStringLiteral("sura %1 is not a sura number (1..%2)").arg(sura).arg(SuraCount));
    if (!QFileInfo(options.SourcesFolder).isDir())
        throw Error(QStringLiteral("%1: sources folder not found").arg(options.SourcesFolder));
    const QString notice = QDir(options.SourcesFolder).filePath(SourceNoticeName);
    const QByteArray noticeBytes = readFile(notice);

    for (const int way : options.Ways)
        if (std::none_of(SampleWaySources().begin(), SampleWaySources().end(), [&](const auto &s) { return s.Way == way; }))
            throw Error(QStringLiteral("way %1 has no source in the sample data").arg(way));

    const Shared shared = prepare(options);
    std::vector<ComposedWay> ways;
    for (const TWaySource &way : SampleWaySources())
        if (options.Ways.empty() || std::find(options.Ways.begin(), options.Ways.end(), int(way.Way)) != options.Ways.end())
            ways.push_back(composeWay(way, options, shared, progress));

    TComposeReport report;
    const QDir output(options.OutputFolder);
    report.DataFolder = output.filePath(DataFolderName);
    if (!QDir().mkpath(report.DataFolder))
        throw Error(QStringLiteral("%1: cannot make the folder").arg(report.DataFolder));
    const QDir data(report.DataFolder);
    for (ComposedWay &way : ways) {
        way.report.ArchivePath = data.filePath(QStringLiteral("LumoraL_%1.vlm").arg(way.report.Way));
        WriteArchive(way.report.ArchivePath, way.items, options.Password);
        if (progress)
            progress(QStringLiteral("%1 written").arg(way.report.ArchivePath));
        report.Ways.push_back(way.report);
    }
    writeFile(data.filePath(IconFileName), DrawDataIcon(TDecorationColors{}));
    writeFile(data.filePath(SourceNoticeName), noticeBytes);
    return report;
}

} // namespace lumora
