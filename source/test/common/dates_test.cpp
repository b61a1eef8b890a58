/*
 * Checks how dates typed in many forms are reduced to the stored MM/DD/YY text, and how such text
 * is read for weekdays, ranges and sort keys. fix_system_date replaces today's date, on which a
 * date typed without a year depends. What comes back for text that is no date varies: datetommddyy
 * gives an empty string, normalizedate keeps a word such as ASAP, and longdatetime returns its
 * input.
 */
#include "common/dates.h"

#include <gtest/gtest.h>

using namespace tlv;

TEST(Dates, StoredFormMMDDYY) {
    // Must come first, because 3/7 takes its year from the system date and becomes 03/07/26 only
    // in 2026.
    fix_system_date(2026, 6, 1);
    struct { const char *typed, *stored; } cases[] = {
        {"3/7/26", "03/07/26"},       {"12/31/1999", "12/31/99"},   {"1/1/2000", "01/01/00"},
        {"1/1/2105", "01/01/105"},    {"03-07-2026", "03/07/26"},   {"2026-03-07", "03/07/26"},
        {"Mar 7, 2026", "03/07/26"},  {"7 March 2026", "03/07/26"}, {"march 7 26", "03/07/26"},
        {"Sunday, Mar 1 2026", "03/01/26"}, {"3/1/2026 2:05 PM", "03/01/26"}, {"3/7", "03/07/26"},
        {"1/1/1850", "01/01/1850"},   {"01/05/95", "01/05/95"},     {"12/31/90", "12/31/90"},
        {"2/29/2024", "02/29/24"},    {"2/29/2025", ""},            {"13/1/26", ""},
        {"3/7/26 25:00", ""},         {"12", ""},                   {"abc", ""},
        {"", ""},                     {"3/7/26/1", ""},             {"3/7/26 junk", ""}};
    // The stored year is not always two digits: 2105 becomes 105 and 1850 stays whole. A bad time
    // spoils a good date, so 3/7/26 25:00 gives an empty string.
    for (auto c : cases) EXPECT_EQ(datetommddyy(c.typed), c.stored) << c.typed;
}

TEST(Dates, StoredTwoDigitYearsReadBackAsTheSameDate) {
    // The two-digit window is that of datesortkey: 91..99 are the 1990s, 00..90 the 2000s.
    struct { const char *stored, *weekday, *key; } cases[] = {
        {"01/05/95", "Thu", "199501/05/"}, {"12/31/90", "Sun", "209012/31/"},
        {"12/31/24", "Tue", "202412/31/"}, {"01/01/00", "Sat", "200001/01/"},
        {"06/15/91", "Sat", "199106/15/"}};
    for (auto c : cases) {
        EXPECT_EQ(datetommddyy(c.stored), c.stored);
        EXPECT_EQ(weekdayshort(c.stored), c.weekday) << c.stored;
        EXPECT_EQ(datesortkey(c.stored), c.key) << c.stored;
    }
}

// Words are kept and trimmed, but text shaped like a date that cannot exist, such as 45/45/45, is
// emptied.
TEST(Dates, Normalizedate) {
    EXPECT_EQ(normalizedate(" 3/7/26 "), "03/07/26");
    EXPECT_EQ(normalizedate("  ASAP "), "ASAP");
    EXPECT_EQ(normalizedate("   "), "");
    EXPECT_EQ(normalizedate("45/45/45"), "");
}

TEST(Dates, WeekdayNames) {
    EXPECT_EQ(weekdayshort("01/01/2000"), "Sat");
    EXPECT_EQ(weekdayname("01/01/2000"), "Saturday");
    EXPECT_EQ(weekdayname("3/1/26"), "Sunday");
    EXPECT_EQ(weekdayname("3/2/26"), "Monday");
    EXPECT_EQ(weekdayname("no date"), "");
    EXPECT_EQ(weekdayshort(""), "");
}

TEST(Dates, Longdatetime) {
    EXPECT_EQ(longdatetime("3/1/2026 14:05"), "Sunday, Mar 1 2026 02:05 PM");
    // Seconds are cut off and not rounded, so 2:05:59 prints as 02:05. A date without a time
    // counts as midnight, 12:00 AM.
    EXPECT_EQ(longdatetime("3/1/2026 2:05:59 PM"), "Sunday, Mar 1 2026 02:05 PM");
    EXPECT_EQ(longdatetime("12/25/26 12:30 AM"), "Friday, Dec 25 2026 12:30 AM");
    EXPECT_EQ(longdatetime("7/4/26"), "Saturday, Jul 4 2026 12:00 AM");
    EXPECT_EQ(longdatetime("not a date"), "not a date");
}

// Both ends belong to the range, and a late time on the last day does not push the date out. A
// reversed range contains nothing, and an empty limit makes the answer false.
TEST(Dates, Datebetween) {
    struct { const char *date, *first, *last; bool inside; } cases[] = {
        {"3/1/26", "3/1/26", "3/31/26", true},  {"3/31/26", "3/1/26", "3/31/26", true},
        {"2/28/26", "3/1/26", "3/31/26", false}, {"4/1/26", "3/1/26", "3/31/26", false},
        {"3/15/26", "3/31/26", "3/1/26", false}, {"3/31/26 11:59 PM", "3/1/26", "3/31/26", true},
        {"soon", "3/1/26", "3/31/26", false},    {"3/15/26", "", "3/31/26", false}};
    for (auto c : cases) EXPECT_EQ(datebetween(c.date, c.first, c.last), c.inside) << c.date;
}

// The year moves to the front so that keys sort as text. 1/1/2105 has no two-digit year and keeps
// its stored form, which sorts before keys such as 199501/05/.
TEST(Dates, Datesortkey) {
    struct { const char *text, *key; } cases[] = {
        {"12/31/24", "202412/31/"}, {"01/05/95", "199501/05/"}, {"12/31/90", "209012/31/"},
        {"no date", ""},            {"1/1/2105", "01/01/105"},  {"3/7/2026", "202603/07/"}};
    for (auto c : cases) EXPECT_EQ(datesortkey(c.text), c.key) << c.text;
}

TEST(Dates, SystemDateCanBeFixed) {
    fix_system_date(2026, 3, 15);
    EXPECT_EQ(system_date_text(), "03/15/2026");
    // Zeros bring back the real date, whose value is unknown here, so only the length of
    // MM/DD/YYYY can be checked.
    fix_system_date(0, 0, 0);
    EXPECT_EQ(system_date_text().size(), 10u);
}
