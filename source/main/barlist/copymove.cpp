// The copy and move command: its answer, texts and the change of the list.
#include "barlist/copymove.h"

#include "barlist/barlinelist.h"
#include "barlist/linecompare.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/text.h"

#include <algorithm>

namespace tlv {

namespace {

// Every "-" and "." of the text that stands before its last character becomes ",".
std::string commas_before_last(std::string text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '-' || text[i] == '.') text[i] = ',';
    }
    return text;
}

bool ends_with(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// The number at the head of the text: a sign, digits and one decimal point; 0 when none.
double leading_number(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    bool point = false;
    while (i < text.size() && (std::isdigit(static_cast<unsigned char>(text[i])) || (text[i] == '.' && !point))) {
        if (text[i] == '.') point = true;
        ++i;
    }
    return val(text.substr(0, i));
}

void insert_at(std::vector<barline>& lines, std::int32_t at, const std::vector<barline>& add) {
    // Slot 0 of a line list is not a line, so nothing goes before index 1; an index equal to the
    // size appends. The list must hold at least slot 0, or the clamp bounds would cross.
    at = std::clamp<std::int32_t>(at, 1, static_cast<std::int32_t>(lines.size()));
    lines.insert(lines.begin() + at, add.begin(), add.end());
}

void erase_range(std::vector<barline>& lines, std::int32_t first, std::int32_t last) {
    lines.erase(lines.begin() + first, lines.begin() + last + 1);
}

} // namespace

copymove_answer parsecopymoveanswer(std::string_view answer, std::int32_t lastline) {
    copymove_answer a;
    std::string text = ucase(trimvalue(answer));
    // The search starts at the second character, so an M at the head is not taken as the start of
    // a markup; such an answer is refused below. Only the part before M is converted, which keeps
    // the decimal point: "3-5M1.05" becomes "3,5M1.05".
    const std::size_t m = text.size() > 1 ? text.find('M', 1) : std::string::npos;
    if (m != std::string::npos) {
        text = commas_before_last(text.substr(0, m)) + text.substr(m);
    } else {
        std::replace(text.begin(), text.end(), '-', ',');
        std::replace(text.begin(), text.end(), '.', ',');
    }
    a.converted = text;
    if (!text.empty() && text[0] == 'M') {
        a.status = copymove_status::nolinenumbers;
        return a;
    }
    std::string range = text;
    if (const std::size_t at = text.find('M'); at != std::string::npos) {
        range = text.substr(0, at);
        std::string markup = replaceall(text.substr(at), " ", "");
        if (ucase(markup.substr(0, 2)) == "MO") {
            a.inplace = true;
            markup = replaceall(markup, "MO", "");
        } else if (!markup.empty() && markup[0] == 'M') {
            markup = replaceall(markup, "M", "");
        }
        // The comment suffix has to go first, since the percent sign is looked for at the end of
        // the text: "+5%C" must become "+5%".
        if (ends_with(markup, "C2")) {
            markup = replaceall(markup, "C2", "");
            a.commentlines = 2;
        } else if (ends_with(markup, "C")) {
            markup = replaceall(markup, "C", "");
            a.commentlines = 1;
        }
        a.factor = leading_number(markup);
        if (ends_with(markup, "%")) a.factor *= 0.01;
        // A signed value is a change relative to 1: "+5%" gives 0.05 and then 1.05, "-10%" gives
        // 0.9. Without a sign, "105%" gives 1.05 directly.
        if (!markup.empty() && (markup[0] == '+' || markup[0] == '-')) a.factor += 1;
    }
    // A single number stands for a range of one line: "7" becomes "7,7". An empty answer becomes
    // "," and is caught by the next test, as are "5," and ",5".
    if (range.find(',') == std::string::npos) range = range + "," + range;
    const std::size_t comma = range.find(',');
    if (comma == 0 || comma + 1 == range.size()) {
        a.status = copymove_status::noanswer;
        return a;
    }
    // Line numbers are 32-bit: a list may hold more than 32,000 lines.
    a.start = std::max<std::int32_t>(longfromtext(range.substr(0, comma)), 1);
    a.end = std::max<std::int32_t>(longfromtext(range.substr(comma + 1)), 1);
    // Only the end is capped. With 10 lines, "20,25" gives start 20 and end 10, which
    // copymovechange takes as nothing to do.
    a.end = std::min(a.end, lastline);
    return a;
}

std::string copymovenumber(double x) {
    std::string t = numtext(x);
    if (t.rfind("0.", 0) == 0) t.erase(0, 1);
    if (t.rfind("-0.", 0) == 0) t.erase(1, 1);
    // The blank stands where a minus sign would and also separates the number from the word before
    // it, so the description texts end without one.
    return (x < 0 ? "" : " ") + t;
}

std::string copymovedescription(const copymove_answer& a, std::string_view verb, std::int32_t target) {
    const std::string range = copymovenumber(a.start) + " thru" + copymovenumber(a.end);
    if (a.factor > 0) {
        const bool up = a.factor > 1;
        // copymovecommenttexts cuts this text at its first comma, so no comma may come before the
        // value part.
        std::string d = std::string(up ? "Markup" : "Markdown") + " Lines" + range + ", " +
                        (up ? "Markup" : "Markdown") + " value =" + copymovenumber(a.factor);
        return a.inplace ? d : "Copy and " + d;
    }
    return std::string(verb) + " Lines" + range + " to Line" + copymovenumber(target);
}

void copymovecommenttexts(const copymove_answer& a, std::string_view description, std::string& starttext,
                          std::string& endtext) {
    starttext.clear();
    endtext.clear();
    if (a.factor <= 0) return;
    const std::size_t comma = description.find(',');
    const std::string tail = comma == std::string_view::npos ? "" : std::string(description.substr(comma));
    starttext = std::string(a.factor < 1 ? "Start Markdown of " : "Start Markup of ") +
                std::to_string(a.end - a.start + 1) + " line(s) " + tail;
    endtext = replaceall(trimvalue(starttext), "Start", "End");
}

barline copymovecommentline(std::string_view text) {
    barline c{};
    c.code = "C";
    c.commentexpanded = leftchars(text, 50);
    return c;
}

std::int32_t copymovemarkupfault(const std::vector<barline>& lines, const copymove_answer& a,
                                 bool (*scale)(barline&, double)) {
    if (a.factor <= 0 || a.start > a.end) return 0;
    const std::int32_t last = std::min(a.end, static_cast<std::int32_t>(lines.size()) - 1);
    for (std::int32_t i = a.start; i <= last; ++i) {
        // Scaling a copy leaves the list unchanged. copymovechange ignores the result of scale, so
        // a line that cannot be scaled has to be found here beforehand. The 0 for no fault is not
        // a line number, as lines count from 1.
        barline probe = lines[static_cast<std::size_t>(i)];
        if (!scale(probe, a.factor)) return i;
    }
    return 0;
}

std::int32_t copymovechange(std::vector<barline>& lines, const copymove_answer& a, bool move, bool reverse,
                            std::int32_t target, std::string_view starttext, std::string_view endtext,
                            bool (*scale)(barline&, double)) {
    // a.end and target must be indexes within the list; parsecopymoveanswer caps a.end by
    // lastline.
    const std::int32_t last = static_cast<std::int32_t>(lines.size()) - 1;
    if (a.start > a.end || a.start > last) return target;
    if (a.inplace) {
        for (std::int32_t i = a.start; i <= a.end; ++i) scale(lines[static_cast<std::size_t>(i)], a.factor);
        // The end comment goes in first because the start comment shifts the lines after it by
        // one.
        if (a.commentlines == 2) insert_at(lines, a.end + 1, {copymovecommentline(endtext)});
        if (a.commentlines >= 1) insert_at(lines, a.start, {copymovecommentline(starttext)});
        return target;
    }
    // Slot 0 is a placeholder, so the buffer counts from 1 like the list. The lines are copied out
    // before the insertion below shifts them.
    std::vector<barline> buffer(1);
    buffer.insert(buffer.end(), lines.begin() + a.start, lines.begin() + a.end + 1);
    if (!move) {
        for (std::size_t i = 1; i < buffer.size(); ++i) {
            buffer[i].fab = lines[static_cast<std::size_t>(target)].fab.str();
            if (a.factor > 0) scale(buffer[i], a.factor);
        }
    }
    if (a.commentlines >= 1) buffer.insert(buffer.begin() + 1, copymovecommentline(starttext));
    if (a.commentlines == 2) buffer.push_back(copymovecommentline(endtext));
    if (reverse) reversebarlines(buffer);
    const std::int32_t n = static_cast<std::int32_t>(buffer.size()) - 1;
    insert_at(lines, target, std::vector<barline>(buffer.begin() + 1, buffer.end()));
    std::int32_t typedon = target + n;
    if (move) {
        if (target < a.start) {
            erase_range(lines, a.start + n, a.end + n);
        } else {
            erase_range(lines, a.start, a.end);
            typedon -= a.end - a.start + 1;
        }
    }
    const std::int32_t nowlast = static_cast<std::int32_t>(lines.size()) - 1;
    // An empty line at the target is used up by the insertion, unless it is the last line of the
    // list, which stays.
    if (typedon < nowlast && isemptybarline(lines[static_cast<std::size_t>(typedon)])) {
        erase_range(lines, typedon, typedon);
    }
    return target;
}

} // namespace tlv
