// The CSF and TXT bar-list readers.
#include "blockops/textlists.h"

#include "bending/linelength.h"
#include "common/importlength.h"
#include "common/lengthtext.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tlv {

namespace {

// Positions in dim of the letters as the files name them.
constexpr int textlists_A = 1, textlists_B = 2, textlists_C = 3, textlists_D = 4, textlists_E = 5,
              textlists_F = 6, textlists_G = 7, textlists_J = 8, textlists_O = 9, textlists_H = 10,
              textlists_K = 11, textlists_R = 12;

// True when the text holds the character: a plain loop, as the fields are a few characters,
// shorter than a library search pays for.
bool textlists_holds(std::string_view text, char c) {
    for (const char x : text)
        if (x == c) return true;
    return false;
}

// Field n (from 1) of a CSF line's fields; "" past the last.
std::string_view textlists_field(const std::vector<std::string_view>& fields, int n) {
    return n >= 1 && static_cast<std::size_t>(n) <= fields.size() ? fields[static_cast<std::size_t>(n - 1)]
                                                                    : std::string_view();
}

// Field n with its feet-inch marks tidied (tidyimportfield): the field itself when it holds no
// mark, as most do, else the tidied text in `buffer`.
std::string_view textlists_lengthfield(const std::vector<std::string_view>& fields, int n, std::string& buffer) {
    const std::string_view f = textlists_field(fields, n);
    if (!textlists_holds(f, '"') && !textlists_holds(f, '\'')) return f;
    buffer = tidyimportfield(f);
    return buffer;
}

// The CSF form of a length field: blanks by the dash out (a field without a blank has none to
// take out), then the shared rewriting.
std::string textlists_csfform(std::string_view field) {
    return normalizeimportlength(textlists_holds(field, ' ') ? joindashes(field) : std::string(field));
}
// The TXT forms: the site layout's "." for "-" in feet and inches, the standard layout's text
// as it stands.
std::string textlists_siteform(std::string_view field) { return pointtodash(field); }
std::string textlists_plainform(std::string_view field) { return std::string(field); }

// The text without the blanks, tabs and NULs around it.
std::string_view textlists_trimtabs(std::string_view t) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\0'; };
    while (!t.empty() && blank(t.front())) t.remove_prefix(1);
    while (!t.empty() && blank(t.back())) t.remove_suffix(1);
    return t;
}

// Field n of the split fields without its apostrophes, as the TXT layouts read a length or a
// text field; a count is read from the field as it stands (importfield).
std::string textlists_plain(const std::vector<std::string>& fields, int n) {
    std::string f;
    for (const char c : importfield(fields, n))
        if (c != '\'') f += c;
    return f;
}

// The line split into fields; a quoted field left open refuses it (said in out.notread).
bool textlists_split(std::string_view raw, std::size_t number, std::vector<std::string>& fields,
                     import_output& out) {
    if (splitimportfields(raw, fields)) return true;
    out.notread.push_back(importlinename(number) + ": a quoted field is not closed");
    return false;
}

// The same for a reader that looks at the fields in place (splitimportviews).
bool textlists_split(std::string_view raw, std::size_t number, std::vector<std::string_view>& fields,
                     std::vector<std::string>& store, import_output& out) {
    if (splitimportviews(raw, fields, store)) return true;
    out.notread.push_back(importlinename(number) + ": a quoted field is not closed");
    return false;
}

// A mark text upper-cased and trimmed; one longer than a bar line's mark is said as cut. (The
// upper case changes no blank or NUL, so the text is trimmed first and only what is kept is
// upper-cased.)
std::string textlists_mark(std::string_view raw, std::size_t number, import_output& out) {
    const std::string_view whole = trimview(raw);
    std::string cut = ucase(whole.substr(0, 8));
    if (cut.size() < whole.size())
        out.changed.push_back(importlinename(number) + ": the mark " + ucase(whole) + " was cut to " + cut);
    return cut;
}

// The lengths of one line: one that is no length of its form, below 0 or longer than a bar
// line takes refuses the line.
struct textlists_lengthguard {
    std::string why; // the first such length

    std::int32_t take(std::string_view field, std::string (*form)(std::string_view), std::string_view shown = {}) {
        std::string fault;
        if (const std::optional<std::int32_t> v = importlengthfield(field, form, fault, shown)) return *v;
        if (why.empty()) why = std::move(fault);
        return 0;
    }
    // True (the line taken back and named) when a length was refused.
    bool refused(std::size_t number, import_output& out) {
        if (why.empty()) return false;
        out.notread.push_back(importlinename(number) + ": " + why);
        out.lines.pop_back();
        return true;
    }
};

// A count text as the file holds it (a quantity, a required count, pieces a set): a whole
// number not below 0 within a line's 16 bits; otherwise the line is refused and named (false).
bool textlists_count(std::string_view raw, std::int16_t& into, std::size_t number, import_output& out,
                     const char* what = "quantity") {
    std::string why;
    const std::optional<double> v = importcountfield(raw, what, why);
    if (!v) {
        out.notread.push_back(importlinename(number) + ": " + why);
        return false;
    }
    into = static_cast<std::int16_t>(*v);
    return true;
}

// Field n upper-cased, without "#", trimmed: a size text.
std::string textlists_size(std::string_view field) { return trimvalue(replaceall(ucase(field), "#", "")); }

// A size as the job's materials name it (importsize); one no material knows refuses the line,
// named (false).
bool textlists_knownsize(std::string& size, std::size_t number, import_output& out) {
    std::string why;
    size = importsize(size, why);
    if (why.empty()) return true;
    out.notread.push_back(importlinename(number) + ": " + why);
    return false;
}

// The sizes of one CSF read by their size fields: the field upper-cased, without "#" and
// trimmed, a final "M" (twice) off a number, then named as the job's materials name it
// (importsize), with why a size no material knows is refused. A file repeats a few sizes over
// all its lines and nothing changes the materials while it is read, so each distinct field
// is looked up once a read.
class textlists_csfsizes {
public:
    struct named {
        std::string size, why;
    };
    const named& of(std::string_view field) {
        if (const auto found = byfield_.find(field); found != byfield_.end()) return found->second;
        std::string size = textlists_size(tidyimportfield(field));
        for (int pass = 0; pass < 2; ++pass)
            if (valdigits(size) != 0 && size.size() > 1 && size.back() == 'M') size.pop_back();
        named n;
        n.size = importsize(size, n.why);
        return byfield_.emplace(std::string(field), std::move(n)).first->second;
    }

private:
    struct texthash {
        using is_transparent = void;
        std::size_t operator()(std::string_view t) const { return std::hash<std::string_view>{}(t); }
    };
    std::unordered_map<std::string, named, texthash, std::equal_to<>> byfield_;
};

void textlists_lengths(barline& b) {
    bool bad = false;
    solveandcalclens(b, bad, false, 0, false);
}

// The next buffer line, or nullptr (and `cut` set) when the buffer is full.
barline* textlists_newline(import_output& out) {
    if (out.count() >= import_buffer_lines) {
        out.cut = true;
        return nullptr;
    }
    out.lines.emplace_back();
    return &out.lines.back();
}

bool textlists_linetoolong(std::string_view line, std::size_t number, import_output& out) {
    if (line.size() <= textlist_max_line) return false;
    out.error = "Line " + numtext(static_cast<double>(number)) + " of the file is longer than " +
                std::to_string(textlist_max_line) + " characters: this is not a bar-list file.";
    out.lines.assign(1, barline{});
    return true;
}

// The CSF clean-up of a line, for its kind and its text: trimmed of blanks, tabs and NULs, "" to ";
// then one closing and one opening double quote off. A tab inside it stays.
std::string textlists_csfclean(std::string_view raw) {
    std::string t = replaceall(std::string(textlists_trimtabs(raw)), "\"\"", "\"");
    t = std::string(textlists_trimtabs(t));
    if (t.size() > 2) {
        if (t.back() == '"') t.pop_back();
        if (!t.empty() && t.front() == '"') t.erase(0, 1);
    }
    return t;
}

void textlists_swap(barline& b, int x, int y) { std::swap(b.dim[x], b.dim[y]); }

// The bend-type steps of a CSF bar line whose type is not blank.
void textlists_csfbendtypes(barline& b) {
    const std::string t = trimvalue(ucase(b.typ.view()));
    const std::string t2 = t.substr(0, 2);
    const bool alt = cfg.altbendnumbers;
    const bool skipfirst = alt && (t == "7A" || t == "3A" || t == "15" || t2 == "T1" || t2 == "T2" || t2 == "S1" ||
                                   t2 == "S2" || t2 == "S4" || t2 == "S5" || t2 == "S7" || t2 == "S8");
    if (!skipfirst) textlists_lengths(b);
    if (alt) {
        if (t == "14") {
            b.dim[textlists_K] = b.dim[textlists_H];
            textlists_lengths(b);
            return;
        }
        if (t == "T4" || t == "16" || t == "36") b.dim[textlists_O] = 0;
        if (t == "11") b.dim[textlists_H] = 0;
        if (t == "SP") b.dim[textlists_J] = 0;
        if (t == "S9A") b.dim[textlists_J] = 0, b.dim[textlists_O] = 0;
        if (t == "14D") {
            b.typ = "14";
            b.dim[textlists_A] = b.dim[textlists_B];
            b.dim[textlists_B] = b.dim[textlists_C];
            b.dim[textlists_C] = b.dim[textlists_D];
            b.dim[textlists_D] = b.dim[textlists_E];
            b.dim[textlists_E] = b.dim[textlists_F];
            b.dim[textlists_F] = 0;
        }
        return;
    }
    if (t == "14" || t == "14B") {
        b.typ = "14";
        b.dim[textlists_K] = b.dim[textlists_H];
        textlists_lengths(b);
    } else if (t == "14A") {
        b.typ = "14";
        b.dim[textlists_K] = 0;
        textlists_lengths(b);
    } else if (t == "L14") {
        b.typ = "14";
        const double k = b.dim[textlists_K];
        const double bb = b.dim[textlists_B];
        b.dim[textlists_K] = b.dim[textlists_H];
        b.dim[textlists_H] = (bb > k && k > 0) ? to_int32(std::sqrt(bb * bb - k * k)) : 0;
        textlists_lengths(b);
    } else if (t == "30") {
        b.typ = "36";
        textlists_swap(b, textlists_B, textlists_C);
    } else if (t == "S13") {
        b.typ = "S9A";
    } else if (t == "T13") {
        b.typ = "T12";
    } else if (t == "T16") {
        b.typ = "T18";
    } else if (t == "T20") {
        b.typ = "T32";
    } else if (t == "T11") {
        textlists_swap(b, textlists_A, textlists_G);
        textlists_swap(b, textlists_B, textlists_F);
        textlists_swap(b, textlists_C, textlists_E);
    }
}

} // namespace

import_output readcsfbytes(std::string_view bytes) {
    import_output out;
    // The fields of the line read, in place; `quoted` holds those of a line with quotes, and
    // `tidied` a field whose marks were tidied.
    std::vector<std::string_view> fields;
    std::vector<std::string> quoted;
    std::string tidied;
    textlists_csfsizes sizes;
    std::size_t number = 0;
    const import_records file(bytes);
    const std::vector<std::string_view>& rows = file.lines();
    // Room for every line the buffer takes: the records are large, and growing moves them all.
    out.lines.reserve(out.lines.size() + std::min(rows.size(), import_buffer_lines));
    for (std::string_view raw : rows) {
        ++number;
        if (textlists_linetoolong(raw, number, out)) return out;
        // A line without quotes is only trimmed: looked at in place.
        std::string cleaned;
        std::string_view t;
        if (std::none_of(raw.begin(), raw.end(), [](char c) { return c == '"'; })) {
            t = textlists_trimtabs(raw);
        } else {
            cleaned = textlists_csfclean(raw);
            t = cleaned;
        }
        if (t.rfind("TEXT", 0) == 0) {
            if (!app.detailingmode) continue;
            barline* b = textlists_newline(out);
            if (!b) return out;
            b->code = "C";
            const std::size_t eq = t.find('=');
            if (eq != std::string::npos) {
                std::string c = trimvalue(t.substr(eq + 1));
                if (c.find_first_not_of('"') != std::string::npos) {
                    if (!c.empty() && c.front() == '"') c.erase(0, 1);
                    if (c.size() > 1 && c.back() == '"') c.pop_back();
                }
                b->commentexpanded = c;
            }
            continue;
        }
        if (t.rfind("BARSET", 0) != 0) continue;
        if (!textlists_split(raw, number, fields, quoted, out)) continue;
        std::int16_t count = 0;
        if (!textlists_count(textlists_field(fields, 7), count, number, out)) continue;
        // The multiplier is a count, blank or 0 counting 1 (as every reader takes it).
        std::string why;
        const std::optional<double> mult = importmultiplierfield(textlists_field(fields, 8), why);
        if (mult) why = importcountfault(count * *mult, "quantity");
        if (!why.empty()) {
            out.notread.push_back(importlinename(number) + ": " + why);
            continue;
        }
        const textlists_csfsizes::named& size = sizes.of(textlists_field(fields, 6));
        if (!size.why.empty()) {
            out.notread.push_back(importlinename(number) + ": " + size.why);
            continue;
        }
        barline* b = textlists_newline(out);
        if (!b) return out;
        // "/E" in the coating in any case; tidying its marks puts no "/" in a field without one.
        if (textlists_holds(textlists_field(fields, 5), '/') &&
            ucase(textlists_lengthfield(fields, 5, tidied)).find("/E") != std::string::npos)
            b->ep = "E";
        b->qty = static_cast<std::int32_t>(count * *mult);
        b->szgr = size.size;
        textlists_lengthguard guard;
        b->taglen = guard.take(textlists_lengthfield(fields, 9, tidied), textlists_csfform, textlists_field(fields, 9));
        b->typ = ucase(trimview(textlists_lengthfield(fields, 10, tidied)));
        static constexpr int letters[12] = {textlists_A, textlists_B, textlists_C, textlists_D,
                                            textlists_E, textlists_F, textlists_G, textlists_H,
                                            textlists_J, textlists_K, textlists_O, textlists_R};
        const bool bent = !isblank(b->typ.view());
        if (bent)
            for (int f = 0; f < 12; ++f)
                b->dim[letters[f]] = guard.take(textlists_lengthfield(fields, 11 + f, tidied), textlists_csfform,
                                                textlists_field(fields, 11 + f));
        if (guard.refused(number, out)) continue;
        b->mark = textlists_mark(textlists_lengthfield(fields, 4, tidied), number, out);
        if (bent) textlists_csfbendtypes(*b);
    }
    return out;
}

import_output readtxtsitebytes(std::string_view bytes) {
    import_output out;
    std::vector<std::string> fields;
    std::size_t number = 0;
    const import_records file(bytes);
    for (std::string_view raw : file.lines()) {
        ++number;
        if (textlists_linetoolong(raw, number, out)) return out;
        if (!textlists_split(raw, number, fields, out)) continue;
        std::string size = textlists_size(textlists_plain(fields, 3));
        if (size != "10" && size != "15" && size != "20" && size != "25" && size != "30" && size != "35" &&
            size != "45" && size != "55")
            continue;
        std::int16_t qty = 0;
        if (!textlists_count(importfield(fields, 2), qty, number, out)) continue;
        if (!textlists_knownsize(size, number, out)) continue;
        barline* b = textlists_newline(out);
        if (!b) return out;
        b->szgr = size;
        b->req = 0;
        b->qty = qty;
        textlists_lengthguard guard;
        b->taglen = guard.take(textlists_plain(fields, 4), textlists_siteform);
        b->typ = trimvalue(ucase(textlists_plain(fields, 5)));
        static constexpr int letters[8] = {textlists_A, textlists_B, textlists_C, textlists_D,
                                           textlists_E, textlists_G, textlists_H, textlists_O};
        const bool bent = !isblank(b->typ.view());
        if (bent)
            for (int f = 0; f < 8; ++f)
                b->dim[letters[f]] = guard.take(textlists_plain(fields, 6 + f), textlists_siteform);
        if (guard.refused(number, out)) continue;
        b->mark = textlists_mark(textlists_plain(fields, 1), number, out);
        if (bent) textlists_lengths(*b);
    }
    return out;
}

import_output readtxtstandardbytes(std::string_view bytes) {
    import_output out;
    std::vector<std::string> fields;
    std::size_t number = 0;
    const import_records file(bytes);
    for (std::string_view raw : file.lines()) {
        ++number;
        if (textlists_linetoolong(raw, number, out)) return out;
        if (!textlists_split(raw, number, fields, out)) continue;
        std::int16_t req = 0, qty = 0;
        if (!textlists_count(importfield(fields, 1), req, number, out, "required count") ||
            !textlists_count(importfield(fields, 2), qty, number, out))
            continue;
        std::string size = textlists_size(textlists_plain(fields, 3));
        if (!textlists_knownsize(size, number, out)) continue;
        barline* b = textlists_newline(out);
        if (!b) return out;
        b->req = req;
        b->qty = qty;
        if (app.barlistingmode && b->req > 0) {
            b->qty *= b->req;
            b->req = 0;
        }
        b->szgr = size;
        textlists_lengthguard guard;
        b->taglen = guard.take(textlists_plain(fields, 4), textlists_plainform);
        b->typ = trimvalue(ucase(textlists_plain(fields, 6)));
        static constexpr int letters[12] = {textlists_A, textlists_B, textlists_C, textlists_D,
                                            textlists_E, textlists_F, textlists_G, textlists_H,
                                            textlists_K, textlists_J, textlists_O, textlists_R};
        const bool bent = !isblank(b->typ.view());
        if (bent)
            for (int f = 0; f < 12; ++f)
                b->dim[letters[f]] = guard.take(textlists_plain(fields, 7 + f), textlists_plainform);
        if (guard.refused(number, out)) continue;
        b->mark = textlists_mark(textlists_plain(fields, 5), number, out);
        if (bent) textlists_lengths(*b);
    }
    return out;
}

} // namespace tlv
