/*
 * Carries tag colours and symbols between the rows of the tag list, two notes in the header of
 * each row's bar list, and the tag fields. Columns 3 to 8 hold three pairs, a colour number
 * followed by a symbol number, while the notes hold colour names and symbol characters at fixed
 * positions. Loading and saving go through a matching pair of converters, so a change to the note
 * layout has to be made in both. The last function is independent of this and puts a line's
 * dimensions into print order.
 */
#include "tags/taglistoptions.h"

#include "common/prompts.h"

#include "common/colour.h"
#include "common/datapaths.h"
#include "common/files.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/prompts.h"
#include "common/text.h"
#include "core/settings.h"
#include "records/barline.h"
#include "records/jobline.h"
#include "store/barlistfile.h"

namespace tlv {

namespace {

constexpr int user_colour_first = 8;
constexpr int user_colour_last = 17;
// Must equal the width of the colour slices cut from and written to the notes, since it decides
// when a name may have been shortened.
constexpr std::size_t stored_name_width = 6;

// Cuts a longer text and fills a shorter one, so that whatever follows it in a note keeps its
// position.
std::string padded(std::string_view text, std::size_t width) {
    std::string s(text.substr(0, std::min(text.size(), width)));
    s.resize(width, ' ');
    return s;
}

// A note padded with blanks to 15 characters, NULs read as blanks.
std::string note_text(std::string_view note) {
    std::string s(note.substr(0, std::min<std::size_t>(note.size(), 15)));
    s.resize(15, ' ');
    for (char& c : s)
        if (c == '\0') c = ' ';
    return s;
}

// The colour number (as text) of a stored name: the colour of that name, else, for a name
// of the full stored width, the first user colour whose name begins with it; "" for none.
std::string stored_colour_number(std::string_view stored) {
    std::string number = colournumbertext(stored);
    const std::string name = ucase(trimvalue(stored));
    // A name shorter than six characters was stored whole, so only a full-width one is tried as a
    // beginning.
    if (!number.empty() || name.size() != stored_name_width) return number;
    for (int16_t n = user_colour_first; n <= user_colour_last; ++n) {
        const std::string user = ucase(trimvalue(colourname(n)));
        // A user colour named BLUEGREEN is stored as BLUEGR and found again here. When two user
        // colours share their first six letters, the lower number wins.
        if (user.size() > name.size() && user.compare(0, name.size(), name) == 0) return numtext(static_cast<double>(n));
    }
    return {};
}

std::optional<int16_t> number_of(std::string_view text) {
    bool ok = true;
    // A number that does not fit in 16 bits gives no value; colour_of and symbol_of then use 0,
    // and tagcoloursfromtaglist skips the column.
    const int16_t n = to_int16(val(text), &ok);
    if (!ok) return std::nullopt;
    return n;
}

std::optional<int16_t> column_number(const tagfiletable& list, int row, int column) {
    return number_of(list(row, column));
}

std::string colour_of(std::string_view text) { return colourname(number_of(text).value_or(0)); }
std::string symbol_of(std::string_view text) { return digitorletter(number_of(text).value_or(0)); }

// The row's bar list, when its name is a plain file name and the store holds it; a refused
// name is passed over without a message, as a missing list is.
std::string list_path(const std::string& name) {
    if (!is_safe_file_name(name)) return {};
    const std::string path = barlistfilepath(name);
    if (path.empty() || !barlistheldorunknown(path)) return {};
    return path;
}

void load_row(int row, tagfiletable& list) {
    const std::string path = list_path(trimvalue(list(row, 1)));
    if (path.empty()) return;
    jobline job{};
    relline rel{};
    // A header that cannot be read leaves the row's columns as they are.
    if (!fgetahbarlstheaderonly(path, job, rel)) return;
    const std::array<std::string, 6> columns = taglistoptionsfromnotes(rel.notes[9].view(), rel.notes[8].view());
    // Note 8 belongs to the options only in style 38; in other styles columns 7 and 8 are left
    // alone.
    const int last = cfg.installcode == 38 ? 8 : 6;
    for (int c = 3; c <= last; ++c) list(row, c) = columns[static_cast<std::size_t>(c - 3)];
}

store_result save_row(int row, const tagfiletable& list) {
    std::array<std::string, 6> columns;
    bool any = false;
    for (int c = 3; c <= 8; ++c) {
        columns[static_cast<std::size_t>(c - 3)] = list(row, c);
        any = any || !isblank(list(row, c));
    }
    // A row whose six columns are all blank is not written, so the notes already in its list stay.
    if (!any) return {};
    const std::string path = list_path(trimvalue(list(row, 1)));
    if (path.empty()) return {};
    jobline job{};
    relline rel{};
    // The header is read first because the write below sends it back whole; only the notes may
    // differ.
    if (!fgetahbarlstheaderonly(path, job, rel)) return {};
    const auto [note9, note8] = notesfromtaglistoptions(columns);
    rel.notes[9] = note9;
    // Follows the same rule as loading: outside style 38 the list keeps its own note 8.
    if (cfg.installcode == 38) rel.notes[8] = note8;
    return fputahbarlstheaderonly(path, job, rel);
}

} // namespace

// When saving, row 0 stands for the whole list and another number for that row alone; loading
// ignores `row` and fills each named row.
void loadsavetaglistoptions(bool load, std::int32_t row, tagfiletable& list) {
    if (!cfg.parmline587) return;
    // The lists whose options could not be written, said once for the whole save.
    std::string unsaved, why;
    for (int r = 1; r <= tagfiletable::rows; ++r) {
        if (isblank(list(r, 1))) continue;
        if (load) {
            load_row(r, list);
        } else if (row == 0 || row == r) {
            // A failed row does not stop the others. The names are collected, and the first error
            // that has a text serves as the reason for them all.
            if (const store_result saved = save_row(r, list); !saved) {
                unsaved += (unsaved.empty() ? "" : ", ") + trimvalue(list(r, 1));
                if (why.empty()) why = saved.error;
            }
        }
    }
    if (!unsaved.empty()) saynotsaved("The tag colours and symbols of " + unsaved, why, "Tag Options Not Saved");
}

std::array<std::string, 6> taglistoptionsfromnotes(std::string_view note9, std::string_view note8) {
    const std::string n9 = note_text(note9);
    const std::string n8 = note_text(note8);
    std::array<std::string, 6> c;
    // Note 9 has a symbol at position 0, a colour at 1 to 6, a blank at 7, then the second symbol
    // at 8 and its colour at 9 to 14. The padding to 15 characters keeps these substr calls within
    // range.
    c[0] = stored_colour_number(n9.substr(1, 6));
    c[1] = symbolcharcode(n9.substr(0, 1));
    c[2] = stored_colour_number(n9.substr(9, 6));
    c[3] = symbolcharcode(n9.substr(8, 1));
    c[4] = stored_colour_number(n8.substr(1, 6));
    c[5] = symbolcharcode(n8.substr(0, 1));
    // The third pair counts only with a colour number of at least 1; without one its symbol is
    // dropped too, so other text in note 8 is not taken for a symbol alone.
    if (val(c[4]) < 1) {
        c[4].clear();
        c[5].clear();
    }
    return c;
}

std::pair<std::string, std::string> notesfromtaglistoptions(const std::array<std::string, 6>& c) {
    // The pieces add up to 1 + 6 + 1 + 1 + 6 = 15 characters, the positions that
    // taglistoptionsfromnotes reads.
    std::string note9 = padded(symbol_of(c[1]), 1) + padded(colour_of(c[0]), 6) + " " + padded(symbol_of(c[3]), 1) +
                        padded(colour_of(c[2]), 6);
    // Here the symbol decides: without a symbol number above 0 the note becomes 15 blanks, even if
    // a colour was chosen.
    std::string note8 = number_of(c[5]).value_or(0) > 0
                            ? padded(padded(symbol_of(c[5]), 1) + padded(colour_of(c[4]), 6), 15)
                            : std::string(15, ' ');
    return {std::move(note9), std::move(note8)};
}

void tagcoloursfromtaglist(std::int32_t row, tagfieldarray& fields, const tagfiletable& list) {
    struct pair {
        int column;
        std::size_t field;
        bool colour;
    };
    static constexpr pair pairs[] = {{3, 61, true}, {4, 62, false}, {5, 63, true},
                                     {6, 64, false}, {7, 95, true}, {8, 96, false}};
    // Rows count from 1, so a row of 0 or one past the table leaves the fields untouched.
    if (row < 1 || row > tagfiletable::rows) return;
    for (const pair& p : pairs) {
        // A column without a usable number is skipped, and its field keeps the earlier text.
        const std::optional<int16_t> n = column_number(list, row, p.column);
        if (!n) continue;
        settagfield(fields, p.field, p.colour ? colourname(*n) : digitorletter(*n));
    }
}

void linedimsprintorder(bool rslot12, const barline& line, tagdimarray& dims) {
    // Indexed by print slot, entry 0 unused: slots 1 to 7 take the same dimension, slots 8 to 11
    // take dimensions 10, 11, 9 and 8.
    static constexpr int from[] = {0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 9, 8};
    dims.assign(tagdimensioncount + 1, 0);
    for (int slot = 1; slot <= 11; ++slot) dims[static_cast<std::size_t>(slot)] = line.dim[from[slot]];
    // A positive dimension 12 goes to its own slot when rslot12 is set; otherwise it replaces
    // dimension 8 in slot 11. Slot 12 needs tagdimensioncount to be at least 12.
    if (line.dim[12] > 0) dims[rslot12 ? 12 : 11] = line.dim[12];
}

} // namespace tlv
