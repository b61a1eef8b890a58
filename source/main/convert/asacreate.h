// The ASA file creation: the bar list of the current release written as an ASA interchange
// file into the ASA folder, after the questions of its one modal conversation (comment
// records, the 3B reference, the F-field selection, T3A, accessory lines, replacing a file)
// and the offer to keep the file's name in a release note. The records are convert/asarecords.h.
#pragma once

#include "store/storeresult.h"

#include <string>
#include <string_view>

namespace tlv::asa {

// Where a file of that name goes: the ASA folder (asaexportfolder, "c:\asafiles" when blank,
// created when missing), or its sub-folder named by the location code (the text after the
// name's first point) when one exists. "" with `error` set when the name is no plain file
// name or the location code is none.
struct asa_target {
    std::string path;
    std::string error;
};
asa_target asafilepath(std::string_view filename);

// Runs the creation: the list `listname` (its file's header becomes curjobline and
// currelline), the ASA file name as typed (a final ".S" keeps T3 and T3A as they are), and
// the job number, release number and control code embedded in the headers. Done once the
// file has been written (atomically); a failure when the user stopped it (no error) or, with
// the error for the caller's one message, when the name is no plain file name, the list could
// not be read, a line does not fit the format or the write failed.
store_result asafilecreate(std::string_view listname, std::string_view filename, std::string_view jobnumber,
                           std::string_view releasenumber, std::string_view controlcode);

} // namespace tlv::asa
