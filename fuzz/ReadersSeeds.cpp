// Seeds of fuzz_readers: the readers document of the sample data and small
// hand-written documents with the elements the wrappers look for.

#include "FuzzSeeds.h"

namespace {

lumora::fuzz::Seeds readersSeeds()
{
    return {
        {QStringLiteral("sample"), lumora::fuzz::SampleSource(QStringLiteral("content/way26/Readers5.xml"))},
        {QStringLiteral("small"),
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Readers><Reader><ID>1/3131</ID><Name>N</Name>"
         "<Kunya>K</Kunya><Description>D</Description><Location>L</Location><Birth>B</Birth>"
         "<Death>X</Death><Def>d &amp; e</Def><Books><Book>b</Book></Books><Masters><Master>m</Master>"
         "<Master>n</Master></Masters><Students/></Reader><Reader><ID>1/3131</ID></Reader></Readers>\n"},
        {QStringLiteral("entities"),
         "<?xml version=\"1.0\" encoding=\"windows-1256\"?>\n<!DOCTYPE Readers [<!ENTITY a \"\xC7\xE1\">"
         "<!ENTITY b \"&a;&a;\">]>\n<Readers><Reader><ID>&b;</ID><Def><![CDATA[<x>]]>&#x41;<!-- c --></Def>"
         "</Reader></Readers>\n"},
        {QStringLiteral("wrong-root"), "<Reader><ID>1</ID></Reader>"},
    };
}

} // namespace

LUMORA_FUZZ_SEEDS("fuzz_readers", readersSeeds);
