// Seeds of fuzz_idioms: the glossary of the sample data, one made with the
// glossary's writer, and a hand-written one with entities.

#include "FuzzSeeds.h"

#include "reference/Idioms.h"

namespace {

QByteArray writtenGlossary()
{
    lumora::TIdiomsDocument glossary;
    lumora::TIdiomItem first = glossary.Add();
    first.SetNum(1);
    first.SetTitle(QStringLiteral("الإدغام"));
    first.SetDef(QStringLiteral("إدخال حرف في حرف"));
    lumora::TIdiomItem second = glossary.Add();
    second.SetNum(2);
    second.SetTitle(QStringLiteral("a < b & c"));
    glossary.Insert(1).SetDef(QStringLiteral("no title"));
    return glossary.ToXml();
}

lumora::fuzz::Seeds idiomsSeeds()
{
    return {
        {QStringLiteral("sample"), lumora::fuzz::SampleSource(QStringLiteral("content/way26/Idioms_Def.xml"))},
        {QStringLiteral("written"), writtenGlossary()},
        {QStringLiteral("entities"),
         "<?xml version=\"1.0\"?>\n<!DOCTYPE idioms [<!ENTITY t \"term\">]>\n<idioms><idiom num=\" 7 \">"
         "<title>&t;</title><def>&t; &#1575;</def></idiom><idiom num=\"x\"/></idioms>\n"},
    };
}

} // namespace

LUMORA_FUZZ_SEEDS("fuzz_idioms", idiomsSeeds);
