// The materials file: loader, writer, count and hash.
#include "store/materialfile.h"

#include "core/settings.h"
#include "core/state.h"
#include "common/altsize.h"
#include "common/files.h"
#include "common/materialschange.h"
#include "common/number.h"
#include "common/prompts.h"
#include "common/text.h"
#include "common/wait.h"
#include "platform/dialogs.h"
#include "store/dispatch.h"
#include "store/fileaccess.h"
#include "store/fileformat.h"
#include "store/loadrefusals.h"
#include "store/sqltwin.h"

#include <cmath>
#include <limits>

namespace tlv {

namespace {

constexpr std::int64_t old_form_100 = 15000;
constexpr std::int64_t old_form_900 = 135000;
constexpr int load_tries = 3;
constexpr std::string_view crlf = "\r\n";

std::string breaks(int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += crlf;
    return out;
}

void show_expansion_notice() {
    const std::string lines = numtext(static_cast<double>(materiallines));
    std::string text =
        "Important: Your Materials File has just been expanded to " + lines + " lines." + breaks(3);
    text += "For category R (Rebar items), enter them in the Material file using any line #, 1 "
            "thru 99." +
            breaks(2);
    text += "For all other categories (Mesh, Accessories, Labor codes), you can use any line #, 1 "
            "thru 1498." +
            breaks(3);
    text +=
        "This is the only time you'll see this message on your screen, so please make a note to" +
        breaks(2);
    text += "tell the other Talvern users in your company about this improvement!" + breaks(2);
    text += "IMPORTANT: ALL OTHER TALVERN USERS IN YOUR COMPANY MUST UPGRADE NOW!!!!";
    msgbox(text, vbOKOnly + vbExclamation, "Materials File Now Expanded to " + lines + " Lines");
}

// The daily backups: .BAK when the file was changed before today, .BAC when it is missing or
// more than a day older than the file. A backup that cannot be made is skipped.
void make_backups(const std::string& path) {
    if (write_blocked(write_gate::data_file)) return;
    const auto changed = file_day_number(path);
    if (!changed) return;
    if (*changed < today_day_number()) {
        copyfileapi(path, replaceall(path, ".TXT", ".BAK"), false);
        pauseseconds(0.01f);
    }
    const std::string bac = replaceall(path, ".TXT", ".BAC");
    const auto bac_day = file_day_number(bac);
    if (!bac_day || *changed - *bac_day > 1) {
        copyfileapi(path, bac, false);
        pauseseconds(0.01f);
    }
}

// The materials file is longer than the table: said once at its load, and never saved over.
std::string too_long;
// The materials file is cut short: said once, nothing of it taken, and never saved over.
std::string cut_short;
const bool too_long_reset = register_state_reset([] {
    too_long.clear();
    cut_short.clear();
});

// Why a materials file of `length` bytes is cut short ("" when it is not): it ends inside a
// line. (A file of fewer whole lines is read as far as it goes, the rest empty: a copy from
// other media may hold fewer lines, and a cut at a block of the disk never falls between two
// lines.)
std::string materials_cut(std::int64_t length) {
    const std::int64_t rec = record_size<matline>;
    if (length <= 0 || length > materialfileformat.largest()) return {};
    if (length % rec != 0)
        return "it ends inside line " + std::to_string(length / rec + 1) + " (its last " + std::to_string(length % rec) +
               " bytes are not a whole " + std::to_string(rec) + "-byte line)";
    return {};
}

// Reads the file into mattable; sets the flags of an older form. A file longer than the table
// sets `too_long`; one cut short is refused (`cut_short`): nothing of it is taken, and neither
// its backups nor the file are written from it.
void load_from_file(bool& expand, bool& rehash) {
    mattable.assign(materiallines + 1, matline{});
    const std::string path = materialfilepath();
    if (!cfg.zipstoreon) {
        if (auto length = file_length(path)) {
            if (*length == old_form_100 || *length == old_form_900) {
                mattable.assign(static_cast<std::size_t>(*length / record_size<matline>) + 1,
                                matline{});
                expand = rehash = true;
            }
        }
    }
    opened_file opened = openzipstorefile(path, materialfileformat.readlimit());
    too_long.clear();
    cut_short.clear();
    if (opened.ok && !opened.missing) {
        if (const std::string why = materials_cut(opened.length); !why.empty()) {
            cut_short = "The materials file " + path + " is cut short: " + why;
            refusecutfile(path, "materials file " + path, why, "Materials File");
            expand = rehash = false;
            mattable.assign(materiallines + 1, matline{});
            if (cfg.zipstoreon || cfg.workcopyfiles) discard_work_file(opened);
            return;
        }
        notereadwhole(path);
    }
    if (!cfg.zipstoreon) make_backups(path);
    if (opened.ok && !opened.missing) {
        const std::size_t whole = decode_records(opened.bytes, std::span<matline>(mattable).subspan(1));
        const std::size_t rest = opened.bytes.size() - whole * record_size<matline>;
        if (rest > 0 && whole + 1 < mattable.size())
            decode_record(std::string_view(opened.bytes).substr(whole * record_size<matline>), mattable[whole + 1]);
        if (opened.length > materialfileformat.largest())
            too_long = formatproblem(materialfileformat, path, opened.length);
    }
    if (cfg.zipstoreon || cfg.workcopyfiles) discard_work_file(opened);
    if (expand) {
        show_expansion_notice();
        mattable.resize(materiallines + 1, matline{});
    }
}

// Alternate size names for the rebar lines in use.
void put_alternate_sizes(bool& rehash) {
    for (std::size_t i = 1; i < mattable.size(); ++i) {
        matline& m = mattable[i];
        if (m.mathashcode == 0 || ucase(trimvalue(m.category)) != "R") continue;
        for (int k = 2; k <= 12; ++k) {
            if (!sametext(altsizetable(k, 1), m.mat6)) continue;
            m.mat6 = altsizetable(k, 2);
            rehash = true;
            if (isblank(m.mat12)) m.mat12 = m.mat6.view();
            break;
        }
    }
}

// A weight per unit as a message quotes it.
std::string weighttext(double lbsperunit) { return std::isnan(lbsperunit) ? "NaN" : numtext(lbsperunit); }

// The weights and prices the table cannot hold are taken as 0 and said (once in the run for
// the same lines), naming the source the table came from.
void refuse_unheld_values(bool from_sql) {
    refusedvalues refused;
    for (std::size_t i = 1; i < mattable.size(); ++i) {
        matline& m = mattable[i];
        const std::string name = trimvalue(isblank(m.mat12) ? m.mat6.view() : m.mat12.view());
        const std::string of = " of " + (name.empty() ? std::string("line ") + std::to_string(i) : name) + ": ";
        if (const std::string why = materialweightfault(m.lbsperunit); !why.empty()) {
            refused.add(i, weighttext(m.lbsperunit), "LBS Per Unit" + of + why);
            m.lbsperunit = 0;
        }
        for (auto [price, field] : {std::pair{&m.price1, "Price #1"}, std::pair{&m.price2, "Price #2"},
                                    std::pair{&m.price3, "Price #3"}}) {
            if (const std::string why = materialpricefault(price->tenthousandths); !why.empty()) {
                refused.add(i, materialpricetext(*price), field + of + why);
                *price = currency{};
            }
        }
    }
    refused.say(from_sql ? std::string("materials table of the SQL store") : "materials file " + materialfilepath(),
                "values", "Materials File");
}

} // namespace

std::string materialweightfault(double lbsperunit) {
    if (std::fabs(lbsperunit) < mostlbsperunit) return {};
    return "more than the field holds (" + std::string(materialweightholds) + ")";
}

std::string materialpricefault(std::int64_t tenthousandths) {
    if (tenthousandths > -mostmaterialprice && tenthousandths < mostmaterialprice) return {};
    return "more than the field holds (" + std::string(materialpriceholds) + ")";
}

std::optional<currency> materialpricefromtext(std::string_view text) {
    // Read whole or not at all: "12abc", "$12" and "12.34.5" are no price.
    const std::optional<double> read = outsidenumber(text);
    if (!read) return std::nullopt;
    std::string s;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\0' && c != '\r' && c != ',') s.push_back(c);
    auto digit = [&s](std::size_t at) { return at < s.size() && s[at] >= '0' && s[at] <= '9'; };
    std::size_t i = 0;
    const bool negative = !s.empty() && s[0] == '-';
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) ++i;
    std::uint64_t whole = 0, fraction = 0;
    int decimals = 0, fifth = -1;
    bool digits = false, beyond = false, tail = false;
    for (; digit(i); ++i) {
        digits = true;
        if (whole >= 900'000'000'000'000) beyond = true;
        else whole = whole * 10 + static_cast<std::uint64_t>(s[i] - '0');
    }
    if (i < s.size() && s[i] == '.') {
        for (++i; digit(i); ++i, ++decimals) {
            digits = true;
            const int d = s[i] - '0';
            if (decimals < 4) fraction = fraction * 10 + static_cast<std::uint64_t>(d);
            else if (decimals == 4) fifth = d;
            else if (d != 0) tail = true;
        }
    }
    // An exponent is the number's own reading: its value, checked before it is turned into
    // whole ten-thousandths.
    const bool exponent = digits && i < s.size() && std::string_view("EeDd").find(s[i]) != std::string_view::npos &&
                          (digit(i + 1) || ((i + 1 < s.size() && (s[i + 1] == '+' || s[i + 1] == '-')) && digit(i + 2)));
    if (exponent) {
        const double v = round_half_even(*read * 10000.0);
        if (!std::isfinite(v) || std::fabs(v) >= static_cast<double>(mostmaterialprice)) return std::nullopt;
        return currency{static_cast<std::int64_t>(v)};
    }
    if (!digits) return currency{};
    if (beyond) return std::nullopt;
    for (int d = decimals; d < 4; ++d) fraction *= 10;
    std::uint64_t t = whole * 10000 + fraction;
    if (fifth > 5 || (fifth == 5 && (tail || t % 2 == 1))) ++t;
    if (t >= static_cast<std::uint64_t>(mostmaterialprice)) return std::nullopt;
    const auto value = static_cast<std::int64_t>(t);
    return currency{negative ? -value : value};
}

std::string materiallinefault(const matline& line) {
    if (const std::string why = materialweightfault(line.lbsperunit); !why.empty())
        return "its LBS Per Unit " + weighttext(line.lbsperunit) + " is " + why;
    for (auto [price, field] : {std::pair{&line.price1, "Price #1"}, std::pair{&line.price2, "Price #2"},
                                std::pair{&line.price3, "Price #3"}})
        if (const std::string why = materialpricefault(price->tenthousandths); !why.empty())
            return "its " + std::string(field) + " " + materialpricetext(*price) + " is " + why;
    return {};
}

std::string materialpricetext(const currency& price) {
    const std::int64_t t = price.tenthousandths;
    const std::uint64_t a = t < 0 ? 0 - static_cast<std::uint64_t>(t) : static_cast<std::uint64_t>(t);
    std::string out = (t < 0 ? "-" : "") + std::to_string(a / 10000);
    std::string frac = std::to_string(a % 10000);
    frac.insert(0, 4 - frac.size(), '0');
    while (!frac.empty() && frac.back() == '0') frac.pop_back();
    if (!frac.empty()) out += "." + frac;
    return out;
}

std::string materialfilepath() {
    return cfg.datadrive + "\\TALVERN\\DATA\\MATERIAL\\MATERIAL.TXT";
}

store_result fgetahmaterials() {
    const bool from_sql = reads_sql();
    for (int attempt = 1; attempt <= load_tries; ++attempt) {
        if (attempt > 1) pauseseconds(0.1f);
        bool expand = false, rehash = false;
        if (attempt == 1 && from_sql)
            sqltwin().EDBfgetahmaterials();
        else
            load_from_file(expand, rehash);
        // A file cut short was said: it is not loaded again and again.
        if (!cut_short.empty()) {
            setmaterialcount();
            return store_result::failure(cut_short);
        }
        refuse_unheld_values(attempt == 1 && from_sql);
        fillaltsizetable();
        if (cfg.altsizes) put_alternate_sizes(rehash);
        if (rehash) setmathashcodes();
        if (expand || rehash) {
            setmaterialcount();
            fputahmaterials();
        }
        setmaterialcount();
        if (matcount != 0) {
            if (too_long.empty()) return {};
            const std::string text = too_long + ".\r\n\r\nThe materials file is not saved over, so that the lines "
                                                "past the table are not lost.";
            playerrorsound();
            msgbox(text, vbOKOnly + vbExclamation, "Materials File");
            return store_result::failure(text);
        }
    }
    const std::string text =
        "The materials file " + materialfilepath() + " is missing or has no line in use.";
    playerrorsound();
    msgbox(text, vbOKOnly + vbExclamation, "Materials File");
    return store_result::failure(text);
}

store_result fputahmaterials() {
    if (write_blocked(write_gate::data_file)) return {};
    const write_route route = write_route_for();
    store_result result;
    if (route.sql) result = sqltwin().EDBfputahmaterials();
    if (!route.file || matcount == 0) return result;
    const std::string path = materialfilepath();
    // A file longer than the table is never replaced: its lines past the table would be lost.
    if (!too_long.empty()) return store_result::failure(too_long + "; it is not saved over");
    const std::string image = encode_records(std::span<const matline>(mattable).subspan(1));
    bool seen = false;
    store_result written = iszipstorefile(path, seen)
                               ? putzipstorefile(path, image, write_gate::data_file)
                               : writefileretry(path, image, write_gate::data_file);
    return result ? written : result;
}

void setmaterialcount() {
    // Every load and every edit of the table ends here.
    materials_changed();
    for (std::size_t i = mattable.size(); i-- > 1;) {
        if (!isblank(mattable[i].mat6)) {
            matcount = static_cast<int>(i) + 1;
            return;
        }
    }
    matcount = 0;
}

void setmathashcodes() {
    for (std::size_t i = 1; i < mattable.size(); ++i)
        mattable[i].mathashcode = computemathash(mattable[i].mat6);
}

std::int32_t computemathash(std::string_view text) {
    if (isblank(text)) return 0;
    const std::string t = trimvalue(text);
    constexpr std::int64_t top = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t bottom = std::numeric_limits<std::int32_t>::min();
    std::int64_t sum = 0;
    std::int64_t power = 1;
    for (std::size_t p = 1; p <= t.size(); ++p) {
        // Powers past 10^10 only matter for a character of code 0.
        if (power <= top) power *= 10;
        const auto code = static_cast<unsigned char>(t[p - 1]);
        if (code == 0) continue;
        if (power > top) continue;
        const std::int64_t term = code * power;
        if (sum + term > top || sum + term < bottom) continue;
        sum += term;
    }
    return sum == 0 ? 1 : static_cast<std::int32_t>(sum);
}

} // namespace tlv
