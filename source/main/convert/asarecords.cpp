// The records of an ASA interchange file made from a bar list.
#include "convert/asarecords.h"

#include "barlist/fcnlines.h"
#include "barlist/linecategories.h"
#include "barlist/barlinelist.h"
#include "common/altsize.h"
#include "common/barsize.h"
#include "common/coating.h"
#include "common/lengthtext.h"
#include "common/materials.h"
#include "common/number.h"
#include "common/sizetable.h"
#include "common/text.h"
#include "convert/asabendtypes.h"
#include "convert/asaformat.h"
#include "records/matline.h"
#include "weights/lineweight.h"

#include <cmath>
#include <cstdlib>
#include <set>

namespace tlv::asa {

namespace asarecords_detail {

// A line of the list refused the file.
struct refusal {
    // Thrown while the records are being built and caught at the end of asafilerecords, where this
    // text becomes the result's refusal.
    std::string why;
};

std::string linename(std::size_t index, const barline& line) {
    // The index is the line's position in the 1-based list; the mark follows only when it is not
    // blank.
    std::string s = "Line " + std::to_string(index);
    if (!isblank(line.mark)) s += " (mark " + trimvalue(line.mark) + ")";
    return s;
}

// A length for a field of `width` columns, refused when it does not fit.
std::string lengthfield(std::int32_t length, bool dropquarter, bool pad, bool imperial, std::size_t index,
                        const barline& line) {
    // Imperial lengths are quarter inches, 48 to the foot, so an unpadded field ends below 100
    // feet: 4799 fits and 4800 is refused. Padded fields end below 1000 feet; metric ones hold
    // five or six digits.
    const std::int32_t limit = imperial ? (pad ? 1000 * 48 : 100 * 48) : (pad ? 1000000 : 100000);
    if (length >= limit)
        throw refusal{linename(index, line) + ": the length " + trimvalue(lengthtotextunits(length, imperial)) +
                      " does not fit the ASA length field"};
    return asalengthtext(length, dropquarter, pad, imperial);
}

// A whole weight for a field, refused (naming what it is) when it could not be computed.
std::string weightfield(double weight, const std::string& what) {
    // Throwing here gives up the whole file, not just this weight. `what` opens the message: a
    // mesh line's name, or "The list" for the closing total.
    if (!wholefigure(whole_part(weight))) throw refusal{what + ": its weight could not be computed"};
    return wholefiguretext(whole_part(weight));
}

std::string right4(std::string_view text) {
    // Right-aligning into four columns keeps the end of a longer text, so "EE706" comes out as
    // "E706".
    recordline r(4);
    r.right(1, 4, text);
    return std::string(r.text());
}

std::string uppermark(const barline& line) { return ucase(trimvalue(line.mark)); }

} // namespace asarecords_detail

std::string asalengthtext(std::int32_t length, bool dropquarter, bool pad, bool imperial) {
    if (length <= 0) return {};
    // Without the dashes only digits are left: 506 quarter inches is 10 feet, 6 inches and 2
    // quarters, which reads "10062" unpadded.
    std::string s = replaceall(lengthtotextwith(length, {imperial, pad, true, false}), "-", "");
    if (!imperial && !s.empty()) s.erase(0, 1);
    // The quarter digit is overwritten with a blank, not removed, so feet and inches keep their
    // columns: "10062" becomes "1006 ".
    if (dropquarter && imperial && !s.empty()) s.back() = ' ';
    if (pad && s.size() > 6) s = s.substr(s.size() - 6);
    return s;
}

std::string asalaborcode(std::string_view lab) {
    const std::int16_t i = materialindex(lab);
    if (i <= 0 || static_cast<std::size_t>(i) >= mattable.size()) return {};
    const std::string name(mattable[static_cast<std::size_t>(i)].mat12.view());
    const std::size_t open = name.find('['), close = name.find(']');
    // At least one character must stand between the brackets. In "X[AB]" they are at 1 and 4,
    // giving "AB"; "[]" or a "]" before the "[" gives no letters.
    if (open == std::string::npos || close == std::string::npos || close < open + 2) return {};
    return name.substr(open + 1, close - open - 1);
}

std::string asacoatletter(std::string_view code) {
    const std::string c = ucase(trimvalue(code));
    if (isepoxycoating(c)) return "E";
    if (c == "G" || c == "GA") return "G";
    // The coating lookup takes a bar line, so a blank one carries the bare code into it.
    barline probe{};
    probe.ep = c;
    const std::int16_t i = linecoatingindex(probe);
    if (i > 7) return {};
    const std::string two = trimvalue(coatingcodeofindex(i));
    return two.empty() ? std::string() : two.substr(0, 1);
}

release_grade asareleasegrade(const relline& release, bool softmetric) {
    using namespace asarecords_detail;
    release_grade r;
    r.coat = asacoatletter(release.Matcode);
    std::string g = trimvalue(replaceall(release.grade.view(), "420", "42"));
    // Tests the release's own grade, not the text changed above, so a 75 in a soft metric job goes
    // out as 52.
    if (trimvalue(release.grade) == "75" && softmetric) g = "52";
    if (isblank(g)) g = "60";
    if (g == "706") {
        // For 706 the coat letter, or A when there is none, becomes part of the grade itself.
        // Other grades stay bare and only the code gets the letter: coat E with 60 gives grade
        // "60" and a code made from "E60".
        g = r.coat.empty() ? "A706" : r.coat + "706";
        r.grade = g;
    } else {
        r.grade = g;
        g = r.coat + g;
    }
    r.code = right4(g);
    return r;
}

export_result asafilerecords(export_request& q) {
    using namespace asarecords_detail;
    export_result out;
    const release_grade rel = asareleasegrade(q.release, q.softmetric);
    // A reference, not a copy: a type changed while the bend records are made is what the bar
    // records below see, and the caller too.
    std::vector<barline>& lines = q.lines;
    try {
        // 1A
        recordline a(wide_record);
        a.put(1, "1A");
        a.left(4, 10, trimvalue(q.jobnumber));
        a.left(14, 20, trimvalue(q.job.customer));
        a.left(35, 20, trimvalue(q.job.Jobname));
        const std::string szish = trimvalue(q.job.szish);
        a.put(78, szish == "S" ? "Y" : "N");
        a.put(79, szish == "S" ? "S" : szish == "I" ? "I" : "M");
        a.put(80, trimvalue(q.job.lenim) == "I" ? "II" : "MM");
        a.put(82, rel.code);
        a.put(87, rel.code);
        a.put(98, "1996BB");
        out.records.push_back(a.finish());

        // Bend records: the first line of each mark, when it is bent.
        std::set<std::string> seen;
        std::vector<std::string> quarterlines;
        for (std::size_t i = 1; i < lines.size(); ++i) {
            barline& line = lines[i];
            const std::string mark = trimvalue(line.mark);
            // The mark is noted before the line is tested for being bent. A straight line that
            // comes first therefore uses up its mark, and a later bent line with the same mark
            // gets no bend record. Blank marks are not noted, so they do not block one another.
            const bool firstofmark = isblank(mark) || seen.insert(ucase(mark)).second;
            if (isaccessoryline(line) || ismeshline(line) || !isbentline(line) || !firstofmark) continue;
            const asa_bend b = programbendtoasa(line, q.suffixs, q.translatet3a, q.imperial);
            const std::string typetext = asabendtypetext(b.type);
            recordline r(wide_record);
            r.put(1, altsizeonline(line) ? "2P" : "2R");
            r.right(3, 2, std::to_string(sizenumberfromtext(line.szgr)));
            r.put(5, typetext);
            r.left(12, 6, uppermark(line));
            // Eleven fields of five columns: the first starts at column 18, the ninth at 58 and
            // the eleventh at 68, ending at 72. The fixes for type "X  " below edit these columns,
            // so they must come after this loop.
            for (int k = 1; k <= 11; ++k)
                r.put(18 + 5 * (k - 1),
                      lengthfield(static_cast<std::int32_t>(b.dims[static_cast<std::size_t>(k)]), false, false, q.imperial, i, line));
            if (typetext == "X  " && q.imperial) {
                // For this type the imperial field at column 58 holds a plain number, not feet and
                // inches. The length text is blanked first, and a value of 0 or less leaves the
                // field blank.
                r.put(58, "     ");
                r.right(58, 5, b.dims[J] > 0 ? std::to_string(b.dims[J]) : std::string());
            }
            // Written after the dimensions because it replaces what they put at column 58.
            if (!b.grouptext.empty()) r.put(58, b.grouptext);
            if (typetext == "X  ")
                for (int c = 64; c <= 66; ++c)
                    if (columns(r.text(), c, 1) == "0") r.put(c, " ");
            r.put(74, asalaborcode(line.lab));
            if (typetext[0] == 'L' || typetext[0] == 'H') r.put(78, "0");
            if (line.cutlen != 0) {
                // The difference goes out in half inches or centimetres: a tag length of 500 and a
                // cut length of 490 quarter inches give 5. Widening to 64 bits first keeps the
                // subtraction from overflowing.
                const std::int64_t diff = std::llabs(static_cast<std::int64_t>(line.taglen) - line.cutlen);
                const std::string d = std::to_string(diff / (q.imperial ? 2 : 10));
                if (line.taglen >= line.cutlen) {
                    if (d.size() <= 2) r.right(79, 2, d);
                } else if (d.size() == 1) {
                    // A cut length above the tag length needs a column for the minus sign, so only
                    // one digit fits. A longer difference is left out instead of being cut short.
                    r.put(79, "-" + d);
                }
            }
            // Runs after the difference is placed: a single digit such as 5 sits in column 80, so
            // the zero makes it "05".
            if (typetext == "X  " && columns(r.text(), 79, 1) == " ") r.put(79, "0");
            r.put(81, lengthfield(line.taglen, true, true, q.imperial, i, line));
            // A remainder means quarters beyond a whole inch, which the field just written has
            // blanked; 506 leaves 2. The line is noted, not refused.
            if (q.imperial && line.taglen % 4 != 0) quarterlines.push_back(linename(i, line));
            // The field at column 12 has room for six characters, so a longer mark is repeated
            // here with up to ten. Bar records do the same at column 91.
            if (uppermark(line).size() > 6) r.left(116, 10, uppermark(line));
            out.records.push_back(r.finish());
        }
        // Closes the bend records, and is written even when there are none.
        out.records.push_back("8");
        if (!quarterlines.empty()) {
            out.quarternote = std::to_string(quarterlines.size()) +
                              " bent line(s) have a tag length with a quarter inch, which the ASA overall length "
                              "field cannot hold: it is written without it (";
            // At most ten lines are named, while the count in front covers them all.
            for (std::size_t k = 0; k < quarterlines.size() && k < 10; ++k)
                out.quarternote += (k ? ", " : "") + quarterlines[k];
            out.quarternote += quarterlines.size() > 10 ? ", ...)." : ").";
        }

        // 3A, 3B, comments
        recordline h(release_record);
        h.put(1, "3A");
        h.left(4, 10, trimvalue(q.jobnumber));
        h.left(14, 5, trimvalue(q.releasenumber));
        h.left(20, 4, trimvalue(q.controlcode));
        h.left(24, 30, trimvalue(q.release.Materialusage));
        h.left(55, 10, trimvalue(q.release.dwgno));
        h.left(66, 3, trimvalue(q.release.inputby));
        out.records.push_back(h.finish());
        recordline b3(reference_record);
        b3.put(1, "3B");
        b3.left(4, 15, leftchars(q.reference, 15));
        b3.put(21, rel.code);
        b3.put(27, rel.code);
        b3.put(39, "40000");
        out.records.push_back(b3.finish());
        for (const std::string& c : q.comments) {
            recordline r(comment_record);
            r.put(1, "0");
            r.put(4, leftchars(c, 77));
            out.records.push_back(r.finish());
        }

        // Bar records.
        for (std::size_t i = 1; i < lines.size(); ++i) {
            barline& line = lines[i];
            if (isaccessoryline(line)) continue;
            const double weight = lineweight(line) * q.weightfactor;
            // Added before the skips below, so whatever weight lineweight gives a comment, coded
            // or zero-quantity line is still in the closing total. Accessories are not.
            out.totalweight += weight;
            if (hasfcncode(line) || iscommentline(line) || line.qty <= 0) continue;
            const double pieces = linetotalpieces(line);
            std::int64_t qty = line.qty;
            std::string mult;
            if (pieces > line.qty) {
                // With a quantity of 10 and 40 pieces the multiplier is "4". With 3 and 10 it
                // would be a long fraction, so 10 is written as the quantity and the multiplier
                // stays blank.
                mult = numtext(pieces / line.qty);
                if (mult.size() > 3) {
                    // The multiplier does not fit its columns: the pieces go as the quantity.
                    if (pieces != std::floor(pieces))
                        throw refusal{linename(i, line) + ": " + numtext(pieces) +
                                      " pieces cannot be written as an ASA quantity"};
                    // Checked before the conversion to an integer below; the later test also
                    // covers quantities that were not replaced.
                    if (pieces > 99999)
                        throw refusal{linename(i, line) + ": the quantity " + numtext(pieces) +
                                      " does not fit the ASA quantity field"};
                    qty = static_cast<std::int64_t>(pieces);
                    mult.clear();
                }
            }
            if (qty > 99999)
                throw refusal{linename(i, line) + ": the quantity " + std::to_string(qty) +
                              " does not fit the ASA quantity field"};
            const bool mesh = ismeshline(line);
            recordline r(wide_record);
            if (mesh) {
                r.put(1, "6M");
                r.put(4, trimvalue(line.szgr));
                r.right(15, 5, std::to_string(qty));
                r.right(21, 12, mult);
                // Mesh records carry a weight of their own; for bars the weight shows only in the
                // closing total.
                r.right(80, 7, weightfield(weight, linename(i, line)));
                out.records.push_back(r.finish());
                continue;
            }
            r.put(1, altsizeonline(line) ? "6P" : "6R");
            r.right(4, 5, std::to_string(qty));
            r.right(9, 3, mult);
            const bool bent = isbentline(line);
            // Size, length and labor letters are written for straight bars only. A bent bar has
            // them in the bend record of its mark.
            if (!bent) {
                r.right(13, 2, std::to_string(sizenumberfromtext(line.szgr)));
                r.put(17, lengthfield(line.taglen, false, false, q.imperial, i, line));
            }
            r.left(22, 6, uppermark(line));
            if (!bent) r.put(31, asalaborcode(line.lab));
            // Grade code.
            std::string c = (rel.coat == "E" || rel.coat == "G" || rel.coat == "S" || rel.coat == "W")
                                ? rel.coat
                                : asacoatletter(line.ep);
            std::string g = gradeofsizetext(sizename(line.szgr));
            if (g == "706") {
                g = c.empty() ? "A706" : c + "706";
            } else {
                if (c != "W" && g == "420") g = "42";
                if (trimvalue(rel.code) == "52" && q.softmetric) g = "52";
                // A 60 that the size text does not spell out is taken as a default, and the
                // release grade replaces it. If that is a 706 grade, it is rebuilt with this
                // line's coat letter instead of the release's.
                if (g == "60" && line.szgr.view().find("60") == std::string_view::npos) {
                    g = rel.grade;
                    if (g.find("706") != std::string::npos) g = c.empty() ? "A706" : c + "706";
                }
            }
            // E706 keeps one E (its last four characters); a W follows the grade.
            const std::string code = c == "W" ? g + "W" : c + g;
            r.right(49, 4, code);
            if (!isblank(line.comment)) r.left(63, 16, trimvalue(line.comment));
            if (uppermark(line).size() > 6) r.left(91, 10, uppermark(line));
            out.records.push_back(r.finish());
        }
        recordline w(wide_record);
        w.put(1, "8 WEIGHT:");
        w.put(11, weightfield(out.totalweight, "The list"));
        out.records.push_back(w.finish());
    } catch (const refusal& r) {
        // No partial file is handed back, but the total weight, the quarter note and any changed
        // line types stay as they were when the refusal came.
        out.records.clear();
        out.refused = true;
        out.refusal = r.why;
    }
    return out;
}

} // namespace tlv::asa
