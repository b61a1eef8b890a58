/*
 * Fills the line-level tag fields of one bar list line in a fixed order, steered by the shared
 * settings in cfg and app. Control enters at filltaglinefields at the end, which calls the helpers
 * above it one after another. The order matters because steps read what earlier ones wrote:
 * length_texts writes field 4 and copies it to out.lengthtext, the bend field step receives that
 * text, and item_texts quotes field 4 before blanking it for lines that are no rebar. Moving a
 * step can therefore lose a text without an error.
 */
#include "tags/taglinefields.h"

#include "bender/bendercode.h"
#include "bvbs/bcnotes.h"
#include "barlist/fabclasses.h"
#include "barlist/fcnlines.h"
#include "barlist/linecategories.h"
#include "barlist/sizecodemode.h"
#include "bending/bendcount.h"
#include "bending/bendtypecodes.h"
#include "bending/familyfactor.h"
#include "common/altsize.h"
#include "common/barsize.h"
#include "common/lengthconv.h"
#include "common/lengthforms.h"
#include "common/lengthtext.h"
#include "common/materials.h"
#include "common/number.h"
#include "common/sizetable.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "core/tagformatflags.h"
#include "records/barline.h"
#include "records/jobline.h"
#include "tags/labeltags.h"
#include "tags/taglistoptions.h"
#include "tags/tagtexts.h"

#include <cstdlib>

namespace tlv {

namespace {

constexpr char inch = '"';

// Style 4 threading notes by the trimmed bend type.
void threading_notes(const std::string& type, std::int16_t size, tagfieldarray& fields) {
    // The match is exact and case-sensitive; for another type fields 43 and 44 stay as they were.
    if (type == "C") {
        settagfield(fields, 43, "LENTON THREAD ONE END");
    } else if (type == "NC") {
        static const char* const diameters[] = {"3/8", "1/2", "5/8", "3/4", "7/8", "1"};
        // Size numbers 3 to 8 index the table from 0, so size 5 takes entry 2 and gives TO FIT A
        // 5/8" NC. Outside that range the range test prevents a read past the table, and the note
        // names no diameter.
        const std::string d = size >= 3 && size <= 8 ? diameters[size - 3] : "";
        settagfield(fields, 43, std::string("THREAD ONE END 2") + inch);
        settagfield(fields, 44, d.empty() ? "TO FIT AN NC" : "TO FIT A " + d + inch + " NC");
    }
}

// Writes the length fields 4, 38 and 78 and hands the later steps two results: the number in
// out.lengthused and the text in out.lengthtext. The two can differ, since a length may be left
// unprinted while its number is kept.
void length_texts(const tagfillrun& run, const barline& line, const taglinevalues& values, tagfieldarray& fields,
                  taglineresult& out) {
    const std::string type = trimvalue(line.typ);
    std::int32_t printed = line.taglen;
    out.lengthused = line.taglen;
    if (run.talverntagpass) {
        out.lengthused = line.cutlen;
        // The condition groups as (known type or entered cut length) ? cut length : 0. An unknown
        // type without an entered cut length therefore prints 0, while lengthused keeps the cut
        // length.
        printed = isknownbendtype(type) || line.cutlenentered != 0 ? line.cutlen : 0;
    }
    std::string text;
    std::int32_t value = 0;
    filltaglengthfields(printed, app.imperialmode, run.passimperial, text, value, fields);
    const bool sizecodemetres = !ossizecodeimperial() && app.parmsossizemode && !cfg.sitecode101 && !cfg.sitecode102;
    // Replaces the text that filltaglengthfields has just written, so it must come after that call
    // and before field 4 is copied to out.lengthtext.
    if (sizecodemetres) settagfield(fields, 4, mmtometerstext(printed));
    out.lengthtext = tagfield(fields, 4);
    // Style 4 prints no length of 4 or less. The copy is cleared too, or the bend field step would
    // still receive the text; lengthused is not touched.
    if (cfg.installcode == 4 && printed <= 4) {
        settagfield(fields, 4, "");
        out.lengthtext.clear();
    }

    // Field 38: the cut length, else the tag length.
    const std::int32_t second = line.cutlen != 0 ? line.cutlen : line.taglen;
    if (ossizecodeimperial() || !app.parmsossizemode || cfg.sitecode102) {
        filltagcutlengthfield(second, app.imperialmode, run.lengthfieldformat, text, fields);
        if (app.imperialmode && (type == "555" || type == "111")) {
            // The coupler allowance of the special items, in whole quarter inches.
            const double f = familyfactorbytype(values.linesizenumber, type == "555" && line.dim[2] > 0);
            // The factor's sign is turned round, so a factor of -1.5 gives whole_part(6 + 0.5) = 6
            // quarters. The sum then starts from the tag length, not from `second`, and replaces
            // the field 38 text written above.
            const std::int32_t a = to_int32(whole_part(-4 * f + 0.5));
            settagfield(fields, 38, lengthtotextunits(roundtoinchup(line.taglen + a), true));
        }
    } else {
        settagfield(fields, 38, mmtometerstext(second));
    }
    // Compares the stored cut length, not `second`: a line with cut length 0 and a tag length of
    // 120 keeps its field 38.
    if (cfg.installcode == 5 && line.cutlen == line.taglen) settagfield(fields, 38, "");

    // Field 78: tag length less cut length of a bent line, whole inches.
    settagfield(fields, 78, "");
    if (isbentline(line)) {
        // One operand is widened to 64 bits before the subtraction, because the difference of two
        // 32-bit lengths may not fit in 32 bits.
        const std::int64_t diff = std::llabs(static_cast<std::int64_t>(line.taglen) - line.cutlen);
        std::int32_t d = to_int32(static_cast<double>(diff));
        // Outside this size mode the difference is turned into quarters, rounded, and divided by
        // 4, so 12 quarters print as 3. In the size mode it is printed in the unit the lengths are
        // stored in.
        if (!app.parmsossizemode) {
            d = roundtoinch(lengthtoquarters(d), true, true);
            d = to_int32(round_half_even(d / 4.0));
        }
        // The sign tells how the cut length compares with the tag length: plus when the cut length
        // is the greater, minus otherwise, equal lengths included.
        settagfield(fields, 78, (line.taglen < line.cutlen ? "+" : "-") + trimvalue(d));
    }
}

// Rebar lines leave at once and keep their length texts. Other lines get a kind, a quantity and a
// description in fields 58 to 60, and lose their length text at the end.
void item_texts(const tagfillrun& run, barline& line, tagfieldarray& fields, taglineresult& out,
                const releasetexts& texts) {
    if (rebarsizeonline(line)) return;
    if (isaccline(line)) {
        settagfield(fields, 58, cfg.itemkinddot ? "." : "ACCESSORIES ITEM");
        settagfield(fields, 59, trimvalue(line.qty) + " " + trimvalue(line.accunits));
        settagfield(fields, 60, line.accdesc.str());
    } else {
        std::string kind = "MESH/ACCESSORIES ITEM";
        if (ismeshline(line)) {
            kind = "MESH ITEM";
            // The first letter of the size text, in either case, tells sheets from rolls; another
            // letter or an empty size keeps MESH ITEM.
            const std::string s = ucase(trimvalue(line.szgr));
            if (!s.empty() && s.front() == 'S') kind = "MESH SHEETS";
            if (!s.empty() && s.front() == 'R') kind = "MESH ROLLS";
        }
        settagfield(fields, 58, cfg.itemkinddot ? "." : kind);
        // The spelling "Qty : " with its blanks is searched for by itemquantitytext in
        // taglinetags.cpp, which puts in a bundle's own count. Change both places together.
        std::string qty = "Qty : " + trimvalue(line.qty);
        // Reads field 4, so it has to run before the field is blanked at the end of this function.
        if (line.taglen != 0) qty += "   Length: " + trimvalue(tagfield(fields, 4));
        settagfield(fields, 59, qty);
        std::string d = tagsizeofsize(line.szgr) + " " + taggradeofsize(line.szgr);
        // With neither a tag size nor a grade, the description falls back on the name from
        // sizenamegrade. Otherwise field 36 is emptied, since the grade now stands in field 60.
        if (isblank(d)) {
            std::string size, name, grade;
            sizenamegrade(line.szgr, texts.grade, size, name, grade);
            d = trimvalue(name);
        } else {
            settagfield(fields, 36, "");
        }
        settagfield(fields, 60, "Desc: " + trimvalue(d));
    }
    // Field 4 survives only outside a tags pass and with parmline514 at 3.
    if (run.tagspass || cfg.parmline514 != 3) settagfield(fields, 4, "");
    out.lengthtext.clear();
}

void angle_note(const barline& line, tagfieldarray& fields) {
    // Emptied before the tests, so that a line without a note does not keep the text of an earlier
    // one.
    settagfield(fields, 68, "");
    if (!cfg.parmline238 || !isbentline(line)) return;
    const std::string type = trimvalue(tagfield(fields, 14));
    double shape = 0;
    std::string b = bendercodestring(fields, shape, 0, true);
    // SP and T99 drop their bender code and so get no note from it, while S4A gets a note even
    // when its code is blank.
    if (sametext(line.typ, "SP") || sametext(line.typ, "T99")) b.clear();
    if (!isblank(b) || sametext(line.typ, "S4A")) settagfield(fields, 68, "Angles " + bendanglenote(b, type));
    if (sametext(line.typ, "9FX") && line.dim[12] > 0) {
        // The arc angle of the bar from its length C and radius R; no note without a radius.
        const double angle = round_half_even(line.dim[3] / static_cast<double>(line.dim[12]) * 180 / 3.14159);
        settagfield(fields, 68, "Angles " + bendanglenote(trimvalue(numtext(angle)), type));
    }
}

// Style 23 writes no pin of its own: its record takes the mandrel as every style does.
void pin_size(const barline& line, tagfieldarray& fields) {
    if (cfg.sitecode101) {
        // The unit and the number sign are stripped first so that the rest can be looked up as a
        // size number.
        const std::string s = replaceall(replaceall(tagfield(fields, 3), "mm", ""), "#", "");
        std::int16_t n = isaltsize(s) ? altsizenumber(s) : sizenumberfromtext(s);
        // Imperial sizes are converted before the comparison, so the 10 below is tested on the
        // converted number.
        if (app.imperialsizes) n = softmetricsize(n);
        if (n == 10) settagfield(fields, 94, "36");
    }
    if (cfg.installcode == 41 || cfg.installcode == 39 || app.custswitch31) filltagpinsize(line, fields);
}

void line_marker(const barline& line, tagfieldarray& fields) {
    settagfield(fields, 69, "");
    // The assignments run from weakest to strongest, the last one winning: STK or AUT gives way to
    // the stirrup marker, and for style 39 with variation 3901 the line number replaces whichever
    // was set.
    const std::int16_t k = untaggedlinekind(line, cfg.parmline310, app.imperialmode, app.imperialsizes);
    if (k == 1) settagfield(fields, 69, "STK");
    if (k == 2) settagfield(fields, 69, "AUT");
    if (isautostirrupline(line, cfg.parmline310, app.imperialmode, app.imperialsizes))
        settagfield(fields, 69, "welbrobender2");
    if (cfg.installcode == 39 && cfg.tagvariation == 3901) settagfield(fields, 69, trimvalue(line.line));
}

void style_texts(const barline& line, tagfieldarray& fields) {
    if (cfg.parmline302 && cfg.installcode == 20) {
        settagfield(fields, 88, line.commentexpanded.str());
        settagfield(fields, 89, line.structure.str());
    }
    if (app.custswitch51 && cfg.installcode == 41) {
        const std::string s = trimvalue(line.structure);
        // Drops the two leading characters and the last one, so "`P12x" gives "12". The minimum of
        // four characters leaves at least one to print.
        if (s.size() >= 4 && sametext(leftchars(s, 2), "`P")) settagfield(fields, 100, s.substr(2, s.size() - 3));
    }
}

} // namespace

void filltaglinefields(const tagfillrun& run, const releasetexts& texts, barline& line, tagfieldarray& fields,
                       taglinevalues& values, taglineresult& out) {
    // 1. The material's own tag size and grade.
    const std::string t = tagsizeofsize(line.szgr);
    // A blank size or grade leaves fields 3 and 36 with what they already hold.
    if (!isblank(t)) settagfield(fields, 3, t);
    const std::string g = taggradeofsize(line.szgr);
    if (!isblank(g)) settagfield(fields, 36, g);
    // 2. The material and labour line.
    settagfield(fields, 33, linematerialtext(texts.materialcode, line));
    // 3. Threading notes of style 4.
    if (cfg.installcode == 4) threading_notes(trimvalue(line.typ), values.linesizenumber, fields);
    // 4 to 7. Length used, length texts, second length, length difference.
    length_texts(run, line, values, fields, out);
    // 8. The mark as stored.
    settagfield(fields, 5, isblank(line.mark) ? std::string() : line.mark.str());
    // 9. The operator characters.
    const int style = cfg.installcode;
    // The parmline283 test binds to style 16 alone; styles 22, 25 and 27 take the operator
    // characters whatever its value.
    if ((style == 16 && (cfg.parmline283 == 2 || cfg.parmline283 == 4)) || style == 22 || style == 25 || style == 27)
        settagfield(fields, 93, run.tagchars);
    // 10. Colours of the tag list row and the header texts.
    tagcoloursfromtaglist(run.taglistrow, fields);
    // These texts come from the shared records curjobline and currelline, not from `line`, so both
    // must already hold the list being tagged.
    filltagheaderfields(curjobline, currelline, fields);
    // 11. The bend fields.
    fillbendfieldsforprint(app.imperialmode, barcodestdformat, run.pairstart, out.lengthtext, values.dims, line,
                           style == 4, fields, out.bendtypetext, out.fieldset1, out.fieldset2, out.eighths,
                           run.eighthswanted);
    // Style 4 stacks the odd eighths beside its dimensions from the run's array.
    for (std::size_t i = 0; i < tagrunlist4.size(); ++i)
        tagrunlist4[i] = i < out.eighths.size() ? out.eighths[i] : 0;
    // 12. Accessory and mesh items.
    item_texts(run, line, fields, out, texts);
    // 13. The bend-angle note.
    angle_note(line, fields);
    // 14. The bending pin size.
    pin_size(line, fields);
    // 15. The line marker.
    line_marker(line, fields);
    // 16. Style texts.
    style_texts(line, fields);
}

} // namespace tlv
