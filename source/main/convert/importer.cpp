// The registry of the other systems' bar-list readers and the shared line splitting.
#include "convert/importer.h"

#include "barlist/fcnlines.h"
#include "common/dimletters.h"
#include "common/number.h"
#include "common/text.h"
#include "common/lengthtext.h"
#include "common/sizetable.h"
#include "core/state.h"

#include <array>
#include <cmath>
#include <cstring>
#include <string>

namespace tlv {

namespace {

std::array<import_reader, 5>& importer_readers() {
    static std::array<import_reader, 5> readers;
    return readers;
}

} // namespace

std::string import_kind_caption(import_kind kind) {
    switch (kind) {
    case import_kind::csv_by_index: return "The CSV bar-list import";
    case import_kind::tek_csv: return "The TEK bar-list import";
    case import_kind::asa_file: return "The ASA interchange file import";
    case import_kind::asa_report: return "The printed ASA report import";
    case import_kind::shp_file: return "The .shp bar-list import";
    }
    return "The import";
}

void install_import_reader(import_kind kind, import_reader reader) {
    importer_readers()[static_cast<std::size_t>(kind)] = std::move(reader);
}

const import_reader* import_reader_for(import_kind kind) {
    const import_reader& r = importer_readers()[static_cast<std::size_t>(kind)];
    return r ? &r : nullptr;
}

std::string importcountfault(double value, std::string_view what) {
    if (value >= 0 && value <= 32000) return {};
    return "the " + std::string(what) + " " + numtext(value) + " does not fit a bar line";
}

std::string importlengthfault(std::string_view raw, std::int64_t length, bool imperial) {
    // The number the text begins with (feet, or millimetres) bounds it first: a text whose
    // reading would overflow is refused, never read as 0.
    if (std::fabs(valdigits(raw)) <= 999999 && importlengthfits(length, imperial)) return "";
    return "the length " + trimvalue(raw) + " is longer than a bar line takes";
}

std::optional<double> importcountfield(std::string_view raw, std::string_view what, std::string& why,
                                       outsideform form) {
    // The number read once: its fault as a count, then its value.
    const std::optional<double> number = outsidenumber(raw, form);
    if (const std::string fault = countfault(number); !fault.empty()) {
        why = "the " + std::string(what) + " " + trimvalue(raw) + " " + fault;
        return std::nullopt;
    }
    const double v = *number;
    if (std::string toolarge = importcountfault(v, what); !toolarge.empty()) {
        why = std::move(toolarge);
        return std::nullopt;
    }
    return v;
}

std::optional<double> importmultiplierfield(std::string_view raw, std::string& why, outsideform form) {
    // Blank in nearly every record (a file gives one only for more pieces than bars): a field of
    // blanks or NULs reads 0, which counts 1, without a read.
    if (isblank(raw)) return 1;
    const std::optional<double> m = importcountfield(raw, "multiplier", why, form);
    if (!m) return std::nullopt;
    return *m == 0 ? 1 : *m;
}

std::string importsize(std::string_view size, std::string& why) {
    const std::string given = trimvalue(size);
    if (given.empty() || isknownsize(given)) return given;
    const bool endsinm = given.size() > 1 && (given.back() == 'M' || given.back() == 'm');
    const std::string other = endsinm ? given.substr(0, given.size() - 1) : given + "M";
    if (isknownsize(other)) return other;
    why = "the size " + given + " is no material of the job's";
    return given;
}

namespace {

// The quarter inches of a text in the feet-inch form most imported lengths take once a reader
// made them the system's text: up to three digits of feet (or none), a dash, two digits of
// inches from 00 to 11 and perhaps a quarter digit from 0 to 3 ("12-06", "-06", "5-113"). Such
// a text is in the length form, not below 0 and within what a bar line takes, and the
// parser reads it as 48 a foot, 4 an inch and the quarters; -1 for every other text, which
// the whole checks read.
std::int32_t importer_plainfeetinches(std::string_view t) {
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t dash = 0;
    while (dash < t.size() && dash <= 3 && digit(t[dash])) ++dash;
    if (dash > 3 || dash >= t.size() || t[dash] != '-') return -1;
    const std::string_view after = t.substr(dash + 1);
    if (after.size() != 2 && after.size() != 3) return -1;
    for (const char c : after)
        if (!digit(c)) return -1;
    const int inches = (after[0] - '0') * 10 + (after[1] - '0');
    const int quarters = after.size() == 3 ? after[2] - '0' : 0;
    if (inches > 11 || quarters > 3) return -1;
    int feet = 0;
    for (std::size_t k = 0; k < dash; ++k) feet = feet * 10 + (t[k] - '0');
    return 48 * feet + 4 * inches + quarters;
}

} // namespace

std::optional<std::int32_t> importlengthtext(std::string_view raw, std::string text, bool imperial, std::string& why) {
    if (imperial)
        if (const std::int32_t quarters = importer_plainfeetinches(text); quarters >= 0) return quarters;
    // The length the form check judges, blanks around it off: the parser reads a quarter digit
    // only at the very end ("0-001 " would read 0).
    text = trimvalue(text);
    if (std::string fault = lengthtextfault(text, imperial); !fault.empty()) {
        // Below 0 only when the field says so: a reader's own "-" before inches is no sign.
        if (fault == "is below 0" && trimvalue(raw).rfind('-', 0) != 0) fault = "is not a length";
        // Longer than a length holds is longer than a bar line takes.
        if (fault == lengthtoolongfault) fault = "is longer than a bar line takes";
        why = "the length " + trimvalue(raw) + " " + fault;
        return std::nullopt;
    }
    const std::string asgiven = text;
    const std::int32_t v = parselengthunits(text, imperial);
    if (lengthtextbelowzero(asgiven, v, imperial)) {
        why = "the length " + trimvalue(raw) + " is below 0";
        return std::nullopt;
    }
    if (std::string toolong = importlengthfault(asgiven, v, imperial); !toolong.empty()) {
        why = "the length " + trimvalue(raw) + " is longer than a bar line takes";
        return std::nullopt;
    }
    return v;
}

namespace {

// A metric length field without what a file writes around its millimetres: a unit "mm" after
// them, a number written otherwise than in plain digits (grouped, with an exponent) as its
// digits; other texts as they stand.
std::string importer_millimetres(std::string_view raw) {
    std::string t = trimvalue(raw);
    if (t.size() > 2 && sametext(t.substr(t.size() - 2), "MM")) t = trimvalue(t.substr(0, t.size() - 2));
    if (t.empty() || alldigits(t)) return t;
    if (const std::optional<double> v = outsidenumber(t)) return numtext(*v);
    return t;
}

} // namespace

std::optional<std::int32_t> importlengthfield(std::string_view field, std::string (*normalize)(std::string_view),
                                              std::string& why, std::string_view shown) {
    const std::string_view quoted = shown.empty() ? field : shown;
    if (app.imperialmode) return importlengthtext(quoted, normalize(field), true, why);
    const std::string mm = importer_millimetres(field);
    if (std::string fault = lengthtextfault(mm, false); !fault.empty()) {
        if (fault == lengthtoolongfault) fault = "is longer than a bar line takes";
        why = "the length " + trimvalue(quoted) + " " + fault;
        return std::nullopt;
    }
    return importlengthtext(quoted, normalize(mm), false, why);
}

std::optional<double> importweighttext(std::string_view text, std::string* why) {
    std::string t = trimvalue(text);
    for (const char* unit : {"LBS", "LB"})
        if (t.size() > std::strlen(unit) && sametext(t.substr(t.size() - std::strlen(unit)), unit)) {
            t = trimvalue(t.substr(0, t.size() - std::strlen(unit)));
            break;
        }
    const std::optional<double> w = outsidenumber(t);
    const char* fault = !w ? "is not a number" : *w < 0 ? "is below 0" : *w > importlargestweight ? "is more than any list weighs" : nullptr;
    if (!fault) return w;
    if (why) *why = fault;
    return std::nullopt;
}

std::string importlinefault(const barline& line) {
    for (const auto& [value, what] : {std::pair{line.qty, "quantity"}, std::pair{line.req, "required count"},
                                      std::pair{line.times, "times count"}})
        if (std::string why = importcountfault(value, what); !why.empty()) return why;
    const bool imperial = app.imperialmode;
    const auto length = [imperial](std::int32_t v, const std::string& what) -> std::string {
        if (v >= 0 && importlengthfits(v, imperial)) return "";
        return "the " + what + " " + std::to_string(v) + (imperial ? " (quarter inches)" : " (mm)") +
               (v < 0 ? " is below 0" : " is longer than a bar line takes");
    };
    if (std::string why = length(line.taglen, "tag length"); !why.empty()) return why;
    if (std::string why = length(line.cutlen, "cut length"); !why.empty()) return why;
    if (std::string why = length(line.rcshoplen, "ship length"); !why.empty()) return why;
    barline probe = line;
    if (hasfcncode(probe)) return "";
    for (std::int16_t k = 1; k <= 12; ++k)
        if (std::string why = length(line.dim[k], "dimension " + dimletter(k)); !why.empty()) return why;
    return "";
}

void importkeepwithinlimits(import_output& out) {
    std::size_t kept = 0;
    for (std::size_t k = 1; k < out.lines.size(); ++k) {
        if (std::string why = importlinefault(out.lines[k]); !why.empty()) {
            const std::string mark = trimvalue(out.lines[k].mark.view());
            out.notread.push_back("converted line " + std::to_string(k) + (mark.empty() ? "" : " (mark " + mark + ")") +
                                  ": " + why);
            continue;
        }
        if (++kept != k) out.lines[kept] = out.lines[k];
    }
    out.lines.resize(kept + 1);
}

std::string importlinename(std::size_t number) { return "line " + std::to_string(number); }

std::string importproblemstext(const import_output& out, std::size_t shown) {
    std::string text;
    const auto list = [&text, shown](const std::vector<std::string>& items, const char* one, const char* many) {
        if (items.empty()) return;
        if (!text.empty()) text += "\r\n\r\n";
        text += items.size() == 1 ? std::string(one) : std::to_string(items.size()) + many;
        for (std::size_t i = 0; i < items.size() && i < shown; ++i) text += (i ? "; " : " ") + items[i];
        if (items.size() > shown) text += "; and " + std::to_string(items.size() - shown) + " more";
        text += ".";
    };
    list(out.notread, "1 line was not read:", " lines were not read:");
    list(out.changed, "1 value was changed:", " values were changed:");
    for (const std::string& n : out.notes) text += (text.empty() ? "" : "\r\n\r\n") + n;
    return text;
}

} // namespace tlv
