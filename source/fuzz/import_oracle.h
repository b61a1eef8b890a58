// The oracle the import fuzz targets share: bar lines made from the input's bytes (both units,
// every field at its edges), written as another system writes its file (with or without a
// byte-order mark, UTF-8 or UTF-16 of either order, CR LF, LF or CR, quoted or plain, padded or
// trimmed), read back by the reader and found equal; then one character of the file changed to
// one that makes no number and the file read again: every line is still equal, or its line is
// refused and named in the lines not read. Never a different number taken silently.
//
// The changed character is none of those a number, a length or a field's end can be made of
// (digits, blanks, signs, points, commas, quotes, exponent and unit letters, fractions with the
// "Â" a UTF-8 one begins with and the "?" a lost three-quarter sign became; a tab
// or a NUL only between two digits), nor one of the file's structure (a line end, the mark, a
// comma-separated file's commas and quotes): changing one of those writes another valid file,
// of other fields or records, not a broken one.
// Where it falls in a text field (a mark, a kind word, a type), that line may differ in its
// texts, or stop being a record of the kind, as the file then says.
#pragma once

#include "common/materialschange.h"
#include "common/text.h"
#include "convert/importer.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/ansi.h"
#include "records/matline.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace importoracle {

// The input's bytes taken one at a time; past the end every byte is 0.
class bytesource {
  public:
    bytesource(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::uint8_t next() { return at_ < size_ ? data_[at_++] : 0; }
    std::uint32_t below(std::uint32_t n) { return n == 0 ? 0 : static_cast<std::uint32_t>(next() | next() << 8) % n; }
    bool more() const { return at_ < size_; }

  private:
    const std::uint8_t* data_;
    std::size_t size_, at_ = 0;
};

// How the other system writes its file.
struct writing {
    bool metric = false;
    int mark = 0; // 0 none, 1 UTF-8, 2 UTF-16LE, 3 UTF-16BE
    std::string eol = "\r\n";
    bool quoted = false; // every field of a comma-separated file in double quotes
    bool padded = false; // blanks around fields, fixed records to their full width
};

inline writing choosewriting(bytesource& in) {
    writing w;
    const std::uint8_t b = in.next();
    w.metric = (b & 1) != 0;
    w.mark = (b >> 1) & 3;
    static const char* const eols[] = {"\r\n", "\n", "\r", "\r\n"};
    w.eol = eols[(b >> 3) & 3];
    w.quoted = (b & 0x20) != 0;
    w.padded = (b & 0x40) != 0;
    return w;
}

// The units of the job, imperial or metric sizes as the unit goes.
inline void setunits(const writing& w) {
    tlv::app.metricmode = w.metric;
    tlv::app.imperialmode = !w.metric;
    tlv::app.imperialsizes = true;
    tlv::app.softmetricsizes = false;
    tlv::app.hardmetricsizes = false;
    tlv::cfg.roundlengths = false;
    tlv::cfg.roundlengths2 = false;
}

// The sizes the generated lines name, each a rebar material of every size mode.
inline const std::vector<std::string>& sizes() {
    static const std::vector<std::string> s = {"3", "4", "5", "6", "7", "8", "9", "10", "11", "14", "18",
                                               "10M", "15M", "20M", "25M", "35M"};
    return s;
}
inline void putmaterials() {
    for (std::size_t i = 0; i < sizes().size(); ++i) {
        tlv::matline& m = tlv::mattable[i + 1];
        m = tlv::matline{};
        m.category = "R";
        m.mat6 = sizes()[i];
        m.lbsperunit = 1.043;
        m.wtfactor = "L";
    }
    tlv::matcount = static_cast<int>(sizes().size()) + 1;
    tlv::materials_changed();
}

// A number from the input at an edge of its range or inside it.
inline std::int64_t edgy(bytesource& in, std::int64_t low, std::int64_t high) {
    switch (in.next() % 6) {
    case 0: return low;
    case 1: return high;
    case 2: return low + 1 <= high ? low + 1 : high;
    case 3: return high - 1 >= low ? high - 1 : low;
    default: return low + static_cast<std::int64_t>(in.below(static_cast<std::uint32_t>(std::min<std::int64_t>(high - low + 1, 65535))));
    }
}

// A mark of 1 to 8 characters; `extra` adds characters a text field may hold.
inline std::string mark(bytesource& in, std::string_view extra = "") {
    const std::string chars = std::string("ABKMXZ0123456789") + std::string(extra);
    std::string m;
    const std::size_t n = 1 + in.next() % 8;
    for (std::size_t k = 0; k < n; ++k) m += chars[in.next() % chars.size()];
    if (m.front() == ' ' || m.front() == '-') m.front() = 'M';
    if (m.back() == ' ') m.back() = 'M';
    return m;
}

// One bar line as the file gives it and as the reader must read it back.
struct line {
    std::int64_t qty = 0;           // the pieces the line holds
    std::string size;               // as read back
    std::int32_t taglen = 0;        // quarter inches or millimetres
    std::int32_t cutlen = -1;       // -1: not compared
    std::string mark;               // as read back, trimmed
    std::vector<std::int32_t> dims; // dim 1.. as read back; empty: not compared
    // Where it lies in the file's text: its line (from 1), its record's characters, and the
    // characters of its text fields (a change there may change its texts) and of its kind word
    // (a change there may make it no record of the kind).
    std::size_t fileline = 0, begin = 0, end = 0;
    std::vector<std::pair<std::size_t, std::size_t>> texts, kind, shape;
    std::vector<std::pair<std::size_t, std::size_t>> pieces; // each piece put, a field or more
};

inline bool within(std::size_t at, const std::vector<std::pair<std::size_t, std::size_t>>& spans) {
    for (const auto& [b, e] : spans)
        if (at >= b && at < e) return true;
    return false;
}

// The file being written: its text (one byte a character) and the lines it holds.
struct file {
    std::string text;
    std::vector<line> lines;
    std::size_t fileline = 1; // the line being written
    // Appends a piece of the current record; `kind`: a text field (1), the kind word (2), or
    // the bend type (3: a type there makes the reader work out the lengths of its shape).
    void put(std::string_view piece, int kindof = 0) {
        const std::size_t b = text.size();
        text += piece;
        if (!lines.empty() && lines.back().end == 0) lines.back().pieces.emplace_back(b, text.size());
        if (kindof == 1) lines.back().texts.emplace_back(b, text.size());
        if (kindof == 2) lines.back().kind.emplace_back(b, text.size());
        if (kindof == 3) lines.back().shape.emplace_back(b, text.size());
    }
    void begin(line l) {
        l.fileline = fileline;
        l.begin = text.size();
        lines.push_back(std::move(l));
    }
    void endline(const writing& w) {
        if (!lines.empty() && lines.back().fileline == fileline && lines.back().end == 0) lines.back().end = text.size();
        text += w.eol;
        ++fileline;
    }
};

// A field of a comma-separated file as a spreadsheet writes it: quoted when every field is, or
// when it holds a comma or a quote (a quote doubled inside), blanks around it when padded.
inline std::string csvfield(std::string_view text, const writing& w) {
    std::string f(text);
    if (w.quoted || f.find_first_of(",\"") != std::string::npos) {
        std::string q = "\"";
        for (const char c : f) q += c == '"' ? std::string("\"\"") : std::string(1, c);
        f = q + "\"";
    }
    return w.padded ? " " + f + " " : f;
}

// A length's text in one of the forms a comma-separated reader takes: feet and inches as
// 12-063, 12'-6", 12'-6 3/4" (`written`: fractions written out, else the 1252 fraction
// characters), or bare feet (where the reader takes them); millimetres as 3000, 3000mm or
// 3,000. 0 is blank or "0".
inline std::string lengthtext(bytesource& in, std::int32_t v, bool metric, bool written, bool barefeet = true) {
    int form = in.next() % 3;
    if (!barefeet && form == 2 && !metric) form = 0;
    if (v == 0) return form == 0 ? "0" : "";
    if (metric) {
        const std::string d = std::to_string(v);
        if (form == 1) return d + "mm";
        if (form == 2 && v >= 1000) return std::to_string(v / 1000) + "," + d.substr(d.size() - 3);
        return d;
    }
    const std::int32_t feet = v / 48, inches = v / 4 % 12, q = v % 4;
    const std::string two = (inches < 10 ? "0" : "") + std::to_string(inches);
    if (form == 2 && inches == 0 && q == 0) return std::to_string(feet);
    if (form == 1) {
        static const char* const fractions[] = {"", " 1/4", " 1/2", " 3/4"};
        static const char* const chars[] = {"", "\xBC", "\xBD", "\xBE"};
        return std::to_string(feet) + "'-" + std::to_string(inches) + (written ? fractions[q] : chars[q]) + "\"";
    }
    return std::to_string(feet) + "-" + two + (q ? std::to_string(q) : "");
}

// The text as the writer encodes it, with its mark.
inline std::string encode(std::string_view text, int mark) {
    if (mark == 0) return std::string(text);
    if (mark == 1) return "\xEF\xBB\xBF" + tlv::ansi_to_utf8(text);
    std::string out = mark == 2 ? "\xFF\xFE" : "\xFE\xFF";
    for (const char c : text) {
        const char16_t u = tlv::ansi_to_unicode(static_cast<unsigned char>(c));
        const char lo = static_cast<char>(u & 0xFF), hi = static_cast<char>(u >> 8);
        if (mark == 2) out += lo, out += hi;
        else out += hi, out += lo;
    }
    return out;
}

// The characters a change puts in: none of them makes or ends a number, a length or a field.
inline char hostile(bytesource& in) {
    static constexpr char set[] = "\t\x01\x1F\x7F!;:@$()[]{}|~^`_=<>GHJKLNPRTUVWYZghjklnprtuvwyzAaBbCcFfIiOo\x80\x81\x8D\xA0\xEF\xFF";
    const std::size_t n = sizeof set - 1;
    const std::size_t k = in.below(static_cast<std::uint32_t>(n + 1));
    return k == n ? '\0' : set[k];
}

[[noreturn]] inline void differs(const char* reader, const char* what, const line* l, const std::string& text,
                                 const tlv::import_output& out) {
    std::fprintf(stderr, "%s: %s", reader, what);
    if (l)
        std::fprintf(stderr, " (file line %zu, mark %s: quantity %lld, size %s, tag length %d, cut length %d)", l->fileline,
                     l->mark.c_str(), static_cast<long long>(l->qty), l->size.c_str(), l->taglen, l->cutlen);
    std::fprintf(stderr, "\n--- read:");
    for (std::size_t k = 1; k < out.lines.size(); ++k)
        std::fprintf(stderr, "\n%s: quantity %d, size %s, tag length %d, cut length %d", tlv::trimvalue(out.lines[k].mark.view()).c_str(),
                     out.lines[k].qty, tlv::trimvalue(out.lines[k].szgr.view()).c_str(), out.lines[k].taglen, out.lines[k].cutlen);
    std::fprintf(stderr, "\n--- file:\n%s\n--- said:\n%s\n", text.c_str(), tlv::importproblemstext(out).c_str());
    std::abort();
}

// The line numbers the lines not read name ("line 31: ...").
inline std::set<std::size_t> named(const tlv::import_output& out) {
    std::set<std::size_t> n;
    for (const std::string& t : out.notread) {
        if (t.rfind("line ", 0) != 0) continue;
        std::size_t k = 0, i = 5;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') k = k * 10 + static_cast<std::size_t>(t[i++] - '0');
        n.insert(k);
    }
    return n;
}

// The numbers of a line read back equal to those written (and its texts, unless `texts` may
// differ).
// `shape`: the line may have been given a bend type, its lengths worked out from it.
inline bool same(const line& want, const tlv::barline& got, bool texts, bool shape = false) {
    if (got.qty != want.qty) return false;
    if (shape) return true;
    if (got.taglen != want.taglen) return false;
    if (want.cutlen >= 0 && got.cutlen != want.cutlen && !texts) return false;
    if (texts) return true;
    if (!want.size.empty() && tlv::trimvalue(got.szgr.view()) != want.size) return false;
    if (tlv::trimvalue(got.mark.view()) != want.mark) return false;
    for (std::size_t k = 0; k < want.dims.size(); ++k)
        if (got.dim[static_cast<int>(k + 1)] != want.dims[k]) return false;
    return true;
}

// Every line read back as written, nothing said.
inline void expectall(const char* reader, const file& f, const tlv::import_output& out) {
    if (!out.error.empty()) differs(reader, out.error.c_str(), nullptr, f.text, out);
    if (!out.notread.empty() || !out.changed.empty()) differs(reader, "a line was said", nullptr, f.text, out);
    if (out.count() != f.lines.size()) differs(reader, "the count of lines", nullptr, f.text, out);
    for (std::size_t i = 0; i < f.lines.size(); ++i)
        if (!same(f.lines[i], out.lines[i + 1], false)) differs(reader, "a line read back differently", &f.lines[i], f.text, out);
}

// After the change at `at`: each line equal, or named; the changed line's texts may differ,
// and a changed kind word may make it no record.
inline void expectequalornamed(const char* reader, const file& f, std::size_t at, const tlv::import_output& out) {
    if (!out.error.empty()) return; // the file was refused whole, and said so
    const std::set<std::size_t> said = named(out);
    std::size_t present = 0; // the lines not named
    for (const line& l : f.lines) present += said.count(l.fileline) ? 0 : 1;
    std::size_t j = 1;
    for (const line& l : f.lines) {
        if (said.count(l.fileline)) continue;
        const bool changed = at >= l.begin && at < l.end;
        const bool texts = changed && (within(at, l.texts) || within(at, l.shape));
        const bool shape = changed && within(at, l.shape);
        if (changed && within(at, l.kind)) {
            // No record of its kind any more, or still one: the count of the lines read tells.
            if (out.count() == present) ++j;
            continue;
        }
        if (j > out.count()) differs(reader, "a line is gone unsaid", &l, f.text, out);
        if (!same(l, out.lines[j], texts, shape))
            differs(reader, "a line was taken with another number, unsaid", &l, f.text, out);
        ++j;
    }
    if (j != out.count() + 1) differs(reader, "more lines than the file holds", nullptr, f.text, out);
}

// A position of the text to change: none of the characters that make the file's structure
// (line ends; a comma-separated file's commas and quotes), which give a file of other records
// rather than a broken one.
inline std::size_t changeat(bytesource& in, const std::string& text, std::string_view structure) {
    for (int tries = 0; tries < 8; ++tries) {
        const std::size_t at = in.below(static_cast<std::uint32_t>(text.size()));
        if (structure.find(text[at]) == std::string_view::npos) return at;
    }
    return std::string::npos;
}

// Runs the oracle over one reader: the file read back, then one character changed.
// `structure`: the characters of the file's structure, never changed.
template <typename Read>
void check(const char* reader, const file& f, const writing& w, bytesource& in, Read read,
           std::string_view structure = "\r\n") {
    if (f.lines.empty()) return;
    expectall(reader, f, read(encode(f.text, w.mark)));
    if (!in.more()) return;
    const std::size_t at = changeat(in, f.text, structure);
    if (at == std::string::npos) return;
    std::string changed = f.text;
    char c = hostile(in);
    // A tab or a NUL stands around a number as a blank does ("31990" with its last digit a tab
    // is 3199 as written): it goes only between two digits of one piece the writer put (one
    // field of a fixed-column record), where it breaks the number.
    const auto digit = [&f](std::size_t k) { return k < f.text.size() && f.text[k] >= '0' && f.text[k] <= '9'; };
    bool inside = false;
    for (const line& l : f.lines)
        for (const auto& [b, e] : l.pieces)
            if (at > b && at + 1 < e && digit(at - 1) && digit(at + 1)) inside = true;
    if ((c == '\t' || c == '\0') && !inside) c = 'G';
    changed[at] = c;
    file g = f;
    g.text = changed;
    expectequalornamed(reader, g, at, read(encode(changed, w.mark)));
}

} // namespace importoracle
