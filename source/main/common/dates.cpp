// Dates: the reader of typed dates, the stored MM/DD/YY form and the date displays.
#include "common/dates.h"

#include "core/state.h"
#include "common/number.h"
#include "common/text.h"
#include "platform/ansi.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>

#include <array>
#include <optional>
#include <vector>

namespace tlv {

namespace {

// When set, this date replaces the clock in today(), and so also supplies the year for typed dates
// that have none.
std::optional<QDate> fixed_today;
// The variable exists so that the registration runs while the program's static objects are
// initialized.
const bool fixed_today_reset = register_state_reset([] { fixed_today.reset(); });

QDate today() { return fixed_today ? *fixed_today : QDate::currentDate(); }

std::optional<QTime> fixed_now;
const bool fixed_now_reset = register_state_reset([] { fixed_now.reset(); });

constexpr std::array<const char*, 12> month_names = {"JANUARY", "FEBRUARY", "MARCH",     "APRIL",
                                                     "MAY",     "JUNE",     "JULY",      "AUGUST",
                                                     "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};
constexpr std::array<const char*, 7> weekday_names = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                      "Thursday", "Friday", "Saturday"};

// 1..12 for a month's name or its first three letters (upper case); 0 otherwise.
int month_of_word(const std::string& word) {
    for (size_t i = 0; i < month_names.size(); ++i) {
        const std::string name = month_names[i];
        // A longer beginning of the name counts too: "SEPT" gives 9. Two letters are refused,
        // since "MA" could be March or May.
        if (word == name || (word.size() >= 3 && name.compare(0, word.size(), word) == 0)) return int(i) + 1;
    }
    return 0;
}

bool is_weekday_word(const std::string& word) {
    for (const char* name : weekday_names) {
        const std::string upper = ucase(name);
        if (word == upper || (word.size() >= 3 && upper.compare(0, word.size(), word) == 0)) return true;
    }
    return false;
}

// The digit count is kept beside the value because it changes the meaning: "05" is the year 2005,
// but "0005" is the year 5.
struct number_token {
    int value = 0;
    size_t digits = 0;
};

// A typed year: two digits or fewer in the window 1991..2090, more as written.
int full_year(const number_token& n) {
    if (n.digits > 2) return n.value;
    // "91" gives 1991 and "90" gives 2090.
    return n.value > 90 ? 1900 + n.value : 2000 + n.value;
}

// A value above 31 cannot be a day, and neither can a number written with three or more digits.
bool is_year_token(const number_token& n) { return n.digits > 2 || n.value > 31; }

struct date_time {
    QDate date;
    QTime time{0, 0};
};

bool digit(char c) { return c >= '0' && c <= '9'; }
// Capitals are enough, because read_date raises the text before scanning it.
bool letter(char c) { return (c >= 'A' && c <= 'Z'); }

// The platform's date conversion, as described in dates.h.
std::optional<date_time> read_date(std::string_view text) {
    // The scan first collects the numbers, a month word and a time in whatever order they come;
    // only afterwards do their count and size decide which number is year, month or day. Anything
    // it cannot place refuses the whole text.
    const std::string t = ucase(trimvalue(text));
    std::vector<number_token> numbers;
    int month_word = 0;
    std::optional<QTime> time;
    size_t i = 0;
    while (i < t.size()) {
        const char c = t[i];
        if (c == ' ' || c == '/' || c == '-' || c == ',') {
            ++i;
        } else if (digit(c)) {
            size_t j = i;
            long long v = 0;
            while (j < t.size() && digit(t[j])) {
                // The value stops growing once it reaches 100000, so a long run of digits cannot
                // overflow; the length test below then refuses the run.
                if (v < 100000) v = v * 10 + (t[j] - '0');
                ++j;
            }
            if (j - i > 4) return std::nullopt;
            if (j < t.size() && t[j] == ':') {
                // A time: H:MM or H:MM:SS, then AM or PM.
                if (time) return std::nullopt;
                int parts[3] = {int(v), 0, 0};
                int count = 1;
                while (j < t.size() && t[j] == ':' && count < 3) {
                    size_t k = j + 1;
                    int part = 0;
                    while (k < t.size() && digit(t[k]) && k - j <= 2) part = part * 10 + (t[k++] - '0');
                    // A colon must be followed by a digit, so "10:" is refused.
                    if (k == j + 1) return std::nullopt;
                    parts[count++] = part;
                    j = k;
                }
                while (j < t.size() && t[j] == ' ') ++j;
                int hour = parts[0];
                // j may stand at the end of the text here; compare allows that position and finds
                // no match. Without AM or PM the hour is read on the 24-hour clock.
                if (t.compare(j, 2, "AM") == 0 || t.compare(j, 2, "PM") == 0) {
                    if (hour < 1 || hour > 12) return std::nullopt;
                    const bool pm = t[j] == 'P';
                    // Taking the remainder first puts 12 right: 12 AM becomes 0, 12 PM becomes 12
                    // and 3 PM becomes 15.
                    hour = hour % 12 + (pm ? 12 : 0);
                    j += 2;
                }
                const QTime parsed(hour, parts[1], parts[2]);
                if (!parsed.isValid()) return std::nullopt;
                time = parsed;
            } else {
                numbers.push_back({int(v), j - i});
            }
            i = j;
        } else if (letter(c)) {
            size_t j = i;
            while (j < t.size() && letter(t[j])) ++j;
            const std::string word = t.substr(i, j - i);
            // A second month word falls through to the weekday test and is refused there. A
            // weekday is accepted but not checked against the date.
            if (const int m = month_of_word(word); m != 0 && month_word == 0) month_word = m;
            else if (!is_weekday_word(word)) return std::nullopt;
            i = j;
        } else {
            return std::nullopt;
        }
    }

    int year = 0, month = 0, day = 0;
    if (month_word != 0) {
        month = month_word;
        if (numbers.size() == 1) {
            // "MARCH 2024" means the first of that month, while "MARCH 15" means that day in the
            // current year.
            if (is_year_token(numbers[0])) {
                year = full_year(numbers[0]);
                day = 1;
            } else {
                year = today().year();
                day = numbers[0].value;
            }
        } else if (numbers.size() == 2) {
            // The year is the number that can only be a year, else the second.
            const size_t y = is_year_token(numbers[0]) && !is_year_token(numbers[1]) ? 0 : 1;
            year = full_year(numbers[y]);
            day = numbers[1 - y].value;
        } else {
            return std::nullopt;
        }
    } else if (numbers.size() == 3) {
        // Only a year of three or four digits may come first: "2024-3-15" is read year, month,
        // day. Otherwise the order is month, day, year, so "24/3/15" asks for month 24 and fails
        // the validity test below.
        if (numbers[0].digits > 2) {
            year = numbers[0].value;
            month = numbers[1].value;
            day = numbers[2].value;
        } else {
            month = numbers[0].value;
            day = numbers[1].value;
            year = full_year(numbers[2]);
        }
    } else if (numbers.size() == 2) {
        month = numbers[0].value;
        // "3/2024" gives March 1, 2024, while "3/15" gives March 15 of the current year.
        if (is_year_token(numbers[1])) {
            year = full_year(numbers[1]);
            day = 1;
        } else {
            year = today().year();
            day = numbers[1].value;
        }
    } else {
        // Blank text, a time alone and a single number without a month word all end here.
        return std::nullopt;
    }
    if (year < 1) return std::nullopt;
    const QDate date(year, month, day);
    // QDate knows the month lengths and leap years, so "2/30/24" is refused here.
    if (!date.isValid()) return std::nullopt;
    date_time out;
    out.date = date;
    // Without a typed time the result stays at midnight, which longdatetime then shows.
    if (time) out.time = *time;
    return out;
}

std::string two_digits(int n) {
    std::string s = std::to_string(n);
    return s.size() < 2 ? "0" + s : s;
}

// 1 Sunday .. 7 Saturday.
int weekday_number(const QDate& d) { return d.dayOfWeek() % 7 + 1; }

} // namespace

std::string datetommddyy(std::string_view text) {
    const auto d = read_date(text);
    if (!d) return {};
    const int year = d->date.year();
    // Only years from 1900 on are shortened: 1999 gives "99" and 2024 gives "24", but 1850 stays
    // "1850" and 2100 becomes "100". The text can therefore be longer than eight characters.
    const int part = year >= 2000 ? year - 2000 : (year >= 1900 ? year - 1900 : year);
    return two_digits(d->date.month()) + "/" + two_digits(d->date.day()) + "/" + two_digits(part);
}

std::string normalizedate(std::string_view text) {
    const std::string t = trimvalue(text);
    // Text that starts with a non-digit is kept as a note, so "ASAP" survives, and "March 15 2024"
    // is not converted either. Text that starts with a digit but is no date becomes "".
    if (startswithnondigit(t)) return t;
    return datetommddyy(t);
}

std::string weekdayname(std::string_view text) {
    const auto d = read_date(text);
    if (!d) return {};
    // Qt counts Monday 1 to Sunday 7. weekday_number makes Sunday 1, and subtracting 1 gives its
    // index 0 in the table.
    return weekday_names[static_cast<size_t>(weekday_number(d->date) - 1)];
}

std::string weekdayshort(std::string_view text) {
    const std::string name = weekdayname(text);
    return name.substr(0, 3);
}

std::string longdatetime(std::string_view text) {
    const auto d = read_date(text);
    if (!d) return std::string(text);
    // The fixed locale keeps the day and month names in English whatever the workstation's
    // language.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    return qstring_to_ansi(english.toString(QDateTime(d->date, d->time), "dddd, MMM d yyyy hh:mm AP"));
}

bool datebetween(std::string_view date, std::string_view first, std::string_view last) {
    const auto d = read_date(date);
    const auto a = read_date(first);
    const auto b = read_date(last);
    if (!d || !a || !b) return false;
    // Both ends are included, and times typed with the dates are ignored.
    return a->date <= d->date && d->date <= b->date;
}

std::string datesortkey(std::string_view text) {
    const std::string d = trimvalue(datetommddyy(text));
    // The cuts below need exactly MM/DD/YY; an empty or longer result goes back as it is.
    if (isblank(d) || d.size() != 8) return d;
    const std::string yy = d.substr(6, 2);
    // "03/15/24" becomes "202403/15/". Year, month and day have fixed widths in that order, so
    // comparing keys as text sorts them by date.
    return (val(yy) > 90 ? "19" : "20") + yy + d.substr(0, 6);
}

std::string system_date_text() {
    const QDate d = today();
    return two_digits(d.month()) + "/" + two_digits(d.day()) + "/" + std::to_string(d.year());
}

void fix_system_date(int year, int month, int day) {
    // Year 0 returns to the clock; the month and day are then ignored.
    if (year == 0) fixed_today.reset();
    else fixed_today = QDate(year, month, day);
}

std::string system_time_ampm() {
    const QTime t = fixed_now ? *fixed_now : QTime::currentTime();
    // Hours 0 and 12 both show as 12, so five past midnight reads "12:05 AM".
    const int h12 = t.hour() % 12 == 0 ? 12 : t.hour() % 12;
    return two_digits(h12) + ":" + two_digits(t.minute()) + (t.hour() < 12 ? " AM" : " PM");
}

void fix_system_time(int hour, int minute) {
    // Hour 0 is midnight and can be fixed, so only a negative hour returns to the clock.
    if (hour < 0) fixed_now.reset();
    else fixed_now = QTime(hour, minute);
}

} // namespace tlv
