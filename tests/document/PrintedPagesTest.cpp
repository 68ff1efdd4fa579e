// Where a printed page is shown: the sura that starts on it, the first sura
// on it when none starts there, or the open sura when it stands on it.

#include "document/PrintedPages.h"

#include <gtest/gtest.h>

#include <string>

using namespace lumora;

namespace {

// Printed pages of the pages of a few suras, as the page files give them:
// sura 1 on 1; sura 2 from 2 to 4, ending on 4 where sura 3 starts; sura 3
// goes on to 5; suras 4 and 5 start on 6, sura 6 starts on 7 and ends on 8,
// one of its pages without a printed page; sura 7 starts on 8 after sura 6
// ends there and goes on to 9, where sura 8 starts on its second page (its
// first one lies outside the printed pages).
const std::map<int, std::vector<int>> PrintedPagesBySura = {
    {1, {1}}, {2, {2, 3, 4}}, {3, {4, 5}}, {4, {6}}, {5, {6}}, {6, {7, 0, 8}}, {7, {8, 9}}, {8, {605, 9}},
};

struct FindCase {
    const char *name;
    int printedPage;
    int openSura;
    std::optional<TSuraPage> expected;
};

const FindCase FindCases[] = {
    {"first_page", 1, 0, TSuraPage{1, 1}},
    {"start_of_a_sura", 2, 0, TSuraPage{2, 1}},
    {"middle_of_a_sura", 3, 0, TSuraPage{2, 2}},
    {"the_sura_that_starts_there_before_the_one_that_ends", 4, 0, TSuraPage{3, 1}},
    {"the_open_sura_when_it_ends_there", 4, 2, TSuraPage{2, 3}},
    {"the_open_sura_away_from_it", 4, 1, TSuraPage{3, 1}},
    {"the_first_of_the_suras_that_start_there", 6, 0, TSuraPage{4, 1}},
    {"the_open_one_of_the_suras_that_start_there", 6, 5, TSuraPage{5, 1}},
    {"a_page_without_printed_page_is_skipped", 8, 0, TSuraPage{7, 1}},
    {"the_open_sura_at_its_page_after_one_without_printed_page", 8, 6, TSuraPage{6, 3}},
    {"the_first_sura_on_it_when_none_starts_there", 9, 0, TSuraPage{7, 2}},
    {"no_sura_on_it", 10, 0, std::nullopt},
    {"zero", 0, 0, std::nullopt},
    {"beyond_the_last_printed_page", 605, 8, std::nullopt},
};

class PrintedPagesFind : public ::testing::TestWithParam<FindCase> {};

TEST_P(PrintedPagesFind, GivesTheSuraAndItsPage)
{
    const FindCase &c = GetParam();
    const TPrintedPages pages(PrintedPagesBySura);
    EXPECT_EQ(pages.Find(c.printedPage, c.openSura), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, PrintedPagesFind, ::testing::ValuesIn(FindCases),
                         [](const ::testing::TestParamInfo<FindCase> &info) { return std::string(info.param.name); });

TEST(PrintedPages, EmptyTableFindsNothing)
{
    EXPECT_EQ(TPrintedPages().Find(1), std::nullopt);
}

} // namespace
