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
#include "convert/importnumber.h"
#include "core/state.h"
#include "store/wholefile.h"
#include "weights/lineweight.h"

#include <array>

namespace tlv {

namespace csvimports {

std::string column(std::string_view line, int n) {
    const std::optional<std::string> f = csvlengthfieldimport(line, n);
    return f ? *f : std::string();
}

std::string codetext(std::string_view text, int width) { return leftchars(trimvalue(ucase(text)), width); }

std::int32_t lengthof(std::string text) { return parselength(text); }

// A bare whole number is feet in imperial mode: it gets its dash at the end ("5" "5-"), then
// the shared rewriting of imported lengths.
std::string barefeet(std::string_view text) {
    std::string t = trimvalue(replaceall(replaceall(text, "'", "-"), "\"", ""));
    if (app.imperialmode && !t.empty() && alldigits(t)) t += '-';
    return t;
}
std::string importlength2(std::string_view text) { return normalizeimportlength(barefeet(text)); }
std::string fractionlength2(std::string_view text) {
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

std::string csvimportprepare(std::string_view line) {
    std::string t = trimvalue(line);
    t = replaceall(t, "\"\"", "\"");
    t = replaceall(t, "\t", "");
    t = trimvalue(t);
    if (isblank(t)) return "";
    t += ',';
    if (t.size() > 2 && t.front() == '"') t.erase(0, 1);
    return t;
}

void importcsvbarlines(std::string_view bytes, import_output& out, relline& release) {
    using namespace csvimports;
    const std::vector<std::string_view> lines = splitimportlines(bytes);
    for (std::size_t i = 0; i < lines.size() && i < 30; ++i) {
        const int n = static_cast<int>(i) + 1;
        if (n == 25) {
            if (!isblank(lines[i])) out.declaredweight = importnumber(trimvalue(lines[i]));
        } else {
            headerfield(lines[i], n, release);
        }
    }
    // Columns 11 to 22 hold A B C D E F G H J K O R; the bar line keeps A..G J O H K R.
    static constexpr int dimof[12] = {1, 2, 3, 4, 5, 6, 7, 10, 8, 11, 9, 12};
    for (std::size_t i = 30; i < lines.size(); ++i) {
        const std::string line = csvimportprepare(lines[i]);
        if (line.empty() || !sametext(trimvalue(ucase(column(line, 1))), "BARLINE")) continue;
        barline* b = newrow(out);
        if (!b) break;
        b->ep = codetext(column(line, 2), 2);
        b->lab = codetext(column(line, 3), 2);
        b->mark = codetext(column(line, 4), 8);
        b->szgr = codetext(replaceall(column(line, 6), "#", ""), 12);
        std::int16_t mult = smallintfromtext(column(line, 7));
        if (mult == 0) mult = 1;
        b->qty = smallintfromtext(mult * importnumber(column(line, 8)));
        b->taglen = lengthof(importlength2(column(line, 9)));
        b->typ = codetext(column(line, 10), 3);
        b->varygroup = smallintfromtext(column(line, 23));
        b->comment = leftchars(trimvalue(column(line, 24)), 30);
        if (!isblank(b->typ.view())) {
            for (int k = 0; k < 12; ++k) b->dim[dimof[k]] = lengthof(importlength2(column(line, 11 + k)));
            calculate(*b);
        }
        out.convertedweight += lineweight(*b);
    }
}

bool importcsvbyindex(std::string_view bytes, std::string_view indexline, import_output& out) {
    using namespace csvimports;
    if (isblank(indexline)) return false;
    // The data column of each field number: the first position of the map that holds it.
    std::array<int, 26> columnof{};
    for (int j = 25; j >= 1; --j) {
        const double k = val(replaceall(csvfield(indexline, j), "'", ""));
        if (k >= 1 && k <= 25 && k == static_cast<int>(k)) columnof[static_cast<std::size_t>(k)] = j;
    }
    for (std::string_view raw : splitimportlines(bytes)) {
        const std::string line = csvimportprepare(raw);
        if (line.empty()) continue;
        barline* b = newrow(out);
        if (!b) break;
        const auto field = [&](int k) {
            const int j = columnof[static_cast<std::size_t>(k)];
            return j == 0 ? std::string() : column(line, j);
        };
        b->fab = codetext(field(1), 2);
        b->lab = codetext(field(2), 2);
        b->ep = codetext(field(3), 2);
        std::int16_t m1 = smallintfromtext(field(4));
        std::int16_t m2 = smallintfromtext(field(5));
        if (m1 == 0) m1 = 1;
        if (m2 == 0) m2 = 1;
        b->code = codetext(field(6), 4);
        b->qty = smallintfromtext(static_cast<double>(m1) * m2 * importnumber(field(7)));
        std::string size = trimvalue(ucase(replaceall(field(8), "#", "")));
        if (app.hardmetricsizes && size.size() > 1 && size.back() == 'M') size.pop_back();
        b->szgr = leftchars(size, 12);
        b->taglen = lengthof(fractionlength2(field(9)));
        b->cutlen = lengthof(fractionlength2(field(10)));
        b->mark = codetext(field(11), 8);
        const std::string typ = codetext(field(12), 3);
        b->typ = typ == "0" ? "" : typ;
        b->comment = codetext(field(13), 30);
        if (!isblank(b->typ.view())) {
            for (int k = 1; k <= 12; ++k) b->dim[k] = lengthof(fractionlength2(field(13 + k)));
            calculate(*b);
        }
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
            const std::vector<std::string_view> l = splitimportlines(f.bytes);
            if (!l.empty()) first = std::string(l.front());
        }
    }
    if (isblank(first) || !importcsvbyindex(bytes, first, out)) {
        out.error = "The column map " + indexpath + " is missing or its first line is blank: the file was not read.";
        return false;
    }
    return true;
}

} // namespace tlv
