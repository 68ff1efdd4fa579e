#pragma once
// The grammar of a node's text in a graph file: "ordinal. name: kind-number",
// read from left to right, all in code page 1256 bytes. Three readings of it
// serve three users: the graph (box label, colour and identifier), the copy
// commands of the paths control, and the text outline of the export. They
// differ in small ways on purpose (which blanks are trimmed, whether a leading
// "و " is dropped), so each has its own function. Nothing here throws.

#include <QByteArray>

namespace lumora {

// Palette index of a kind letter (first byte of the kind): 1..14 for the
// letters ص ق ر ط ش ك ع ج م ت س خ ل و, 0 for any other byte.
int KindIndexOf(char kindLetter);

// Palette indexes the legend names.
constexpr int KindReading = 2;
constexpr int KindRecitation = 3;
constexpr int KindWay = 4;
constexpr int KindMaster = 5;
constexpr int KindBook = 6;

// The node text as the graph reads it.
struct TNodeText {
    QByteArray Name;       // the box label: trimmed, without a leading "و "
    QByteArray Kind;       // the kind text, trimmed (only its first byte counts)
    int KindIndex = 0;     // palette index from the kind's first byte; 0 without a kind
    bool HasNumber = false;
    QByteArray Number;     // text after the first "-", to the end, untrimmed
    QByteArray Identifier; // "1/" + Number; empty when the text has no "-"
};
TNodeText ParseNodeText(const QByteArray &text);

// The node text as the copy commands read it (the number trimmed, the kind
// text whole).
struct TNodeCopyParts {
    QByteArray Name;
    QByteArray KindText;
    QByteArray Number;
};
TNodeCopyParts ParseNodeForCopy(const QByteArray &text);

// The name the text outline writes: the text after the last ".", cut before
// its first ":" when it has one, trimmed.
QByteArray OutlineName(const QByteArray &text);

} // namespace lumora
