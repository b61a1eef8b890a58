/*
 * Turns one tag into a line of fixed columns, appended to a text in memory. loadlistrowtexts
 * prepares the column texts, and writeloadlistcolumns sets them at their start columns through
 * loadlisttext, whose running position decides between padding and a new line. A tag with field 58
 * filled gets one item text from loadlistitemtext in place of columns 2 to 6, and building it can
 * change the tag's field 59.
 */
#include "tags/loadlistrow.h"

#include "barlist/linecategories.h"
#include "common/coating.h"
#include "common/lengthtext.h"
#include "common/materials.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "weights/linetests.h"

#include <cmath>

namespace tlv {

void loadlisttext::write(std::string_view text) {
    text_ += text;
    // A text passed here must hold no line break of its own, or later tabs would measure from the
    // wrong column.
    column_ += static_cast<int>(text.size());
}

void loadlisttext::endline() {
    text_ += "\r\n";
    column_ = 1;
}

void loadlisttext::tab(int n) {
    // At position 12, tab(10) ends the line and then pads nine blanks; without this step n -
    // column_ would be negative and turn into a huge count.
    if (column_ > n) endline();
    text_.append(static_cast<std::size_t>(n - column_), ' ');
    column_ = n;
}

std::string loadlisttagnumber(std::string_view field32) {
    std::string t(field32);
    // Only the first dash counts: "A-TAG#1-2" gives "1-2".
    if (const auto dash = t.find('-'); dash != std::string::npos) t = t.substr(dash + 1);
    t = replaceall(t, "TAG", "");
    t = replaceall(t, "#", "");
    t = replaceall(t, "TG", "");
    return trimvalue(t);
}

int loadlistcolumn(int k) {
    if (k == 1) return 3;
    if (k == 4 && cfg.parmline291) return 24;
    return 9 * k - 8;
}

std::vector<std::string> loadlistrowtexts(const barline& line, const tagfieldarray& fields, double rowweight,
                                          bool hideweights) {
    std::vector<std::string> t(28);
    for (int d = 1; d <= 12; ++d) t[static_cast<std::size_t>(15 + d)] = lengthtotext(line.dim[d]);
    const bool rebar = rebarsizeonline(line);
    t[1] = loadlisttagnumber(tagfield(fields, 32));
    t[2] = tagfield(fields, 2);
    if (rebar) {
        t[3] = linecoatingtext(tagfield(fields, 3), line);
        if (cfg.parmline291 && t[3].size() > 3) t[3] = replaceall(t[3], "mm", "");
    } else {
        t[3] = tagfield(fields, 3);
    }
    const std::string source = tagfield(fields, app.custswitch19 ? 38 : 4);
    t[4] = source;
    // Column 4 starts at 24 here instead of 28; after a size text of up to four characters, the
    // four characters of blanks bring the source text back to 28.
    if (cfg.parmline291) {
        const std::string blanks = "___ ";
        if (t[3].size() <= 4)
            t[4] = blanks + trimvalue(source);
        else if (t[3].size() <= 8)
            t[4] = blanks.substr(blanks.size() - std::min<std::size_t>(9 - t[3].size(), blanks.size())) +
                   trimvalue(source);
    }
    t[5] = replaceall(tagfield(fields, 5), "MK", "");
    t[6] = rebar ? tagfield(fields, 14) + labcodeinparens(line) : labcodeinparens(line);
    t[7] = numbertowidth(std::floor(rowweight), 6);
    if (app.custswitch03 && app.metricmode && rowweight < 10000) {
        // Padding first and keeping the last seven characters right-aligns the figure: "12.50"
        // gets two blanks in front.
        const std::string s = std::string(8, ' ') + trimvalue(formatnumbertext(trimvalue(rowweight), "####.00"));
        t[7] = s.substr(s.size() - 7);
    }
    if (hideweights) t[7].clear();
    if (!app.custswitch16) {
        t[8] = tagfield(fields, 36);
        t[9] = "______";
    }
    return t;
}

std::string loadlistitemtext(const barline& line, tagfieldarray& fields) {
    const bool mesh = ismeshline(line);
    const double pieces = val(tagfield(fields, 2));
    // Must run before field 59 is read below, so that the new quantity enters this item text; the
    // caller's fields keep it.
    if (mesh && pieces > 0) settagfield(fields, 59, "Qty: " + trimvalue(pieces));
    const std::string f59 = trimvalue(tagfield(fields, 59));
    const std::string f60 = tagfield(fields, 60);
    std::string item = f59 + "   " + trimvalue(f60);
    const std::string up60 = ucase(f60);
    if (up60.find("ROLL") == std::string::npos && up60.find("SHEET") == std::string::npos) {
        const std::string size = ucase(trimvalue(line.szgr.str()));
        if (mesh && up60.starts_with("DESC:") && !size.empty() && (size[0] == 'S' || size[0] == 'R')) {
            const std::string word = size[0] == 'S' ? " SHEETS " : " ROLLS ";
            // "DESC:4X4" with a size beginning with S becomes "DESC: SHEETS 4X4".
            item = f59 + "   " + trimvalue(f60.substr(0, 5) + word + f60.substr(5));
        }
    }
    if (ucase(item).find("QTY") == std::string::npos) item = "Qty: " + item;
    const std::string mark = trimvalue(line.mark.str());
    if (!rebarsizeonline(line) && !mark.empty()) item += " MK" + mark;
    return item;
}

void writeloadlistcolumns(loadlisttext& out, const std::vector<std::string>& texts, const barline& line,
                          tagfieldarray& fields) {
    const bool accessory = texts.size() > 3 && texts[3].starts_with("ACC:");
    for (int k = 1; k <= 9; ++k) {
        if (k == 2 && !isblank(tagfield(fields, 58))) {
            out.tab(10);
            out.write(loadlistitemtext(line, fields));
            // Raising k inside the loop makes this same pass go on with column 7. An item text
            // over 45 characters runs past that column's start at 55, so the weight moves to a new
            // line.
            k = 7;
        }
        if (accessory && k >= 4 && k <= 8) continue;
        out.tab(loadlistcolumn(k));
        out.write(texts[static_cast<std::size_t>(k)]);
        if (k == 6 && cfg.parmline335) out.write("  " + trimvalue(tagfield(fields, 99)));
    }
    out.endline();
}

} // namespace tlv
