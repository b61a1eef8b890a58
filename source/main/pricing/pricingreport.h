// The pricing report pricing.txt: a section for the whole list, then one per structure (the
// list's lines regrouped by structure and alternate code), each with the size table, the
// totals and the calculation rows, on pages of their own; and the bend unit price report.
#pragma once

#include "pricing/pricingcalc.h"

#include <functional>
#include <string>
#include <vector>

namespace tlv {

// Lines placed by columns (1-based): a step to column n pads the line to n, or ends it and
// pads the next one when it already reaches past n.
class column_text {
  public:
    void step(int col);
    void put(std::string_view text) { line_ += text; }
    void end();
    // Writes text over the current line from column col (1-based), padding as needed.
    void over(int col, std::string_view text);
    void pagebreak();
    const std::vector<std::string>& lines() const { return lines_; }
    std::string& current() { return line_; }

  private:
    std::string line_;
    std::vector<std::string> lines_;
};

// The whole pricing.txt text (lines without their CR LF). `askcomments` answers the question
// whether the comment lines go on a page of their own; `commentsprinted` tells whether they
// did. The whole list's values are put back afterwards; the lines stay regrouped.
std::vector<std::string> pricingreportlines(pricing_state& s, const std::function<bool()>& askcomments,
                                            bool& commentsprinted);
// The section label of a structure: "ADD 1> " or "DED 2> " or "A> " before the 15-character
// structure; the add flag is set for an alternate add.
std::string pricingsectionlabel(const barline& first, bool& alternateadd);

// Writes pricing.txt in the misc folder; an old file that cannot be removed or a file that
// cannot be written is an error (false, `error` says which), so no stale report is printed.
bool writepricingreport(pricing_state& s, const std::function<bool()>& askcomments, bool& commentsprinted,
                        std::string& path, std::string& error);

// The bend unit price report of the lines (every coded line, 25 a page).
std::vector<std::string> bendunitpricereportlines(const pricing_state& s);

} // namespace tlv
