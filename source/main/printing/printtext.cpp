// Printing a text report file.
#include "printing/printtext.h"

namespace tlv {

// The print preview fills this in; until then the text file is written and nothing prints.
void printtextreport(bool, bool, std::int16_t, std::string_view, std::string_view, std::int16_t) {}

} // namespace tlv
