/*
 * Gives typed access to a readers XML document parsed with libxml2. The document has a Readers
 * root holding Reader elements; each Reader has single-text child elements and three list
 * containers of Book, Master and Student items. Every wrapper holds the shared document handle
 * with a raw node pointer, and each call finds nodes again by walking children instead of caching
 * them. Indexes count only child elements of the wanted name, skipping text, whitespace and
 * comment nodes. LoadReadersDocument is the entry point: it parses the bytes, checks the root and
 * hands the tree to a TXMLReadersType.
 */
#include "predication/ReadersDocument.h"

#include "foundation/Error.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstring>

namespace lumora {

namespace {

bool HasName(const xmlNode *node, const char *name)
{
    // The type test comes first: libxml2 gives text and comment nodes names too, so without it a
    // non-element node could match.
    return node->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char *>(node->name), name) == 0;
}

xmlNode *FirstChildNamed(xmlNode *parent, const char *name)
{
    for (xmlNode *child = parent->children; child; child = child->next) {
        if (HasName(child, name))
            return child;
    }
    return nullptr;
}

// The index-th child element of the given name, or none.
xmlNode *ChildNamedAt(xmlNode *parent, const char *name, int index)
{
    // A negative index finds nothing, so callers report it as out of range.
    if (index < 0)
        return nullptr;
    for (xmlNode *child = parent->children; child; child = child->next) {
        // The && means the decrement runs only for matching elements, so index 2 returns the third
        // matching element whatever text nodes lie between them.
        if (HasName(child, name) && index-- == 0)
            return child;
    }
    return nullptr;
}

int CountChildrenNamed(xmlNode *parent, const char *name)
{
    int count = 0;
    for (xmlNode *child = parent->children; child; child = child->next)
        count += HasName(child, name) ? 1 : 0;
    return count;
}

QString TextOf(xmlNode *node)
{
    // xmlNodeGetContent returns a newly allocated copy of all the text beneath the node, which is
    // released with xmlFree once it has been converted.
    xmlChar *content = xmlNodeGetContent(node);
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(content));
    xmlFree(content);
    return text;
}

void SetTextOf(xmlNode *node, const QString &text)
{
    // xmlNodeSetContent reads entity references; the escaped form keeps the text literal.
    const QByteArray utf8 = text.toUtf8();
    xmlChar *escaped = xmlEncodeSpecialChars(node->doc, reinterpret_cast<const xmlChar *>(utf8.constData()));
    xmlNodeSetContent(node, escaped);
    xmlFree(escaped);
}

xmlNode *NewElement(xmlNode *parent, const char *name, const QString *text)
{
    // The element belongs to the parent's document but is not yet linked into the tree; the caller
    // links it with xmlAddChild or Place.
    xmlNode *element = xmlNewDocNode(parent->doc, nullptr, reinterpret_cast<const xmlChar *>(name), nullptr);
    if (text)
        SetTextOf(element, *text);
    return element;
}

// Inserts `element` among the children of `parent` before `before`, or at the end.
void Place(xmlNode *parent, xmlNode *element, xmlNode *before)
{
    if (before)
        xmlAddPrevSibling(before, element);
    else
        xmlAddChild(parent, element);
}

[[noreturn]] void ThrowIndex(const char *what, int index, int count)
{
    // Gives, for example, "Book index 5 is out of range (3 items)".
    throw Error(QStringLiteral("%1 index %2 is out of range (%3 items)").arg(QLatin1String(what)).arg(index).arg(count));
}

} // namespace

// --- text collections -------------------------------------------------------

TXMLTextCollection::TXMLTextCollection(XmlDocumentShare document, xmlNode *owner, const char *elementName,
                                       const char *itemName)
    : m_document(std::move(document)), m_owner(owner), m_elementName(elementName), m_itemName(itemName)
{
}

xmlNode *TXMLTextCollection::Element(bool create) const
{
    xmlNode *element = FirstChildNamed(m_owner, m_elementName);
    // The container is created only when writing; reads on a reader that lacks it see zero items
    // and create nothing.
    if (!element && create)
        element = xmlAddChild(m_owner, NewElement(m_owner, m_elementName, nullptr));
    return element;
}

int TXMLTextCollection::Count() const
{
    xmlNode *element = Element(false);
    return element ? CountChildrenNamed(element, m_itemName) : 0;
}

QString TXMLTextCollection::Item(int index) const
{
    xmlNode *element = Element(false);
    xmlNode *item = element ? ChildNamedAt(element, m_itemName, index) : nullptr;
    // A missing container or an index outside 0..Count()-1 throws, naming the item element and the
    // current count.
    if (!item)
        ThrowIndex(m_itemName, index, Count());
    return TextOf(item);
}

void TXMLTextCollection::Add(const QString &text)
{
    xmlNode *element = Element(true);
    // Appended after every existing child of the container.
    xmlAddChild(element, NewElement(element, m_itemName, &text));
}

void TXMLTextCollection::Insert(int index, const QString &text)
{
    const int count = Count();
    // index == count is allowed: ChildNamedAt then finds nothing and Place appends the item. The
    // check runs before the container is created, so an Insert that fails leaves the document
    // unchanged.
    if (index < 0 || index > count)
        ThrowIndex(m_itemName, index, count);
    xmlNode *element = Element(true);
    Place(element, NewElement(element, m_itemName, &text), ChildNamedAt(element, m_itemName, index));
}

TXMLBooksType::TXMLBooksType(XmlDocumentShare document, xmlNode *reader)
    : TXMLTextCollection(std::move(document), reader, "Books", "Book")
{
}
TXMLMastersType::TXMLMastersType(XmlDocumentShare document, xmlNode *reader)
    : TXMLTextCollection(std::move(document), reader, "Masters", "Master")
{
}
TXMLStudentsType::TXMLStudentsType(XmlDocumentShare document, xmlNode *reader)
    : TXMLTextCollection(std::move(document), reader, "Students", "Student")
{
}

// --- one reader --------------------------------------------------------------

TXMLReaderType::TXMLReaderType(XmlDocumentShare document, xmlNode *reader)
    : m_document(std::move(document)), m_node(reader)
{
}

QString TXMLReaderType::ChildText(const char *name) const
{
    xmlNode *child = FirstChildNamed(m_node, name);
    // A missing element reads as an empty string.
    return child ? TextOf(child) : QString();
}

void TXMLReaderType::SetChildText(const char *name, const QString &value)
{
    // Only the first element of that name is written, and later duplicates keep their text; with
    // none, a new element goes at the end of the reader.
    if (xmlNode *child = FirstChildNamed(m_node, name))
        SetTextOf(child, value);
    else
        xmlAddChild(m_node, NewElement(m_node, name, &value));
}

QString TXMLReaderType::ID() const { return ChildText("ID"); }
QString TXMLReaderType::Name() const { return ChildText("Name"); }
QString TXMLReaderType::Kunya() const { return ChildText("Kunya"); }
QString TXMLReaderType::Description() const { return ChildText("Description"); }
QString TXMLReaderType::Location() const { return ChildText("Location"); }
QString TXMLReaderType::Birth() const { return ChildText("Birth"); }
QString TXMLReaderType::Death() const { return ChildText("Death"); }
QString TXMLReaderType::Def() const { return ChildText("Def"); }
void TXMLReaderType::SetID(const QString &value) { SetChildText("ID", value); }
void TXMLReaderType::SetName(const QString &value) { SetChildText("Name", value); }
void TXMLReaderType::SetKunya(const QString &value) { SetChildText("Kunya", value); }
void TXMLReaderType::SetDescription(const QString &value) { SetChildText("Description", value); }
void TXMLReaderType::SetLocation(const QString &value) { SetChildText("Location", value); }
void TXMLReaderType::SetBirth(const QString &value) { SetChildText("Birth", value); }
void TXMLReaderType::SetDeath(const QString &value) { SetChildText("Death", value); }
void TXMLReaderType::SetDef(const QString &value) { SetChildText("Def", value); }

// Each call builds a new view over the same reader node and the same document share.
TXMLBooksType TXMLReaderType::Books() const { return TXMLBooksType(m_document, m_node); }
TXMLMastersType TXMLReaderType::Masters() const { return TXMLMastersType(m_document, m_node); }
TXMLStudentsType TXMLReaderType::Students() const { return TXMLStudentsType(m_document, m_node); }

// --- the readers ----------------------------------------------------------------

TXMLReadersType::TXMLReadersType(XmlDocumentShare document)
    : m_document(std::move(document)), m_root(xmlDocGetRootElement(m_document.get()))
{
}

int TXMLReadersType::Count() const
{
    return CountChildrenNamed(m_root, "Reader");
}

TXMLReaderType TXMLReadersType::Reader(int index) const
{
    xmlNode *reader = ChildNamedAt(m_root, "Reader", index);
    if (!reader)
        ThrowIndex("Reader", index, Count());
    return TXMLReaderType(m_document, reader);
}

TXMLReaderType TXMLReadersType::Add()
{
    // The new Reader starts empty, with no ID or other fields until they are set.
    return TXMLReaderType(m_document, xmlAddChild(m_root, NewElement(m_root, "Reader", nullptr)));
}

TXMLReaderType TXMLReadersType::Insert(int index)
{
    const int count = Count();
    if (index < 0 || index > count)
        ThrowIndex("Reader", index, count);
    xmlNode *reader = NewElement(m_root, "Reader", nullptr);
    Place(m_root, reader, ChildNamedAt(m_root, "Reader", index));
    return TXMLReaderType(m_document, reader);
}

std::optional<TXMLReaderType> TXMLReadersType::FindReader(const QString &id) const
{
    for (xmlNode *child = m_root->children; child; child = child->next) {
        // Compares the ID text exactly, with case; with duplicate IDs, the first Reader in
        // document order wins.
        if (HasName(child, "Reader") && TXMLReaderType(m_document, child).ID() == id)
            return TXMLReaderType(m_document, child);
    }
    return std::nullopt;
}

std::optional<TXMLReaderType> TXMLReadersType::FindReaderIgnoreCase(const QString &id) const
{
    for (xmlNode *child = m_root->children; child; child = child->next) {
        // The same walk as FindReader, but comparing with Qt::CaseInsensitive.
        if (HasName(child, "Reader") && TXMLReaderType(m_document, child).ID().compare(id, Qt::CaseInsensitive) == 0)
            return TXMLReaderType(m_document, child);
    }
    return std::nullopt;
}

// --- loading ---------------------------------------------------------------------

IXMLReadersType LoadReadersDocument(const QByteArray &bytes, const QString &entryName)
{
    // The parser context is freed on every exit, including the throws below.
    std::unique_ptr<xmlParserCtxt, void (*)(xmlParserCtxtPtr)> context(xmlNewParserCtxt(), xmlFreeParserCtxt);
    if (!context)
        throw Error(QStringLiteral("%1: cannot create an XML parser").arg(entryName));
    const QByteArray url = entryName.toUtf8();
    // XML_PARSE_NONET keeps the parser from fetching anything over the network. The error and
    // warning flags stop libxml2 from printing; the error is read back from the context instead.
    // The entry name is given as the document's URL.
    xmlDoc *document = xmlCtxtReadMemory(context.get(), bytes.constData(), int(bytes.size()), url.constData(), nullptr,
                                         XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!document) {
        const xmlError *error = xmlCtxtGetLastError(context.get());
        QString message = error && error->message ? QString::fromUtf8(error->message).trimmed()
                                                  : QStringLiteral("the document does not parse");
        throw Error(QStringLiteral("%1: line %2: %3").arg(entryName).arg(error ? error->line : 0).arg(message));
    }
    // Ownership passes to the share before the root check, so the document is freed when that
    // check throws.
    XmlDocumentShare share(document, xmlFreeDoc);
    const xmlNode *root = xmlDocGetRootElement(document);
    // An empty document or a different root element is refused; when there is no root at all, the
    // message shows an empty name.
    if (!root || !HasName(root, "Readers")) {
        throw Error(QStringLiteral("%1: the root element is \"%2\", not \"Readers\"")
                        .arg(entryName, root ? QString::fromUtf8(reinterpret_cast<const char *>(root->name)) : QString()));
    }
    return std::make_shared<TXMLReadersType>(std::move(share));
}

} // namespace lumora
