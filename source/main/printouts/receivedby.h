// Two small text builders the list printouts share: the received-by block that ends a bar
// list, a delivery copy and a work order (one line with blanks to sign and date, which a firm
// can extend with misc\recdbyalso.txt or replace with misc\recdby.txt), and the captions and
// field values of the note lines 1 to 9 the setup preferences name (a job field "J<n>" or a
// release field "R<n>").
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tlv {

// The block from the two files' contents (their bytes; `present` false for a missing file):
// "RECEIVED BY: " and a line of 20 "_" (60 with customer switch 13), "   DATE: " and 10 "_"
// ("APPROVED" in place of "RECEIVED" with preference line 509); then, when recdbyalso.txt is
// there, two line breaks and each of its lines after 10 blanks (count = its lines); else, when
// recdby.txt is there, only its lines so (an empty file gives an empty block). Lines end in CR LF.
std::string receivedbytext(bool alsopresent, std::string_view alsobytes, bool recdbypresent,
                           std::string_view recdbybytes, std::int16_t& count);
// receivedbytext of the misc folder's files, read whole on every call.
std::string receivedbyblock(std::int16_t& count);

// The trimmed, upper-cased code's field: "J" and a number a field of the current job, "R" and a
// number one of the current release; trailing NULs and blanks removed, then trimmed. Any
// other code, and a number outside the tables, gives "". The code comes back trimmed and
// upper-cased.
std::string notefieldvalue(std::string& code);
// With note lines on (preference line 101) and a number 1 to 9: the caption of the note line
// (with ":" after a caption that is not blank) when `caption`, else its field's value.
// Otherwise the text stays as it is.
void getnotecaption(int number, bool caption, std::string& text);

} // namespace tlv
