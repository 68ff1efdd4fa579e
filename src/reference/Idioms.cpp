/*
 * Gives typed access to the idioms glossary held in a libxml2 DOM. TIdiomsDocument owns the xmlDoc
 * and finds "idiom" elements by walking the root's children. TIdiomItem is a non-owning view of
 * one idiom node that reads and writes its "num" attribute and its "title" and "def" child
 * elements. Parse reads with network access off and libxml2's own error printing silenced, then
 * checks the root. Load names the document after the archive's file name and the entry.
 */
#include "reference/Idioms.h"

#include "document/Archive.h"
#include "foundation/Error.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <QFileInfo>

namespace lumora {

namespace {

const xmlChar *xml(const char *text)
{
    return reinterpret_cast<const xmlChar *>(text);
}

bool isElement(const xmlNode *node, const char *name)
{
    return node->type == XML_ELEMENT_NODE && xmlStrEqual(node->name, xml(name));
}

QString textOf(const xmlNode *node)
{
    // xmlNodeGetContent returns a copy owned by the caller, so it is freed once the QString holds
    // its own decoded text.
    xmlChar *content = xmlNodeGetContent(node);
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(content));
    xmlFree(content);
    return text;
}

} // namespace

// --- Item ------------------------------------------------------------------------

xmlNode *TIdiomItem::child(const char *name) const
{
    // Only direct children are searched and the first matching element wins; isElement skips text
    // and comment nodes.
    for (xmlNode *node = m_node->children; node; node = node->next)
        if (isElement(node, name))
            return node;
    return nullptr;
}

void TIdiomItem::setChild(const char *name, const QString &text)
{
    xmlNode *node = child(name);
    if (!node)
        node = xmlNewChild(m_node, nullptr, xml(name), nullptr);
    const QByteArray utf8 = text.toUtf8();
    // The text is escaped first because xmlNodeSetContent reads entity references in its argument.
    // Setting the content replaces every earlier child of the node.
    xmlChar *escaped = xmlEncodeSpecialChars(m_node->doc, xml(utf8.constData()));
    xmlNodeSetContent(node, escaped);
    xmlFree(escaped);
}

int TIdiomItem::Num() const
{
    // A missing attribute gives 0 without parsing; the value is trimmed, so " 12 " reads as 12,
    // while "12a" or an empty value throws with the node's line.
    xmlChar *value = xmlGetProp(m_node, xml("num"));
    if (!value)
        return 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(value)).trimmed();
    xmlFree(value);
    bool ok = false;
    const int num = text.toInt(&ok);
    if (!ok)
        throw Error(QStringLiteral("%1: line %2: the idiom's num \"%3\" is not an integer")
                        .arg(m_documentName).arg(xmlGetLineNo(m_node)).arg(text));
    return num;
}

void TIdiomItem::SetNum(int num)
{
    xmlSetProp(m_node, xml("num"), xml(QByteArray::number(num).constData()));
}

QString TIdiomItem::Title() const
{
    const xmlNode *node = child("title");
    return node ? textOf(node) : QString();
}

void TIdiomItem::SetTitle(const QString &title)
{
    setChild("title", title);
}

QString TIdiomItem::Def() const
{
    // Unlike Title, which reads a missing child as empty text, a missing "def" throws.
    const xmlNode *node = child("def");
    if (!node)
        throw Error(QStringLiteral("%1: line %2: the idiom has no \"def\"").arg(m_documentName).arg(xmlGetLineNo(m_node)));
    return textOf(node);
}

void TIdiomItem::SetDef(const QString &def)
{
    setChild("def", def);
}

// --- Document ----------------------------------------------------------------------

TIdiomsDocument::TIdiomsDocument() : m_doc(xmlNewDoc(xml("1.0"))), m_name(QString::fromLatin1(IdiomsItemName))
{
    xmlDocSetRootElement(m_doc, xmlNewNode(nullptr, xml("idioms")));
}

TIdiomsDocument::~TIdiomsDocument()
{
    xmlFreeDoc(m_doc);
}

std::unique_ptr<TIdiomsDocument> TIdiomsDocument::Parse(const QByteArray &bytes, const QString &name)
{
    xmlDoc *doc = xmlReadMemory(bytes.constData(), int(bytes.size()), nullptr, nullptr,
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!doc) {
        const xmlError *error = xmlGetLastError();
        throw Error(QStringLiteral("%1: not a well-formed XML document%2")
                        .arg(name, error && error->message
                                       ? QStringLiteral(" (line %1: %2)").arg(error->line)
                                             .arg(QString::fromUtf8(error->message).trimmed())
                                       : QString()));
    }
    auto document = std::make_unique<TIdiomsDocument>();
    // The empty DOM from the constructor is freed before the parsed one is adopted, so the object
    // owns one xmlDoc. Adopting before the root check lets the unique_ptr free the parsed DOM if
    // that check throws.
    xmlFreeDoc(document->m_doc);
    document->m_doc = doc;
    document->m_name = name;
    const xmlNode *top = xmlDocGetRootElement(doc);
    if (!top || !isElement(top, "idioms"))
        throw Error(QStringLiteral("%1: the root element is not \"idioms\"").arg(name));
    return document;
}

std::unique_ptr<TIdiomsDocument> TIdiomsDocument::Load(const TArchive &archive)
{
    const QString item = QString::fromLatin1(IdiomsItemName);
    // The error name joins the archive's bare file name and the entry: an archive file Way.pack
    // gives "Way.pack: Idioms_Def.xml".
    return Parse(archive.ExtractItem(item), QStringLiteral("%1: %2").arg(QFileInfo(archive.fileName()).fileName(), item));
}

xmlNode *TIdiomsDocument::root() const
{
    return xmlDocGetRootElement(m_doc);
}

int TIdiomsDocument::Count() const
{
    int count = 0;
    for (const xmlNode *node = root()->children; node; node = node->next)
        count += isElement(node, "idiom") ? 1 : 0;
    return count;
}

xmlNode *TIdiomsDocument::itemNode(int position) const
{
    int index = 0;
    // A negative position skips the walk and throws. The index counts only idiom elements, so
    // position 2 is the third idiom whatever text nodes lie between. The message calls Count,
    // which walks the list again.
    if (position >= 0)
        for (xmlNode *node = root()->children; node; node = node->next)
            if (isElement(node, "idiom") && index++ == position)
                return node;
    throw Error(QStringLiteral("%1: no idiom at position %2 (the document holds %3)").arg(m_name).arg(position).arg(Count()));
}

TIdiomItem TIdiomsDocument::Item(int position) const
{
    return TIdiomItem(itemNode(position), m_name);
}

xmlNode *TIdiomsDocument::newItem()
{
    // The node belongs to the document but has no parent until Add or Insert links it.
    return xmlNewDocNode(m_doc, nullptr, xml("idiom"), nullptr);
}

TIdiomItem TIdiomsDocument::Add()
{
    return TIdiomItem(xmlAddChild(root(), newItem()), m_name);
}

TIdiomItem TIdiomsDocument::Insert(int position)
{
    // With 3 idioms, Insert(3) appends through Add, while Insert(4) throws from itemNode.
    if (position == Count())
        return Add();
    // The place is found first, so that a position out of range throws before
    // a node is made that nothing would own.
    xmlNode *next = itemNode(position);
    return TIdiomItem(xmlAddPrevSibling(next, newItem()), m_name);
}

QByteArray TIdiomsDocument::ToXml() const
{
    xmlChar *buffer = nullptr;
    int size = 0;
    // The last argument turns on indented output; libxml2 allocates the buffer, which is freed
    // once the QByteArray holds a copy.
    xmlDocDumpFormatMemoryEnc(m_doc, &buffer, &size, "UTF-8", 1);
    const QByteArray bytes(reinterpret_cast<const char *>(buffer), size);
    xmlFree(buffer);
    return bytes;
}

} // namespace lumora
