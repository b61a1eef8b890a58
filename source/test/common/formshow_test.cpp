// The form-show wrappers: each makes its one call and swallows its failure.
#include "common/formshow.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace tlv {

// The load and the show fail separately: the first call counts one show although its load threw.
// The targets hold a reference to the local counter, so they may run only while this test does.
TEST(formshow, a_failing_load_still_lets_the_show_be_tried_and_nothing_escapes) {
    int shows = 0;
    formshowtargets().loadbarlst = [] { throw std::runtime_error("cannot load"); };
    formshowtargets().showbarlst = [&] {
        ++shows;
        throw std::runtime_error("cannot show");
    };
    EXPECT_NO_THROW(loadshowbarlst());
    EXPECT_EQ(shows, 1);
    EXPECT_NO_THROW(showbarlst());
    EXPECT_EQ(shows, 2);
}

// A wrapper whose target is unset returns quietly and leaves the caller's variables alone.
TEST(formshow, the_wrappers_pass_their_arguments_and_do_nothing_without_a_target) {
    std::string code = "GRID";
    std::int16_t count = 0;
    std::vector<std::string> kinds, labels;
    EXPECT_NO_THROW(getfcnprompts(code, count, kinds, labels));
    EXPECT_NO_THROW(showcustomdialog(3));
    std::int16_t asked = 0;
    formshowtargets().showcustomdialog = [&](std::int16_t f) { asked = f; };
    // The arguments arrive by reference, so what the target writes reaches the caller: the code
    // becomes GRIDX, the count 2, and both lists are replaced.
    formshowtargets().getfcnprompts = [](std::string& c, std::int16_t& n, std::vector<std::string>& k,
                                         std::vector<std::string>& l) {
        c = "GRIDX";
        n = 2;
        k = {"L", "N"};
        l = {"Length", "Count"};
    };
    showcustomdialog(7);
    getfcnprompts(code, count, kinds, labels);
    EXPECT_EQ(asked, 7);
    EXPECT_EQ(code, "GRIDX");
    EXPECT_EQ(count, 2);
    EXPECT_EQ(labels.size(), 2u);
}

} // namespace tlv
