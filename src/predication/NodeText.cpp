/*
 * Splits a node's code page 1256 text into name, kind and number with plain byte searches that
 * never fail: a missing dot, colon or dash only leaves a part empty or whole. Each reader strips
 * the ordinal and a leading waw word in its own order.
 */
#include "predication/NodeText.h"

namespace lumora {

namespace {

// The letter waw in code page 1256; a name starting with it and a blank
// ("and ...") is shown without it.
constexpr char Waw = char(0xE6);

QByteArray DropLeadingWaw(const QByteArray &name)
{
    // Both the waw byte and a blank right after it are needed, so a name that merely begins with
    // the letter keeps it; trimmed() then removes that blank and any further leading or trailing
    // blanks.
    if (name.size() >= 2 && name[0] == Waw && name[1] == ' ')
        return name.mid(1).trimmed();
    return name;
}

// Removes one "." that ends the text, then everything up to and including the
// last "." left.
QByteArray AfterOrdinal(QByteArray text)
{
    if (text.endsWith('.'))
        text.chop(1);
    // For "3. Zaid: reading-12" the last dot is at index 1 and the result is " Zaid: reading-12";
    // a dot anywhere later in the text becomes the cut point instead, since the last one wins.
    const qsizetype dot = text.lastIndexOf('.');
    return dot < 0 ? text : text.mid(dot + 1);
}

} // namespace

int KindIndexOf(char kindLetter)
{
    static constexpr unsigned char Letters[] = {0xD5, 0xDE, 0xD1, 0xD8, 0xD4, 0xDF, 0xDA,
                                                0xCC, 0xE3, 0xCA, 0xD3, 0xCE, 0xE1, 0xE6};
    for (int i = 0; i < int(sizeof Letters); ++i) {
        if (static_cast<unsigned char>(kindLetter) == Letters[i])
            return i + 1;
    }
    return 0;
}

TNodeText ParseNodeText(const QByteArray &text)
{
    TNodeText parts;
    const QByteArray rest = AfterOrdinal(text);
    const qsizetype colon = rest.indexOf(':');
    parts.Name = DropLeadingWaw(rest.left(colon < 0 ? rest.size() : colon).trimmed());
    if (colon >= 0) {
        const qsizetype dash = rest.indexOf('-', colon + 1);
        const qsizetype end = dash < 0 ? rest.size() : dash;
        parts.Kind = rest.mid(colon + 1, end - colon - 1).trimmed();
        if (!parts.Kind.isEmpty())
            parts.KindIndex = KindIndexOf(parts.Kind[0]);
    }
    // The number is searched in the whole text, not in rest, and kept untrimmed: for the example
    // above Number is "12" and Identifier "1/12".
    const qsizetype dash = text.indexOf('-');
    if (dash >= 0) {
        parts.HasNumber = true;
        parts.Number = text.mid(dash + 1);
        parts.Identifier = "1/" + parts.Number;
    }
    return parts;
}

TNodeCopyParts ParseNodeForCopy(const QByteArray &text)
{
    TNodeCopyParts parts;
    const QByteArray rest = DropLeadingWaw(AfterOrdinal(text).trimmed());
    const qsizetype colon = rest.indexOf(':');
    if (colon < 0) {
        parts.Name = rest.trimmed();
        return parts;
    }
    const qsizetype dash = rest.indexOf('-', colon + 1);
    const qsizetype end = dash < 0 ? rest.size() : dash;
    parts.Name = rest.left(colon).trimmed();
    parts.KindText = rest.mid(colon + 1, end - colon - 1).trimmed();
    if (dash >= 0)
        parts.Number = rest.mid(dash + 1).trimmed();
    return parts;
}

QByteArray OutlineName(const QByteArray &text)
{
    const qsizetype dot = text.lastIndexOf('.');
    QByteArray rest = dot < 0 ? text : text.mid(dot + 1);
    const qsizetype colon = rest.indexOf(':');
    if (colon >= 0)
        rest.truncate(colon);
    return rest.trimmed();
}

} // namespace lumora
