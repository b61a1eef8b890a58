// The piecemark tag sheets of the detailing printout: one page of four equal tags for each
// line whose note begins with "PM," (mark-text,count).
#pragma once

#include "printouts/detailrun.h"

#include <string>

namespace tlv {

// The six texts of a piecemark tag.
struct piecemark_tag {
    std::string mark, releasehead, count, text, releasetail, accessory;
};
// The tag of a line, or false when its note is no piecemark or lacks the dash or the comma.
bool piecemarktagof(const barline& line, const std::string& releasenumber, piecemark_tag& tag);
// The tag pages of the run's lines; a page is started only before a tag that prints.
void piecemarktagsheet(detailing_run& run);

} // namespace tlv
