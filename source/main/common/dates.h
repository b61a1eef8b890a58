// Dates: a typed date turned into the stored form MM/DD/YY, weekday names, the long date and
// time display, a date range test and a sort key for date columns.
//
// Reading a typed date (month first, as on a US workstation): month, day and year as numbers
// separated by "/" or "-" ("3/7/26", "03-07-2026"), or year first with four digits
// ("2026-03-07"); month and day alone take the current year. A month may be written as its
// English name or its first three letters ("Mar 7, 2026", "7 March 2026"); a weekday name is
// passed over. A time may follow ("2:05 PM", "14:05:30"). Two-digit years 91..99 are
// 1991..1999 and 00..90 are 2000..2090, the window of datesortkey, so every stored MM/DD/YY
// of those years reads back as the same date; years of three or four digits are taken as
// written. Anything else is not a date.
#pragma once

#include <string>
#include <string_view>

namespace tlv {

// The stored form of a typed date: the trimmed text when it begins with a non-digit,
// otherwise datetommddyy of it ("" when it is not a date).
std::string normalizedate(std::string_view text);

// MM/DD/YY: the year part is the year less 2000 from 2000 on, less 1900 for 1900..1999,
// the year itself before 1900, at least two digits (2105 gives "105"). "" when the text is
// not a date.
std::string datetommddyy(std::string_view text);

// "Sunday" .. "Saturday" and "Sun" .. "Sat" (English whatever the regional settings); ""
// when the text is not a date.
std::string weekdayname(std::string_view text);
std::string weekdayshort(std::string_view text);

// "Sunday, Mar 1 2026 02:05 PM": weekday, abbreviated month, day, year, 12-hour time with
// AM/PM in English names; a date without a time shows 12:00 AM. A text that is not a date
// comes back as it is.
std::string longdatetime(std::string_view text);

// True when the date lies from the first to the last date, both included, counting whole
// calendar days. False when any of the three is not a date.
bool datebetween(std::string_view date, std::string_view first, std::string_view last);

// A key that sorts dates as texts: "2024" + "12/31/" for 12/31/24, with "19" before two-digit
// years above 90 and "20" before the others. The trimmed datetommddyy itself when that is not
// 8 characters long ("" for a text that is not a date).
std::string datesortkey(std::string_view text);

// The workstation's date today as MM/DD/YYYY (or the date a test fixed).
std::string system_date_text();
// Fixes today's date for tests (until state is reset); a year of 0 goes back to the clock.
void fix_system_date(int year, int month, int day);
// The workstation's time of day as "hh:mm AM" / "hh:mm PM" (12-hour clock, two-digit hour),
// or the time a test fixed.
std::string system_time_ampm();
// Fixes the time of day for tests (until state is reset); an hour below 0 goes back to the
// clock.
void fix_system_time(int hour, int minute);

} // namespace tlv
