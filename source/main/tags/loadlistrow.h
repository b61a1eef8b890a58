// The rows of the load list: the text writer with its tab-to-column rule, the row texts of
// one tag, the item text of a mesh, accessory or other item row, and the writing of a row's
// columns. The page step, the totals and the side outputs are the pass's.
//
// Use per tag, after the tag fields and the row weight are set and the page heading is done:
//   auto texts = loadlistrowtexts(line, fields, rowweight, hideweights);
//   writeloadlistcolumns(out, texts, line, fields);   // ends the row's line
// then the pass writes the empty line that follows a row and adds rowweight to its total.
#pragma once

#include "records/barline.h"
#include "tags/tagfields.h"

#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// A text being written line by line; every line ends with CR LF.
class loadlisttext {
  public:
    void write(std::string_view text);
    void endline();
    // Blanks up to column n (from 1). When the current position is already beyond n, the
    // line is ended first and the next text starts at column n of a new line.
    void tab(int n);
    const std::string& text() const { return text_; }

  private:
    std::string text_;
    int column_ = 1; // where the next character goes
};

// The tag number: tag field 32 after its first "-", then "TAG", "#" and "TG" removed, trimmed.
std::string loadlisttagnumber(std::string_view field32);

// The row texts: [1..9] the columns, [16..27] the dimension texts, the rest empty (28 texts,
// [0] unused).
std::vector<std::string> loadlistrowtexts(const barline& line, const tagfieldarray& fields, double rowweight,
                                          bool hideweights);

// The item text of an item row (tag field 58 not blank). A mesh line with pieces in field 2
// sets field 59 to "Qty: " and that number.
std::string loadlistitemtext(const barline& line, tagfieldarray& fields);

// Start column of column k (1 to 9); column 4 starts at 24 with preference line 291.
int loadlistcolumn(int k);

// Writes columns 1 to 9 of the row and ends the line: an item row writes its item text at
// column 10 and goes on with column 7; a size text beginning "ACC:" leaves out columns 4 to 8.
void writeloadlistcolumns(loadlisttext& out, const std::vector<std::string>& texts, const barline& line,
                          tagfieldarray& fields);

} // namespace tlv
