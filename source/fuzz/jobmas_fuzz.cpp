// Fuzz target of the job master loaders (libFuzzer).
//
// The first input byte picks the file: the job master itself (loaded, saved and loaded again,
// which must give the same list) or the pending updates file (read, and merged into a job
// master of two jobs). The rest is the file.
//
// Main path: fgetahjoblstfromdrive
#include "core/state.h"
#include "records/jobline.h"
#include "store/jobmasfile.h"

#include "fuzz_files.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::string images(const std::vector<tlv::jobline>& list) {
    std::string out;
    for (std::size_t i = 1; i < list.size(); ++i) out += tlv::encode_record(list[i]);
    return out;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzfiles::start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    fuzzfiles::fresh();
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    if (data[0] & 1) {
        fuzzfiles::put("TALVERN/DATA/JOBMAS.TXT", bytes);
        std::vector<tlv::jobline> list;
        bool ok = false;
        tlv::fgetahjoblstfromdrive(list, "C:", ok);
        fuzzfiles::count_input(ok && bytes.size() >= tlv::encode_record(tlv::jobline{}).size());
        if (!ok) return 0;
        if (!tlv::fputahjoblsttodrive(list, "C:")) std::abort();
        // The save stamps records 1 and n in memory too; a load clears every stamp.
        for (std::size_t i = 1; i < list.size(); ++i) {
            list[i].jobmarker = 0;
            list[i].jobupdcount = 0;
        }
        const std::string saved = images(list);
        std::vector<tlv::jobline> again;
        ok = false;
        tlv::fgetahjoblstfromdrive(again, "C:", ok);
        if (!ok || images(again) != saved) std::abort();
    } else {
        std::vector<tlv::jobline> jobs(3);
        jobs[1].Jobnumber = "100";
        jobs[2].Jobnumber = "200";
        if (!tlv::fputahjoblsttodrive(jobs, "C:")) std::abort();
        fuzzfiles::put("TALVERN/DATA/JOBMAS.UPD", bytes);
        std::vector<tlv::jobline> pending;
        bool exists = false;
        tlv::fgetjobmasupd(pending, true, exists, false);
        fuzzfiles::count_input(exists && bytes.size() >= tlv::encode_record(tlv::jobline{}).size());
        if (!exists || pending.empty()) std::abort();
        bool changed = false;
        tlv::updatejobsfromfile(true, changed);
    }
    return 0;
}
