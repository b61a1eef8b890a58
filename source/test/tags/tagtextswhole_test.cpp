// Every text a tag prints stands whole, inside its tag and clear of every other text, of the
// rules and of its picture's strokes, on every style that draws on the page, in an imperial and
// a metric job: every built-in bend type with every letter it takes given, a comment of 30
// characters on every line, marks of 8 wide characters, a customer and job name of 25, a
// material usage of 30, a grade of 4 and the longest counts the fields hold. Every symbol
// reads at 203 dpi, and a tag without its symbol is named by the run.
#include "tags/tagletters_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace tlv::test {
namespace {

using wholecase = std::tuple<symbolstyle, bool>;
class tagtextswhole : public tagsymbolletterrun, public ::testing::WithParamInterface<wholecase> {};

TEST_P(tagtextswhole, EveryTextStandsWholeInsideItsTagClearOfEveryOther) {
    const bool metric = std::get<1>(GetParam());
    // The metric job in soft metric sizes (16 and 29), the imperial one in #5 and #8.
    softmetricrun = metric;
    const std::vector<barline> lines =
        everyletterlines(metric, {.everypicture = true, .longest = true, .softmetric = metric});
    ASSERT_GT(lines.size(), 370u) << "the built-in bend types";
    checkrun(std::get<0>(GetParam()).style, metric, lines, {{238, "Y"}, {149, "Y"}}, true);
}

INSTANTIATE_TEST_SUITE_P(bystyle, tagtextswhole, ::testing::Combine(::testing::ValuesIn(pagestyles()), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<wholecase>& i) {
                             return "Style" + std::to_string(std::get<0>(i.param).style) +
                                    (std::get<1>(i.param) ? "Metric" : "Imperial");
                         });

} // namespace
} // namespace tlv::test
