#include "compose/DataComposer.h"

#include "foundation/CodePage.h"
#include "foundation/Error.h"
#include "catalogue/ReadingSelection.h"
#include "catalogue/SuraCatalogue.h"
#include "compose/Decorations.h"
#include "compose/LayoutDesign.h"
#include "compose/MushafSource.h"
#include "compose/PageGeometry.h"
#include "compose/RecitationWords.h"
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
#include <atomic>
#include <exception>
#include <map>
#include <mutex>
#include <thread>
#include <unordered_set>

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

// The reading of a way (1..10), 0 for a way outside 1..46.
int readingOfWay(int way)
{
    return (RecitationOfWay(way) + 1) / 2;
}

// The verse-count school the printed Mushaf of the way counts by.
int printedSchoolOf(const TWaySource &way)
{
    return way.PrintedSchool != 0 ? way.PrintedSchool : SchoolOfReading(readingOfWay(way.Way));
}

// The verses of each wanted sura in order, checked against the printed count.
std::map<int, std::vector<const TSourceVerse *>> versesBySura(const TMushafSource &source, const std::vector<int> &suras,
                                                             const TWaySource &way)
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
        const int count = PrintedVerseCount(way, sura);
        if (int(verses.size()) != count) {
            if (way.PrintedCounts.count(sura) != 0)
                throw Error(QStringLiteral("%1: sura %2 has %3 verses; its printed Mushaf counts %4")
                                .arg(file).arg(sura).arg(verses.size()).arg(count));
            throw Error(QStringLiteral("%1: sura %2 has %3 verses; the catalogue counts %4 in verse-count school %5")
                            .arg(file).arg(sura).arg(verses.size()).arg(count).arg(printedSchoolOf(way)));
        }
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

QDir contentFolder(const QString &sourcesFolder, int way)
{
    return QDir(QStringLiteral("%1/content/way%2").arg(sourcesFolder).arg(way));
}

// The way whose content files the archive of `way` takes: its own when
// content/way<W>/ exists, else the first way of the same reading (in way
// order) that has them; 0 when none has.
int contentWayOf(const QString &sourcesFolder, int way)
{
    if (contentFolder(sourcesFolder, way).exists())
        return way;
    for (int other = 1; other <= WayCount; ++other)
        if (other != way && readingOfWay(other) == readingOfWay(way) && contentFolder(sourcesFolder, other).exists())
            return other;
    return 0;
}

// The files of content/way<N>/, the predication graphs and hints converted
// to code page 1256 (they are kept in UTF-8 for editing).
ArchiveItems contentItems(const QString &sourcesFolder, int way)
{
    ArchiveItems items;
    const QDir folder = contentFolder(sourcesFolder, way);
    if (way == 0 || !folder.exists())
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

void countFlags(const TPageFileContent &content, TWayReport &report)
{
    for (const TPageFilePage &page : content.Pages)
        for (const TPageFileLine &line : page.Lines)
            for (const TPageFileWord &word : line.Words)
                if (word.Record && word.Record->WordId != 0) {
                    report.RecitationWords += (word.Record->Flags & WordFlagRecitation) ? 1 : 0;
                    report.NamesOfGod += (word.Record->Flags & WordFlagSpecial) ? 1 : 0;
                }
}

// A way to compose, with its source read and the keys of its words that
// another transmission writes differently.
struct WayInput {
    const TWaySource *way = nullptr;
    const TMushafSource *source = nullptr;
    const std::unordered_set<uint32_t> *differing = nullptr;
    int contentWay = 0;
};

ComposedWay composeWay(const WayInput &input, const TComposeOptions &options, const Shared &shared,
                       const std::function<void(const QString &)> &progress)
{
    const TWaySource &way = *input.way;
    const TMushafSource &source = *input.source;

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
    const auto verses = versesBySura(source, suras, way);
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
    result.report.FileName = way.FileName;
    result.items.emplace_back(LayoutItemName, LayoutToBytes(DesignLayout(shared.geometry, fontName)));
    for (const auto &[name, bytes] : shared.decoration)
        result.items.emplace_back(QStringLiteral("Deco/") + name, bytes);
    for (const auto &[sura, suraVerses] : verses) {
        TSuraVerses suraInput{sura, suraVerses, previousSuraEnd(source, sura)};
        TPageFileContent content = composer.Compose(suraInput, result.report.Stats);
        MarkRecitationWords(content, *input.differing);
        countFlags(content, result.report);
        result.items.emplace_back(QStringLiteral("Lumora/Soura_%1.pqf").arg(sura), WritePageFile(content));
        ++result.report.Suras;
    }
    for (auto &item : contentItems(options.SourcesFolder, input.contentWay))
        result.items.push_back(std::move(item));
    result.items.emplace_back(SourceNoticeName, readFile(QDir(options.SourcesFolder).filePath(SourceNoticeName)));
    result.report.WordForms = keys.Count();
    if (progress)
        progress(QStringLiteral("way %1: %2 suras composed from %3").arg(way.Way).arg(result.report.Suras).arg(way.FileName));
    return result;
}

// Runs compose(i) for i in 0..count-1 on as many threads as there are
// processors; the first failure (in index order) is thrown once all are done.
void forEachInParallel(std::size_t count, const std::function<void(std::size_t)> &compose)
{
    std::vector<std::exception_ptr> failures(count);
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i = next++; i < count; i = next++) {
            try {
                compose(i);
            } catch (...) {
                failures[i] = std::current_exception();
            }
        }
    };
    const std::size_t threads = std::min<std::size_t>(count, std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::thread> workers;
    for (std::size_t t = 1; t < threads; ++t)
        workers.emplace_back(work);
    work();
    for (std::thread &worker : workers)
        worker.join();
    for (const std::exception_ptr &failure : failures)
        if (failure)
            std::rethrow_exception(failure);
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
    // al-Duri and al-Susi are printed with the verse count of "مدني 1", not
    // that of their reading's school ("بصري"); the Mushaf of al-Bazzi and
    // Qunbul counts An-Naba' as 41 verses and Ash-Shams as 15 where "مكي"
    // counts 40 and 16. The pages follow the printed Mushaf.
    static const std::vector<TWaySource> sources{
        {26, QStringLiteral("hafs.csv"), TScriptStyle::Mashriqi, QDate(2021, 10, 25), 0, {}},
        {3, QStringLiteral("warsh.csv"), TScriptStyle::Maghribi, QDate(2021, 8, 5), 0, {}},
        {1, QStringLiteral("qaloon.csv"), TScriptStyle::Maghribi, QDate(2021, 8, 8), 0, {}},
        {5, QStringLiteral("bazzi.csv"), TScriptStyle::Mashriqi, QDate(2021, 1, 3), 0, {{78, 41}, {91, 15}}},
        {7, QStringLiteral("qumbul.csv"), TScriptStyle::Mashriqi, QDate(2021, 8, 8), 0, {{78, 41}, {91, 15}}},
        {9, QStringLiteral("doori.csv"), TScriptStyle::Mashriqi, QDate(2020, 12, 28), 2, {}},
        {11, QStringLiteral("soosi.csv"), TScriptStyle::Mashriqi, QDate(2020, 12, 27), 2, {}},
        {23, QStringLiteral("shouba.csv"), TScriptStyle::Mashriqi, QDate(2021, 6, 17), 0, {}},
    };
    return sources;
}

int PrintedVerseCount(const TWaySource &way, int sura)
{
    const auto found = way.PrintedCounts.find(sura);
    return found != way.PrintedCounts.end() ? found->second : SuraVerseCount(sura, printedSchoolOf(way));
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
    const auto wanted = [&](const TWaySource &way) {
        return options.Ways.empty() || std::find(options.Ways.begin(), options.Ways.end(), int(way.Way)) != options.Ways.end();
    };

    // Every transmission of the folder is read: the wanted ones are composed,
    // and all take part in the comparison of the words.
    TComposeReport report;
    std::vector<const TWaySource *> present;
    for (const TWaySource &way : SampleWaySources()) {
        const QString path = QDir(options.SourcesFolder).filePath(way.FileName);
        if (wanted(way) || QFileInfo::exists(path))
            present.push_back(&way);
        else
            report.Notes.push_back(QStringLiteral("%1: not in the sources folder; its words are left out of the comparison "
                                                  "of the recitation words").arg(way.FileName));
    }
    std::vector<TMushafSource> sources(present.size());
    forEachInParallel(present.size(), [&](std::size_t i) {
        sources[i] = ReadMushafSource(QDir(options.SourcesFolder).filePath(present[i]->FileName));
    });
    std::vector<const TMushafSource *> compared;
    for (const TMushafSource &source : sources)
        compared.push_back(&source);
    const std::vector<std::unordered_set<uint32_t>> differing = FindDifferingWords(compared);

    std::vector<WayInput> inputs;
    for (std::size_t i = 0; i < present.size(); ++i) {
        if (!wanted(*present[i]))
            continue;
        WayInput input{present[i], &sources[i], &differing[i], contentWayOf(options.SourcesFolder, present[i]->Way)};
        if (input.contentWay == 0)
            report.Notes.push_back(QStringLiteral("way %1: no content files (content/way%1/ nor another way of its reading); "
                                                  "its archive has no glossary, readers, predication graph or hints")
                                       .arg(present[i]->Way));
        inputs.push_back(input);
    }

    const Shared shared = prepare(options);
    std::mutex progressLock;
    const auto reportStep = [&](const QString &step) {
        const std::lock_guard guard(progressLock);
        if (progress)
            progress(step);
    };
    std::vector<ComposedWay> ways(inputs.size());
    forEachInParallel(inputs.size(), [&](std::size_t i) { ways[i] = composeWay(inputs[i], options, shared, reportStep); });

    const QDir output(options.OutputFolder);
    report.DataFolder = output.filePath(DataFolderName);
    if (!QDir().mkpath(report.DataFolder))
        throw Error(QStringLiteral("%1: cannot make the folder").arg(report.DataFolder));
    const QDir data(report.DataFolder);
    forEachInParallel(ways.size(), [&](std::size_t i) {
        ComposedWay &way = ways[i];
        way.report.ArchivePath = data.filePath(QStringLiteral("LumoraL_%1.vlm").arg(way.report.Way));
        WriteArchive(way.report.ArchivePath, way.items, options.Password);
        reportStep(QStringLiteral("%1 written").arg(way.report.ArchivePath));
    });
    for (const ComposedWay &way : ways)
        report.Ways.push_back(way.report);
    writeFile(data.filePath(IconFileName), DrawDataIcon(TDecorationColors{}));
    writeFile(data.filePath(SourceNoticeName), noticeBytes);
    return report;
}

} // namespace lumora
