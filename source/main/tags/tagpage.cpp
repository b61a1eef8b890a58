/*
 * Turns the tag style in cfg.installcode and its variation into a page set-up on the document that
 * VSPrinter() returns. A pass starting a document calls settaguserpaper first, then settagpage,
 * which applies orientation, margins, sheet globals and paper size in that order, all before
 * startdoc. The sheet globals outlive a run, so settagpage assigns tagruncheck1 and tagrunvalue on
 * every path; the pass reads tagruncheck1 to choose between one document of sheets and separate
 * tags.
 */
#include "tags/tagpage.h"

#include "core/settings.h"
#include "core/state.h"
#include "platform/printdoc.h"
#include "tags/tagrun.h"

#include <algorithm>
#include <utility>

namespace tlv {

std::int32_t tagrunvalue = 1;
bool tagpagepending = false;

namespace {

// Initializing this constant registers the reset; the bool only gives the call a place to run at
// namespace scope.
const bool tagpage_reset_registered = register_state_reset([] {
    tagrunvalue = 1;
    tagpagepending = false;
});

bool landscapestyle(int style, std::int32_t variation) {
    switch (style) {
    case 42: case 40: case 34: case 102: case 105: return true;
    // Portrait under the same condition that gives style 41 its 4.5 by 6.5 stock in tagstocksize,
    // so the two tests must change together.
    case 41: return !(app.custswitch38 || variation == 4104);
    case 38: return variation == 3851;
    case 32: return !cfg.parmline441;
    default: return false;
    }
}

} // namespace

// Each pair is height first, then width: {3, 8} is a tag 3 inches high and 8 wide.
tagstock tagstocksize(int style, std::int32_t v) {
    switch (style) {
    case 1: case 11: return {v == 14 ? 4.5 : 3.5, 8};
    case 2: case 3: case 6: case 7: return {3, 13};
    case 4: case 5: return {9.5, 5};
    case 8: return {3.5, 13};
    case 9: case 21: case 28: return {3, 8};
    case 10: case 101: return {4.5, 8};
    case 12: return {v == 1202 ? 8.5 : 7, 8};
    case 13: case 14: case 17: case 19: case 20: case 26: case 29: case 30: case 35: case 37: return {8, 3.5};
    case 15: return {2.5, 7};
    case 16: case 18: case 27: return {6, 3.5};
    case 22: case 25: return {3, 7};
    case 23: case 40: return {6, 4};
    case 31: case 36: case 42: case 104: return {11, 8.5};
    case 32: return v == 323 ? tagstock{6, 4} : tagstock{4, 8};
    case 33: return {8.5, 4};
    case 34: case 103: return {6.5, 4.5};
    case 38:
        if (v == 3851) return {8.5, 4};
        return {v == 387 ? 14.0 : 11.0, 8.5};
    case 39: return {4.5, 7};
    case 41: case 105:
        if (app.custswitch38 || v == 4104) return {4.5, 6.5};
        if (v == 4103) return {6.5, 4.5};
        return {6, 4};
    case 102: return {3.5, 8};
    default: return {};
    }
}

void settagorientation() {
    printdoc& doc = VSPrinter();
    doc.set_orientation(landscapestyle(cfg.installcode, cfg.tagvariation) ? 1 : 0);
}

void settagpage() {
    printdoc& doc = VSPrinter();
    const int style = cfg.installcode;
    const std::int32_t v = cfg.tagvariation;
    // Must come before the paper size, because the orientation is read back from the document
    // below to decide which side is stored as the width.
    settagorientation();
    doc.set_marginleft(0);
    doc.set_margintop(0);
    doc.set_marginright(0);
    doc.set_marginbottom(0);

    switch (style) {
    case 38: case 104:
        tagruncheck1 = true;
        tagrunvalue = v == 3851 ? 1 : 3;
        reprintfirsttag = true;
        break;
    case 42: tagruncheck1 = true; tagrunvalue = 6; reprintfirsttag = true; break;
    case 36: tagruncheck1 = true; tagrunvalue = 8; reprintfirsttag = true; break;
    case 32: tagruncheck1 = true; tagrunvalue = 1; break;
    case 31: tagruncheck1 = true; tagrunvalue = 3; break;
    case 24:
        // Labels collected on sheets, as the run's entry sets them; bar-code sheets printed in
        // place of tags are not.
        tagruncheck1 = !barcodesheetsrun;
        tagrunvalue = 1;
        reprintfirsttag = false;
        break;
    default: {
        // A tag a page: no sheet mode or slots left from an earlier run of a sheet style in
        // the session.
        tagruncheck1 = false;
        tagrunvalue = 1;
        const bool single = style == 1 || style == 3 || (style >= 9 && style <= 23) || (style >= 25 && style <= 30) ||
                            (style >= 33 && style <= 35) || style == 37 || (style >= 39 && style <= 41) ||
                            (style >= 101 && style <= 103) || style == 105 || style == 106;
        reprintfirsttag = single;
    }
    }
    // Style 2 is not among the single styles above, so this has to follow the switch or the
    // default branch would clear it again.
    if (style == 2 && v == 202) reprintfirsttag = true;
    if (tagrunvalue < 1) tagrunvalue = 1;

    tagstock s = tagstocksize(style, v);
    if (style == 3 && cfg.parmline265 > 0) s.height = 3 + cfg.parmline265;
    // Overrides the height for whatever style is set, even one without a table size; the width
    // then comes from the document's present paper, so 12240 twips gives 8.5 inches.
    if (cfg.parmline3 > 0 && app.custswitch13) {
        s.height = cfg.parmline3;
        if (s.width <= 0) s.width = doc.paperwidth() / 1440.0;
    }
    // Without a full size the paper stays as it is, though orientation and margins are already
    // applied.
    if (s.height <= 0 || s.width <= 0) return;
    // The document turns a landscape page by swapping the two sides; the stock's longer side
    // goes across the turned page.
    double across = s.width, down = s.height;
    // Style 42, 11 high by 8.5 wide, gets across 11 and down 8.5, then swaps them: the stored
    // width is 12240 twips and the height 15840.
    if (doc.orientation() == 1) {
        across = std::max(s.width, s.height);
        down = std::min(s.width, s.height);
        std::swap(across, down); // stored unturned: the paper's width is what runs down
    }
    doc.set_paperwidth(static_cast<float>(across) * 1440.0f);
    doc.set_paperheight(static_cast<float>(down) * 1440.0f);
}

void settaguserpaper(bool tagsrun, bool labelport) {
    printdoc& doc = VSPrinter();
    if (!tagsrun || labelport || doc.papersize() == paper_user) return;
    // A printer without a user-defined size keeps its present one.
    if (doc.papersizesupported(paper_user)) doc.set_papersize(paper_user);
}

void settagpagepending() {
    // The mark stays until startdocument clears it for the next document or the state is reset.
    if (!labelprinterflag) tagpagepending = true;
}

} // namespace tlv
