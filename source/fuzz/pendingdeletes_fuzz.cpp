// Fuzz target of the job-tracking service's pending deletions file (libFuzzer): the file
// holds the input's bytes, as one another workstation wrote or a damaged one. Every deletion
// read names a job; taking none off rewrites the file to the same deletions; adding one read
// again adds nothing; taking one off leaves the others, and a whole job's takes its releases'.
//
// Main path: pendingdeleteline
#include "fuzz_files.h"
#include "common/text.h"
#include "store/jobtotals.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzfiles::start();
    return 0;
}

namespace {

bool same(const std::vector<tlv::pendingdelete>& a, const std::vector<tlv::pendingdelete>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!tlv::sametext(a[i].job, b[i].job) || !tlv::sametext(a[i].release, b[i].release)) return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzfiles::fresh();
    std::filesystem::create_directories(fuzzfiles::root() / "C" / "TALVERN/DATA/JOBTRACKER");
    fuzzfiles::put("TALVERN/DATA/JOBTRACKER/VKZdeletespending.txt",
                   std::string(reinterpret_cast<const char*>(data), size));
    std::vector<tlv::pendingdelete> read;
    if (!tlv::readpendingdeletes(read)) std::abort();
    for (const tlv::pendingdelete& d : read)
        if (tlv::isblank(d.job)) std::abort();
    fuzzfiles::count_input(!read.empty());
    if (!tlv::removefrompendingdeletes({})) std::abort();
    std::vector<tlv::pendingdelete> again;
    if (!tlv::readpendingdeletes(again) || !same(read, again)) std::abort();
    if (read.empty()) return 0;
    if (!tlv::addtopendingdeletes(read.back())) std::abort();
    if (!tlv::readpendingdeletes(again) || !same(read, again)) std::abort();
    const tlv::pendingdelete gone = read.front();
    if (!tlv::removefrompendingdeletes({gone})) std::abort();
    if (!tlv::readpendingdeletes(again)) std::abort();
    std::vector<tlv::pendingdelete> left;
    for (const tlv::pendingdelete& d : read)
        if (!(tlv::sametext(d.job, gone.job) && (gone.release.empty() || tlv::sametext(d.release, gone.release))))
            left.push_back(d);
    if (!same(left, again)) std::abort();
    return 0;
}
