// Fuzz target of the accounting program's item alias file QBAlias.txt (libFuzzer). The input's
// bytes make alias lines ("ITEM ALIAS NAME") after the cable, stock and fabrication item
// names of lines 1 to 3, written as a text file (import_oracle.h: with or without a byte-order
// mark, CR LF, LF or CR); every item's first alias line names its alias, the first line
// included, and lines 1 to 3 give the three item names. The input read as the file itself
// never faults.
//
// Main path: loadaliases
#include "quickbooks/qbitemnames.h"
#include "common/text.h"

#include "fuzz_files.h"
#include "import_oracle.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzfiles::start();
    return 0;
}

namespace {

void putfile(std::string_view bytes) {
    fuzzfiles::fresh();
    std::error_code ec;
    std::filesystem::create_directories(fuzzfiles::root() / "C" / "TALVERN" / "DATA" / "SHIPPER", ec);
    fuzzfiles::put("TALVERN/DATA/SHIPPER/QBAlias.txt", bytes);
}

[[noreturn]] void differs(const std::string& what, const std::string& text) {
    std::fprintf(stderr, "%s\n%s\n", what.c_str(), text.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    importoracle::bytesource in(data, size);
    const importoracle::writing w = importoracle::choosewriting(in);
    std::string text;
    std::string items[3];
    for (std::string& item : items) {
        item = "ITEM" + importoracle::mark(in);
        text += item + w.eol;
    }
    std::map<std::string, std::string> aliases;
    const std::size_t count = in.next() % 20;
    for (std::size_t k = 0; k < count; ++k) {
        const std::string item = "I" + importoracle::mark(in), alias = "A" + importoracle::mark(in, " -");
        aliases.emplace(item, alias); // the first line of an item decides
        text += (w.padded ? " " + item + " " : item) + (in.next() % 2 ? " ALIAS " : " alias ") + alias + w.eol;
    }
    putfile(importoracle::encode(text, w.mark));
    tlv::qbiitemalias("getcablestockfab");
    if (tlv::qbcableitemname != items[0] || tlv::qbstockitemname != items[1] || tlv::qbfabitemname != items[2])
        differs("the item names of lines 1 to 3 read as " + tlv::qbcableitemname + ", " + tlv::qbstockitemname + ", " +
                    tlv::qbfabitemname,
                text);
    for (const auto& [item, alias] : aliases)
        if (const std::string got = tlv::qbiitemalias(item); got != tlv::ucase(tlv::trimvalue(alias)))
            differs(item + ": the alias " + alias + " read as " + got, text);
    if (tlv::qbiitemalias("NO SUCH ITEM") != "NO SUCH ITEM") differs("an item without an alias", text);

    putfile(std::string_view(reinterpret_cast<const char*>(data), size));
    tlv::qbiitemalias("getcablestockfab");
    tlv::qbiitemalias(tlv::qbstockitemname);
    return 0;
}
