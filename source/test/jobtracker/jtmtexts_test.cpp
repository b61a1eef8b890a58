// Length texts, the time-zone offset in fixed zones and the marker file's local-time stamp.
#include "jobtracker/jtmtexts.h"

#include "core/settings.h"
#include "core/state.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <optional>
#include <string>

namespace tlv::test {
namespace {

// Sets TZ for one test and puts the old value back.
class jtmzone {
  public:
    explicit jtmzone(const char* tz) {
        // The old value is copied into a string because the pointer from getenv need not survive
        // the setenv that follows.
        if (const char* old = std::getenv("TZ")) old_ = old;
        setenv("TZ", tz, 1);
        // The C library keeps its own zone data, and localtime_r need not read TZ again by itself,
        // so each change of TZ is followed by tzset.
        tzset();
    }
    ~jtmzone() {
        if (old_) setenv("TZ", old_->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

  private:
    // Empty when TZ was not set at all, which the destructor restores with unsetenv; an empty TZ
    // would be a different setting.
    std::optional<std::string> old_;
};

struct jtmbias_case {
    const char* tz;
    bool inhours, withdaylight;
    // UTC minus local time, so zones west of Greenwich are positive: 300 minutes less 60 of
    // daylight time gives 240. Part hours go down to the lower whole hour: -5.5 and -5.75 both
    // give -6.
    std::int32_t bias;
};
void PrintTo(const jtmbias_case& c, std::ostream* os) {
    *os << c.tz << (c.inhours ? " hours" : " minutes") << (c.withdaylight ? " with daylight" : "");
}

class jtmbias_test : public ::testing::TestWithParam<jtmbias_case> {};

TEST_P(jtmbias_test, in_a_fixed_zone) {
    const jtmbias_case& c = GetParam();
    // A named object, so that the zone lasts until the call below has returned.
    jtmzone zone(c.tz);
    EXPECT_EQ(jtmtimezonebias(c.inhours, c.withdaylight), c.bias);
}

// "EST5EDT,J1/0,J365/25": daylight saving time all year, so the test does not hang on the date.
INSTANTIATE_TEST_SUITE_P(jtmtexts, jtmbias_test,
                         ::testing::Values(jtmbias_case{"EST5EDT,J1/0,J365/25", true, true, 4},
                                           jtmbias_case{"EST5EDT,J1/0,J365/25", true, false, 5},
                                           jtmbias_case{"EST5EDT,J1/0,J365/25", false, true, 240},
                                           jtmbias_case{"IST-5:30", false, true, -330},
                                           jtmbias_case{"IST-5:30", true, true, -6},
                                           jtmbias_case{"NPT-5:45", true, false, -6},
                                           jtmbias_case{"UTC0", true, true, 0}));

TEST(jtmtexts, a_stamp_reads_back_as_local_time_to_the_second) {
    temp_drive drive("C");
    jtmzone zone("EST5EDT");
    const char* marker = "C:\\TALVERN\\relupdlastchecked.txt";
    drive.write_file(marker, "x");
    // Taken ahead of the stamping, so the stamp cannot be earlier; the second allowed below covers
    // the clock ticking over in between.
    const std::time_t before = std::time(nullptr);
    jtm_filetime unused = 0;
    jtmfiletime(marker, unused, false);
    jtm_filetime read = 0;
    jtmfiletime(marker, read, true);
    std::tm local{};
    localtime_r(&before, &local);
    // timegm takes the local clock fields as if they were UTC, which keeps the zone's offset in
    // the count; the constant is the seconds from 1601 to 1970.
    const auto expected = static_cast<std::int64_t>(timegm(&local)) + 11644473600LL;
    const auto got = static_cast<std::int64_t>(read / 10000000ULL);
    EXPECT_GE(got, expected);
    EXPECT_LE(got, expected + 1);
    // Starts at 99 so that the 0 expected below can only come from the call.
    jtm_filetime missing = 99;
    jtmfiletime("C:\\TALVERN\\nothere.txt", missing, true);
    EXPECT_EQ(missing, 0u);
}

class jtmlength_test : public ::testing::Test {
  protected:
    jtmlength_test() {
        app.imperialmode = true;
        app.metricmode = false;
    }
};

TEST_F(jtmlength_test, zero_lengths_and_dimensions_give_the_empty_text) {
    barline line;
    line.typ = "SP";
    EXPECT_EQ(jtmlengthtext(0, line, false, 0), "");
    for (std::int16_t d = 1; d <= 12; ++d) EXPECT_EQ(jtmlengthtext(d, line, false, 0), "") << d;
}

TEST_F(jtmlength_test, a_quarter_digit_stays_without_line_143) {
    barline line;
    // 490 quarter inches are 10 feet, 2 inches and 2 quarters: two digits of inches, then the
    // quarter digit.
    EXPECT_EQ(jtmlengthtext(0, line, false, 4 * 122 + 2), "10-022");
}

TEST_F(jtmlength_test, spiral_turns_and_hold_marks) {
    barline line;
    line.typ = "SP ";
    line.dim[4] = 4 * 12 * 7;  // 7 turns, kept as feet
    line.dim[1] = 4 * 30;      // A held, "FB" in front
    line.holddims = 102;
    EXPECT_EQ(jtmlengthtext(4, line, false, 0), "7 trn");
    EXPECT_EQ(jtmlengthtext(1, line, false, 0), "FB2-06");
    // 102 holds B too, but a zero length gives no text and so no mark.
    EXPECT_EQ(jtmlengthtext(2, line, false, 0), "");
}

} // namespace
} // namespace tlv::test
