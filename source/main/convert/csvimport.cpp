// The fixed and mapped CSV bar-list readers.
#include "convert/csvimport.h"

#include "bending/linelength.h"
#include "common/files.h"
#include "common/importlength.h"
#include "common/lengthtext.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/prompts.h"
#include "common/text.h"
#include "core/state.h"
#include "store/wholefile.h"
#include "weights/lineweight.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace tlv {

namespace csvimports {

// Column n of the split fields: columns 1 to 22 with their feet-inch marks tidied, the later
// ones as they stand.
std::string column(const std::vector<std::string>& fields, int n) {
    const std::string& f = importfield(fields, n);
    return n > 22 ? f : tidyimportfield(f);
}

// The checks of one row: a value that does not fit refuses the row (the first reason is
// kept), a value the row has to change is said.
struct rowcheck {
    import_output& out;
    std::size_t number;
    std::string refusal;

    void refuse(std::string why) {
        if (refusal.empty()) refusal = std::move(why);
    }
    // A length field: `raw` as the file gives it (marks tidied), made the system's length text
    // by `normalize`. One that is no length in its form, below 0 or longer than a bar line
    // takes refuses the row.
    std::int32_t length(const std::string& raw, std::string (*normalize)(std::string_view), std::string_view shown) {
        std::string why;
        if (const std::optional<std::int32_t> v = importlengthfield(raw, normalize, why, shown)) return *v;
        refuse(std::move(why));
        return 0;
    }
    // A count field (the quantity, a multiplier, a group), refused when it is no whole number
    // not below 0 or is past the limits of a line.
    double count(std::string_view raw, const char* what) {
        std::string why;
        if (const std::optional<double> v = importcountfield(raw, what, why)) return *v;
        refuse(std::move(why));
        return 0;
    }
    // A multiplier: a count, blank or 0 counting as 1.
    double multiplier(std::string_view raw) {
        std::string why;
        if (const std::optional<double> m = importmultiplierfield(raw, why)) return *m;
        refuse(std::move(why));
        return 1;
    }
    // A size as the job's materials name it; one no material knows refuses the row.
    std::string size(std::string_view raw) {
        std::string why;
        std::string known = importsize(trimvalue(ucase(replaceall(raw, "#", ""))), why);
        if (!why.empty()) refuse(std::move(why));
        return leftchars(known, 12);
    }
    // The quantity times the multipliers, refused past the limits of a line.
    std::int16_t quantity(std::string_view raw, double multipliers) {
        const double q = count(raw, "quantity") * multipliers;
        if (std::string why = importcountfault(q, "quantity"); !why.empty()) {
            refuse(std::move(why));
            return 0;
        }
        return static_cast<std::int16_t>(q);
    }
    // A code cut to its field; a mark that loses characters is said.
    std::string mark(const std::string& raw) {
        const std::string whole = trimvalue(ucase(raw));
        const std::string cut = leftchars(whole, 8);
        if (cut.size() < whole.size())
            out.changed.push_back(importlinename(number) + ": the mark " + whole + " was cut to " + cut);
        return cut;
    }
    // True when the row stands; else it is said and taken back.
    bool done() {
        if (refusal.empty()) return true;
        out.notread.push_back(importlinename(number) + ": " + refusal);
        out.lines.pop_back();
        return false;
    }
};

// A line split into fields, or refused (said, false) when a quoted field is not closed.
bool splitrow(std::string_view raw, std::size_t number, std::vector<std::string>& fields, import_output& out) {
    if (splitimportfields(raw, fields)) return true;
    out.notread.push_back(importlinename(number) + ": a quoted field is not closed");
    return false;
}

std::string codetext(std::string_view text, int width) { return leftchars(trimvalue(ucase(text)), width); }

// A bare whole number is feet in imperial mode: it gets its dash at the end ("5" "5-"), then
// the shared rewriting of imported lengths.
// Built in one pass, as every length field of every row goes through it.
std::string barefeet(std::string_view text) {
    std::string t;
    t.reserve(text.size() + 1);
    for (const char c : text)
        if (c != '"') t += c == '\'' ? '-' : c;
    if (const std::string_view v = trimview(t); v.size() != t.size()) t = std::string(v);
    if (app.imperialmode && !t.empty() && alldigits(t)) t += '-';
    return t;
}
std::string importlength2(std::string_view text) { return normalizeimportlength(barefeet(joindashes(text))); }
std::string fractionlength2(std::string_view text) {
    if (text.empty() && app.imperialmode) return {}; // an empty field stays empty in feet and inches
    // Two dashes close up to one between feet and inches ("5--6"); before any feet they are no
    // length ("--5"), and the text is left so.
    if (const std::string_view t = trimview(text); t.size() > 1 && t[0] == '-' && trimview(t.substr(1)).rfind('-', 0) == 0)
        return std::string(t);
    if (text.find(' ') == std::string_view::npos) return fractionlengthtext(barefeet(text));
    return fractionlengthtext(barefeet(replaceall(replaceall(text, " -", "-"), "- ", "-")));
}

void calculate(barline& b) {
    bool bad = false;
    calctagcutlen(b, bad, false, 0);
    if (trimvalue(ucase(b.typ.view())) == "14") {
        b.dim[11] = b.dim[10];
        calctagcutlen(b, bad, false, 0);
    }
}

// The next row's line of out; nullptr (and out.cut) once the buffer is full.
barline* newrow(import_output& out) {
    if (out.count() >= import_buffer_lines) {
        out.cut = true;
        return nullptr;
    }
    out.lines.push_back(barline{});
    return &out.lines.back();
}

void headerfield(std::string_view line, int n, relline& r) {
    const std::string t = trimvalue(line);
    if (isblank(t)) return;
    switch (n) {
    case 2: r.Materialusage = t; break;
    case 3: r.Matcode = t; break;
    case 4: r.grade = t; break;
    case 5: r.datetagged = t; break;
    case 6: r.dwgno = t; break;
    case 7: r.revision = t; break;
    case 8: r.orderno = t; break;
    case 9: r.dateordered = t; break;
    case 10: r.datetodeliver = t; break;
    case 11: r.datetofab = t; break;
    case 12: r.fablocation = t; break;
    case 13: r.fabinfo = t; break;
    case 14: r.inputby = t; break;
    default:
        if (n >= 15 && n <= 24) r.notes[n - 14] = t;
        break;
    }
}

} // namespace csvimports

void importcsvbarlines(std::string_view bytes, import_output& out, relline& release) {
    using namespace csvimports;
    const import_records file(bytes);
    const std::vector<std::string_view>& lines = file.lines();
    std::vector<std::string> fields;
    // A bar row among the 30 header lines: the header is cut short, and its bar rows would
    // fill the release's fields. The file is refused before the release is touched.
    for (std::size_t i = 0; i < lines.size() && i < 30; ++i)
        if (splitimportfields(lines[i], fields) && sametext(trimvalue(ucase(column(fields, 1))), "BARLINE")) {
            out.error = "Line " + std::to_string(i + 1) + " of the file is a BARLINE row, where the file's 30 " +
                        "header lines are due: its header is cut short, so the file was not read.";
            return;
        }
    for (std::size_t i = 0; i < lines.size() && i < 30; ++i) {
        const int n = static_cast<int>(i) + 1;
        if (n == 25) {
            if (isblank(lines[i])) continue;
            std::string why;
            if (const std::optional<double> w = importweighttext(lines[i], &why)) {
                out.declaredweight = *w;
            } else {
                // A weight that is no weight is not shown as some other number.
                out.declaredweight = std::nan("");
                out.notes.push_back("Header line 25 of the file holds " + trimvalue(lines[i]) + ", which " + why +
                                    ": the file's own weight is not known.");
            }
        } else {
            headerfield(lines[i], n, release);
        }
    }
    // Columns 11 to 22 hold A B C D E F G H J K O R; the bar line keeps A..G J O H K R.
    static constexpr int dimof[12] = {1, 2, 3, 4, 5, 6, 7, 10, 8, 11, 9, 12};
    for (std::size_t i = 30; i < lines.size(); ++i) {
        if (isblank(lines[i])) continue;
        if (!splitrow(lines[i], i + 1, fields, out)) continue;
        if (!sametext(trimvalue(ucase(column(fields, 1))), "BARLINE")) continue;
        barline* b = newrow(out);
        if (!b) break;
        rowcheck check{out, i + 1, {}};
        b->ep = codetext(column(fields, 2), 2);
        b->lab = codetext(column(fields, 3), 2);
        b->mark = check.mark(column(fields, 4));
        b->szgr = check.size(column(fields, 6));
        const double mult = check.multiplier(importfield(fields, 7));
        b->qty = check.quantity(importfield(fields, 8), mult);
        b->taglen = check.length(column(fields, 9), importlength2, importfield(fields, 9));
        b->typ = codetext(column(fields, 10), 3);
        b->varygroup = static_cast<std::int16_t>(check.count(column(fields, 23), "varying group"));
        b->comment = leftchars(trimvalue(column(fields, 24)), 30);
        if (!isblank(b->typ.view()))
            for (int k = 0; k < 12; ++k)
                b->dim[dimof[k]] = check.length(column(fields, 11 + k), importlength2, importfield(fields, 11 + k));
        if (!check.done()) continue;
        if (!isblank(b->typ.view())) calculate(*b);
        out.convertedweight += lineweight(*b);
    }
}

bool importcsvbyindex(std::string_view bytes, std::string_view indexline, import_output& out) {
    using namespace csvimports;
    if (isblank(indexline)) return false;
    // The data column of each field number: the first position of the map that holds it. A
    // position is read whole: one that is no whole number not below 0 ("7x", "2.5") would map
    // some other column, so the file is not read; a blank position, 0 or a number past 25 maps
    // none.
    std::array<int, 26> columnof{};
    for (int j = 25; j >= 1; --j) {
        const std::string position = replaceall(csvfield(indexline, j), "'", "");
        if (const std::string why = outsidecountfault(position); !why.empty()) {
            out.error = "Position " + std::to_string(j) + " of the column map holds " + trimvalue(position) +
                        ", which " + why + ", so it names no field: the file was not read.";
            return false;
        }
        const double k = *outsidenumber(position);
        if (k >= 1 && k <= 25) columnof[static_cast<std::size_t>(k)] = j;
    }
    std::vector<std::string> fields;
    std::size_t number = 0;
    const import_records file(bytes);
    const std::vector<std::string_view>& rows = file.lines();
    // Room for every row the buffer takes: the records are large, and growing moves them all.
    out.lines.reserve(out.lines.size() + std::min(rows.size(), import_buffer_lines));
    for (std::string_view raw : rows) {
        ++number;
        if (isblank(raw)) continue;
        if (!splitrow(raw, number, fields, out)) continue;
        if (importblankfields(fields)) continue;
        barline* b = newrow(out);
        if (!b) break;
        rowcheck check{out, number, {}};
        const auto field = [&](int k) {
            const int j = columnof[static_cast<std::size_t>(k)];
            return j == 0 ? std::string() : column(fields, j);
        };
        // A field as the file holds it, for the messages.
        const auto asgiven = [&](int k) {
            const int j = columnof[static_cast<std::size_t>(k)];
            return j == 0 ? std::string() : importfield(fields, j);
        };
        b->fab = codetext(field(1), 2);
        b->lab = codetext(field(2), 2);
        b->ep = codetext(field(3), 2);
        const double m1 = check.multiplier(asgiven(4));
        const double m2 = check.multiplier(asgiven(5));
        b->code = codetext(field(6), 4);
        b->qty = check.quantity(asgiven(7), m1 * m2);
        b->szgr = check.size(field(8));
        b->taglen = check.length(field(9), fractionlength2, asgiven(9));
        b->cutlen = check.length(field(10), fractionlength2, asgiven(10));
        b->mark = check.mark(field(11));
        const std::string typ = codetext(field(12), 3);
        b->typ = typ == "0" ? "" : typ;
        b->comment = codetext(field(13), 30);
        if (!isblank(b->typ.view()))
            for (int k = 1; k <= 12; ++k) b->dim[k] = check.length(field(13 + k), fractionlength2, asgiven(13 + k));
        if (!check.done()) continue;
        if (!isblank(b->typ.view())) calculate(*b);
        out.convertedweight += lineweight(*b);
    }
    return true;
}

bool readtekcsv(std::string_view bytes, std::string_view, import_output& out, relline& release) {
    importcsvbarlines(bytes, out, release);
    return true;
}

bool readcsvbyindexfile(std::string_view bytes, std::string_view path, import_output& out, relline&) {
    // The map is read from the data file's own folder only, whatever the data file is called.
    const std::string folder = folderpart(path);
    const std::string indexpath = folder + csvimport_indexname;
    std::string first;
    if (!folder.empty()) {
        const file_bytes f = read_whole_file(indexpath);
        if (f.status == read_status::ok) {
            const import_records map(f.bytes);
            if (!map.lines().empty()) first = std::string(map.lines().front());
        }
    }
    if (isblank(first) || !importcsvbyindex(bytes, first, out)) {
        if (out.error.empty())
            out.error = "The column map " + indexpath + " is missing or its first line is blank: the file was not read.";
        else
            out.error = "The column map " + indexpath + ": p" + out.error.substr(1);
        return false;
    }
    return true;
}

} // namespace tlv
