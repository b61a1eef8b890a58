#include "tags/tagdispatch.h"

#include "core/settings.h"
#include "core/state.h"
#include "platform/busypointer.h"
#include "platform/dialogs.h"
#include "platform/printdoc.h"
#include "tags/satocommands.h"
#include "tags/taghelpers.h"
#include "tags/tagrun.h"
#include "tags/tagstyles.h"
#include "tags/tagtextclear.h"

// The layouts of each family of tag styles (one header a family).
// -- ruled sheet forms
#include "tags/ruledtags.h"

// -- bar-code tags of the second block
#include "tags/bigfiguretags.h"

// -- label printers and label layouts
#include "tags/labeltags.h"

// -- card tags
#include "tags/cardtags.h"

// -- code-letter, summary and bar-code tags
#include "tags/codetags.h"

// -- text tags with symbols and stubs
#include "tags/texttags.h"

// -- strip, multi-copy and unit-equivalent tags
#include "tags/striptags.h"


namespace tlv {

namespace {

bool unavailable_said = false;
const bool tagdispatch_reset_registered = register_state_reset([] { unavailable_said = false; });

using layoutfn = void (*)(tagfieldarray&, tagbendset&, bool);

layoutfn layoutof(int style) {
    switch (style) {
    case 26: return printtagstyle26;
    case 29: return printtagstyle29;

    // -- ruled sheet forms
    case 38: return printtagstyle38;
    case 32: return printtagstyle32;
    case 42: return printtagstyle42;

    // -- bar-code tags of the second block
    case 13: return printtagstyle13;
    case 14: return printtagstyle14;
    case 17: return printtagstyle17;
    case 18: return printtagstyle18;
    case 19: return printtagstyle19;
    case 27: return printtagstyle27;

    // -- label printers and label layouts
    case 4: return printtagstyle4;
    case 5: return printtagstyle5;
    case 24: return printtagstyle24;
    case 101: return printtagstyle101;
    case 102: return printtagstyle102;
    case 103: return printtagstyle103;
    case 104: return printtagstyle104;
    case 105: return printtagstyle105;
    case 106: return printtagstyle106;

    // -- card tags
    case 41: return printtagstyle41;
    case 40: return printtagstyle40;

    // -- code-letter, summary and bar-code tags
    case 16: return printtagstyle16;
    case 22: return printtagstyle22;
    case 23: return printtagstyle23;
    case 25: return printtagstyle25;
    case 33: return printtagstyle33;

    // -- text tags with symbols and stubs
    case 31: return printtagstyle31;
    case 36: return printtagstyle36;
    case 37: return printtagstyle37;
    case 35: return printtagstyle35;
    case 30: return printtagstyle30;
    case 1: return printtagstyle1;
    case 9: return printtagstyle9;
    case 11: return printtagstyle11;
    case 10: return printtagstyle10;

    // -- strip, multi-copy and unit-equivalent tags
    case 2: return printtagstyle2;
    case 3: return printtagstyle3;
    case 6: return printtagstyle6;
    case 7: return printtagstyle7;
    case 8: return printtagstyle8;
    case 15: return printtagstyle15;
    case 12: return printtagstyle12;
    case 20: return printtagstyle20;
    case 21: return printtagstyle21;
    case 28: return printtagstyle28;
    case 34: return printtagstyle34;
    case 39: return printtagstyle39;

    default: return nullptr;
    }
}

bool sheetstyle(int style) {
    return style == 31 || style == 32 || style == 36 || style == 38 || style == 42 || style == 104;
}

} // namespace

bool tagstyleavailable(int style) { return layoutof(style) != nullptr; }

bool tagsheetstyle(int style) { return sheetstyle(style); }

void resettagdispatch() { unavailable_said = false; }

bool tagpagestep() {
    printdoc& doc = VSPrinter();
    if (!doc.docstarted() || doc.pages().empty() || doc.pages().back().items.empty()) return false;
    return doc.newpage();
}

tagsheetslot tagslot(std::int32_t number, std::int32_t perpage) {
    if (perpage < 1) perpage = 1;
    if (number < 1) number = 1;
    tagsheetslot s;
    s.page = (number - 1) / perpage + 1;
    s.slot = number - (s.page - 1) * perpage;
    return s;
}

std::int32_t tagnumber() {
    const int style = cfg.installcode;
    if (style == 24 || style == 36 || style == 38 || style == 42) return tagsprinted;
    return tagsprinted + 1;
}

void printtagbystyle(tagfieldarray& fields, tagbendset& bendset, bool newtag, bool continued) {
    tagrunflags[0] = continued;
    const int style = cfg.installcode;

    // A single tag, or the first of a pair, begins a page when the run asks for one document
    // of separate tags; sheet styles collected on sheets turn their own pages at slot 1.
    if (cfg.parmline411 && !(tagruncheck1 && cfg.parmline385) && (newtag || reprintfirsttag) && style != 24 &&
        !sheetstyle(style))
        tagpagestep();

    layoutfn layout = layoutof(style);
    if (!layout) {
        if (!unavailable_said) {
            unavailable_said = true;
            msgbox("Tag style " + std::to_string(style) + " has no layout: its tags are not printed.", vbInformation,
                   "Talvern");
        }
        return;
    }
    busy_pointer busy;
    // The page is the tag's area; a layout of several tags on a page sets its tag's own.
    begintagarea();
    struct areaend {
        ~areaend() { endtagarea(); }
    } end;
    tagfieldarray f(fields.begin(), fields.end());
    if (f.size() < tagfieldcount + 1) f.resize(tagfieldcount + 1);
    f[0].clear();
    tagbendset b = bendset;
    try {
        layout(f, b, newtag);
    } catch (const labelport_error&) {
        // A label that did not reach its printer is no printed tag: the run stops there.
        throw;
    } catch (...) {
        // Drawing never stops a run: what was drawn of the tag stays.
    }
}

} // namespace tlv
