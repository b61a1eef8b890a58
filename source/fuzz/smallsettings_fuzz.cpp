// Fuzz target of the small settings and counter files (libFuzzer): the estimating list
// choices, the sort options, the CAD callout choices, the shipping options, the
// optimum-shearing program's size codes, the tag count file and the highest shipper number,
// as another workstation or a person left them.
//
// The first input byte picks the file; the rest is the file. Each reads without fault: the
// callout format is one of 1 to 7, a settings file that is no text is refused, a size code
// found is one of the 12; what the choices files took is written back and reads back the same;
// a tag count is counted on only from a count read whole, and a count file that holds none is
// left as it is.
//
// Main path: fgetparmsos
#include "common/number.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "store/lastused.h"
#include "store/smallsettings.h"
#include "tags/tagcount.h"
#include "tags/tagrun.h"

#include "fuzz_files.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzfiles::start();
    return 0;
}

namespace {

std::vector<std::string> smallsettingsfuzz_lines(const std::string& bytes) {
    std::vector<std::string> out;
    std::string line;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' || bytes[i] == '\n') {
            out.push_back(line);
            line.clear();
            if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        } else {
            line += bytes[i];
        }
    }
    if (!line.empty()) out.push_back(line);
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    fuzzfiles::fresh();
    tlv::cfg.systemdrive = "C:";
    tlv::cfg.systemfolder = "C:\\TALVERN\\SYSTEM\\";
    tlv::cfg.miscfolder = "C:\\TALVERN\\SYSTEM\\MISC\\";
    std::filesystem::create_directories(fuzzfiles::root() / "C" / "TALVERN/SYSTEM/MISC");
    std::filesystem::create_directories(fuzzfiles::root() / "C" / "TALVERN/DATA/shipper");
    const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 7) {
    case 0: {
        fuzzfiles::put("TALVERN/SYSTEM/parmelis.TXT", bytes);
        tlv::fgetparmelis();
        const tlv::estlistchoices read = tlv::estchoices;
        if (!tlv::fputparmelis()) break;
        tlv::estchoices = {};
        tlv::fgetparmelis();
        if (tlv::estchoices.estweightlbs != read.estweightlbs || tlv::estchoices.estcompress != read.estcompress)
            std::abort();
        break;
    }
    case 1: {
        fuzzfiles::put("TALVERN/SYSTEM/parmsort.TXT", bytes);
        tlv::fgetparmsort();
        const bool bysize = tlv::sortopts.sortbysize, bycut = tlv::sortopts.sortbycutlen;
        if (!tlv::fputparmsort()) break;
        tlv::sortopts = {};
        tlv::fgetparmsort();
        if (tlv::sortopts.sortbysize != bysize || tlv::sortopts.sortbycutlen != bycut) std::abort();
        break;
    }
    case 2: {
        fuzzfiles::put("TALVERN/SYSTEM/MISC/stddetalc.txt", bytes);
        tlv::calloutopts = {};
        tlv::fgetstddetalc();
        const std::vector<std::string> lines = smallsettingsfuzz_lines(bytes);
        if (lines.size() >= 2) {
            if (tlv::calloutopts.printkind < 1 || tlv::calloutopts.printkind > 7) std::abort();
            // A format that is no whole number 1 to 7 read whole is the default one.
            const std::optional<double> k = tlv::outsidecount(lines[1]);
            if ((!k || *k < 1 || *k > 7) && tlv::calloutopts.printkind != tlv::calloutdefaultkind) std::abort();
        }
        break;
    }
    case 3:
        fuzzfiles::put("TALVERN/DATA/shipper/PARMSBOL.TXT", bytes);
        tlv::fgetparmsbol();
        break;
    case 4: {
        fuzzfiles::put("TALVERN/SYSTEM/parmsOS.txt", bytes);
        int last = 0;
        tlv::fgetparmsos(last);
        if (last < 0 || last > 200) std::abort();
        for (const char* size : {"5", "#8", "15M", "4A615", "  ", "57"}) {
            const int found = tlv::findparmsossize(size);
            if (found < 0 || found > 12) std::abort();
        }
        break;
    }
    case 5: {
        fuzzfiles::put("tagcount.TXT", bytes);
        tlv::tagrunstate4 = true;
        const tlv::store_result bumped = tlv::bumptagcount(1 + static_cast<std::int16_t>(size % 4));
        const std::vector<std::string> lines = smallsettingsfuzz_lines(bytes);
        const std::size_t k = 1 + size % 4;
        const std::string held = k < lines.size() ? lines[k] : std::string();
        if (!tlv::outsidecount(held)) {
            if (bumped) std::abort();
            if (fuzzfiles::get("tagcount.TXT") != bytes) std::abort();
        }
        break;
    }
    default:
        fuzzfiles::put("TALVERN/DATA/shipper/shiphigh.TXT", bytes);
        tlv::fgetshiphigh();
        if (tlv::cfg.highestshipperno.find_first_of("\r\n") != std::string::npos) std::abort();
        break;
    }
    return 0;
}
