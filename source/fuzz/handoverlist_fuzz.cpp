// Fuzz target of the Tag Choices' hand-over list from the optimum-shearing program (libFuzzer):
// the list file holds the input's bytes. Every bar list taken must stand as a file name, be
// trimmed and upper-cased with its metric mark gone, and be at most the 30 rows of the list;
// the lines past those, written back as the next run's list, read back as they were.
//
// Main path: parsehandoverlist
#include "common/datapaths.h"
#include "common/files.h"
#include "common/text.h"
#include "fuzz_files.h"
#include "store/textlines.h"
#include "store/wholefile.h"
#include "tags/frmtaggingchoices.h"
#include "tags/tagrun.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzfiles::start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzfiles::fresh();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    tlv::makefolder(tlv::folderpart(tlv::handoverlistpath));
    if (!tlv::replace_file(tlv::handoverlistpath, bytes, tlv::write_gate::always)) std::abort();
    const tlv::text_file in = tlv::readtextlines(tlv::handoverlistpath, tlv::file_retry::once);
    if (in.status != tlv::read_status::ok) std::abort();
    const tlv::handoverlist list = tlv::parsehandoverlist(in.lines, tlv::tagfiletable::rows);
    if (static_cast<int>(list.taken.size()) > tlv::tagfiletable::rows) std::abort();
    if (!list.unread.empty() && static_cast<int>(list.taken.size()) != tlv::tagfiletable::rows) std::abort();
    for (const tlv::handoverentry& e : list.taken) {
        if (!tlv::is_safe_file_name(e.name) || e.name != tlv::ucase(tlv::trimvalue(e.name))) std::abort();
        if (e.name.find("**METRIC**") != std::string::npos) std::abort();
    }
    if (list.unread.empty()) return 0;
    if (!tlv::writetextlines(tlv::handoverlistpath, list.unread, tlv::write_gate::always, tlv::file_retry::once))
        std::abort();
    const tlv::text_file back = tlv::readtextlines(tlv::handoverlistpath, tlv::file_retry::once);
    if (back.lines != list.unread) std::abort();
    return 0;
}
