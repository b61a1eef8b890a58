// The rule every text of a tag keeps: it stands whole, inside its tag and its cell, clear of
// every other text, rule, picture stroke and symbol; where its place does not allow that it is
// moved, then set smaller (not below 5 points), and a text that fits nowhere even then has its
// line named by the run (it prints whole, smaller still, where that keeps it clear). Here are the tag's area on the page, the fit a layout asks for a text
// whose place may bring it onto what the tag holds, the boxes a layout keeps for what it draws
// after its texts, and the run's account of the texts that did not fit.
#pragma once

#include "platform/printdoc.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// The smallest size a tag sets a text at, in points.
inline constexpr double tagsmallestpoints = 5;

// A box on the tag in tenths of an inch from the page corner.
struct tagcell {
    double left = 0, top = 0, right = 0, bottom = 0;
    bool empty() const { return !(right > left) || !(bottom > top); }
};

// The box a straight text item's letters cover on the page (its ink, not its line), measured
// on a document of its own (the one being drawn keeps its font); none for blanks.
std::optional<printdoc::inkbox> straightletters(const print_item& it);

// The tag's area on the page being drawn (tenths): the page, unless the layout of a tag that
// shares its page (a pair across, a sheet's slot) gives its own; 0 for a side leaves it at the
// page's edge. The dispatcher gives every tag the page before its layout draws. While a tag is
// drawn, the bend pictures keep their values, words and type label inside its area (a layout
// sets its area before it keeps anything else clear for its pictures).
void settagarea(double left, double top, double right, double bottom);
tagcell tagarea();
// The dispatcher's steps around a tag: the page as its area, and its area's end.
void begintagarea();
void endtagarea();

// A text a layout sets where its places may bring it onto what the tag holds already.
struct tagtextplace {
    std::string_view text;
    double x = 0, y = 0;     // tenths: where it starts (its top-left), or where it ends (`right`)
    bool right = false;      // set flush right: it ends at x
    double points = 0;       // bold Arial of this size; 0 the tag font at its size
    printcolour colour = 0;
    tagcell cell;            // the room it stands in; empty: the tag's area
    double smallest = tagsmallestpoints; // 8 for a figure a shop reads at the bender
};

// Where and how large a text is set: its top-left (tenths), size and the end of its last
// letter across (tenths); `fits` false when it stood clear nowhere at its smallest.
struct tagtextset {
    double x = 0, y = 0, points = 0, end = 0;
    bool fits = true;
};

// The text set as the tag's rule asks: at its place and size when its letters there stand
// inside its cell (0.02 inch inside the tag's area) and keep a dot of white (at 203 dpi) from
// the letters of every text, from every rule and every stroke of a picture the page holds, and
// 0.04 inch from every symbol and every box kept for what the tag draws later (tagkeepbox).
// Else it is moved to the nearest place where they do: along its row, then up or down, no
// further than its own height and its width and never across a rule; else set smaller, half a
// point at a time down to its smallest, at its place and then moved. Where it stands clear
// nowhere at its smallest, the run names its line (tagtextsunfitted) and it is set smaller
// still where it then stands clear, or else at its smallest at the nearest place in its cell
// where it does, or else at its place. Nothing for a blank text. Trailing blanks are left off, leading ones
// move it. The font the document had is put back.
tagtextset tagtextclear(const tagtextplace& place);
// Where tagtextclear would set it, nothing drawn and nothing noted.
tagtextset tagtextclearplace(const tagtextplace& place);
// The same for a text in the tag font (`points` 0) or bold Arial, starting at x (or ending
// there, `right`), in the tag's area or the cell given.
tagtextset tagtextclear(std::string_view text, double x, double y, bool right = false, double points = 0,
                        const tagcell& cell = {}, printcolour colour = 0);

// Field 68 (the bend-angle text) trimmed, when line 238 is set, as tagtextclear sets it: from
// x, or ending at x (`right`), in the tag font or bold Arial of `points`. Nothing otherwise.
void tagangletext(const std::vector<std::string>& fields, double x, double y, bool right, double points = 0,
                  const tagcell& cell = {}, printcolour colour = 0);

// While one lives, the texts a tag fits with tagtextclear keep 0.04 inch clear of the box
// (tenths from the page corner): the place of a symbol, or of a picture, the layout draws after
// them. An empty box keeps nothing.
class tagkeepbox {
  public:
    explicit tagkeepbox(const tagcell& box);
    ~tagkeepbox();
    tagkeepbox(const tagkeepbox&) = delete;
    tagkeepbox& operator=(const tagkeepbox&) = delete;

  private:
    bool kept_ = false;
};

// The run's account of the texts of one line's tags that stood clear nowhere, so that the run
// names the line once: `count` texts, the first of them `first`. The run clears it.
struct unfittedtagtexts {
    int count = 0;
    std::string first;
};
extern unfittedtagtexts tagtextsunfitted;
// Counts a text that does not fit its place at the smallest size.
void notetagtextunfitted(std::string_view text);
// The run's message naming a line whose tags hold a text that fits nowhere ("" when none).
std::string unfittedtextmessage(const unfittedtagtexts& account, std::string_view line, std::string_view type,
                                std::string_view mark);

} // namespace tlv
