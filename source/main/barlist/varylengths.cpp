// Varied lengths over two lines and from one line.
#include "barlist/varylengths.h"

#include "barlist/barlinelist.h"
#include "barlist/barlistservices.h"
#include "barlist/bendletters.h"
#include "barlist/linecategories.h"
#include "barlist/nextmark.h"
#include "bending/linelength.h"
#include "common/lengthtext.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/prompts.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/dialogs.h"
#include "weights/lineweight.h"

#include <algorithm>

namespace tlv {

namespace {

// The one link to the generator, shared by both commands below. While it is empty, each command
// tells the user so and returns before it changes a line.
varybars_generator installed;

// The variable exists only so that the registration runs during static initialization. The
// registered reset empties the link, so after a reset the generator has to be installed again
// before either command can work.
const bool generator_reset = register_state_reset([] { installed = {}; });

constexpr std::string_view vltitle = "Varied Lengths Function";
constexpr std::string_view vbtitle = "Varying Bars";

// The counts of one multiplier: compared only when one of them is above 1 (0 counts as 1).
bool samecount(std::int32_t a, std::int32_t b) { return (a <= 1 && b <= 1) || a == b; }

std::int32_t lengthof(std::string text) { return parselength(text); }

// The extra flags are added to the button style. vbDefaultButton2, for instance, makes No the
// default button.
bool yes(std::string_view question, int extra = 0) {
    return msgbox(question, vbYesNo + vbQuestion + extra, vbtitle) == vbYes;
}

// Element 0 is unused, so a line's number equals its index. This has to run after each erase and
// insert on the list, because both shift the lines behind them.
void renumber(std::vector<barline>& lines) {
    for (std::size_t i = 1; i < lines.size(); ++i) lines[i].line = static_cast<std::int32_t>(i);
}

// Takes back only the placeholder; a mark the user typed stays. It belongs on the exits that keep
// the old lines.
void clearplaceholder(barline& first) {
    if (sametext(first.mark.str(), varyplaceholdermark)) first.mark = "";
}

// True (and the user told) when replacing `removed` lines of the list by `produced` lines
// would take it past the most lines a list may hold.
bool toomanylines(const std::vector<barline>& lines, std::int32_t removed, std::int32_t produced) {
    // The size includes the unused element 0, hence the 1 taken off, and 64 bits keep the sum from
    // overflowing. With 32766 lines, 3 removed and 5 produced, the result is 32768, one past the
    // limit, so the set is refused.
    const std::int64_t after = static_cast<std::int64_t>(lines.size()) - 1 - removed + produced;
    if (after <= varymaxlistlines) return false;
    msgbox("These " + std::to_string(produced) + " bars would take the list past " +
               std::to_string(varymaxlistlines) + " lines: the lines stay as they were.",
           vbOKOnly + vbExclamation, "Varying Bars Failed");
    return true;
}

} // namespace

void install_varybars_generator(varybars_generator generator) { installed = std::move(generator); }

bool varybarsgeneratoravailable() { return static_cast<bool>(installed); }

bool varybarsgenerate(const varyoptions& options, std::int32_t& count, std::int32_t& variance,
                      std::vector<barline>& lines, std::int32_t& produced) {
    produced = 0;
    if (!installed) return false;
    installed(options, count, variance, lines, produced);
    return true;
}

bool varylinescompatible(const barline& a, const barline& b) {
    bool ok = sametext(a.fab.str(), b.fab.str()) && sametext(a.lab.str(), b.lab.str()) &&
              sametext(a.ep.str(), b.ep.str());
    // By samecount, 0 and 1 match, 2 and 2 match, but 1 and 2 do not.
    ok = ok && samecount(a.req, b.req) && samecount(a.times, b.times);
    // Quantities must be equal and not zero, so two lines without a quantity never form a set.
    ok = ok && a.qty == b.qty && a.qty != 0;
    ok = ok && sametext(a.szgr.str(), b.szgr.str()) && sametext(a.typ.str(), b.typ.str());
    if (app.detailingmode || app.estimatingmode) {
        ok = ok && isblankornone(trimvalue(a.code.str())) && isblankornone(trimvalue(b.code.str()));
    }
    if (app.estimatingmode) {
        ok = ok && sametext(a.adde.str(), b.adde.str()) && sametext(a.structure.str(), b.structure.str()) &&
             a.estmult == b.estmult;
    }
    return ok;
}

std::string varytotalprompt(bool imperial) {
    static const char* const imperiallines[] = {
        "Including the 2 previous lines in total,",
        "Enter TOTAL LINES you expect from varying function",
        "",
        "Example: along with the 2 previous lines, if you want 3 additional lines to be created, type: 5",
        "",
        "Optionally, you can enter comma, variance for grouping lines",
        "",
        "A grouping variance of 0-2, for example, gives you 3 inch 'gaps' in the taglength from one barline to the "
        "next",
        "",
        "For one inch gaps in the taglengths, enter -001",
        "",
        "Example: for 5 total lines, 2 inch grouping variance (3 inch gaps), type:  5,0-2",
    };
    static const char* const metriclines[] = {
        "Including the 2 previous lines in total,",
        "Enter total lines you expect from varying function",
        "Ex: with 2 previous lines, 3 more will be created, type: 5",
        "Also enter comma, optional variance for grouping lines",
        "example for 5 lines, 75 mm grouping variance, type:  5,75",
    };
    std::string p;
    // The newline goes in front of each entry once there is text. The first entry is not empty, so
    // the empty entries after it come out as blank lines.
    auto join = [&p](const auto& lines) {
        for (const char* l : lines) p += (p.empty() ? "" : "\n") + std::string(l);
    };
    if (imperial) {
        join(imperiallines);
    } else {
        join(metriclines);
    }
    return p;
}

bool varyanswerform(std::string_view answer, std::string& formed) {
    formed = std::string(answer);
    if (isblank(formed) || trimvalue(formed).empty()) return false;
    // "5" becomes "5,0", so the reader finds a variance of zero. ",3" and "5," already have a
    // comma and fail the test below, which ends the command.
    if (formed.find(',') == std::string::npos) formed += ",0";
    const std::size_t comma = formed.find(',');
    return comma != 0 && comma + 1 != formed.size();
}

void varyanswerread(std::string_view formed, std::int32_t& count, std::int32_t& variance) {
    const std::size_t comma = formed.find(',');
    // For "5,0-2" the count is 5 and the variance is the length 0-2. Without a comma the whole
    // text is the count.
    count = smallintfromtext(formed.substr(0, comma));
    variance = comma == std::string_view::npos ? 0 : lengthof(std::string(formed.substr(comma + 1)));
}

void varyonelinebentends(const std::array<std::string, 13>& dimtexts, barline& first, barline& second,
                         std::int32_t& variance) {
    for (std::size_t k = 1; k <= 12; ++k) {
        const std::string& t = dimtexts[k];
        const std::size_t comma = t.find(',');
        // A text without a comma gives no second end, so both lines keep the value they came with.
        if (isblank(t) || comma == std::string::npos) continue;
        // A comma in first place sets the first end to 0, while a comma in last place leaves the
        // second end's value alone.
        first.dim[static_cast<int>(k)] = comma == 0 ? 0 : lengthof(t.substr(0, comma));
        if (comma + 1 >= t.size()) continue;
        const std::string r = t.substr(comma + 1) + " ";
        std::string secondvalue;
        // With "1-0,3-0,0-2" the first end gets 1-0, the second 3-0 and the variance becomes 0-2.
        // The variance is shared by all dimensions, so a later one overwrites an earlier one.
        if (const std::size_t c2 = r.find(','); c2 != std::string::npos) {
            variance = lengthof(r.substr(c2 + 1));
            secondvalue = r.substr(0, c2);
        } else {
            secondvalue = r.substr(0, r.size() - 1);
        }
        second.dim[static_cast<int>(k)] = lengthof(secondvalue);
    }
}

void varyonelinestraightanswer(std::string_view answer, std::int32_t& secondlength, std::int32_t& variance) {
    // The added blank keeps the text after a comma from being empty. "12-11,0-3" gives the second
    // length 12-11 and the variance 0-3; without a comma the variance keeps the caller's value.
    const std::string a = std::string(answer) + " ";
    const std::size_t comma = a.find(',');
    if (comma != std::string::npos && comma >= 1) {
        variance = lengthof(a.substr(comma + 1));
        secondlength = lengthof(a.substr(0, comma));
    } else {
        secondlength = lengthof(a);
    }
}

std::string varystraightprompt() {
    return "Enter the second straight bar length\r\n\r\n(Optional) Also enter comma, optional variance for grouping "
           "lines\r\nexample for 12-11, 3 inch grouping variance, type:  12-11,0-3";
}

varyresult varylengthstwolines(std::vector<barline>& lines, std::int32_t n) {
    varyresult result;
    // Two lines must stand before line n, and n must be an existing index. On this exit processed
    // stays false.
    if (n < 3 || n >= static_cast<std::int32_t>(lines.size())) return result;
    result.processed = true;
    if (!varybarsgeneratoravailable()) {
        msgbox(varybarsnotyet, vbOKOnly + vbInformation, vltitle);
        return result;
    }
    // This is a reference into the list, so writing a mark changes the list itself. It becomes
    // invalid at the erase further down and must not be used after it.
    barline& first = lines[static_cast<std::size_t>(n - 2)];
    const barline& second = lines[static_cast<std::size_t>(n - 1)];
    if (!varylinescompatible(first, second)) {
        msgbox("These 2 lines are incompatible for Varied Lengths Function", vbOKOnly, vltitle);
        return result;
    }
    bool clearmarks = false;
    if (isblank(first.mark.str())) {
        if (isbentline(first)) {
            msgbox("Mark On First Line Can Not Be Empty", vbOKOnly, vltitle);
            return result;
        }
        // Only a straight line gets here, since a bent one without a mark is turned away above.
        // The flag makes the produced lines lose their marks again before they enter the list.
        first.mark = varyplaceholdermark;
        clearmarks = true;
    }
    result.redrawpage = true;
    const bool bentsecond = isbentline(second);
    const std::string letters = ucase(bendtypedimletters(second.typ.str()));
    varyoptions options;
    std::string lastanswer;
    // Only a count below 2 starts another round, with the last answer offered again as the
    // default. Every other path returns.
    for (;;) {
        lastanswer = inputbox(varytotalprompt(app.imperialmode), vltitle, lastanswer);
        std::string formed;
        if (!varyanswerform(lastanswer, formed)) {
            clearplaceholder(first);
            return result;
        }
        // The question makes sense only where the bend type has both letters; otherwise the option
        // stays false and K is the one stepped.
        if (bentsecond && letters.find('H') != std::string::npos && letters.find('K') != std::string::npos) {
            options.hspacing = yes("Evenly space H (not K)");
        }
        // The answer is inverted: Yes to shortest first turns longestfirst off.
        options.longestfirst = !yes("Shortest bars first");
        options.wholeinch = bentsecond && app.imperialmode && yes("Round dimensions to whole inch", vbDefaultButton2);
        std::int32_t count = 0, variance = 0;
        varyanswerread(formed, count, variance);
        options.groupshorter = true;
        if (variance > 0) options.groupshorter = yes("When grouping bars, group towards SHORTER bar");
        if (count < 2) {
            playerrorsound();
            msgbox("Your bar count must be at least 2!\r\n\r\nPlease try again!", vbOKOnly + vbExclamation, vbtitle);
            clearplaceholder(first);
            continue;
        }
        // One element more than the count, because element 0 is unused. The check above guarantees
        // at least 2, so both end lines have a place.
        std::vector<barline> buffer(static_cast<std::size_t>(count) + 1);
        buffer[1] = first;
        buffer[2] = second;
        std::int32_t produced = 0;
        varybarsgenerate(options, count, variance, buffer, produced);
        // Cut to the produced lines before the marks are compared, so that leftover elements take
        // no part. A negative count is treated as none.
        buffer.resize(static_cast<std::size_t>(std::max(produced, 0)) + 1);
        std::string conflict;
        // Compared while the list is still whole, so a conflict can end the command without
        // anything to restore.
        if (comparelinelists(buffer, lines, n, conflict)) {
            msgbox("Mark =  " + conflict + "\r\n\r\nConflicting Mark found elsewhere in bar list",
                   vbOKOnly + vbCritical, "Varying Bars Failed");
            clearplaceholder(first);
            return result;
        }
        if (produced < 1) {
            // An empty group would take the two end lines away with it.
            msgbox("No bars were generated: the lines stay as they were.", vbOKOnly + vbExclamation,
                   "Varying Bars Failed");
            clearplaceholder(first);
            return result;
        }
        if (toomanylines(lines, 3, produced)) {
            clearplaceholder(first);
            return result;
        }
        // Removes both end lines and the command line itself. With n = 5 these are elements 3, 4
        // and 5, and the new lines go in at element 3.
        lines.erase(lines.begin() + (n - 2), lines.begin() + n + 1);
        for (std::size_t i = 1; i < buffer.size(); ++i) {
            barline& b = buffer[i];
            if (clearmarks) b.mark = "";
            if (app.estimatingmode) {
                // Estimating lines carry no mark and no group; their weight is worked out anew and
                // rounded to a whole number.
                b.mark = "";
                b.varygroup = 0;
                b.lineweightlbs = to_int32(round_half_even(lineweight(b)));
            }
        }
        lines.insert(lines.begin() + (n - 2), buffer.begin() + 1, buffer.end());
        renumber(lines);
        if (cfg.parmline383) {
            for (std::int32_t i = n - 2; i <= n - 3 + produced; ++i) {
                bool changed = false;
                nextmarkgenerate(i, lines, changed);
            }
        }
        result.generated = true;
        // The cursor goes to the line after the last produced one, or to the last line if the set
        // ends the list.
        result.current = std::min(n - 2 + produced, static_cast<std::int32_t>(lines.size()) - 1);
        return result;
    }
}

varyresult varylengthsoneline(std::vector<barline>& lines, std::int32_t n,
                              const std::array<std::string, 13>& dimtexts) {
    varyresult result;
    if (n < 1 || n >= static_cast<std::int32_t>(lines.size())) return result;
    result.processed = true;
    result.redrawpage = true;
    if (!varybarsgeneratoravailable()) {
        msgbox(varybarsnotyet, vbOKOnly + vbInformation, vltitle);
        return result;
    }
    barline& line = lines[static_cast<std::size_t>(n)];
    // A full copy, because the quantity is overwritten below and the line is later erased. Each
    // failure after that puts this copy back.
    const barline original = line;
    std::int32_t count = std::max<std::int32_t>(line.qty, 1);
    if (count > varymaxbars) {
        // The two-line command reads no count past this either; a larger one would only
        // exhaust the memory.
        playerrorsound();
        msgbox("Your bar count must be at most " + std::to_string(varymaxbars) + "!", vbOKOnly + vbExclamation,
               vbtitle);
        return result;
    }
    // Room for both end lines even when one bar is asked for.
    std::vector<barline> buffer(static_cast<std::size_t>(std::max<std::int32_t>(count, 2)) + 1);
    // Set before the copies are made, so both end lines start with a quantity of 1; the old
    // quantity lives on in count.
    line.qty = 1;
    buffer[1] = line;
    buffer[2] = line;
    buffer[2].mark = "";
    std::int32_t variance = 0;
    if (isbentline(line)) {
        varyonelinebentends(dimtexts, buffer[1], buffer[2], variance);
    } else {
        const std::string answer = inputbox(varystraightprompt(), "QJX Straight Bar Varied Lengths Function", "");
        // Answered empty or cancelled: no bars are made, and the line stays as it was.
        if (isblank(answer)) {
            line = original;
            return result;
        }
        std::int32_t second = 0;
        varyonelinestraightanswer(answer, second, variance);
        if (second <= 0) {
            line = original;
            playerrorsound();
            msgbox("No second length could be read from \"" + trimvalue(answer) +
                       "\": no bars were made, and the line stays as it was.",
                   vbOKOnly + vbExclamation, "Varying Bars Failed");
            return result;
        }
        buffer[2].taglen = second;
    }
    // From here the reference to the line is invalid. Failures below must insert the copy at the
    // same place and renumber.
    lines.erase(lines.begin() + n);
    varyoptions options;
    // This command asks none of the option questions, so the options are fixed: whole inches,
    // shortest first, H stepped, grouped towards the shorter bar.
    options.wholeinch = true;
    options.longestfirst = false;
    options.hspacing = true;
    options.groupshorter = true;
    if (sametext(buffer[1].typ.str(), "9")) {
        for (std::size_t e : {1u, 2u}) {
            bool bad = false;
            // Must come before dimensions 9 and 10 are cleared, or the calculation would be handed
            // lines already without them.
            calctagcutlen(buffer[e], bad, false, 0);
            buffer[e].dim[9] = 0;
            buffer[e].dim[10] = 0;
        }
    }
    std::int32_t produced = 0;
    varybarsgenerate(options, count, variance, buffer, produced);
    if (produced < 1) {
        // No bar may disappear: the line comes back as it was.
        lines.insert(lines.begin() + n, original);
        renumber(lines);
        msgbox("No bars were generated: the line stays as it was.", vbOKOnly + vbExclamation, "Varying Bars Failed");
        return result;
    }
    // The old line is already out of the list, so nothing more counts as removed.
    if (toomanylines(lines, 0, produced)) {
        lines.insert(lines.begin() + n, original);
        renumber(lines);
        return result;
    }
    buffer.resize(static_cast<std::size_t>(produced) + 1);
    if (app.metricmode) {
        for (std::size_t i = 1; i < buffer.size(); ++i) {
            for (int k = 1; k <= 12; ++k) {
                // Rounds down to a multiple of 10, so 1237 becomes 1230. Zero and negative values
                // are left alone.
                if (buffer[i].dim[k] > 0) buffer[i].dim[k] -= buffer[i].dim[k] % 10;
            }
        }
    }
    lines.insert(lines.begin() + n, buffer.begin() + 1, buffer.end());
    renumber(lines);
    result.generated = true;
    result.current = std::min(n + produced, static_cast<std::int32_t>(lines.size()) - 1);
    return result;
}

} // namespace tlv
