// Fuzz target of the optimum-shearing program's run files (libFuzzer).
//
// The input's first line is a run id; the rest is its .INP record as the other program wrote
// it (1952 bytes, or any other length). Whatever the file holds, it reads without fault and
// its list names are texts of at most 12 characters, as the hand-over of a run's tag PDF uses
// them. The same bytes as bar lines are written to the run's .BWS file and read back the
// same; a run id that is no plain file name writes nothing.
//
// Main path: fputosrunbws
#include "common/datapaths.h"
#include "core/state.h"
#include "records/barline.h"
#include "records/fieldtable.h"
#include "records/osrunrec.h"
#include "store/osrunfiles.h"

#include "fuzz_files.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzfiles::start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzfiles::fresh();
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t nl = input.find('\n');
    const std::string id(input.substr(0, nl == std::string_view::npos ? std::min<std::size_t>(size, 12) : nl));
    const std::string_view bytes = nl == std::string_view::npos ? std::string_view{} : input.substr(nl + 1);

    const std::string inp = tlv::osruninpname(id);
    if (!inp.empty()) {
        const tlv::native_path p = tlv::resolve_path(inp);
        if (!p.ok) return 0;
        std::ofstream(p.path, std::ios::binary) << bytes;
    }
    tlv::osrunrec rec{};
    rec.runtext50 = "AS GIVEN";
    if (!tlv::fgetosruninp(id, rec)) return 0;
    for (int i = 1; i <= 20; ++i)
        if (rec.listnames[i].str().size() > 12) std::abort();

    // The run's bar lines: as many whole 500-byte records as the bytes hold.
    const std::size_t n = bytes.size() / tlv::record_size<tlv::barline>;
    if (n == 0) return 0;
    std::vector<tlv::barline> lines(n + 1);
    tlv::decode_records(bytes, std::span<tlv::barline>(lines).subspan(1));
    const std::string bws = tlv::osrunbwsname(id);
    const tlv::store_result written = tlv::fputosrunbws(static_cast<std::int32_t>(n), lines, id);
    if (bws.empty()) {
        if (written) std::abort();
        return 0;
    }
    if (!written) return 0;
    const tlv::native_path b = tlv::resolve_path(bws);
    std::ifstream in(b.path, std::ios::binary);
    const std::string back((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (back != tlv::encode_records(std::span<const tlv::barline>(lines).subspan(1))) std::abort();
    return 0;
}
