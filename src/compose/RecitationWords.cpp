#include "compose/RecitationWords.h"

#include "foundation/CodePage.h"
#include "foundation/VerseKey.h"
#include "compose/VerseText.h"
#include "document/PageFileWriter.h"

#include <dtl/dtl.hpp>

#include <QHash>
#include <QSet>

#include <algorithm>
#include <map>
#include <set>

namespace lumora {

namespace {

constexpr char16_t Alef = 0x0627;
constexpr char16_t Lam = 0x0644;
constexpr char16_t Fatha = 0x064E;
constexpr char16_t Fathatan = 0x064B;
constexpr char16_t Shadda = 0x0651;

// Marks and symbols the Mushafs of the different transmissions write by their
// own conventions, whatever the reading.
bool isDropped(char16_t c)
{
    // U+06DC is kept: the small seen over a sad says the word is read with
    // seen (ٱلصِّۜرَٰطَ of Qunbul), and after a word it marks a pause without
    // breath (عِوَجَاۜ of Hafs); both are the reading's own.
    return (c >= 0x06D6 && c <= 0x06DB)      // pause signs
           || c == 0x06DD || c == 0x06DE     // verse end, quarter of hizb
           || c == 0x06E9                    // sajdah
           || c == 0x0640                    // tatweel
           || c == 0x06DF || c == 0x06E0     // zeros over silent letters
           || c == 0x06E2 || c == 0x06ED     // small meem of iqlab
           || c == 0x0652 || c == 0x06E1     // sukun, in its two shapes
           || c == 0x200D || c == 0x200E || c == 0x200F || c == 0x061C || c == 0x00A0;
}

char16_t unified(char16_t c)
{
    switch (c) {
    case 0x0657: case 0x08F0: return Fathatan; // open fathatan
    case 0x065E: case 0x08F1: return 0x064C;   // open dammatan
    case 0x0656: case 0x08F2: return 0x064D;   // open kasratan
    case 0x06D2: case 0x0649: return 0x064A;   // yeh barree, alef maksura
    case 0x0671: case 0x0623: case 0x0625: return Alef;
    default: return c;
    }
}

bool isShortVowel(char16_t c)
{
    return c == Fatha || c == 0x064F || c == 0x0650;
}

// A letter with the marks written on it.
struct Cluster {
    char16_t base = 0;
    QString marks;
};

std::vector<Cluster> clustersOf(const QString &word)
{
    std::vector<Cluster> clusters;
    for (const QChar c : word) {
        if (c.isMark() && !clusters.empty())
            clusters.back().marks += c;
        else
            clusters.push_back({c.unicode(), QString()});
    }
    return clusters;
}

// The wasla written as a bare alef with the vowel one starts with and a dot.
bool isMarkedWasla(const Cluster &cluster)
{
    if (cluster.base != Alef)
        return false;
    const bool dot = cluster.marks.contains(QChar(0x06EC)) || cluster.marks.contains(QChar(0x06EA));
    const bool vowel = std::any_of(cluster.marks.begin(), cluster.marks.end(), [](QChar m) { return isShortVowel(m.unicode()); });
    return dot && vowel;
}

QString withoutAny(const QString &text, std::initializer_list<char16_t> characters)
{
    QString result;
    for (const QChar c : text)
        if (std::find(characters.begin(), characters.end(), c.unicode()) == characters.end())
            result += c;
    return result;
}

// Letters only, the alef shapes made one: the word as its skeleton.
QString lettersOf(const QString &word)
{
    QString letters;
    for (const QChar c : word) {
        if (c.category() != QChar::Letter_Other)
            continue;
        const char16_t u = c.unicode();
        letters += (u == 0x0671 || u == 0x0623 || u == 0x0625 || u == 0x0622) ? QChar(Alef) : c;
    }
    return letters;
}

// The comparable forms of the words of each sura of a source, as small
// numbers, with the key of each word.
struct SuraWords {
    std::vector<int> forms;
    std::vector<uint32_t> keys;
};

using SourceWords = std::map<int, SuraWords>;

// The key of a word compared but printed outside the text of the page file.
constexpr uint32_t NoWordKey = 0;

int formIdOf(const QString &word, QHash<QString, int> &formIds)
{
    const QString form = ComparableWordForm(word);
    const auto found = formIds.constFind(form);
    if (found != formIds.constEnd())
        return *found;
    const int id = int(formIds.size());
    formIds.insert(form, id);
    return id;
}

// Every Mushaf prints the basmala at the head of al-Fatiha, but only those
// that count it as the sura's first verse have it in their text. The others
// are given it back as uncounted opening words, so that the counting alone
// marks no word as written differently.
void addUncountedBasmala(SuraWords &fatiha, QHash<QString, int> &formIds)
{
    std::vector<int> basmala;
    for (const QString &word : QStringLiteral("بِسۡمِ ٱللَّهِ ٱلرَّحۡمَٰنِ ٱلرَّحِيمِ").split(QLatin1Char(' ')))
        basmala.push_back(formIdOf(word, formIds));
    if (fatiha.forms.size() >= basmala.size() && std::equal(basmala.begin(), basmala.end(), fatiha.forms.begin()))
        return;
    fatiha.forms.insert(fatiha.forms.begin(), basmala.begin(), basmala.end());
    fatiha.keys.insert(fatiha.keys.begin(), basmala.size(), NoWordKey);
}

SourceWords wordsOf(const TMushafSource &source, QHash<QString, int> &formIds)
{
    std::vector<const TSourceVerse *> verses;
    for (const TSourceVerse &verse : source.Verses)
        verses.push_back(&verse);
    std::stable_sort(verses.begin(), verses.end(), [](const auto *a, const auto *b) {
        return a->Sura != b->Sura ? a->Sura < b->Sura : a->Verse < b->Verse;
    });
    SourceWords words;
    for (const TSourceVerse *verse : verses) {
        SuraWords &sura = words[verse->Sura];
        const TVerseText text = SplitVerseText(verse->Text, source.Where(*verse));
        uint32_t position = 0;
        for (const TVerseWord &word : text.Words) {
            sura.forms.push_back(formIdOf(word.Text, formIds));
            sura.keys.push_back(MakeVerseKey(uint32_t(verse->Sura), uint32_t(verse->Verse), ++position));
        }
    }
    if (const auto fatiha = words.find(1); fatiha != words.end())
        addUncountedBasmala(fatiha->second, formIds);
    return words;
}

// Marks in `aDiffers` and `bDiffers` the words outside the common part of a and b.
void compareSura(const SuraWords &a, const SuraWords &b, std::vector<bool> &aDiffers, std::vector<bool> &bDiffers)
{
    if (a.forms == b.forms)
        return;
    dtl::Diff<int> diff(a.forms, b.forms);
    diff.compose();
    for (const auto &[form, info] : diff.getSes().getSequence()) {
        if (info.type == dtl::SES_DELETE)
            aDiffers[size_t(info.beforeIdx - 1)] = true;
        else if (info.type == dtl::SES_ADD)
            bDiffers[size_t(info.afterIdx - 1)] = true;
    }
}

} // namespace

QString ComparableWordForm(const QString &word)
{
    std::vector<Cluster> clusters = clustersOf(word);
    for (std::size_t i = 0; i < clusters.size(); ++i) {
        Cluster &cluster = clusters[i];
        if (isMarkedWasla(cluster))
            cluster.marks.clear();
        cluster.base = unified(cluster.base);
        QString marks;
        for (const QChar m : cluster.marks)
            if (!isDropped(m.unicode()))
                marks += QChar(unified(m.unicode()));
        cluster.marks = marks;
    }
    // Dropped characters that stood as letters (tatweel, symbols) go.
    std::erase_if(clusters, [](const Cluster &c) { return isDropped(c.base); });

    for (std::size_t i = 0; i < clusters.size(); ++i) {
        Cluster &cluster = clusters[i];
        if (i == 0)
            cluster.marks.remove(QChar(Shadda));
        if (cluster.base == Lam && i > 0 && (clusters[i - 1].base == Alef || clusters[i - 1].base == Lam)
            && cluster.marks.contains(QChar(Shadda)))
            cluster.marks = withoutAny(cluster.marks, {Shadda, Fatha});
        // Fathatan goes on the letter before the alef that carries it.
        if (cluster.base == Alef && i > 0 && cluster.marks.contains(QChar(Fathatan))) {
            cluster.marks.remove(QChar(Fathatan));
            clusters[i - 1].marks += QChar(Fathatan);
        }
    }

    QString form;
    for (Cluster &cluster : clusters) {
        std::sort(cluster.marks.begin(), cluster.marks.end());
        form += QChar(cluster.base);
        form += cluster.marks;
    }
    return form;
}

bool IsNameOfGod(const QString &word)
{
    static const QSet<QString> names = [] {
        QSet<QString> set;
        for (const char *name : {"الله", "والله", "بالله", "فالله", "تالله", "وتالله", "ابالله", "ءالله", "لله",
                                 "ولله", "فلله", "اللهم"})
            set.insert(QString::fromUtf8(name));
        return set;
    }();
    return names.contains(lettersOf(word));
}

std::vector<std::unordered_set<uint32_t>> FindDifferingWords(const std::vector<const TMushafSource *> &sources)
{
    QHash<QString, int> formIds;
    std::vector<SourceWords> words;
    for (const TMushafSource *source : sources)
        words.push_back(wordsOf(*source, formIds));

    std::vector<std::unordered_set<uint32_t>> differing(sources.size());
    std::set<int> suras;
    for (const SourceWords &source : words)
        for (const auto &entry : source)
            suras.insert(entry.first);
    for (const int sura : suras) {
        std::vector<const SuraWords *> present(words.size(), nullptr);
        std::vector<std::vector<bool>> differs(words.size());
        for (std::size_t i = 0; i < words.size(); ++i) {
            const auto found = words[i].find(sura);
            if (found != words[i].end()) {
                present[i] = &found->second;
                differs[i].assign(found->second.forms.size(), false);
            }
        }
        for (std::size_t i = 0; i < words.size(); ++i)
            for (std::size_t j = i + 1; j < words.size(); ++j)
                if (present[i] && present[j])
                    compareSura(*present[i], *present[j], differs[i], differs[j]);
        for (std::size_t i = 0; i < words.size(); ++i)
            for (std::size_t k = 0; k < differs[i].size(); ++k)
                if (differs[i][k] && present[i]->keys[k] != NoWordKey)
                    differing[i].insert(present[i]->keys[k]);
    }
    return differing;
}

void MarkRecitationWords(TPageFileContent &content, const std::unordered_set<uint32_t> &differing)
{
    for (TPageFilePage &page : content.Pages)
        for (TPageFileLine &line : page.Lines)
            for (TPageFileWord &word : line.Words) {
                if (!word.Record || word.Record->WordId == 0)
                    continue;
                TWordFileRecord &record = *word.Record;
                if (differing.count(record.Ref) != 0)
                    record.Flags |= WordFlagRecitation;
                if (IsNameOfGod(AnsiToWide(word.Text)))
                    record.Flags |= WordFlagSpecial;
            }
}

} // namespace lumora
