// Fuzz target of the bar-code geometry builder and the BVBS record made from its leg text
// (libFuzzer).
//
// The first bytes pick the settings, the bend type (a type of the leg table, or the next bytes
// as a type of their own) and whether a custom shape of that name is made from the input (leg
// formulas, letters and turns); then come twelve dimension texts (feet-inch digits or
// millimetres from 16-bit values, or raw texts with markers). The leg text must be "", a 2D
// text ending in "<XXXX", a 3D text of x, y and z values or (SP and T99) the spiral text
// "r..@w360@" and its runs of turns "n..@g..@", each of at least one turn; the caller's fields
// must come back unchanged but for field 14 turned "STR". The record of a mode-0 leg text (the
// tag layouts') must be "" or end in its check block and CR LF, with no other line break; a
// flat bar's record bends within -180..180 after each straight leg and turns each arc through
// at most a full turn.
//
// Main path: buildbvbsbarcode
#include "bvbs/bcgeometry.h"
#include "bvbs/bcrows.h"
#include "bvbs/bvbsrecord.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "core/tagformatflags.h"
#include "platform/dialogs.h"
#include "platform/drives.h"
#include "store/shapetable.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

namespace {

struct reader {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
    std::uint8_t byte() { return at < size ? data[at++] : 0; }
    std::int16_t int16() { return static_cast<std::int16_t>(byte() | (byte() << 8)); }
    std::string text(std::size_t max) {
        std::string s;
        while (at < size && s.size() < max) {
            const char c = static_cast<char>(data[at++]);
            if (c == 0) break;
            s += c;
        }
        return s;
    }
};

// Every box answered at once.
class silent_dialogs : public tlv::dialogs {
public:
    int message(std::string_view, int, std::string_view) override { return tlv::vbOK; }
    std::string input(std::string_view, std::string_view, std::string_view, bool* cancelled) override {
        if (cancelled) *cancelled = true;
        return {};
    }
    std::string open_file(std::string_view, std::string_view, std::string_view) override { return {}; }
    std::string save_file(std::string_view, std::string_view, std::string_view) override { return {}; }
    std::string pick_folder(std::string_view, std::string_view) override { return {}; }
};

const char letters[] = "ABCDEFGHKOJR";

std::string dimtext(char letter, std::int16_t v, bool metric) {
    char buf[32];
    if (v == 0) return "";
    if (metric) std::snprintf(buf, sizeof buf, "%c%06d", letter, static_cast<int>(v));
    else if (v > 0) std::snprintf(buf, sizeof buf, "%c%03d%02d%d", letter, v / 48, v % 48 / 4, v % 4);
    else std::snprintf(buf, sizeof buf, "%c%d", letter, static_cast<int>(v));
    return buf;
}

std::vector<std::string> tabletypes() {
    std::vector<std::string> out;
    for (const tlv::bcrow& row : tlv::bcrowtable()) {
        std::string_view t = row.types;
        std::size_t i = 0;
        while (i < t.size()) {
            while (i < t.size() && t[i] == ' ') ++i;
            const std::size_t start = i;
            while (i < t.size() && t[i] != ' ') ++i;
            if (i > start) out.emplace_back(t.substr(start, i - start));
        }
    }
    for (const char* extra : {"SP", "T99", "6B", "25", "84", "STR", ""}) out.emplace_back(extra);
    return out;
}

bool is3d(const std::string& s) {
    std::size_t at = 0;
    int k = 0;
    while (at < s.size()) {
        if (s[at] != "xyz"[k % 3]) return false;
        const std::size_t end = s.find('@', at);
        if (end == std::string::npos) return false;
        for (std::size_t i = at + 1; i < end; ++i)
            if (!((s[i] >= '0' && s[i] <= '9') || (s[i] == '-' && i == at + 1))) return false;
        at = end + 1;
        ++k;
    }
    return k % 3 == 0;
}

// The spiral text of SP and T99: radius, one full turn, the closing turns at the gap, the
// body turns at the pitch, one more turn at the gap; a run of no turns is left out.
bool isspiral(const std::string& s) {
    static const std::regex form(R"(r[0-9]+@w360@(n[1-9][0-9]*@g[^@]*@)+)");
    return std::regex_match(s, form);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tlv::clear_drives();
    static silent_dialogs d;
    tlv::install_dialogs(&d);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<std::string> types = tabletypes();
    tlv::reset_settings();
    tlv::cfg.errorsoundfile = "NONE";
    tlv::shapetable.assign(2, tlv::shaperec{});
    reader in{data, size};

    const std::uint8_t mode = in.byte(), more = in.byte();
    const bool metric = mode & 1, raw = mode & 2, custom = mode & 4;
    tlv::barcodestdformat = !metric;
    tlv::cfg.parmline327 = mode & 8;
    tlv::cfg.parmline328 = mode & 16;
    tlv::cfg.parmline439 = mode & 32;
    tlv::cfg.parmline438 = more & 1;
    tlv::cfg.parmline374 = (more & 2) ? 3 : 0;
    tlv::cfg.altbendnumbers = more & 4;
    tlv::cfg.parmline462 = more & 8;
    tlv::app.cadmode = more & 16;
    tlv::app.imperialmode = !(more & 32);

    std::vector<std::string> fields(101);
    fields[14] = (mode & 64) ? in.text(4) : types[in.byte() % types.size()];
    // A custom shape named as a spiral or a 3D bend type would shadow that type in the builder
    // but not in the record, which takes those types by name; such shapes are left out.
    const std::string named = tlv::ucase(tlv::trimvalue(fields[14]));
    if (custom && named != "SP" && named != "T99" && !tlv::isbendtype3d(named)) {
        tlv::shaperec shape{};
        shape.shapetype = fields[14];
        shape.shapex12 = in.text(12);
        for (int i = 1; i <= 10; ++i) shape.shapelegs[i] = in.text(30);
        for (int i = 1; i <= 9; ++i) shape.shapenums[i] = static_cast<std::int16_t>(in.byte() % 7);
        tlv::shapetable.push_back(shape);
    }
    for (int i = 0; i < 12; ++i) {
        const std::size_t n = 15 + static_cast<std::size_t>(i);
        fields[n] = raw ? in.text(9) : dimtext(letters[i], in.int16(), metric);
    }
    fields[3] = in.text(4);
    fields[5] = in.text(12);
    fields[32] = in.text(12);

    std::vector<std::string> caller = fields;
    std::int64_t reserved = 1;
    const std::int16_t buildmode = static_cast<std::int16_t>(more >> 6);
    const std::string legs = tlv::buildbcgeometry(caller, reserved, buildmode);
    if (reserved != 0 && !tlv::cfg.parmline377) std::abort();
    if (caller[14] != fields[14] && caller[14] != "STR") std::abort();
    caller[14] = fields[14];
    if (caller != fields) std::abort();
    const bool closed = legs.size() >= 5 && legs.compare(legs.size() - 5, 5, "<XXXX") == 0;
    const std::string type = tlv::ucase(tlv::trimvalue(fields[14]));
    const bool spiral = (type == "SP" || type == "T99") && isspiral(legs);
    if (!legs.empty() && !closed && !is3d(legs) && !spiral) std::abort();

    // The record is made only of what the tag layouts build (mode 0); the other modes feed the
    // bender string.
    if (legs.size() <= 5 || buildmode != 0) return 0;
    std::string geometry = legs;
    if (closed && !tlv::isbendtype3d(fields[14]) && fields[14] != "SP" && fields[14] != "T99")
        geometry.resize(geometry.size() - 5);
    std::int16_t pieces = 1, d = static_cast<std::int16_t>(more);
    const std::string header = tlv::buildbvbsheader(pieces, d, {.p = fields[5], .m = fields[32]});
    const std::string record = tlv::buildbvbsbarcode(fields, geometry, header);
    if (record.empty()) return 0;
    if (record.size() < 7 || record.compare(record.size() - 2, 2, "\r\n") != 0) std::abort();
    const std::size_t c = record.rfind("@C");
    if (c == std::string::npos) std::abort();
    if (tlv::bvbscheckblock(record.substr(0, c + 1)) != record.substr(c + 1, record.size() - c - 3)) std::abort();
    if (record.find_first_of("\r\n") != record.size() - 2) std::abort();
    if (record.starts_with("BF2D@")) {
        // The geometry's pairs: a straight leg bends within 180, an arc turns at most once round.
        const std::size_t g = record.find("@G");
        char leg = 0;
        for (std::size_t at = g + 2; g != std::string::npos && at < c + 1;) {
            const std::size_t end = record.find('@', at);
            const char key = record[at];
            if (key == 'l' || key == 'r') leg = key;
            if (key == 'w') {
                const long w = std::atol(record.substr(at + 1, end - at - 1).c_str());
                if (leg == 'l' && (w > 180 || w < -180)) std::abort();
                if (leg == 'r' && (w > 360 || w < -360)) std::abort();
            }
            at = end + 1;
        }
    }
    return 0;
}
