// Fuzz target of the shipper file reader (libFuzzer): the input is a shipper file another
// workstation wrote. A file read whole is one record long (or empty), and a save of its record
// reads back the same (compared as written: a record of random bytes may hold NaN weights);
// a file not read whole is never written into.
//
// Main path: fputshiprec
#include "core/state.h"
#include "records/fieldtable.h"
#include "records/shiprec.h"
#include "store/shipperfile.h"

#include "fuzz_files.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzfiles::start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzfiles::fresh();
    std::filesystem::create_directories(fuzzfiles::root() / "C" / "TALVERN/DATA/SHIPPER/SHIPFILS");
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    fuzzfiles::put("TALVERN/DATA/SHIPPER/SHIPFILS/1234", bytes);
    tlv::shiprec rec{};
    const bool read = static_cast<bool>(tlv::fgetshiprec("1234", rec));
    const std::size_t record = tlv::encode_record(tlv::shiprec{}).size();
    fuzzfiles::count_input(read && size == record);
    if (read != (size == 0 || size == record)) std::abort();
    const bool written = static_cast<bool>(tlv::fputshiprec("1234", rec));
    if (!read) {
        if (written || fuzzfiles::get("TALVERN/DATA/SHIPPER/SHIPFILS/1234") != bytes) std::abort();
        return 0;
    }
    if (!written) std::abort();
    tlv::shiprec back{};
    if (!tlv::fgetshiprec("1234", back) || tlv::encode_record(back) != tlv::encode_record(rec)) std::abort();
    return 0;
}
