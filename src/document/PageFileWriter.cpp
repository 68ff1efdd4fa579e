#include "document/PageFileWriter.h"

#include "foundation/Error.h"

#include <QHash>

#include <limits>

namespace lumora {

namespace {

class ByteWriter {
public:
    template <typename T>
    void write(const T &value)
    {
        static_assert(std::is_trivially_copyable_v<T>);
        m_bytes.append(reinterpret_cast<const char *>(&value), qsizetype(sizeof(T)));
    }

    void shortString(const QByteArray &text, const char *what)
    {
        if (text.size() > 255)
            throw Error(QStringLiteral("page file: %1 \"%2...\" is longer than 255 bytes")
                            .arg(QString::fromUtf8(what), QString::fromLatin1(text.left(16).toHex())));
        write(uint8_t(text.size()));
        m_bytes.append(text);
    }

    void count(std::size_t n, const char *what)
    {
        if (n > std::size_t(std::numeric_limits<int32_t>::max()))
            throw Error(QStringLiteral("page file: too many %1 (%2)").arg(QString::fromUtf8(what)).arg(n));
        write(int32_t(n));
    }

    void signListBody(const TSignList &items)
    {
        count(items.size(), "sign items");
        for (const TSignItem &item : items)
            write(item);
    }

    QByteArray &bytes() { return m_bytes; }

private:
    QByteArray m_bytes;
};

constexpr int MaxWordCodes = 65536;

// Word codes in order of first appearance.
struct Dictionary {
    QHash<QByteArray, int> codes;
    std::vector<QByteArray> texts;

    explicit Dictionary(const std::vector<TPageFilePage> &pages)
    {
        for (const TPageFilePage &page : pages)
            for (const TPageFileLine &line : page.Lines)
                for (const TPageFileWord &word : line.Words)
                    if (!codes.contains(word.Text)) {
                        if (int(texts.size()) == MaxWordCodes)
                            throw Error(QStringLiteral("page file: more than %1 different word texts").arg(MaxWordCodes));
                        codes.insert(word.Text, int(texts.size()));
                        texts.push_back(word.Text);
                    }
    }
};

} // namespace

QByteArray WritePageFile(const TPageFileContent &content)
{
    const Dictionary dictionary(content.Pages);
    TSuraInfo info = content.SuraInfo;
    if (content.Pages.size() > std::size_t(std::numeric_limits<int32_t>::max())
        || content.SignLists.size() > std::size_t(std::numeric_limits<int32_t>::max()))
        throw Error(QStringLiteral("page file: too many pages or sign lists"));
    info.PageCount = int32_t(content.Pages.size());
    info.WordCodeCount = int32_t(dictionary.texts.size());
    info.SignListCount = int32_t(content.SignLists.size());

    ByteWriter out;
    out.write(info);
    for (int slot = 0; slot < TitleSlotCount; ++slot) {
        out.write(content.Titles[std::size_t(slot)]);
        if (slot < TitleSlotsWithSigns)
            out.signListBody(content.TitleSigns[std::size_t(slot)]);
    }
    for (const QByteArray &text : dictionary.texts)
        out.shortString(text, "word text");
    for (const TPageFileSignList &list : content.SignLists) {
        out.shortString(list.Key, "sign list key");
        out.signListBody(list.Items);
    }
    for (const TPageFilePage &page : content.Pages) {
        out.write(page.FirstWordNumber);
        out.write(page.SecondInt);
        out.write(page.FirstVerse);
        out.write(page.LastVerse);
        out.count(page.Lines.size(), "lines");
        for (const TPageFileLine &line : page.Lines) {
            out.count(line.Words.size(), "words");
            for (const TPageFileWord &word : line.Words) {
                out.write(uint16_t(dictionary.codes.value(word.Text)));
                if (word.Record) {
                    out.write(uint8_t(1));
                    out.write(*word.Record);
                } else {
                    if (word.Marker == 1)
                        throw Error(QStringLiteral("page file: the word \"%1\" has the marker of a record but no record")
                                        .arg(QString::fromLatin1(word.Text.toHex())));
                    out.write(word.Marker);
                }
            }
        }
    }
    return out.bytes();
}

TPageFileContent DescribeBook(const TBook &book, const TSuraInfo &suraInfo)
{
    TPageFileContent content;
    content.SuraInfo = suraInfo;
    for (int slot = 0; slot < TitleSlotCount; ++slot) {
        const TWordParams *record = book.TitleRecord(TTitleSlot(slot));
        if (record)
            content.Titles[std::size_t(slot)] = *record;
        if (record && record->SignList && slot < TitleSlotsWithSigns)
            content.TitleSigns[std::size_t(slot)] = *record->SignList;
    }
    for (const TSignListEntry &entry : book.SignLists())
        content.SignLists.push_back({entry.Key, *entry.Items});
    for (int i = 0; i < book.Count(); ++i) {
        const TPage &page = *book.PageAt(i);
        TPageFilePage out;
        out.FirstWordNumber = page.FirstWordNumber;
        out.SecondInt = page.SecondInt;
        out.FirstVerse = page.FirstVerse;
        out.LastVerse = page.LastVerse;
        for (const TLine &line : page.Lines) {
            TPageFileLine outLine;
            for (const TWordEntry &word : line.Words) {
                TPageFileWord outWord{word.Text, std::nullopt, 0};
                if (word.Params)
                    outWord.Record = static_cast<const TWordFileRecord &>(*word.Params);
                outLine.Words.push_back(std::move(outWord));
            }
            out.Lines.push_back(std::move(outLine));
        }
        content.Pages.push_back(std::move(out));
    }
    return content;
}

} // namespace lumora
