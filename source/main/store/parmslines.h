// The 800 setup preference lines held in memory (`parmslines`): line n, 1 to 800, is always
// exactly 100 characters, its label in columns 1 to 40 and its value in columns 41 to 100.
// Reading and writing the preferences file is not done here.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tlv {

class preference_lines {
  public:
    static constexpr int count = 800;                          // lines 1 to 800
    static constexpr int width = 100;                          // characters of every line
    static constexpr int valuecolumn = 41;                     // first column of the value
    static constexpr int valuewidth = width - valuecolumn + 1; // 60
    // The lines that count, a number handed out and moved on: the running bar-list number
    // (37), the highest shipper number of a site without its own file (81), the accounting
    // export number (218) and the next order number (540). They are the site's, whichever user
    // reads or takes them.
    static constexpr std::array<int, 4> counters{37, 81, 218, 540};
    static constexpr bool iscounter(int n) {
        for (const int c : counters)
            if (c == n) return true;
        return false;
    }
    // The store switches (468 the SQL store, 469 its one-time creation): the SQL store never
    // keeps them per user.
    static constexpr bool isstoreswitch(int n) { return n == 468 || n == 469; }

    // Every line 100 blanks.
    preference_lines();

    // Line n as held (100 characters); "" for a number outside 1 to 800.
    const std::string& line(int n) const;
    // Replaces line n by the text, blank-padded or cut to 100 characters. A number outside
    // 1 to 800 is ignored.
    void setline(int n, std::string_view text);

    // Columns 1 to 40 of line n ("" outside 1 to 800).
    std::string label(int n) const;
    // Columns 41 to 100 of line n, blanks included (60 characters; "" outside 1 to 800).
    std::string value(int n) const;
    // The character in column 41 of line n (a blank outside 1 to 800).
    char valuechar(int n) const;

    // Replaces columns 1 to 40 by the text, blank-padded or cut; the value stays.
    void setlabel(int n, std::string_view text);
    // Replaces columns 41 to 100 by the text followed by blanks (cut at 60 characters); the
    // label stays.
    void setvalue(int n, std::string_view text);
    // Writes a number as the value in the standard form, one leading blank before a number
    // that is not negative: 12 as " 12", 9.75 as " 9.75", -3 as "-3".
    void setvaluenumber(int n, double number);

    // Every line back to 100 blanks.
    void clear();

  private:
    std::array<std::string, count + 1> lines_; // element 0 is not used
};

// The standard text of a number in a preference value: numtext with one leading blank
// before a number that is not negative.
std::string prefnumbertext(double number);

// The program's preference lines.
extern preference_lines parmslines;

} // namespace tlv
