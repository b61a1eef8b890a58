// The tag page: the paper, orientation and margins of the stock of the current tag style, how
// many tags go on one page and whether every tag starts its own page; and the note that the
// current page already carries tags.
#pragma once

#include <cstdint>

namespace tlv {

extern std::int32_t tagrunvalue; // tags per page of a sheet style; never below 1
extern bool tagpagepending;      // the current page carries tags

// The page set-up of the current tag style on the print document: orientation, no margins,
// the tags per page (`tagruncheck1`, `tagrunvalue`, `reprintfirsttag`) and the paper. The
// paper is the stock's own size, turned in landscape so that its longer side runs across.
// A value the document refuses is skipped.
void settagpage();
// Landscape for the styles whose stock is printed across, portrait otherwise.
void settagorientation();
// The user-defined paper size, for a tag run printed to the document (not a load list, not a
// label printer's port), when the printer takes it.
void settaguserpaper(bool tagsrun, bool labelport);
// Marks the current page as used, unless the tags go to a label printer.
void settagpagepending();

// The stock of a style as the table gives it, in inches: height and width before turning; 0 x 0
// for a style whose paper stays as it is.
struct tagstock {
    double height = 0;
    double width = 0;
};
tagstock tagstocksize(int style, std::int32_t variation);

} // namespace tlv
