#pragma once
// The readers document of a reading ("Readers<reading>.xml"): the biographies
// of the persons of the reading's chains of transmission, read into a libxml2
// DOM and handed out through small typed wrappers.
//
//   Readers                  TXMLReadersType (the root; only Reader children count)
//     Reader*                TXMLReaderType
//       ID Name Kunya Description Location Birth Death Def   text children
//       Books/Book*          TXMLBooksType
//       Masters/Master*      TXMLMastersType
//       Students/Student*    TXMLStudentsType
//
// Element names are matched exactly; values are the text content of their
// element, as wide strings; a missing child element reads as empty text (and
// an empty collection). The encoding is the one the document declares.
//
// Ownership: the parsed document is shared. The loader returns an
// IXMLReadersType (a std::shared_ptr); every wrapper handed out from it (a
// reader, a collection) holds a share of the same document, so a wrapper stays
// valid after the holder of the document has replaced it with another one.
// The setters, Add and Insert change the in-memory document only; nothing
// writes it back.

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

struct _xmlDoc;
struct _xmlNode;

namespace lumora {

using XmlDocumentShare = std::shared_ptr<_xmlDoc>;

// A collection of plain text elements named by its item element name.
class TXMLTextCollection {
public:
    int Count() const;
    // Text of the item at a 0-based index; throws lumora::Error when the index is out of range.
    QString Item(int index) const;
    void Add(const QString &text);
    // Inserts before the item at index (index == Count() appends); throws when out of range.
    void Insert(int index, const QString &text);

protected:
    TXMLTextCollection(XmlDocumentShare document, _xmlNode *owner, const char *elementName, const char *itemName);

private:
    _xmlNode *Element(bool create) const;

    XmlDocumentShare m_document;
    _xmlNode *m_owner;         // the Reader element
    const char *m_elementName; // "Books", "Masters", "Students"
    const char *m_itemName;    // "Book", "Master", "Student"
};

class TXMLBooksType : public TXMLTextCollection {
public:
    TXMLBooksType(XmlDocumentShare document, _xmlNode *reader);
};
class TXMLMastersType : public TXMLTextCollection {
public:
    TXMLMastersType(XmlDocumentShare document, _xmlNode *reader);
};
class TXMLStudentsType : public TXMLTextCollection {
public:
    TXMLStudentsType(XmlDocumentShare document, _xmlNode *reader);
};

// One Reader element.
class TXMLReaderType {
public:
    TXMLReaderType(XmlDocumentShare document, _xmlNode *reader);

    QString ID() const;
    QString Name() const;
    QString Kunya() const;
    QString Description() const;
    QString Location() const;
    QString Birth() const;
    QString Death() const;
    QString Def() const;
    void SetID(const QString &value);
    void SetName(const QString &value);
    void SetKunya(const QString &value);
    void SetDescription(const QString &value);
    void SetLocation(const QString &value);
    void SetBirth(const QString &value);
    void SetDeath(const QString &value);
    void SetDef(const QString &value);

    TXMLBooksType Books() const;
    TXMLMastersType Masters() const;
    TXMLStudentsType Students() const;

private:
    QString ChildText(const char *name) const;
    void SetChildText(const char *name, const QString &value);

    XmlDocumentShare m_document;
    _xmlNode *m_node;
};

// The root element Readers: the collection of readers in document order.
class TXMLReadersType {
public:
    explicit TXMLReadersType(XmlDocumentShare document);

    int Count() const;
    // The reader at a 0-based index; throws lumora::Error when out of range.
    TXMLReaderType Reader(int index) const;
    // A new, empty Reader element at the end / before the reader at index.
    TXMLReaderType Add();
    TXMLReaderType Insert(int index);

    // The first reader whose ID equals the key exactly; none when no reader matches.
    std::optional<TXMLReaderType> FindReader(const QString &id) const;
    // The same, comparing the ID without regard to letter case.
    std::optional<TXMLReaderType> FindReaderIgnoreCase(const QString &id) const;

private:
    XmlDocumentShare m_document;
    _xmlNode *m_root;
};

using IXMLReadersType = std::shared_ptr<TXMLReadersType>;

// Parses the whole entry. Throws lumora::Error naming the entry, the line and
// the parser's message when the document does not parse, and when its root
// element is not Readers. No network access, no external entities.
IXMLReadersType LoadReadersDocument(const QByteArray &bytes, const QString &entryName);

} // namespace lumora
