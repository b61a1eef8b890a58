// What a benchmark made, counted, and the bar lines benchmarks are given. Each run counts what
// it made (symbols drawn, records written, pages, lines) and fails when it made fewer than it
// must, so that a benchmark that silently stops doing its work fails rather than timing less
// work. Bent lines take their tag and cut lengths from the engine, never typed lengths that
// disagree with their dimensions.
#pragma once

#include "barlist/linecategories.h"
#include "bender/bendercode.h"
#include "bending/bendcount.h"
#include "bending/linelength.h"
#include "common/dimletters.h"
#include "common/lengthforms.h"
#include "common/lengthtext.h"
#include "common/materialschange.h"
#include "common/text.h"
#include "platform/printdoc.h"
#include "records/barline.h"
#include "records/matline.h"
#include "store/barlinerange.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tlvbench {

// Puts the rebar size `size` (#5's pounds a foot) on the first materials line: an import takes
// only the sizes a job's materials know.
inline void putrebarmaterial(const char* size) {
    tlv::matline& m = tlv::mattable[1];
    m = tlv::matline{};
    m.category = "R";
    m.mat6 = size;
    m.lbsperunit = 1.043;
    m.wtfactor = "L";
    if (tlv::matcount < 2) tlv::matcount = 2;
    tlv::materials_changed();
}

// Puts the imperial #5 rebar (its 6- and 12-character names, pounds a foot) on the first
// materials line, as a detailing list and the bar generators name it.
inline void putimperialnumber5() {
    if (tlv::mattable.size() < 2) tlv::mattable.resize(2);
    tlv::matline& rebar = tlv::mattable[1];
    rebar.category = "R";
    rebar.ish = "I";
    rebar.mat6 = "5";
    rebar.mat12 = "#5";
    rebar.lbsperunit = 1.043;
    if (tlv::matcount < 2) tlv::matcount = 2;
    tlv::materials_changed();
}

// Sets the counter `what` to one run's count; fails the benchmark (true no more) when the
// count is below `least` or is 0.
inline bool made(benchmark::State& state, const char* what, double count, double least) {
    state.counters[what] = count;
    if (count >= least && count > 0) return true;
    char why[200];
    std::snprintf(why, sizeof why, "%s: %.0f made where %.0f must be", what, count, least);
    state.SkipWithError(why);
    return false;
}

// The items of one kind on the pages of a document.
inline double items(const tlv::printdoc& doc, tlv::item_kind kind) {
    double n = 0;
    for (const tlv::print_page& page : doc.pages())
        for (const tlv::print_item& it : page.items) n += it.kind == kind;
    return n;
}

// A bent bar line of `qty` bars of size `szgr`, bend type `typ` and the dimensions given as
// letter and quarter inches (or millimetres) pairs; the engine solves it and works out its tag
// and cut lengths, its bends counted as the program counts them (the bender code string
// builder the start-up installs is installed). A line whose length the engine cannot work out ends the benchmark program:
// no benchmark runs on such a line.
inline tlv::barline bentline(std::string_view szgr, std::int32_t qty, std::string_view typ,
                             std::initializer_list<std::pair<char, std::int32_t>> dims) {
    tlv::barline b{};
    b.szgr = szgr;
    b.qty = qty;
    b.typ = typ;
    for (const auto& [letter, value] : dims) {
        const std::size_t at = tlv::dimletterorder_text.find(letter);
        if (at == std::string_view::npos) std::abort();
        b.dim[static_cast<int>(at) + 1] = value;
    }
    tlv::install_bendercode_builder(tlv::bendercodestring);
    bool bad = false;
    tlv::solveandcalclens(b, bad, false, 0, false);
    if (bad || b.taglen <= 0 || b.cutlen <= 0) {
        std::fprintf(stderr, "benchmark line %.*s %.*s: no length (%d, %d)\n", static_cast<int>(szgr.size()), szgr.data(),
                     static_cast<int>(typ.size()), typ.data(), b.taglen, b.cutlen);
        std::abort();
    }
    return b;
}

// The fields of a tag of the line that its bar-code record reads, as the tag run fills them
// for an imperial job: 3 the size ("#5"), 4 the tag length ("12-00"), 14 the bend type and
// 15 to 26 every dimension in the tag's order A B C D E F G H K O J R in the run's fixed form.
inline std::vector<std::string> tagfieldsof(const tlv::barline& line) {
    std::vector<std::string> f(101);
    f[3] = "#" + tlv::trimvalue(line.szgr);
    f[4] = tlv::trimvalue(tlv::lengthtotext(line.taglen));
    f[14] = tlv::trimvalue(line.typ);
    constexpr std::string_view tagorder = "ABCDEFGHKOJR";
    for (std::size_t p = 0; p < tagorder.size(); ++p)
        if (const std::int32_t v = line.dim[tlv::dimletterposition(tagorder.substr(p, 1))]; v != 0)
            tlv::lengthtofixedtext(v, f[15 + p]);
    return f;
}

// The tag length the engine works out from the dimensions of the first bent line of an
// import (its stated lengths set aside); the benchmark program ends when there is none.
inline std::int32_t firstbentlength(const std::vector<tlv::barline>& lines, const char* what) {
    for (std::size_t i = 1; i < lines.size(); ++i) {
        tlv::barline line = lines[i];
        if (!tlv::isbentline(line)) continue;
        line.taglen = line.cutlen = 0;
        line.taglenentered = line.cutlenentered = 0;
        bool bad = false;
        tlv::solveandcalclens(line, bad, false, 0, false);
        if (bad || line.taglen <= 0) break;
        return line.taglen;
    }
    std::fprintf(stderr, "%s: its bend has no length\n", what);
    std::abort();
}

// A straight bar line: its length is both its tag and its cut length.
inline tlv::barline straightline(std::string_view szgr, std::int32_t qty, std::int32_t length) {
    tlv::barline b{};
    b.szgr = szgr;
    b.qty = qty;
    b.taglen = length;
    b.cutlen = length;
    return b;
}

// The lines of a file's bytes as views of them, found in one pass (CR LF, LF or CR ends a
// line): the plain forms' line split, no line copied.
inline std::vector<std::string_view> plainlines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n') continue;
        lines.push_back(bytes.substr(start, i - start));
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < bytes.size()) lines.push_back(bytes.substr(start));
    return lines;
}

// A whole number in a field of digits as the plain forms read it: the blanks before it passed
// over, then an optional minus and the digits; a field without digits reads 0.
inline std::int32_t plaindigits(std::string_view field) {
    std::size_t at = 0;
    while (at < field.size() && field[at] == ' ') ++at;
    std::int32_t v = 0;
    std::from_chars(field.data() + at, field.data() + field.size(), v);
    return v;
}

} // namespace tlvbench
