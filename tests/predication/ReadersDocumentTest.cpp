// The readers document: typed access to every child element, the two
// lookups, missing elements, malformed documents and shared ownership.

#include "foundation/Error.h"
#include "predication/ReadersDocument.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

// Builds one Reader element that carries every child the tests read. Only the ID, the name and the
// Books block vary by call, and Books defaults to an empty element. All the other children are
// fixed, so each reader built here has two Masters and one Student.
QByteArray Reader(const QByteArray &id, const QByteArray &name, const QByteArray &books = "<Books/>")
{
    return "<Reader><ID>" + id + "</ID><Name>" + name + "</Name><Kunya>أبو بكر</Kunya>"
           "<Description>الإمام</Description><Location>الكوفي</Location><Birth>غير محدد</Birth>"
           "<Death>سنة سبع وعشرين ومائة</Death>" + books +
           "<Masters><Master>زر</Master><Master>السلمي</Master></Masters>"
           "<Students><Student>شعبة</Student></Students><Def>قارئ الكوفة</Def></Reader>";
}

// Wraps the given Reader elements in a UTF-8 declaration and a Readers root. An empty argument
// gives a root with no readers.
QByteArray Document(const QByteArray &readers)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Readers>" + readers + "</Readers>";
}

// Returns the message of the Error thrown while loading under the entry name Readers5.xml, or an
// empty string when the load succeeds. A case that wrongly loads therefore fails its startsWith
// check instead of escaping as an exception.
QString LoadError(const QByteArray &bytes)
{
    try {
        LoadReadersDocument(bytes, QStringLiteral("Readers5.xml"));
    } catch (const Error &error) {
        return error.message();
    }
    return {};
}

TEST(ReadersDocument, EveryFieldReadsAsWideText)
{
    const IXMLReadersType readers = LoadReadersDocument(
        Document(Reader("1/3131", "عاصم بن أبي النجود", "<Books><Book>كتاب</Book><Book>آخر</Book></Books>")),
        QStringLiteral("Readers5.xml"));
    ASSERT_EQ(readers->Count(), 1);
    const TXMLReaderType r = readers->Reader(0);
    EXPECT_EQ(r.ID(), QStringLiteral("1/3131"));
    EXPECT_EQ(r.Name(), QStringLiteral("عاصم بن أبي النجود"));
    EXPECT_EQ(r.Kunya(), QStringLiteral("أبو بكر"));
    EXPECT_EQ(r.Description(), QStringLiteral("الإمام"));
    EXPECT_EQ(r.Location(), QStringLiteral("الكوفي"));
    EXPECT_EQ(r.Birth(), QStringLiteral("غير محدد"));
    EXPECT_EQ(r.Death(), QStringLiteral("سنة سبع وعشرين ومائة"));
    EXPECT_EQ(r.Def(), QStringLiteral("قارئ الكوفة"));
    ASSERT_EQ(r.Books().Count(), 2);
    EXPECT_EQ(r.Books().Item(1), QStringLiteral("آخر"));
    ASSERT_EQ(r.Masters().Count(), 2);
    EXPECT_EQ(r.Masters().Item(0), QStringLiteral("زر"));
    ASSERT_EQ(r.Students().Count(), 1);
    EXPECT_EQ(r.Students().Item(0), QStringLiteral("شعبة"));
    // Positions past the end throw instead of reading as empty. Books holds only items 0 and 1,
    // and the document holds only reader 0.
    EXPECT_THROW(r.Books().Item(2), Error);
    EXPECT_THROW(readers->Reader(1), Error);
}

TEST(ReadersDocument, TheDeclaredEncodingDecidesTheText)
{
    // "عاصم" in ISO-8859-6, which the declaration names.
    const QByteArray bytes = "<?xml version=\"1.0\" encoding=\"ISO-8859-6\"?><Readers><Reader><Name>\xd9\xc7\xd5\xe5</Name>"
                             "</Reader></Readers>";
    // The name matches only if the loader decodes by the encoding named in the declaration rather
    // than by UTF-8.
    const IXMLReadersType readers = LoadReadersDocument(bytes, QStringLiteral("Readers5.xml"));
    EXPECT_EQ(readers->Reader(0).Name(), QStringLiteral("عاصم"));
}

TEST(ReadersDocument, MissingChildElementsReadAsEmpty)
{
    // The first reader holds only an ID and the second holds nothing. Both must read every missing
    // text child as empty and every missing list as zero items, without throwing.
    const IXMLReadersType readers =
        LoadReadersDocument(Document("<Reader><ID>1/5</ID></Reader><Reader/>"), QStringLiteral("Readers5.xml"));
    ASSERT_EQ(readers->Count(), 2);
    for (int i = 0; i < 2; ++i) {
        const TXMLReaderType r = readers->Reader(i);
        EXPECT_TRUE(r.Name().isEmpty());
        EXPECT_TRUE(r.Kunya().isEmpty());
        EXPECT_TRUE(r.Location().isEmpty());
        EXPECT_TRUE(r.Def().isEmpty());
        EXPECT_EQ(r.Books().Count(), 0);
        EXPECT_EQ(r.Masters().Count(), 0);
        EXPECT_EQ(r.Students().Count(), 0);
    }
    EXPECT_TRUE(readers->Reader(1).ID().isEmpty());
}

TEST(ReadersDocument, OnlyReaderElementsOfTheRootCount)
{
    // One real Reader stands among a comment, an Other element with an ID, loose text and a
    // lowercase reader element. Only the Reader counts, so element names are matched with case
    // even though the lookup below ignores case in keys.
    const IXMLReadersType readers = LoadReadersDocument(
        Document("<!-- note --><Other><ID>1/1</ID></Other>" + Reader("1/2", "a") + "text<reader><ID>1/3</ID></reader>"),
        QStringLiteral("Readers5.xml"));
    ASSERT_EQ(readers->Count(), 1);
    EXPECT_EQ(readers->Reader(0).ID(), QStringLiteral("1/2"));
    // The ID inside Other is never found, so the lookups search Reader elements only.
    EXPECT_FALSE(readers->FindReader(QStringLiteral("1/1")));
    EXPECT_FALSE(readers->FindReaderIgnoreCase(QStringLiteral("1/3")));
}

TEST(ReadersDocument, Lookups)
{
    // ID 1/7 appears twice, with "first" before "second". One ID has lowercase letters and one has
    // a leading zero. This lets the cases tell first-match, case folding and whole-string
    // comparison apart.
    const IXMLReadersType readers = LoadReadersDocument(
        Document(Reader("1/7", "first") + Reader("1/ab", "lower") + Reader("1/7", "second") + Reader("1/012", "zero")),
        QStringLiteral("Readers5.xml"));
    struct Case {
        const char *key;
        const char *exact;     // Name found by the exact lookup, or nullptr
        const char *ignoreCase; // Name found ignoring case, or nullptr
    };
    const Case cases[] = {
        {"1/7", "first", "first"},         // the first of two equal IDs wins
        {"1/AB", nullptr, "lower"},        // differs in case only
        {"1/ab", "lower", "lower"},
        {"1/12", nullptr, nullptr},        // a leading zero is part of the identifier
        {"1/7 ", nullptr, nullptr},
        {"", nullptr, nullptr},
    };
    for (const Case &c : cases) {
        const QString key = QString::fromUtf8(c.key);
        const auto exact = readers->FindReader(key);
        const auto loose = readers->FindReaderIgnoreCase(key);
        // Presence is checked for both lookups. Names are compared only when both the result and
        // the expected name exist, so a wrong presence is reported once and an empty optional is
        // never dereferenced.
        EXPECT_EQ(exact.has_value(), c.exact != nullptr) << c.key;
        EXPECT_EQ(loose.has_value(), c.ignoreCase != nullptr) << c.key;
        if (exact && c.exact) {
            EXPECT_EQ(exact->Name(), QString::fromUtf8(c.exact)) << c.key;
        }
        if (loose && c.ignoreCase) {
            EXPECT_EQ(loose->Name(), QString::fromUtf8(c.ignoreCase)) << c.key;
        }
    }
}

TEST(ReadersDocument, MalformedDocumentsFailNamingTheEntry)
{
    const struct {
        const char *name;
        QByteArray bytes;
        const char *mentions;
    } cases[] = {
        {"unclosed element", "<Readers><Reader><ID>1/1</ID></Readers>", "line 1"},
        {"error on a later line", "<Readers>\n<Reader>\n<ID>1/1</Name>\n</Reader></Readers>", "line 3"},
        {"empty entry", "", "Readers5.xml"},
        {"not XML", "Readers5", "Readers5.xml"},
        {"another root", "<Idioms><Reader/></Idioms>", "Idioms"},
        {"unknown encoding", "<?xml version=\"1.0\" encoding=\"x-nothing\"?><Readers/>", "Readers5.xml"},
    };
    for (const auto &c : cases) {
        const QString message = LoadError(c.bytes);
        EXPECT_TRUE(message.startsWith(QStringLiteral("Readers5.xml: "))) << c.name << ": " << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.mentions))) << c.name << ": " << message.toStdString();
    }
}

TEST(ReadersDocument, NoExternalEntityIsRead)
{
    // The DOCTYPE declares a SYSTEM entity naming a local file and uses it in a Name. The test
    // passes when the name loads empty or the load throws Error. It fails only if text from that
    // file reaches the name.
    const QByteArray bytes = "<?xml version=\"1.0\"?><!DOCTYPE Readers [<!ENTITY x SYSTEM \"file:///etc/hostname\">]>"
                             "<Readers><Reader><Name>&x;</Name></Reader></Readers>";
    try {
        const IXMLReadersType readers = LoadReadersDocument(bytes, QStringLiteral("Readers5.xml"));
        ASSERT_EQ(readers->Count(), 1);
        EXPECT_TRUE(readers->Reader(0).Name().isEmpty());
    } catch (const Error &) {
        SUCCEED(); // refusing the document is as good
    }
}

TEST(ReadersDocument, AReaderKeepsTheDocumentAliveAfterItIsReplaced)
{
    IXMLReadersType readers = LoadReadersDocument(Document(Reader("1/1", "kept")), QStringLiteral("Readers5.xml"));
    const std::optional<TXMLReaderType> reader = readers->FindReader(QStringLiteral("1/1"));
    // Assigning a new empty document drops the variable's hold on the first one. The reader must
    // still read its name and its two Masters, so a TXMLReaderType shares ownership of its
    // document.
    readers = LoadReadersDocument(Document(""), QStringLiteral("Readers5.xml"));
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->Name(), QStringLiteral("kept"));
    EXPECT_EQ(reader->Masters().Count(), 2);
}

TEST(ReadersDocument, SettersAndCollectionsChangeTheModel)
{
    IXMLReadersType readers = LoadReadersDocument(Document(Reader("1/1", "a")), QStringLiteral("Readers5.xml"));
    // Add appends and Insert(0) prepends, which moves the reader from the text to position 1,
    // where its Def is set.
    TXMLReaderType added = readers->Add();
    added.SetID(QStringLiteral("1/2"));
    // Markup characters in a name must read back unchanged from the model.
    added.SetName(QStringLiteral("<&>"));
    added.Books().Add(QStringLiteral("b1"));
    // Inserting at 0 before the added b1 gives the order b0, b1.
    added.Books().Insert(0, QStringLiteral("b0"));
    TXMLReaderType first = readers->Insert(0);
    first.SetID(QStringLiteral("1/0"));
    readers->Reader(1).SetDef(QStringLiteral("changed"));

    ASSERT_EQ(readers->Count(), 3);
    EXPECT_EQ(readers->Reader(0).ID(), QStringLiteral("1/0"));
    EXPECT_EQ(readers->Reader(1).Def(), QStringLiteral("changed"));
    const TXMLReaderType found = *readers->FindReader(QStringLiteral("1/2"));
    EXPECT_EQ(found.Name(), QStringLiteral("<&>"));
    ASSERT_EQ(found.Books().Count(), 2);
    EXPECT_EQ(found.Books().Item(0), QStringLiteral("b0"));
    EXPECT_EQ(found.Books().Item(1), QStringLiteral("b1"));
    // Position 5 lies outside a two-item list, so the insert throws.
    EXPECT_THROW(found.Books().Insert(5, QStringLiteral("x")), Error);
}

} // namespace
} // namespace lumora
