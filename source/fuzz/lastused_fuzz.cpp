// Fuzz target of the last-used value files (libFuzzer): the tag company name, the last list,
// archive and removable drives, import place, shipper, job and stock-and-lap set on the
// workstation's drive, and the ASA control code on the data drive, as another run, another
// workstation or a person left them. The first input byte picks the file, the rest is the
// file: what its reader takes, its writer writes back, and that reads back the same; a value
// the program keeps (a company name with a comma, a path) written and read back is the value.
//
// Main path: readvalue
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "store/lastused.h"

#include "fuzz_files.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzfiles::start();
    return 0;
}

namespace {

struct member {
    const char* file; // below the drive's folder
    std::function<std::string()> get;
    std::function<void(const std::string&)> put;
};

std::string value(void (*get)(std::string&)) {
    std::string v;
    get(v);
    return v;
}

const member members[] = {
    {"TALVERN/MISC/lasttcn.TXT", [] { tlv::tagcompanyname.clear(); tlv::fgetlasttcn(); return tlv::tagcompanyname; },
     [](const std::string& v) { tlv::tagcompanyname = v; tlv::fputlasttcn(); }},
    {"TALVERN/MISC/lastlist.TXT", [] { return value(tlv::fgetlastlist); }, [](const std::string& v) { tlv::fputlastlist(v); }},
    {"TALVERN/MISC/lastadtf.TXT", [] { return value(tlv::fgetlastadtf); }, [](const std::string& v) { tlv::fputlastadtf(v); }},
    {"TALVERN/MISC/lastcptf.TXT", [] { return value(tlv::fgetlastcptf); }, [](const std::string& v) { tlv::fputlastcptf(v); }},
    {"TALVERN/MISC/lastimpo.TXT", [] { return value(tlv::fgetlastimpo); }, [](const std::string& v) { tlv::fputlastimpo(v); }},
    {"TALVERN/MISC/lastship.TXT", [] { return value(tlv::fgetlastship); }, [](const std::string& v) { tlv::fputlastship(v); }},
    {"TALVERN/MISC/lastjob.TXT", [] { return value(tlv::fgetlastjob); }, [](const std::string& v) { tlv::fputlastjob(v); }},
    {"TALVERN/MISC/laststklap.TXT", [] { return value(tlv::fgetlaststklap); }, [](const std::string& v) { tlv::fputlaststklap(v); }},
    {"TALVERN/DATA/controlcodelast.TXT", [] { return tlv::fgetcontrolcodelast(); },
     [](const std::string& v) { tlv::fputcontrolcodelast(v); }},
};

void start() {
    fuzzfiles::fresh();
    tlv::cfg.miscfolder = "C:\\TALVERN\\MISC\\";
    tlv::app.estimatingmode = false;
}

[[noreturn]] void differs(const char* file, const std::string& wrote, const std::string& read) {
    std::fprintf(stderr, "%s: '%s' read back as '%s'\n", file, wrote.c_str(), read.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const member& m = members[data[0] % std::size(members)];
    const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    start();
    fuzzfiles::put(m.file, bytes);
    const std::string taken = m.get();
    // Written back, what was taken reads back the same.
    if (!tlv::isblank(taken)) {
        start();
        m.put(taken);
        if (const std::string again = m.get(); again != taken) differs(m.file, taken, again);
    }
    // A value typed in a box (the input's first line, of printable characters), kept and read
    // back whole, blanks around it aside; a quote has no written form in these files.
    const std::string typed = bytes.substr(0, bytes.find_first_of("\r\n"));
    for (const char c : typed)
        if (c == '"' || (static_cast<unsigned char>(c) < 0x20) || c == 0x7F) return 0;
    start();
    m.put(typed);
    if (!tlv::isblank(typed))
        if (const std::string read = m.get(); read != tlv::trimvalue(typed)) differs(m.file, tlv::trimvalue(typed), read);
    return 0;
}
