// The rules of the mill certificate records.
#include "shipping/millcertrules.h"

#include "barlist/linecompare.h"
#include "common/coating.h"
#include "common/dates.h"
#include "common/materials.h"
#include "common/text.h"
#include "core/settings.h"
#include "records/barline.h"

#include <array>
#include <cstdio>

namespace tlv {

// Turns mill certificate records into grid texts, sort keys, a purged list and hardcopy lines, and
// stores typed texts back into them. Grid columns share the number of their record field except 4,
// 5, 24 and 25, which are halves of fields 4 and 5; certhalf and setcerthalf do the reading and
// writing of those halves for the rest of the code. Record lists are 1-based, so loops over them
// skip element 0. No state is kept here: only certchemistrylayout reads the setting, and the other
// functions get the layout as an argument.
std::string heatnumbase(std::string_view heat) {
    const std::string t = trimvalue(heat);
    const std::size_t star = t.find('*');
    // The star must be the last character but one: in "0012345*2" it is at 7 and the size is 9, so
    // 7 + 2 matches and the first 7 characters remain.
    if (star != std::string::npos && star > 0 && star + 2 == t.size()) return t.substr(0, star);
    return t;
}

bool certchemistrylayout() { return cfg.certprintkind == 2; }

std::string certcolumnheading(int col, bool chemistry) {
    static constexpr std::array<const char*, 26> headings = {
        "",   "Mill Company", "Heat Number", "Size-Grade", "MAT", "Entered", "C",     "MN",    "P",
        "S",  "SI",           "CR",          "NI",         "CU",  "MO",      "V",     "CE",    "Y PSI",
        "Y MPA", "T PSI",     "T MPA",       "EL",         "BD",  "Wt.%",    "Lbs",   "Date"};
    // Guards the array index below; column 0 or 26 gives an empty heading.
    if (col < 1 || col > certgridcols) return {};
    if (chemistry) {
        switch (col) {
        case 17: return "Y KGI";
        case 19: return "T KGI";
        case 24: return "Sn";
        case 25: return "Cb";
        default: break;
        }
    }
    return headings[static_cast<std::size_t>(col)];
}

// Any half other than 1 reads the last 8 characters. The result keeps its padding blanks, so
// callers trim it before showing or comparing it.
std::string certhalf(const certrec& rec, int field, int half) {
    return std::string(rec.certfld[field].view().substr(half == 1 ? 0 : 8, 8));
}

void setcerthalf(certrec& rec, int field, int half, std::string_view text) {
    // A text over 8 characters keeps its last 8, so "123456789" is stored as "23456789"; a shorter
    // one is padded on the left, "B" becoming seven blanks and "B". An empty text therefore clears
    // the half.
    std::string t(text.size() > 8 ? text.substr(text.size() - 8) : text);
    t.insert(0, 8 - t.size(), ' ');
    // The whole field is read, changed and written back so that the other half survives.
    std::string whole = rec.certfld[field].str();
    whole.replace(half == 1 ? 0 : 8, 8, t);
    rec.certfld[field] = whole;
}

namespace {

// The shown coating of a stored coating text: "B" for black, the two-letter code of another
// known coating, nothing for an unknown one.
std::string millcertcoatingshown(std::string_view stored) {
    const std::string t = ucase(trimvalue(stored));
    if (t.empty()) return {};
    barline line{};
    // The coating lookup works on a bar line, so an otherwise cleared one carries the first two
    // characters of the text.
    line.ep = t.substr(0, 2);
    const int16_t index = linecoatingindex(line);
    if (index == 2) return "B";
    return trimvalue(coatingcodeofindex(index));
}

} // namespace

// Columns 4 and 5 stand in the opposite order to their storage: the coating is the second half of
// field 4, the Entered date the first. Column 25 is reformatted as a date only outside the
// chemistry layout, where the same characters are the Cb value.
std::string certcolumntext(const certrec& rec, int col, bool chemistry) {
    switch (col) {
    case 3: return trimvalue(rec.certfld[3]);
    case 4: return millcertcoatingshown(certhalf(rec, 4, 2));
    case 5: return datetommddyy(certhalf(rec, 4, 1));
    case 24: return trimvalue(certhalf(rec, 5, 1));
    case 25: return chemistry ? trimvalue(certhalf(rec, 5, 2)) : datetommddyy(certhalf(rec, 5, 2));
    default:
        // Only trailing characters are stripped here, so leading blanks of a plain field stay in
        // the shown text.
        if (col >= 1 && col <= 23) return ucase(rtrimnul(rec.certfld[col]));
        return {};
    }
}

void celltexttocertrec(certrec& rec, std::string_view text, int col, bool chemistry) {
    switch (col) {
    case 4: setcerthalf(rec, 4, 2, ucase(trimvalue(text))); break;
    // When datetommddyy gives an empty text the half is filled with blanks, which clears the
    // stored date.
    case 5: setcerthalf(rec, 4, 1, datetommddyy(text)); break;
    case 24: setcerthalf(rec, 5, 1, trimvalue(text)); break;
    case 25: setcerthalf(rec, 5, 2, chemistry ? trimvalue(text) : datetommddyy(text)); break;
    default:
        if (col >= 1 && col <= 23) rec.certfld[col] = text;
        break;
    }
}

// Copying field 4 or 5 whole would also overwrite the neighbouring column, so these four columns
// move only their own half, as stored and without reformatting.
void copycertcolumn(certrec& to, const certrec& from, int col) {
    switch (col) {
    case 4: setcerthalf(to, 4, 2, certhalf(from, 4, 2)); break;
    case 5: setcerthalf(to, 4, 1, certhalf(from, 4, 1)); break;
    case 24: setcerthalf(to, 5, 1, certhalf(from, 5, 1)); break;
    case 25: setcerthalf(to, 5, 2, certhalf(from, 5, 2)); break;
    default:
        if (col >= 1 && col <= 23) to.certfld[col] = from.certfld[col];
        break;
    }
}

void stampcopiedheat(certrec& rec, std::string_view today, bool chemistry) {
    setcerthalf(rec, 4, 1, today);
    setcerthalf(rec, 4, 2, "");
    if (chemistry) return;
    setcerthalf(rec, 5, 1, "");
    setcerthalf(rec, 5, 2, today);
}

std::vector<std::string> certsortkeys(const std::vector<certrec>& list, int n, certsort by) {
    // One element more than n, to match the 1-based records. When the list is shorter than n the
    // remaining keys stay empty.
    std::vector<std::string> keys(static_cast<std::size_t>(n) + 1);
    for (int i = 1; i <= n && i < static_cast<int>(list.size()); ++i) {
        const certrec& r = list[static_cast<std::size_t>(i)];
        std::string& key = keys[static_cast<std::size_t>(i)];
        switch (by) {
        case certsort::company: {
            key = trimvalue(r.certfld[1]);
            // Company names are padded to at least 16 characters and upper-cased, so case does not
            // affect the order; a longer name is not cut.
            if (key.size() < 16) key.resize(16, ' ');
            key = ucase(key);
            break;
        }
        case certsort::heatnumber: key = trimvalue(r.certfld[2]); break;
        case certsort::sizegrade: {
            // Zero-padded so that the material numbers compare as numbers.
            char buf[16];
            // Material 7 gives "000007" and 12 gives "000012"; without the zeros "12" would sort
            // before "7".
            std::snprintf(buf, sizeof buf, "%06d", findmaterial(trimvalue(r.certfld[3]), false, false, 0));
            key = buf;
            break;
        }
        case certsort::date: key = datesortkey(trimvalue(certhalf(r, 4, 1))); break;
        }
    }
    return keys;
}

std::vector<certrec> purgeoldheats(const std::vector<certrec>& list, std::string_view date, bool& dropped) {
    dropped = false;
    // Starts with the unused element 0, so that the first record kept lands at index 1.
    std::vector<certrec> kept(1);
    // A typed date that is no date switches the age test off for the whole run; records with a
    // blank heat number are still left out.
    const bool typeddate = !datetommddyy(date).empty();
    for (std::size_t i = 1; i < list.size(); ++i) {
        const certrec& r = list[i];
        const std::string entered = trimvalue(certhalf(r, 4, 1));
        const bool dated = typeddate && !datetommddyy(entered).empty();
        // With the entered date as its own upper limit, the test only asks whether it lies on or
        // after the typed date.
        if (dated && !datebetween(entered, date, entered)) {
            dropped = true;
            continue;
        }
        if (!isblank(r.certfld[2])) kept.push_back(r);
    }
    // When nothing was kept, a cleared record is added at index 1, so callers can rely on that
    // element.
    if (kept.size() < 2) kept.resize(2);
    return kept;
}

bool certmarked(const certrec& rec) {
    const std::string company = trimvalue(rec.certfld[1]);
    // A company of just "*IP" has 3 characters and is not marked; "ABC*ip" is marked.
    return company.size() > 3 && ucase(company.substr(company.size() - 3)) == "*IP";
}

bool certunmarkedwithcompany(const certrec& rec) {
    // A one-character company is in neither group, while "*IP" alone counts as unmarked with a
    // company.
    return trimvalue(rec.certfld[1]).size() >= 2 && !certmarked(rec);
}

namespace {

constexpr std::size_t millcert_linewidth = 202;

// Writes the value into the line from the 1-based column on, as far as the line goes.
void millcertputat(std::string& line, int column, std::string_view value) {
    const std::size_t at = static_cast<std::size_t>(column - 1);
    if (at >= line.size()) return;
    // A value that would run past the end is cut, which keeps the line at its fixed width.
    line.replace(at, std::min(value.size(), line.size() - at), value.substr(0, line.size() - at));
}

// The start column of field f (6..23) in the hardcopy.
int millcertfieldcolumn(int f) { return f <= 16 ? 65 + 6 * (f - 6) : 131 + 8 * (f - 17); }

} // namespace

std::vector<std::string> millcerthardcopylines(const std::vector<certrec>& list, int first, int last,
                                               std::string_view datestamp, bool chemistry, bool custswitch22) {
    std::vector<std::string> out;
    int page = 0;
    int written = 0;
    const std::string blank(millcert_linewidth, ' ');
    for (int i = first; i <= last && i < static_cast<int>(list.size()); ++i, ++written) {
        // Counts the records written, not their index, so a run starting at record 5 still opens
        // with a heading, and its 21st record opens page 2.
        if (written % 20 == 0) {
            ++page;
            if (page > 1) out.emplace_back("\f");
            std::string title = blank;
            millcertputat(title, 1, datestamp);
            millcertputat(title, 80, "MILL CERT DATABASE REPORT");
            const std::string pagetext = "PAGE " + std::to_string(page);
            // Right-aligns the page text: "PAGE 1" has 6 characters, starts in column 197 and ends
            // in 202.
            millcertputat(title, static_cast<int>(203 - pagetext.size()), pagetext);
            out.push_back(title);
            out.emplace_back();
            std::string head = blank;
            static constexpr std::array<const char*, 18> analysis = {
                " C", " MN", " P", " S", " SI", " CR", " NI", " CU", " MO", " V", " CE",
                "Yldpsi", "YldMpa", "Tenpsi", "TenMpa", " EL", " BD", " WT.%"};
            millcertputat(head, 1, "Mill Co.");
            millcertputat(head, 19, "Heat #");
            millcertputat(head, 33, "Size-Gr");
            millcertputat(head, 47, "Entered");
            if (!custswitch22) millcertputat(head, 57, "MAT");
            for (int f = 6; f <= 23; ++f)
                millcertputat(head, millcertfieldcolumn(f), analysis[static_cast<std::size_t>(f - 6)]);
            millcertputat(head, 187, chemistry ? " Sn  " : " LBS ");
            millcertputat(head, 195, chemistry ? " Cb  " : " Date");
            out.push_back(head);
            out.emplace_back();
        }
        const certrec& r = list[static_cast<std::size_t>(i)];
        std::string line = blank;
        millcertputat(line, 1, trimvalue(r.certfld[1]));
        millcertputat(line, 19, trimvalue(r.certfld[2]));
        millcertputat(line, 33, trimvalue(r.certfld[3]));
        millcertputat(line, 47, trimvalue(certhalf(r, 4, 1)));
        // With custswitch22 this column shows the second half of field 5 in place of the coating,
        // so its MAT heading is left off above.
        millcertputat(line, 57, custswitch22 ? trimvalue(certhalf(r, 5, 2)) : ucase(trimvalue(certhalf(r, 4, 2))));
        for (int f = 6; f <= 23; ++f) millcertputat(line, millcertfieldcolumn(f), trimvalue(r.certfld[f]));
        millcertputat(line, 187, trimvalue(certhalf(r, 5, 1)));
        millcertputat(line, 195, trimvalue(certhalf(r, 5, 2)));
        out.push_back(line);
        out.emplace_back();
    }
    return out;
}

std::vector<std::string> millcertverticallines(const std::vector<std::string>& headings,
                                               const std::vector<std::string>& values) {
    std::vector<std::string> out;
    for (std::size_t c = 1; c < headings.size(); ++c) {
        std::string line(75, '.');
        millcertputat(line, 1, ucase(trimvalue(headings[c])));
        // A missing or blank value leaves the dots standing. A heading longer than 17 characters
        // would be partly overwritten, since the value is written after it.
        if (c < values.size()) millcertputat(line, 18, ucase(trimvalue(values[c])));
        out.push_back(line);
    }
    return out;
}

} // namespace tlv
