// Test helpers of the bar-code records of tags: the tag fields of a line of a bend type as the
// tag run fills them, in an imperial job (feet-inch fixed texts) or a metric one (millimetres
// as typed), the modes of such a job, the bend types the leg tables name, and the bar a record
// carries.
#pragma once

#include "app/startup.h"
#include "bender/tagfields_fixture.h"
#include "bending/pinsizes.h"
#include "bending/taglength.h"
#include "bvbs/bcrows.h"
#include "common/dimletters.h"
#include "common/lengthforms.h"
#include "common/number.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "core/tagformatflags.h"
#include "records/barline.h"
#include "store/barlinerange.h"
#include "store/materialfile.h"
#include "store/parmsfile.h"
#include "support/bvbs_reader.h"
#include "tags/tagfields.h"
#include "tags/tagtexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tlv::test {

// The modes of an imperial job in imperial sizes, or of a metric job in hard metric sizes.
inline void recordunits(bool metric) {
    barcodestdformat = !metric;
    app.imperialmode = !metric;
    app.imperialsizes = !metric;
    app.metricmode = metric;
}

// A job of the installation a first start writes (on the test's drive): the program's state
// reset, its preferences, pin sizes and materials read, in the modes of recordunits.
inline void installationjob(bool metric) {
    reset_all_state();
    install_program_links();
    ASSERT_TRUE(getparms());
    fgetpinsizes();
    ASSERT_TRUE(fgetahmaterials().ok);
    recordunits(metric);
    app.hardmetricsizes = metric;
}

// The dimension text the tag run writes for a length: the fixed feet-inch text of quarter
// inches, or the millimetres as typed; blank for 0.
inline std::string rundimtext(long value, bool metric) {
    if (value == 0) return {};
    if (metric) return std::to_string(value);
    std::string text;
    lengthtofixedtext(static_cast<std::int32_t>(value), text);
    return text;
}

// A tag of 5 bars of a #5 (15M) line of the type, the dimensions written "A480 G40" (quarter
// inches, or millimetres in a metric job); letters not named are blank. Its length (field 4)
// is the bar list's tag length of the type and dimensions, written as the tag run writes it.
inline tagfieldarray recordtagfields(std::string_view type, std::string_view dims, bool metric) {
    tagfieldarray f(tagfieldcount + 1);
    f[1] = "R1";
    f[2] = "5";
    f[3] = metric ? "15M" : "#5";
    f[5] = "M1";
    f[14] = std::string(type);
    f[32] = "TAG #1";
    f[35] = "50";
    f[37] = "1234";
    benddims line{};
    eachdim(dims, [&](std::size_t n, char letter, long value) {
        f[n] = rundimtext(value, metric);
        line[dimletterposition(std::string_view(&letter, 1))] = static_cast<std::int32_t>(value);
    });
    std::string text;
    std::int32_t written = 0;
    filltaglengthfields(calctaglen(type, line, metric ? "15M" : "5").value_or(0), !metric, !metric, text, written, f);
    return f;
}

// The tag of a line as the run fills the fields its record is built from: quantity, size, length
// (field 4 from the tag length), mark, bend type and the dimensions in the job's form.
inline tagfieldarray linetagfields(const barline& l, std::string_view size, bool metric) {
    tagfieldarray f = recordtagfields(trimvalue(l.typ), "", metric);
    f[3] = std::string(size);
    f[5] = trimvalue(l.mark);
    constexpr std::string_view letters = "ABCDEFGJOHKR"; // a bar line's dim[1..12]
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const char letter = letters[i];
        f[static_cast<std::size_t>(dimletterindex(std::string_view(&letter, 1)))] =
            rundimtext(l.dim[static_cast<int>(i) + 1], metric);
    }
    std::string text;
    std::int32_t written = 0;
    filltaglengthfields(l.taglen, !metric, !metric, text, written, f);
    return f;
}

// `count` sets of twelve dimensions, each 2 in to 20 ft (quarter inches), drawn from `seed`,
// appended to the sets.
inline void addrandomdims(std::vector<std::array<long, 12>>& sets, unsigned seed, int count) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<long> any(8, 960);
    for (int k = 0; k < count; ++k) {
        std::array<long, 12> d;
        for (long& v : d) v = any(rng);
        sets.push_back(d);
    }
}

// The bar a record carries by the guideline's rules (support/bvbs_reader), in its units, and how
// far its own rounding may put it from the bar its tag describes: each arc half a degree of its
// radius and half a unit of the tag's dimensions over its angle; each leg in space three whole
// numbers; each turn of a spiral a unit of its radius cut down. l's own rounding is the caller's.
struct recordbar {
    double length = 0, rounding = 0;
};
inline recordbar recordbarof(const bvbsread& r, bool metric) {
    constexpr double pi = 3.14159265358979;
    recordbar bar;
    const bvbsblock* g = r.block('G');
    if (!g) return bar;
    const double unit = metric ? 1 : 0.25; // of the tag's dimensions
    const auto& f = g->fields;
    if (r.type == "BF2D") {
        for (std::size_t i = 0; i < f.size(); ++i) {
            if (f[i].key == 'l') bar.length += val(f[i].value);
            if (f[i].key != 'r' || i + 1 >= f.size()) continue;
            const double radius = val(f[i].value), turn = std::fabs(val(f[i + 1].value)) * pi / 180;
            bar.length += radius * turn;
            bar.rounding += radius * pi / 360 + unit / 2 * turn;
        }
    } else if (r.type == "BF3D") {
        for (std::size_t i = 0; i + 2 < f.size(); i += 3) {
            const double x = val(f[i].value), y = val(f[i + 1].value), z = val(f[i + 2].value);
            bar.length += std::sqrt(x * x + y * y + z * z);
            bar.rounding += 0.87;
        }
    } else if (r.type == "BFWE" && f.size() >= 2) {
        const double radius = val(f[0].value);
        for (std::size_t i = 2; i + 1 < f.size(); i += 2) {
            const double turns = val(f[i].value);
            bar.length += turns * std::hypot(2 * pi * radius, val(f[i + 1].value));
            bar.rounding += turns * 2 * pi;
        }
    }
    return bar;
}

// Every bend type a row of the leg tables names, in table order, each once; the names longer than
// a tag's three-character bend type are left out.
inline std::vector<std::string> tabletypes() {
    std::set<std::string> seen;
    std::vector<std::string> out;
    for (const bcrow& row : bcrowtable()) {
        const std::string types(row.types);
        for (std::size_t i = 0; i < types.size();) {
            const std::size_t end = std::min(types.find(' ', i), types.size());
            const std::string code = types.substr(i, end - i);
            i = end + 1;
            if (!code.empty() && code.size() <= 3 && seen.insert(code).second) out.push_back(code);
        }
    }
    return out;
}

} // namespace tlv::test
