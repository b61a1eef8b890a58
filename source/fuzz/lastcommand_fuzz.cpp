// Fuzz target of the last-command file (libFuzzer): the file holds the input's bytes, as a
// damaged or edited file would. What it reads is written back and must read back the same.
//
// Main path: readlastcommand
#include "app/tlvmain.h"
#include "common/files.h"
#include "fuzz_files.h"
#include "store/wholefile.h"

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
    tlv::makefolder(tlv::folderpart(tlv::lastcommandpath()));
    if (!tlv::replace_file(tlv::lastcommandpath(), bytes, tlv::write_gate::always)) std::abort();
    std::int16_t index = 4321;
    tlv::readlastcommand(index);
    if (bytes.empty() && index != 4321) std::abort();
    tlv::writelastcommand(index);
    std::int16_t again = -1;
    tlv::readlastcommand(again);
    if (again != index) std::abort();
    return 0;
}
