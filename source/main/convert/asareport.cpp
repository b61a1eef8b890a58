// The printed ASA report reader.
#include "convert/asareport.h"

#include "barlist/linecategories.h"
#include "bending/linelength.h"
#include "common/altsize.h"
#include "common/lengthtext.h"
#include "common/number.h"
#include "common/sizetable.h"
#include "common/text.h"
#include "convert/importnumber.h"
#include "core/settings.h"
#include "core/state.h"
#include "weights/lineweight.h"

#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace tlv {

namespace asareports {

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// Only `text` is converted, so `upperpart` must already be in upper case to match.
bool containsnocase(std::string_view text, std::string_view upperpart) {
    return ucase(text).find(upperpart) != std::string::npos;
}

// A number or blank columns: what tells a bar line from a heading.
bool numberorblank(std::string_view field) { return outsidenumber(field, outsideform::column).has_value(); }

// A length field read whole; `fault` gets why it is none (the first such field of a line).
std::int32_t lengthof(std::string_view field, std::string& fault) {
    std::string why;
    const std::optional<std::int32_t> v = importlengthtext(field, trimvalue(field), app.imperialmode, why);
    // Only the first fault is kept. A bad field also returns 0, just as a blank one may, so
    // callers must look at `fault` and not at the value.
    if (!v && fault.empty()) fault = std::move(why);
    return v.value_or(0);
}

// A count field of a bar line (the member count, the quantity), read whole; `fault` gets why
// it is none.
double countof(std::string_view field, const char* what, std::string& fault) {
    std::string why;
    const std::optional<double> v = importcountfield(field, what, why, outsideform::column);
    if (!v && fault.empty()) fault = std::move(why);
    return v.value_or(0);
}

// Leading blanks stay, so marks are compared from the first column of their field.
std::string rtrimblanks(std::string_view text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.remove_suffix(1);
    return std::string(text);
}

// The cleaned heading text; with `colons` leading colons are removed one at a time too.
std::string cleanheading(std::string_view line, bool colons) {
    std::string t = trimvalue(line);
    // One colon is taken from each end whatever `colons` says. ": : PLAN A:" becomes ": PLAN A",
    // and only with `colons` are the remaining leading colons removed to give "PLAN A".
    if (!t.empty() && t.back() == ':') t.pop_back();
    if (!t.empty() && t.front() == ':') t.erase(0, 1);
    t = trimvalue(t);
    if (colons)
        while (!t.empty() && t.front() == ':') t = trimvalue(std::string_view(t).substr(1));
    return t;
}

bool headingcandidate(std::string_view line) { return line.size() >= 2 && (line[1] == ':' || line[1] == '-'); }

bool dimensiontitle(std::string_view line) {
    return sametext(trimvalue(importcolumns(line, 50, 71)), "BENDING DIMENSIONS");
}

bool dimensionline(std::string_view line) {
    // A known size in columns 3 and 4 is the whole test, so it means something only for lines
    // after a dimension title.
    const std::string size = trimvalue(importcolumns(line, 3, 4));
    return !size.empty() && isknownsize(size);
}

// Printed letters A B C D E F G H J K O, as indices of the printed values.
enum printed : int { pA, pB, pC, pD, pE, pF, pG, pH, pJ, pK, pO };

// The stored type of a printed type, with its moves on the printed values.
std::string translate(const std::string& type, std::array<std::int32_t, 11>& v) {
    // The moves below work in place on the values the caller goes on to store, so within a type
    // their order matters: a value must be copied before its slot is cleared or overwritten.
    const auto swapv = [&v](int a, int b) { std::swap(v[static_cast<std::size_t>(a)], v[static_cast<std::size_t>(b)]); };
    auto at = [&v](int i) -> std::int32_t& { return v[static_cast<std::size_t>(i)]; };
    if (type == "T11") {
        swapv(pA, pG), swapv(pB, pF), swapv(pC, pE);
        return "T11";
    }
    // A plain return such as this one renames the type and leaves the values where they were
    // printed.
    if (type == "15") return "3A";
    if (type == "T3") {
        // K takes G before G is cleared; the other way round the value would be lost.
        at(pC) = 0, at(pK) = at(pG), at(pG) = 0;
        return "T3";
    }
    if (type == "14") {
        // H is carried over to K only when D is positive; otherwise K is cleared.
        at(pK) = at(pD) > 0 ? at(pH) : 0;
        return "14";
    }
    if (type == "11") {
        at(pH) = 0;
        return "11";
    }
    if (type == "19") {
        // F must take the printed K before the next step overwrites K.
        at(pF) = at(pK);
        at(pK) = at(pD) > 0 ? at(pH) : 0;
        return "19";
    }
    if (type == "28") return "5A";
    if (type == "29") return "19";
    if (type == "30") {
        at(pA) = at(pG), at(pG) = 0;
        swapv(pB, pC);
        return "36";
    }
    if (type == "31") return "33";
    if (type == "T17") return "1";
    if (type == "L50") return "26A";
    if (type == "X" || type == "XL" || type == "XM") {
        at(pC) = at(pF), at(pF) = 0;
        at(pB) = at(pO), at(pO) = 0;
        at(pA) = at(pH), at(pH) = 0;
        // J and K are added into D, so they can be cleared only afterwards. With 8 and 4 D becomes
        // 12; when neither is above 0 it becomes 0.
        at(pD) = (at(pJ) <= 0 && at(pK) <= 0) ? 0 : at(pJ) + at(pK);
        at(pJ) = 0, at(pK) = 0;
        return "SP";
    }
    if (type == "S13") return "S9A";
    if (type == "S14") return "S4A";
    if (type == "S15") return "2";
    // The printed type is tested once and not translated again: T13 ends as T12 and does not go on
    // to T17.
    if (type == "T12") return "T17";
    if (type == "T13") return "T12";
    if (type == "T14") return "T7A";
    if (type == "T16") return "T18";
    return type;
}

struct reportstate {
    // Views, not copies: they are valid only while the file being read stays in memory, which
    // importasareport sees to by holding it for the whole import.
    std::vector<std::string_view> dimlines;
    import_output* out = nullptr;
    std::size_t dropped = 0;
    // The last member count read. It carries over to later bar lines that print none.
    std::int32_t membercount = 0;

    // Returns null once the report limit is reached, and the line is then only counted. The
    // pointer is good until the next append, since growing the vector may move the lines.
    barline* append(const barline& b) {
        if (out->count() >= asareport_lines) {
            ++dropped;
            return nullptr;
        }
        out->lines.push_back(b);
        return &out->lines.back();
    }
    void comment(std::string_view text) {
        barline c{};
        c.code = "C";
        // Colons become blanks before the cut to 50 characters. Comments take up room under the
        // same line limit as bars.
        c.commentexpanded = leftchars(colonstoblanks(text), 50);
        append(c);
    }
};

// Completes a bar from every dimension line of its mark, in file order. A dimension that is no
// length refuses the bar: `fault` says why.
void completefromdimensions(const reportstate& st, barline& bar, std::string& fault) {
    const std::string mark = trimvalue(bar.mark.view());
    if (mark.empty()) return;
    // The mark field of a dimension line is six columns wide, so a longer mark is cut to match:
    // "AB12345" looks for "AB1234", and marks that share their first six characters find the same
    // dimension lines.
    const std::string key = leftchars(rtrimblanks(mark), 6);
    for (std::string_view d : st.dimlines) {
        if (rtrimblanks(importcolumns(d, 9, 14)) != key) continue;
        // Filled only while blank, so the first matching line that has a coating wins. Size, type
        // and dimensions are the other way round: a later matching line replaces them.
        if (isblank(bar.ep.view())) bar.ep = std::string(importcolumns(d, 6, 7));
        const std::string printedtype = replaceall(importcolumns(d, 18, 20), " ", "");
        std::array<std::int32_t, 11> v{};
        std::string why;
        // Fields are six columns wide and start every seven columns: the first is 25 to 30, the
        // eleventh 95 to 100.
        for (int n = 0; n < 11; ++n) v[static_cast<std::size_t>(n)] = lengthof(importcolumns(d, 25 + 7 * n, 30 + 7 * n), why);
        // The size number is read whole: "5x" is no size, never size 5.
        const std::string_view sizefield = importcolumns(d, 3, 4);
        if (const std::string f = outsidecountfault(sizefield, outsideform::column); !f.empty() && why.empty())
            why = "the size " + trimvalue(sizefield) + " " + f;
        // The loop goes on after a fault, but only the first one is reported, and the callers then
        // discard the bar.
        if (!why.empty() && fault.empty()) fault = "the dimension line of mark " + mark + ": " + why;
        bar.szgr = numtext(outsidenumber(sizefield, outsideform::column).value_or(0));
        const std::string stored = translate(printedtype, v);
        bar.typ = stored;
        // A type that is not bent has no use for the printed dimensions, so none are taken from
        // this line.
        if (!isbentline(bar)) continue;
        // dim 1..12 carry A B C D E F G J O H K R.
        bar.dim[1] = v[pA], bar.dim[2] = v[pB], bar.dim[3] = v[pC], bar.dim[4] = v[pD], bar.dim[5] = v[pE];
        // The stored order differs from the printed one here: J goes to 8 and O to 9, ahead of H
        // and K.
        bar.dim[7] = v[pG], bar.dim[8] = v[pJ], bar.dim[9] = v[pO], bar.dim[10] = v[pH], bar.dim[11] = v[pK];
        const std::string t = trimvalue(stored);
        // These types keep the printed F in dimension 12 instead of 6. The unused one of the two
        // is zeroed, so nothing stays behind from an earlier matching line.
        if (t == "9" || t == "10" || t == "11" || t == "13" || t == "T3") {
            bar.dim[12] = v[pF];
            bar.dim[6] = 0;
        } else {
            bar.dim[6] = v[pF];
            bar.dim[12] = 0;
        }
        bar.cutlen = 0;
    }
}

void computelengths(barline& bar) {
    bool bad = false;
    // Call it only after completefromdimensions, which sets the type and dimensions this works
    // from.
    calctagcutlen(bar, bad, false, 0);
}

// Appends a parsed bar line and completes it; false (nothing appended, `fault` saying why)
// when a dimension of its mark is no length.
bool completeparsed(reportstate& st, const barline& parsed, std::string_view line, std::string& fault) {
    barline bar = parsed;
    // A bar that printed its own length is complete already; only a mark without a length needs
    // the dimension section.
    if (bar.taglen <= 0 && !isblank(bar.mark.view())) {
        completefromdimensions(st, bar, fault);
        // Leaves before the append, so a refused bar takes no room and adds no weight.
        if (!fault.empty()) return false;
        computelengths(bar);
    }
    barline* b = st.append(bar);
    // A bar past the limit is no fault: append has counted it, and its weight stays out of the
    // converted total.
    if (!b) return true;
    if (isblank(b->ep.view())) b->ep = std::string(importcolumns(line, 57, 58));
    if (trimvalue(importcolumns(line, 54, 55)) == "60") {
        const double n = valdigits(b->szgr.view());
        // With 60 in columns 54 and 55, a size number from 2 to 12 is replaced by its entry in the
        // alternate size table, if there is one.
        if (n >= 2 && n <= 12) {
            const std::string& fraction = altsizetable(static_cast<int>(round_half_even(n)), 2);
            if (!fraction.empty()) b->szgr = fraction;
        }
    }
    // Weighed last, when the coating and size are final.
    st.out->convertedweight += lineweight(*b);
    return true;
}

// The mark after the first "MARK" of the text (upper case), trimmed, up to its first blank,
// and where it starts in `text`.
std::string markafter(const std::string& text, std::size_t& start) {
    const std::size_t m = text.find("MARK");
    if (m == std::string::npos) return "";
    std::size_t i = m + 4;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\0')) ++i;
    // Points at the mark itself, not past it. In "MARK 4A1 THRU MARK 4A9" the start is 5, and
    // searching again from there finds "4A9". It is left untouched when there is no "MARK".
    start = i;
    std::size_t e = i;
    while (e < text.size() && text[e] != ' ') ++e;
    return text.substr(i, e - i);
}

// A varying bar of a block: false (nothing appended, `fault` saying why) when a dimension of
// its mark is no length.
bool varyingbar(reportstate& st, const std::string& mark, std::string& fault) {
    // A missing mark counts as success, so a line naming only one mark is no fault.
    if (mark.empty()) return true;
    barline v{};
    v.mark = leftchars(mark, 8);
    completefromdimensions(st, v, fault);
    if (!fault.empty()) return false;
    computelengths(v);
    // Appended without being weighed, unlike the bars completeparsed handles.
    st.append(v);
    return true;
}

} // namespace asareports

bool asareportformdetect(std::string_view bytes) {
    const import_records file(bytes);
    for (std::string_view l : file.lines()) {
        const std::string t = ucase(ltrimnul(l));
        // One line starting with either code settles it as an interchange file. Without one the
        // answer is a report, even for an empty file.
        if (t.rfind("6R", 0) == 0 || t.rfind("6P", 0) == 0) return false;
    }
    return true;
}

bool isreportruleline(std::string_view line) {
    std::string t(line);
    for (char& c : t)
        if (c == '-' || c == '+' || c == '*') c = ' ';
    // A blank line passes as a rule too, so blank lines also end the blocks in importasareport.
    return isblank(t);
}

bool isreportplanheader(std::string_view line, std::string& cleaned) {
    cleaned = asareports::cleanheading(line, false);
    // Only upper case matches here, while the section test below ignores case.
    return cleaned.rfind("PLAN", 0) == 0;
}

bool isreportsectionheader(std::string_view line, std::string& cleaned) {
    cleaned = asareports::cleanheading(line, true);
    return ucase(leftchars(cleaned, 7)) == "SECTION";
}

bool isreportvaryingheader(std::string_view line, std::string& cleaned) {
    // The upper-case text is what the caller gets back, so the heading is stored that way as a
    // comment.
    cleaned = ucase(asareports::cleanheading(line, true));
    return asareports::contains(cleaned, "VARYING");
}

std::string colonstoblanks(std::string_view text) { return replaceall(text, ":", " "); }

bool asareportbarline(std::string_view line, barline& out, std::int32_t& membercount, std::string* refused) {
    out = barline{};
    std::int32_t found = 0;
    const auto finish = [&](bool ok) {
        // Runs on failure as well: a line that turns out not to be a bar line still passes its
        // member count on to the lines that follow. The count is set after the reset, so `out`
        // carries it either way.
        if (found > 0) membercount = found;
        if (!ok) out = barline{};
        out.req = membercount;
        return ok;
    };
    // The first field that is not what it must hold: the line is a bar line, refused.
    std::string fault;
    const std::string_view count = importcolumns(line, 10, 11);
    if (!asareports::numberorblank(count)) return finish(false);
    const std::string_view qty = importcolumns(line, 18, 22);
    if (!asareports::numberorblank(qty)) return finish(false);
    const double members = asareports::countof(count, "member count", fault);
    if (members > 0) found = static_cast<std::int32_t>(members);
    const std::string_view multfield = importcolumns(line, 13, 17);
    // Without an X at the end of the field the multiplier is 1. "4X" with a quantity of 10 gives
    // 40 pieces.
    double mult = 1;
    if (!multfield.empty() && (multfield.back() == 'X' || multfield.back() == 'x'))
        mult = asareports::countof(multfield.substr(0, multfield.size() - 1), "multiplier", fault);
    const double pieces = mult * asareports::countof(qty, "quantity", fault);
    // Tests the product, since two valid fields can multiply to a count that is not; it must come
    // before the cast to 32 bits below.
    if (std::string why = importcountfault(pieces, "quantity"); !why.empty() && fault.empty()) fault = std::move(why);
    const std::string size = trimvalue(importcolumns(line, 25, 26));
    // Without a known size this is no bar line at all, and a fault found so far is dropped
    // unreported.
    if (size.empty() || !isknownsize(size)) return finish(false);
    out.szgr = size;
    const std::int32_t length = asareports::lengthof(importcolumns(line, 27, 33), fault);
    if (!fault.empty()) {
        // A caller that passes `refused` gets false and the reason. One that passes null is only
        // asking whether this is a bar line, and gets true with little more than the size filled
        // in.
        if (refused) {
            *refused = std::move(fault);
            return finish(false);
        }
        // The probe of a block: the line is a bar line all the same.
        return finish(true);
    }
    out.qty = static_cast<std::int32_t>(pieces);
    // A length of 18 or less is not taken as one; the line must then name a mark, whose dimensions
    // supply it. With a real length the mark columns are not read.
    if (length > 18) {
        out.taglen = length;
    } else {
        const std::string mark = trimvalue(importcolumns(line, 35, 42));
        if (mark.empty()) return finish(false);
        out.mark = mark;
    }
    out.comment = std::string(importcolumns(line, 60, 75));
    if (app.detailingmode && cfg.parmline130) {
        const std::string label = trimvalue(importcolumns(line, 3, 6));
        if (!label.empty()) out.detlabel = label;
    }
    return finish(true);
}

bool asareportunknownsize(std::string_view line) {
    using namespace asareports;
    if (!numberorblank(importcolumns(line, 10, 11))) return false;
    const std::string_view qty = importcolumns(line, 18, 22);
    // A positive quantity is required, although a bar line may leave it blank; otherwise headings
    // with empty columns would be reported as unknown sizes.
    if (isblank(qty) || outsidenumber(qty, outsideform::column).value_or(0) <= 0) return false;
    const std::string size = trimvalue(importcolumns(line, 25, 26));
    return !size.empty() && !isknownsize(size);
}

asareport_result importasareport(std::string_view bytes, import_output& out) {
    using namespace asareports;
    asareport_result result;
    const import_records file(bytes);
    const std::vector<std::string_view>& lines = file.lines();
    reportstate st;
    st.out = &out;
    // completeparsed adds to this bar by bar, so it has to start from zero.
    out.convertedweight = 0;

    // First pass: the dimension section, from the first title to the end.
    std::size_t lasttitle = 0; // 1-based line number of the last title; 0 none
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Moves on with each title, while the collecting below starts at the first one and does
        // not stop.
        if (dimensiontitle(lines[i])) lasttitle = i + 1;
        if (lasttitle == 0 || !dimensionline(lines[i])) continue;
        if (st.dimlines.size() >= asareport_dimlines) {
            ++result.dimlinesdropped;
            continue;
        }
        st.dimlines.push_back(lines[i]);
    }

    // Main pass. `next` is the 0-based index of the next line to read.
    std::size_t next = 0;
    std::size_t badweightline = 0;
    std::string badweight;
    const auto atend = [&] { return next >= lines.size(); };
    // A bar line whose size the materials do not know is not read: said, by its line number.
    const auto unknownsize = [&out](std::string_view l, std::size_t number) {
        if (!asareportunknownsize(l)) return false;
        out.notread.push_back(importlinename(number) + ": the size " + trimvalue(importcolumns(l, 25, 26)) +
                              " is not in the materials");
        return true;
    };
    while (!atend() && !(lasttitle > 0 && next + 1 >= lasttitle)) {
        std::size_t number = next + 1;
        std::string_view line = lines[next++];
        // Goes round again only when a section or accessories block runs into a bar line and hands
        // it back; `line` and `number` then already describe that bar.
        for (bool again = true; again;) {
            again = false;
            std::string cleaned;
            if (isreportvaryingheader(line, cleaned)) {
                st.comment(cleaned);
                while (!atend()) {
                    const std::string_view l = lines[next++];
                    if (containsnocase(l, "MARK")) {
                        st.comment(l);
                        const std::string u = ucase(l);
                        std::size_t start = 0;
                        const std::string first = markafter(u, start);
                        std::size_t ignored = 0;
                        std::string fault;
                        // The second mark is tried only when the first was found and read without
                        // fault, so at most one reason is noted per line. `next` has already moved
                        // on, which makes it the 1-based number of this line.
                        if (!varyingbar(st, first, fault) ||
                            (!first.empty() && !varyingbar(st, markafter(u.substr(start), ignored), fault)))
                            out.notread.push_back(importlinename(next) + ": " + fault);
                        continue;
                    }
                    if (isreportruleline(l)) break;
                    st.comment(l);
                }
                break;
            }
            barline parsed;
            std::string refused;
            if (asareportbarline(line, parsed, st.membercount, &refused)) {
                // `refused` is empty at this point and is used again for a fault in the dimensions
                // of the bar's mark.
                if (!completeparsed(st, parsed, line, refused)) out.notread.push_back(importlinename(number) + ": " + refused);
            } else if (!refused.empty()) {
                out.notread.push_back(importlinename(number) + ": " + refused);
            } else if (unknownsize(line, number)) {
                break;
            }
            // Zero means no weight has been found yet, so the first readable one that is not zero
            // stays.
            if (containsnocase(line, "WEIGHT") && out.declaredweight == 0) {
                const std::size_t w = ucase(line).find("WEIGHT");
                // Skips the six letters and one character after them: in "TOTAL WEIGHT: 12500" the
                // word starts at 6 and the text is read from 13.
                const std::string_view text = w + 7 < line.size() ? line.substr(w + 7) : std::string_view{};
                // A weight that is no number is not taken: a later weight line may still give it.
                if (const std::optional<double> weight = importweighttext(text)) out.declaredweight = *weight;
                else if (badweightline == 0) badweightline = number, badweight = trimvalue(text);
                break;
            }
            if (isblank(line) || contains(line, "PAGE:")) break;
            if (!headingcandidate(line)) break;
            if (isreportruleline(line)) break;
            if (isreportplanheader(line, cleaned)) {
                st.comment(cleaned);
                break;
            }
            const bool section = isreportsectionheader(line, cleaned);
            const bool accessories = !section && containsnocase(line, "ACCESSORIES");
            if (!section && !accessories) break;
            st.comment(section ? cleaned : std::string(line));
            while (!atend()) {
                const std::size_t lnumber = next + 1;
                const std::string_view l = lines[next++];
                barline probe;
                // Called without `refused`, so a bar line with a bad field also ends the block.
                // The main pass parses it again and reports the reason.
                if (asareportbarline(l, probe, st.membercount)) {
                    line = l; // handed back to the main pass
                    number = lnumber;
                    again = true;
                    break;
                }
                // Noted as not read, but the block goes on, and the line does not become a
                // comment.
                if (unknownsize(l, lnumber)) continue;
                if (isreportruleline(l)) break;
                // Thirty asterisks across columns 13 to 42 are decoration and are not kept as a
                // comment in a section block.
                if (section && importcolumns(l, 13, 42) == std::string(30, '*')) continue;
                st.comment(l);
            }
        }
    }
    if (out.declaredweight == 0 && badweightline > 0) {
        // Not a number marks the weight as unknown, as distinct from the 0 of a report that prints
        // none. It is set only when no later line gave a weight.
        out.declaredweight = std::nan("");
        out.notread.push_back(importlinename(badweightline) + ": the weight " + badweight +
                              " is not a number, so the report's own weight is not known");
    }
    result.linesdropped = st.dropped;
    return result;
}

bool readasareport(std::string_view bytes, std::string_view, import_output& out, relline&) {
    // Puts in the unused element 0, so the bars appended after it are numbered from 1.
    out.lines.assign(1, barline{});
    const asareport_result r = importasareport(bytes, out);
    if (r.linesdropped > 0)
        out.notes.push_back("The report holds more lines than the " + std::to_string(asareport_lines) +
                            " a report import takes: " + std::to_string(r.linesdropped) + " line(s) were left out.");
    if (r.dimlinesdropped > 0)
        out.notes.push_back("The report holds more than " + std::to_string(asareport_dimlines) +
                            " dimension lines: " + std::to_string(r.dimlinesdropped) +
                            " of them were not matched to bars.");
    return true;
}

} // namespace tlv
