#pragma once
// TIdiomsDocument: the glossary "Idioms_Def.xml" of a way archive, an XML
// document whose root "idioms" holds "idiom" elements, each with the attribute
// "num" and the children "title" and "def". The legend explains its row k with
// the definition of the item at position k - 1, so positions count, not "num".
//
// Typed access over a libxml2 DOM: items by 0-based position, read and write
// their number, title and definition, add and insert items. The document owns
// its DOM and frees it with itself; an item is a view that lives as long as the
// document.
//
// Errors: Load and the accessors throw lumora::Error naming the document: a
// malformed document, a root that is not "idioms", a position outside the
// items, an item without "def".

#include <QByteArray>
#include <QString>

#include <memory>
#include <utility>

struct _xmlDoc;
struct _xmlNode;

namespace lumora {

class TArchive;

constexpr const char *IdiomsItemName = "Idioms_Def.xml";

class TIdiomItem {
public:
    explicit TIdiomItem(_xmlNode *node, QString documentName) : m_node(node), m_documentName(std::move(documentName)) {}

    // The "num" attribute; 0 when it is missing. Throws when it is not an integer.
    int Num() const;
    void SetNum(int num);
    QString Title() const;
    void SetTitle(const QString &title);
    // Throws when the item has no "def" child.
    QString Def() const;
    void SetDef(const QString &def);

private:
    _xmlNode *child(const char *name) const;
    void setChild(const char *name, const QString &text);

    _xmlNode *m_node;
    QString m_documentName;
};

class TIdiomsDocument {
public:
    // An empty glossary: a root "idioms" without items.
    TIdiomsDocument();
    ~TIdiomsDocument();
    TIdiomsDocument(const TIdiomsDocument &) = delete;
    TIdiomsDocument &operator=(const TIdiomsDocument &) = delete;

    // Parses the bytes of the document; `name` names it in errors.
    static std::unique_ptr<TIdiomsDocument> Parse(const QByteArray &bytes, const QString &name);
    // Extracts "Idioms_Def.xml" from the open archive and parses it.
    static std::unique_ptr<TIdiomsDocument> Load(const TArchive &archive);

    int Count() const;
    // The item at a 0-based position.
    TIdiomItem Item(int position) const;
    // The definition of the item at a position.
    QString Definition(int position) const { return Item(position).Def(); }
    TIdiomItem Add();
    TIdiomItem Insert(int position);

    // The document written out as UTF-8 XML.
    QByteArray ToXml() const;

private:
    _xmlNode *root() const;
    _xmlNode *itemNode(int position) const;
    _xmlNode *newItem();

    _xmlDoc *m_doc = nullptr;
    QString m_name;
};

} // namespace lumora
