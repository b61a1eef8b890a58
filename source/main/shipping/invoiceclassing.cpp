// The invoice's item classing.
#include "shipping/invoiceclassing.h"

#include "barlist/barlinelist.h"
#include "barlist/linecategories.h"
#include "common/number.h"
#include "barlist/linepredicates.h"
#include "common/altsize.h"
#include "common/barsize.h"
#include "common/lengthconv.h"
#include "common/materials.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "records/jobline.h"
#include "records/matline.h"
#include "shipping/invoicetable.h"
#include "store/custswitches.h"
#include "weights/bundlingtable.h"
#include "weights/lineweight.h"

#include <cmath>

namespace tlv {

namespace invoiceclass {

// The three material texts the classing reads; blank for a size that names no material.
struct materialtexts {
    std::string itemname, wtfactor, priceunits;
};

// A size that names no material gives three empty texts, so every later test for "F", "L" or "Q"
// fails and the item name counts as blank. The two unit texts are upper-cased for those tests,
// while the item name keeps its case.
materialtexts materialof(const barline& line) {
    const int m = materialindex(trimvalue(line.szgr));
    if (m <= 0) return {};
    const matline& mat = mattable[static_cast<std::size_t>(m)];
    return {trimvalue(mat.Qbiitemname), ucase(trimvalue(mat.wtfactor)), ucase(trimvalue(mat.priceunits))};
}

std::string twochars(const fixedtext<2>& field) {
    std::string s = field.str();
    for (char& ch : s)
        if (ch == '\0') ch = ' ';
    return s;
}

// Rounds to the nearest foot, halves away from zero. classone calls it before it turns taglen into
// quarter inches, since the length is read as stored.
std::int32_t wholefeet(const barline& line) {
    return static_cast<std::int32_t>(std::lround(linetotalfeet(line, app.imperialmode)));
}

// The mark counts towards the 12 characters that mergeorappend keeps of a code.
std::string submarker(const std::string& code, barline& line) {
    if (!cfg.qbparentitems || isaccessoryline(line)) return code;
    return (ismeshline(line) ? "M*" : "R*") + code;
}

// 48 quarter inches make a foot, and %g drops trailing zeros: 1920 gives "40", 1000 gives
// "20.8333".
std::string feetoftag(std::int32_t taglen) {
    const double feet = taglen / 48.0;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", feet);
    return buf;
}

// A merge adds only quantity and pieces; coating, length and stock mark stay those of the line
// that started the item.
void mergeorappend(invoiceclassing& out, barline& line, const std::string& code, const std::string& description,
                   bool stock, bool maymerge) {
    // Cut before the search, so that the code compared is the code stored and two codes alike in
    // their first 12 characters share an item.
    const std::string cut = trimvalue(code.substr(0, std::min<std::size_t>(12, code.size())));
    const bool docmode = cfg.qbmode >= 3 && cfg.qbmode <= 5;
    if (maymerge) {
        for (std::size_t i = 1; i < out.items.size(); ++i) {
            barline& item = out.items[i];
            if (!sametext(trimvalue(item.szgr), cut)) continue;
            if (docmode && !sametext(trimvalue(item.commentexpanded), trimvalue(description))) continue;
            item.qty += line.qty;
            item.k9 += line.k9;
            return;
        }
    }
    barline item = line;
    item.szgr = cut;
    // buildinvoicelines looks for this mark to take the unit from the size table instead of the
    // price table.
    if (stock) item.code = "stk";
    if (docmode) item.commentexpanded = description.substr(0, std::min<std::size_t>(50, description.size()));
    out.items.push_back(item);
}

// Works in two routes: a line that is not weighed is billed by pieces or feet and leaves early; a
// weighed one gets its code, then its pounds. Both change the line in place and end in
// mergeorappend.
void classone(invoiceclassing& out, barline& line) {
    const int mode = cfg.qbmode;
    const bool docmode = mode >= 3 && mode <= 5;
    const materialtexts mat = materialof(line);
    const std::string foreign = ucase(trimvalue(curjobline.mtrrequired));
    std::string code = ucase(trimvalue(line.szgr));
    std::string coating;
    std::string description;
    bool stock = false;

    const bool weighed = (mode == 1 && !ismeshline(line) && !isaccessoryline(line)) ||
                         (rebarsizeonline(line) && !altsizeonline(line)) ||
                         (docmode && isaccessoryline(line) && mat.wtfactor == "L");
    if (!weighed) {
        if (docmode) {
            code = submarker(isblank(mat.itemname) ? trimvalue(line.szgr) : mat.itemname, line);
            // The pieces are saved here because qty may be overwritten with feet below.
            line.k9 = line.qty;
            description = invoicelink().barlinedescription(line);
        } else if (mode == 1) {
            code = ucase(trimvalue(isblank(mat.itemname) ? trimvalue(line.szgr) : mat.itemname)) + ucase(trimvalue(line.ep));
        } else if (mode == 0) {
            code += ucase(trimvalue(line.ep));
            stock = true;
        } else {
            stock = true;
        }
        if (mat.wtfactor == "F") line.qty = wholefeet(line);
        // Outside mode 1 an unweighed line starts an item of its own even when its code was met
        // before.
        mergeorappend(out, line, code, description, stock, mode == 1);
        return;
    }

    bool fromsizenumber = false;
    int n = 0;
    // Kept because qty may turn into feet and taglen into quarter inches before the weight is
    // worked out from both.
    const std::int32_t pieces = line.qty;
    const std::int32_t storedlength = line.taglen;
    if (mode == 1) {
        code = isblank(mat.itemname) ? std::to_string(sizenumberfromtext(trimvalue(line.szgr))) : mat.itemname;
        code = ucase(trimvalue(code)) + ucase(trimvalue(line.ep));
        if (cfg.parmline429 && foreign == "F") code = trimvalue(code) + "I";
        if (mat.priceunits == "F") line.qty = wholefeet(line);
        code = submarker(code, line);
    } else {
        if (docmode) description = invoicelink().barlinedescription(line);
        if (docmode && isaccessoryline(line)) {
            code = isblank(mat.itemname) ? trimvalue(line.szgr) : mat.itemname;
        } else {
            coating = twochars(line.ep);
            n = sizenumberfromtext(code);
            fromsizenumber = true;
            // In a job with szish "I", size "5C" with coating "B" keeps its C and gives "5CB";
            // otherwise the code is rebuilt from the number alone, "5B".
            if (sametext(trimvalue(curjobline.szish), "I") && sametext(code, std::to_string(n) + "C"))
                code += coating;
            else
                code = std::to_string(n) + coating;
            if (docmode && rebarsizeonline(line)) {
                // Example in mode 3: a straight #5 with coating B and taglen 1920 becomes "5B",
                // "5BD", then "5BD40", and "R*5BD40" with parent items on.
                code = trimvalue(code) + (foreign == "F" ? "I" : "D");
                if (mode == 5) {
                    if (loadbundlingforjob("", line) != 0) code = trimvalue(code) + feetoftag(line.taglen);
                    else {
                        const int bend = bendclassofline(line);
                        code = trimvalue(code) + (bend == 0 ? "STRT" : bend == 1 ? "BNDH" : "BNDL");
                    }
                } else if (!isbentline(line) && (line.taglen == 1920 || (line.taglen == 960 && foreign == "F"))) {
                    code = trimvalue(code) + feetoftag(line.taglen);
                } else {
                    code = trimvalue(code) + "BENT";
                }
                code = submarker(code, line);
            }
        }
    }

    const std::int32_t q = lengthtoquarters(line.taglen);
    // Sizes 3 to 8 at 20 or 30 feet (960 or 1440 quarter inches) are stock here: size 5 at 960
    // with coating B gives "520B". Such a line keeps its pieces as quantity and adds nothing to
    // the total weight.
    if (iscustomeroske() && fromsizenumber && n >= 3 && n <= 8 && (q == 960 || q == 1440)) {
        stock = true;
        code = std::to_string(n) + std::to_string(q / 48) + coating;
    } else {
        line.taglen = q;
        if (docmode) line.k9 = line.qty;
        // The line's own weight in its job's units, as its papers weigh it, rounded once to whole
        // pounds: a metric line is not first cut to quarter inches and weighed as imperial (4 x
        // 25 at 12000 mm weigh 420.47 lb, billed 420, not 421).
        barline weighing = line;
        weighing.qty = pieces;
        weighing.taglen = storedlength;
        const double w = std::nearbyint(lineweightexpand(weighing, !app.metricmode));
        // With "F" or "Q" the quantity already in the line stays, yet its pounds still count in
        // the total weight.
        if (mat.priceunits != "F" && mat.priceunits != "Q") line.qty = to_int32(w);
        out.totalweight += w;
    }
    mergeorappend(out, line, ucase(trimvalue(code)), description, stock, true);
}

} // namespace invoiceclass

invoiceclassing classinvoiceitems(std::vector<barline>& lines) {
    invoiceclassing out;
    // Order matters: each line can only merge into items started by the lines before it.
    for (std::size_t i = 1; i < lines.size(); ++i) invoiceclass::classone(out, lines[i]);
    return out;
}

} // namespace tlv
