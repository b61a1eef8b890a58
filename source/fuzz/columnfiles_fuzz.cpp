// Fuzz target of the column arrangement files of the jobs, releases and estimating screens
// (libFuzzer).
//
// The first input byte picks the screen; the rest is its arrangement file as another
// workstation left it (the mode line, then seven values a row). The arrangement a screen shows
// is the file's only when it is "Custom" and passes every rule (positions 1 to n read whole,
// each used once; widths within the standard; ON or OFF), else the standard one; either way
// it has the screen's rows. A table that passes is written back and reads back the same.
//
// Main path: fputremapfile
#include "common/number.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "records/fieldtable.h"
#include "store/columnarrange.h"
#include "store/columnfiles.h"
#include "store/setuptables.h"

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

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    fuzzfiles::fresh();
    tlv::cfg.miscfolder = "C:\\TALVERN\\MISC\\";
    tlv::cfg.remapallowed = true;
    const auto screen = static_cast<tlv::remap_screen>(1 + data[0] % 3);
    const char* names[] = {"rmjob.dat", "rmrel.dat", "rmejob.dat"};
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    fuzzfiles::put(std::string("TALVERN/MISC/") + names[data[0] % 3], bytes);

    const int n = tlv::remaprows(screen);
    const tlv::text_table shown = tlv::activeremaptable(screen);
    if (shown.rows() != n || shown.fields() != tlv::remap_fields) std::abort();
    // Every position a shown table gives is a whole number 1 to n, each once.
    std::vector<int> used(static_cast<std::size_t>(n) + 1, 0);
    for (int i = 1; i <= n; ++i) {
        const std::optional<double> p = tlv::outsidecount(shown(i, tlv::remap_newcol));
        if (!p || *p < 1 || *p > n) std::abort();
        if (++used[static_cast<std::size_t>(*p)] > 1) std::abort();
    }

    tlv::text_table table(n, tlv::remap_fields);
    std::string mode;
    tlv::fgetremapfile(tlv::remapfilepath(screen), table, mode);
    if (!tlv::checkremaparray(table, false)) return 0;
    bool plain = mode.find_first_of("\r\n") == std::string::npos;
    for (int r = 1; r <= n; ++r)
        for (int f = 1; f <= tlv::remap_fields; ++f)
            if (table(r, f).find_first_of("\r\n") != std::string::npos) plain = false;
    if (!plain || !tlv::fputremapfile(tlv::remapfilepath(screen), table, mode)) return 0;
    tlv::text_table again(n, tlv::remap_fields);
    std::string againmode;
    tlv::fgetremapfile(tlv::remapfilepath(screen), again, againmode);
    if (againmode != mode) std::abort();
    for (int r = 1; r <= n; ++r)
        for (int f = 1; f <= tlv::remap_fields; ++f)
            if (again(r, f) != table(r, f)) std::abort();
    return 0;
}
