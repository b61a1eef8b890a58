// Fuzz target of the received-by block built from misc\recdbyalso.txt and misc\recdby.txt
// (libFuzzer). Both files are written by hand on any workstation. The first byte says which
// files are present (bit 0 recdbyalso.txt, bit 1 recdby.txt), the second where the input
// splits into the two files' bytes. Besides running without a fault: the count is the number
// of lines the file gave, every file line is printed after 10 blanks and ends in CR LF, and the
// standard line leads unless only recdby.txt is there.
//
// Main path: receivedbytext
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/drives.h"
#include "printouts/receivedby.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tlv::clear_drives();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const bool also = (data[0] & 1) != 0;
    const bool recdby = (data[0] & 2) != 0;
    tlv::app.custswitch13 = (data[0] & 4) != 0;
    tlv::cfg.parmline509 = (data[0] & 8) != 0;
    const std::string rest(reinterpret_cast<const char*>(data) + 2, size - 2);
    const std::size_t split = rest.empty() ? 0 : data[1] % (rest.size() + 1);
    const std::string alsobytes = rest.substr(0, split), recdbybytes = rest.substr(split);

    std::int16_t count = -1;
    const std::string block = tlv::receivedbytext(also, alsobytes, recdby, recdbybytes, count);
    const std::string lead = tlv::cfg.parmline509 ? "APPROVED BY: " : "RECEIVED BY: ";
    const bool standard = also || !recdby;
    if (standard != block.starts_with(lead)) std::abort();
    const std::size_t lines = also ? tlv::split_file_lines(alsobytes).size()
                              : recdby ? tlv::split_file_lines(recdbybytes).size() : 0;
    if (count != (also ? static_cast<std::int16_t>(lines) : 0)) std::abort();
    std::string expected;
    for (const std::string& l : tlv::split_file_lines(also ? alsobytes : recdbybytes))
        expected += std::string(10, ' ') + l + "\r\n";
    if ((also || recdby) && !block.ends_with(expected)) std::abort();
    return 0;
}
