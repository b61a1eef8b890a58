// Fuzz target of the company letterheads (libFuzzer).
//
// The input is the letterhead table companyx.TXT another workstation wrote (five lines a
// company); the first byte picks the company of the current job. The table loads, each
// letterhead reads back as its five lines, the default letterhead (comp.TXT) written from one
// of them reads back the same, and the tag style option after "!" of line 5 is taken only when
// it is a whole number a style holds (any other leaves the style as it was).
//
// Main path: getletterheadoption
#include "common/number.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "records/jobline.h"
#include "store/letterheads.h"

#include "fuzz_files.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzfiles::start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    fuzzfiles::fresh();
    tlv::cfg.miscfolder = "C:\\TALVERN\\MISC\\";
    const int company = 1 + data[0] % 200;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    fuzzfiles::put("TALVERN/MISC/companyx.TXT", bytes);
    tlv::comptable = {};
    tlv::fgetcompanyfile();

    tlv::letterhead lines;
    tlv::getletterhead(lines, company, true);
    if (lines != tlv::comptable.companies[static_cast<std::size_t>(company)]) std::abort();
    tlv::letterhead cut;
    tlv::getletterhead(cut, company, false);
    if (cut[5].find('!') != std::string::npos) std::abort();

    // The default letterhead written from it reads back as it was written (lines without
    // their line breaks).
    bool plain = true;
    for (int i = 1; i <= 5; ++i)
        if (lines[static_cast<std::size_t>(i)].find_first_of("\r\n") != std::string::npos) plain = false;
    if (plain && tlv::fputcompfile(lines)) {
        tlv::letterhead back;
        tlv::fgetcompfile(back);
        for (int i = 1; i <= 5; ++i)
            if (back[static_cast<std::size_t>(i)] != lines[static_cast<std::size_t>(i)]) std::abort();
    }

    tlv::curjobline.companyindex = static_cast<std::int16_t>(company);
    tlv::cfg.installcode = 777;
    tlv::getletterheadoption();
    const std::size_t bang = lines[5].find('!');
    if (bang == std::string::npos) {
        if (tlv::cfg.installcode != 777) std::abort();
    } else {
        const std::optional<double> code = tlv::outsidecount(lines[5].substr(bang + 1));
        const bool taken = code && *code <= 32767;
        if (taken ? tlv::cfg.installcode != *code : tlv::cfg.installcode != 777) std::abort();
    }
    return 0;
}
