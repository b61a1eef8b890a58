// Fuzz target of the precast plant database import (libFuzzer).
//
// The input is the plant's database as the import reads it: every lookup takes its rows from
// the input (how many, and each value of each column the import reads, drawn from a table of
// the texts plants hold or cut from the bytes), and a lookup may fail (answered Yes or No in
// turn). The first byte picks the length unit. Whatever the database holds, the import ends
// with every line within the limits of a bar line (a line past them is taken out and named),
// and the list keeps its empty first line when nothing comes.
//
// Main path: rebaritems
#include "convert/importer.h"
#include "convert/plantdb.h"
#include "convert/precastdb.h"
#include "core/state.h"

#include "fuzz_files.h"

#include <array>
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

// The columns the import reads, of every table.
const char* const precastfuzz_columns[] = {
    "JobId", "PieceMark", "BedLocation", "BedNo", "PourDate", "Plant", "ProductCode", "PieceWeight",
    "RebarQty", "RebarSize", "RebarLength", "RebarBarMark", "RebarStockTF", "RebarCritical", "RebarBendtype",
    "RebarAdimension", "RebarBdimension", "RebarCdimension", "RebarDdimension", "RebarEdimension",
    "RebarGdimension", "RebarOdimension", "StdRebarQty", "StdRebarId", "StdRebarSize", "StdRebarLength",
    "StdRebarDimA", "StdRebarDimB", "StdRebarDimC", "StdRebarBendtype", "StdRebarStockTF", "StdRebarCriticalTF",
    "SpclPlateQty", "SpclPlateId", "SpclPLRebarQty", "SpclPLRebarSize", "SpclPLRebarLength", "SpclPlRebarDimA",
    "SpclPlRebarDimB", "SpclPLRebarBendtype", "SpclPLRebarStockTF", "SpclPLRebarCriticalTF", "SpclPLWeldonTF",
    "StdPlateQty", "StdPlateId", "P-117Length", "StdPLWeldonTF", "SpclLiftingDeviceQty", "SpclLiftingDeviceId",
    "StdLiftingLoopQty", "StdLiftingLoopId", "SpclInsertQty", "SpclInsertId", "StdInsertQty", "StdInsertId"};

// Texts a plant's columns hold, good and bad.
const char* const precastfuzz_texts[] = {
    "", "1047", "P1", "2", "2.5", "-3", "32000", "99999999", "1,000", "5", "5.0", "abc", "10-00", "900-00",
    "999-11", "1000-00", "3000", "999999", "1E1", "17", "2", "SB", "SZ", "OU", "True", " true ", "False", "1047-A12",
    "A12", "03/04/2026", "12abc", "0-06", "-5-00", "5-13", "PL1"};

class precastfuzz_db : public tlv::plantdb {
  public:
    precastfuzz_db(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool select(std::string_view, const std::vector<tlv::plantfilter>&, std::vector<tlv::plantrow>& rows,
                std::string& error) override {
        // The lookups are bounded, so a long input cannot make the import run long.
        if (++lookups_ > 400) return true;
        const std::uint8_t head = byte();
        if (head == 0xFF) {
            error = "the lookup failed";
            return false;
        }
        for (int r = 0; r < head % 4; ++r) {
            tlv::plantrow row;
            for (const char* column : precastfuzz_columns) row.emplace_back(column, value());
            rows.push_back(std::move(row));
        }
        return true;
    }

  private:
    std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
    std::string value() {
        const std::uint8_t b = byte();
        if (b < 200) return precastfuzz_texts[b % std::size(precastfuzz_texts)];
        std::string raw;
        for (int k = 0; k < b % 12 && at_ < size_; ++k) raw += static_cast<char>(data_[at_++]);
        return raw;
    }
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
    int lookups_ = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    fuzzfiles::fresh();
    tlv::app.imperialmode = (data[0] & 1) == 0;
    tlv::app.metricmode = !tlv::app.imperialmode;
    tlv::app.detailingmode = true;
    precastfuzz_db db(data + 1, size - 1);
    tlv::relline release{};
    release.Releasenumber = "B2_1047";
    std::vector<tlv::barline> lines(2);
    int asked = 0;
    tlv::importprecastdb(db, release, lines, [&asked](const std::string&) { return ++asked % 3 != 0; });
    if (lines.size() < 2) std::abort();
    for (std::size_t i = 1; i < lines.size(); ++i)
        if (!tlv::importlinefault(lines[i]).empty()) std::abort();
    return 0;
}
