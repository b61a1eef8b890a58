// The ASA interchange file import.
#include "convert/asaimport.h"

#include "common/number.h"
#include "common/text.h"
#include "convert/asabendtypes.h"
#include "convert/asaformat.h"
#include "convert/asavarying.h"
#include "convert/importer.h"
#include "convert/asaworkrecord.h"
#include "core/state.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <utility>

namespace tlv::asa {

namespace asaimport_detail {

// The values of one bar record (or of one end of a series). The texts are views of the
// record's line, which outlives the import.
struct barvalues {
    double multiplier = 1;
    std::int16_t qty = 0, size = 0, length = 0, half = 0, gradecode = 0;
    char coat = 0; // the coating letter, 0 for none
    std::string_view mark, note, code1, code2;
};

// The line's record code (its first two columns) is `code`, compared in place: looked at on
// every line.
inline bool hascode(std::string_view line, const char (&code)[3]) {
    return line.size() >= 2 && line[0] == code[0] && line[1] == code[1];
}

class importer {
public:
    importer(std::string_view bytes, relline& release, const import_settings& s, const std::function<bool()>& ask)
        : records_(bytes), lines_(records_.lines()), release_(release), s_(s), ask_(ask),
          nogradecode_(s.szish == "H" && s.lenim == "M") {
        out_.records.assign(s.capacity + 1, olddetline{});
        out_.notes.assign(s.capacity + 1, std::string());
    }

    import_result run() {
        weight();
        const std::size_t bendlines = static_cast<std::size_t>(std::count_if(lines_.begin(), lines_.end(), [](std::string_view line) {
            return hascode(line, "2R") || hascode(line, "2P") || hascode(line, "2V");
        }));
        const std::size_t kept = std::min(bendlines, s_.bendcapacity);
        bends_.reserve(kept);
        bendlines_.reserve(kept);
        nextbend_.reserve(kept);
        bendsbymark_.reserve(kept);
        for (const std::string_view& line : lines_) {
            header(line);
            if (hascode(line, "2R") || hascode(line, "2P") || hascode(line, "2V")) {
                if (bends_.size() < s_.bendcapacity) {
                    bendkey& key = bendsbymark_[bendmark(line)];
                    (key.last == nobend ? key.head : nextbend_[key.last]) = bends_.size();
                    key.last = bends_.size();
                    nextbend_.push_back(nobend);
                    bends_.push_back(line);
                    bendlines_.push_back(static_cast<std::size_t>(&line - lines_.data()) + 1);
                } else {
                    ++out_.bendsdropped;
                }
            }
        }
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            number_ = i + 1;
            mainline(lines_[i]);
        }
        sayclashes();
        settlegrade();
        if (weightline_ > 0)
            out_.notread.push_back(importlinename(weightline_) + ": the weight " + weighttext_ + " " + weightwhy_ +
                                   ", so the file's own weight is not known");
        const std::int32_t cap = static_cast<std::int32_t>(out_.records.size()) - 1;
        out_.count = counter_ < cap ? counter_ : cap;
        return std::move(out_);
    }

private:
    // ---- headers ---------------------------------------------------------------------------
    void releaserule(std::string t) {
        if (isblank(release_.Matcode) && t.find('E') != std::string::npos) {
            release_.Matcode = "E";
            t = replaceall(t, "E", "");
        }
        if (isblank(release_.Matcode) && t.find('M') != std::string::npos) {
            release_.Matcode = "FX";
            t = replaceall(t, "M", "");
        }
        if (isblank(release_.grade)) {
            if (sametext(t, "70")) t = "706";
            release_.grade = leftchars(trimvalue(t), 4);
            gradefromfile_ = true;
        }
    }

    // Where "WEIGHT" begins in the line, any case (npos when it is not there), read in place:
    // every line is looked at, and no other letter upper-cases to an ASCII one.
    static std::size_t findweightword(std::string_view line) {
        static constexpr std::string_view word = "WEIGHT";
        for (std::size_t at = 0; at + word.size() <= line.size(); ++at) {
            if ((line[at] | 0x20) != 'w') continue;
            std::size_t k = 1;
            while (k < word.size() && (line[at + k] == word[k] || line[at + k] == word[k] + ('a' - 'A'))) ++k;
            if (k == word.size()) return at;
        }
        return std::string_view::npos;
    }

    // The stated weight: the last line that holds the word decides (a weight that is no number
    // is not known), so the lines are looked at from the end, and only that line is read.
    void weight() {
        for (std::size_t n = lines_.size(); n > 0; --n) {
            const std::string_view line = lines_[n - 1];
            const std::size_t w = findweightword(line);
            if (w == std::string::npos) continue;
            const std::string_view text = w + 7 < line.size() ? line.substr(w + 7) : std::string_view{};
            out_.weightstated = true;
            const std::optional<double> weight = importweighttext(text, &weightwhy_);
            out_.statedweight = weight ? *weight : std::nan("");
            weightline_ = weight ? 0 : n;
            weighttext_ = trimvalue(text);
            return;
        }
    }

    // The header records fill the release's blank fields, in file order.
    void header(std::string_view line) {
        if (hascode(line, "1A")) releaserule(std::string(columns(line, 82, 4)));
        else if (hascode(line, "3B")) releaserule(std::string(columns(line, 21, 4)));
        else if (hascode(line, "3A")) {
            if (isblank(release_.Materialusage)) release_.Materialusage = trimvalue(columns(line, 24, 30));
            if (isblank(release_.dwgno)) release_.dwgno = leftchars(trimvalue(columns(line, 55, 10)), 8);
        }
    }

    // ---- bar records -----------------------------------------------------------------------
    // The first field of the record being read (or of a bend record it takes) that is not what
    // its columns hold, "" while every one is: such a bar is not read, and its line is named.
    void refuse(std::string why) {
        if (fault_.empty()) fault_ = std::move(why);
    }

    // A whole number not below 0 in the columns (a count, a size), blank columns 0.
    double count(std::string_view line, int first, int width, const char* what) {
        const std::string_view field = columns(line, first, width);
        const std::optional<double> v = outsidenumber(field, outsideform::column); // read once
        if (std::string why = countfault(v); !why.empty()) {
            refuse(std::string("the ") + what + " " + trimvalue(field) + " " + why);
            return 0;
        }
        return *v;
    }

    std::int16_t length(std::string_view line, int column, bool shortfield) {
        std::int16_t v = 0;
        if (std::string why; !fieldlength(line, column, shortfield, s_.metric, v, why))
            refuse("the length " + fieldlengthtext(line, column, shortfield, s_.metric) + " " + why);
        return v;
    }

    // The multiplier of columns 9-11: a count, blank or 0 counting 1.
    double multiplier(std::string_view line) {
        const std::string_view field = columns(line, 9, 3);
        std::string why;
        if (const std::optional<double> m = importmultiplierfield(field, why, outsideform::column)) return *m;
        refuse(std::move(why));
        return 1;
    }

    // The pieces of a count times the multiplier (both whole): a number a bar line holds.
    std::int16_t pieces(double count, double multiplier) {
        const double p = count * multiplier;
        if (std::string why = importcountfault(p, "quantity"); !why.empty()) {
            refuse(std::move(why));
            return 0;
        }
        return static_cast<std::int16_t>(p);
    }

    std::int16_t gradewithswitch(std::string_view field, std::int16_t code) const {
        if (!s_.custswitch05) return code;
        if (sametext(release_.grade, "70")) code = 70;
        // A grade text with its coating letter ("60W"): the grade is the number it begins with.
        const double n = val(field);
        if (n == 70) code = 70;
        if (n == 60) code = 1;
        return code;
    }

    barvalues readbar(std::string_view line) {
        barvalues v;
        v.multiplier = multiplier(line);
        v.qty = pieces(count(line, 4, 5, "quantity"), v.multiplier);
        v.size = static_cast<std::int16_t>(s_.imperialsizes ? count(line, 13, 2, "size") : count(line, 13, 4, "size"));
        const std::string_view grade = columns(line, 49, 4);
        v.coat = coatingchar(grade);
        v.gradecode = gradewithswitch(grade, asagradecode(grade, s_.imperialsizes));
        if (nogradecode_) v.gradecode = 0;
        if (hascode(line, "6P")) v.gradecode = 2;
        v.length = s_.metric ? length(line, 16, false) : length(line, 17, true);
        v.half = static_cast<std::int16_t>(round_half_even(v.length * 0.5));
        v.mark = wholemark(line, 22, 91);
        v.note = rtrimnulview(columns(line, 63, 16));
        v.code1 = columns(line, 31, 1);
        v.code2 = columns(line, 32, 1);
        return v;
    }

    // A mark longer than a bar line's 8 characters is said as cut.
    void cutmark(std::string_view mark) {
        if (mark.size() > 8)
            out_.changed.push_back(importlinename(number_) + ": the mark " + std::string(mark) + " was cut to " +
                                   std::string(mark.substr(0, 8)));
    }

    void track(std::int16_t code) {
        if (commongrade_ == 0) {
            commongrade_ = code;
            samegrade_ = true;
        }
        if (samegrade_ && code != commongrade_) samegrade_ = false;
    }

    // The record at k, or null past the work records.
    olddetline* at(std::int32_t k) {
        if (k < 1 || static_cast<std::size_t>(k) >= out_.records.size()) return nullptr;
        return &out_.records[static_cast<std::size_t>(k)];
    }

    void store(std::int32_t k, const barvalues& v) {
        olddetline* r = at(k);
        if (!r) {
            ++out_.linesdropped;
            return;
        }
        r->oldcode1 = v.code1;
        r->oldcode2 = v.code2;
        const std::int16_t half =
            v.half == 0 && v.length > 0 ? static_cast<std::int16_t>(round_half_even(v.length * 0.5)) : v.half;
        wqty(*r) = v.qty;
        wsizenumber(*r) = v.size;
        if (v.coat == 'E') wcoatcode(*r) = 1;
        else if (v.coat == 'G') wcoatcode(*r) = 2;
        else if (v.coat == 'S') wcoatcode(*r) = 3;
        else if (v.coat == 'W') wcoatcode(*r) = 4;
        wtaglen(*r) = v.length;
        whalfcutlen(*r) = half;
        wgradecode(*r) = v.gradecode;
        r->oldmark = v.mark;
        out_.notes[static_cast<std::size_t>(k)] = v.note;
        if (varying_) wvarygroup(*r) = group_;
    }

    // The mark of a record: the whole mark of the 10-column field when it is filled and begins
    // with the 6-column mark (a longer mark is written there whole), else the 6-column mark.
    static std::string_view wholemark(std::string_view line, int shortcolumn, int wholecolumn) {
        const std::string_view shortmark = trimview(columns(line, shortcolumn, 6));
        const std::string_view whole = trimview(columns(line, wholecolumn, 10));
        if (whole.size() > shortmark.size() && whole.starts_with(shortmark)) return whole;
        return shortmark;
    }

    static std::string_view bendmark(std::string_view entry) {
        // A far end ("2V") names its own mark in columns 116-125.
        if (hascode(entry, "2V") && !isblank(columns(entry, 116, 10))) return trimview(columns(entry, 116, 10));
        return wholemark(entry, 12, 116);
    }

    // Matches the bend records of the bar's mark to record k, in file order: the last one
    // decides. A whole mark that no bend record names takes those of its first 6 characters (a
    // file that wrote short marks only); bars of different marks meeting there are said once.
    void matchbends(std::int32_t k, std::string_view mark) {
        olddetline* r = at(k);
        if (!r || isblank(mark)) return;
        auto found = bendsbymark_.find(mark);
        if (found == bendsbymark_.end() && mark.size() > 6) found = bendsbymark_.find(mark.substr(0, 6));
        if (found == bendsbymark_.end()) return;
        bendkey& key = found->second;
        const std::string_view* first = nullptr;
        for (std::size_t i = key.head; i != nobend; i = nextbend_[i]) {
            const std::string_view entry = bends_[i];
            const bool end = hascode(entry, "2V");
            if (end != varyingend_) continue;
            applybend(*r, i);
            // A key whose records differ cannot tell them apart.
            if (!first) first = &bends_[i];
            else if (columns(entry, 3, 84) != columns(*first, 3, 84)) key.differ = true;
        }
        if (!first) return;
        // Nor can a key that bars of different marks share.
        if (key.firstmark.empty()) {
            key.first = number_;
            key.firstmark = mark;
        } else if (key.firstmark != mark && std::find(key.othermarks.begin(), key.othermarks.end(), mark) == key.othermarks.end()) {
            key.othermarks.push_back(mark);
        }
    }

    void sayclashes() {
        std::vector<std::pair<std::size_t, std::string>> said;
        for (const auto& [key, c] : bendsbymark_) {
            if (c.othermarks.empty() && !c.differ) continue;
            std::string t = importlinename(c.first) + ": ";
            if (!c.othermarks.empty()) {
                t += "the marks ";
                t += c.firstmark;
                for (const std::string_view m : c.othermarks) {
                    t += ", ";
                    t += m;
                }
                t += " all read the bend records of mark " + std::string(key) + ", so they share one shape";
            } else {
                t += "the file holds bend records of different shapes for mark " + std::string(key) + ": the last one was taken";
            }
            said.emplace_back(c.first, t);
        }
        std::sort(said.begin(), said.end());
        for (auto& s : said) out_.changed.push_back(std::move(s.second));
    }

    // What a bend record gives the bars that take it: read once, however many bars of its mark
    // there are.
    struct bendread {
        bool read = false;
        std::int16_t size = 0, gradecode = 0, bent = 0, taglen = 0;
        std::string type;
        std::array<std::int16_t, 13> dims{}; // 1 to 12
        bool overall = false;
        std::string fault; // the first field that is not what it must hold, its line named
    };
    const bendread& readbend(std::size_t i) {
        if (bendsread_.size() < bends_.size()) bendsread_.resize(bends_.size());
        bendread& b = bendsread_[i];
        if (b.read) return b;
        b.read = true;
        const std::string_view entry = bends_[i];
        // A field of the bend record that is not what it must hold refuses the bar, naming the
        // bend record's line.
        std::string before;
        before.swap(fault_);
        // The type upper-cased, the NULs and blanks behind it cut and every blank inside taken out.
        b.type = ucase(columns(entry, 5, 3));
        b.type.resize(rtrimnulview(b.type).size());
        std::erase(b.type, ' ');
        // The J field of a spiral holds its turns, of S14 a count: read by the translation.
        const std::string_view type = b.type;
        const bool jtext = type == "X" || type == "XL" || type == "XM" || type == "S14";
        asadims dims{};
        for (int k = 1; k <= 11; ++k)
            if (!(jtext && k == J)) dims[static_cast<std::size_t>(k)] = length(entry, 18 + 5 * (k - 1), true);
        b.size = static_cast<std::int16_t>(count(entry, 3, 2, "size"));
        const std::string_view grade = columns(entry, 94, 4);
        b.gradecode = gradewithswitch(grade, asagradecode(grade, s_.imperialsizes));
        if (hascode(entry, "2P")) b.gradecode = 2;
        const imported_bend t =
            asabendtoprogram(b.type, dims, trimview(columns(entry, 58, 5)), trimview(columns(entry, 81, 6)), s_.metric);
        if (!t.fault.empty()) refuse(t.fault);
        b.type = t.type;
        b.bent = isblank(t.type) ? 0 : 1;
        if (b.bent == 1) {
            for (int k = 1; k <= 12; ++k) b.dims[static_cast<std::size_t>(k)] = to16(t.dims[static_cast<std::size_t>(k)], "dimension");
            b.overall = t.overall;
            if (t.overall) b.taglen = to16(t.taglen, "overall length");
        }
        if (!fault_.empty()) b.fault = "the bend record of " + importlinename(bendlines_[i]) + ": " + fault_;
        fault_.swap(before);
        return b;
    }

    void applybend(olddetline& r, std::size_t i) {
        const bendread& b = readbend(i);
        wsizenumber(r) = b.size;
        wgradecode(r) = b.gradecode;
        r.oldtyp = b.type;
        wbentflag(r) = b.bent;
        if (b.bent == 1) {
            for (int k = 1; k <= 12; ++k) r.olddims[k] = b.dims[static_cast<std::size_t>(k)];
            whalfcutlen(r) = 0;
            if (b.overall) {
                wtaglen(r) = b.taglen;
                wtaglenentered(r) = -1;
            }
        }
        // A fault of the bar's own fields, found before, is the one named.
        if (fault_.empty() && !b.fault.empty()) fault_ = b.fault;
    }

    // A value the translation worked out, as a 16-bit field: one past it refuses the bar.
    std::int16_t to16(std::int64_t v, const char* what) {
        if (v < -32768 || v > 32767) {
            refuse("the " + std::string(what) + " " + std::to_string(v) + " it gives is past what a line holds");
            return 0;
        }
        return static_cast<std::int16_t>(v);
    }

    // ---- the main pass ---------------------------------------------------------------------
    void askmarks() {
        if (asked_) return;
        asked_ = true;
        out_.markquestionasked = true;
        dashmarks_ = ask_ ? ask_() : false;
    }

    void mainline(std::string_view line) {
        if (hascode(line, "4T")) {
            if (line.size() > 2 && line.find("VARYING BARS", 2) != std::string_view::npos) {
                varying_ = true;
                ++group_;
                askmarks();
            } else {
                varying_ = false;
            }
        } else if (hascode(line, "7M")) {
            if (line.find("SERIES") != std::string_view::npos) series_ = true;
        } else if (hascode(line, "6R") || hascode(line, "6P")) {
            const char letter = line.size() >= 34 ? line[33] : ' ';
            if (letter == 'G' || letter == 'S' || letter == 'A' || letter == 'M' || letter == 'V') series_ = true;
            if (series_) {
                series_ = false;
                seriesrecord(line);
            } else {
                fault_.clear();
                const barvalues v = readbar(line);
                if (!fault_.empty()) {
                    notread();
                    return;
                }
                ++counter_;
                store(counter_, v);
                matchbends(counter_, v.mark);
                if (!fault_.empty()) {
                    if (olddetline* r = at(counter_)) *r = olddetline{};
                    if (static_cast<std::size_t>(counter_) < out_.notes.size()) out_.notes[static_cast<std::size_t>(counter_)].clear();
                    --counter_;
                    notread();
                    return;
                }
                if (olddetline* r = at(counter_); r && wbentflag(*r) == 0 && (wsizenumber(*r) == 0 || wtaglen(*r) == 0)) {
                    // A straight bar with no size or no length (a record cut short): not a line.
                    out_.notread.push_back(importlinename(number_) + ": the bar record" +
                                           (isblank(v.mark) ? std::string() : " of mark " + std::string(v.mark)) + " has no " +
                                           (wsizenumber(*r) == 0 ? "size" : "length"));
                    *r = olddetline{};
                    out_.notes[static_cast<std::size_t>(counter_)].clear();
                    --counter_;
                    return;
                }
                track(v.gradecode);
                cutmark(v.mark);
            }
        }
    }

    // The bar record refused: its line named with the first field that is not what it must hold.
    void notread() { out_.notread.push_back(importlinename(number_) + ": " + fault_); }

    // Takes back the records of a series refused on the way, from `firstk` on.
    void takeback(std::int32_t firstk, std::int32_t highwater) {
        for (std::int32_t k = firstk; k <= counter_; ++k) {
            if (olddetline* r = at(k)) *r = olddetline{};
            if (k >= 1 && static_cast<std::size_t>(k) < out_.notes.size()) out_.notes[static_cast<std::size_t>(k)].clear();
        }
        counter_ = firstk - 1;
        highwater_ = highwater;
        notread();
    }

    void seriesrecord(std::string_view line) {
        varying_ = true;
        ++group_;
        askmarks();
        fault_.clear();
        const double total = count(line, 4, 5, "quantity"), per = count(line, 38, 3, "bars per member");
        std::int64_t n = 0, rest = 0;
        if (per >= 1 && total < 1e9) {
            n = static_cast<std::int64_t>(whole_part(total / per));
            rest = static_cast<std::int64_t>(total) - n * static_cast<std::int64_t>(per);
            if (rest > 0) ++n;
        }
        barvalues v = readbar(line);
        const double sizecolumns = count(line, 13, 2, "size");
        if (!fault_.empty()) {
            notread();
            varying_ = false;
            return;
        }
        const std::int32_t firstk = counter_ + 1;
        const std::int32_t highwaterbefore = highwater_;
        if (n <= 1) {
            // No members to step between: the record is one plain line of its group.
            ++counter_;
            store(counter_, v);
            matchbends(counter_, v.mark);
            varying_ = false;
            if (!fault_.empty()) return takeback(firstk, highwaterbefore);
            track(v.gradecode);
            cutmark(v.mark);
            return;
        }
        const double mult = v.multiplier;
        const int droppedbefore = out_.linesdropped;
        v.qty = pieces(per, mult);
        const std::int16_t restqty = rest > 0 ? pieces(static_cast<double>(rest), mult) : 0;
        if (!fault_.empty()) {
            notread();
            varying_ = false;
            return;
        }
        if (sizecolumns == 0) {
            ++counter_;
            store(counter_, v);
            matchbends(counter_, v.mark);
            ++counter_;
            if (olddetline* first = at(firstk)) v.size = wsizenumber(*first);
            store(counter_, v);
            varyingend_ = true;
            matchbends(counter_, v.mark);
            varyingend_ = false;
            if (olddetline* first = at(firstk))
                if (olddetline* last = at(counter_)) wsizenumber(*last) = wsizenumber(*first);
        } else {
            ++counter_;
            store(counter_, v);
            ++counter_;
            if (olddetline* first = at(firstk)) v.size = wsizenumber(*first);
            if (s_.metric) v.length = length(line, 42, false);
            else v.length = length(line, isblank(columns(line, 42, 1)) ? 43 : 42, true);
            v.half = static_cast<std::int16_t>(v.length / 2);
            store(counter_, v);
        }
        if (!fault_.empty()) {
            varying_ = false;
            return takeback(firstk, highwaterbefore);
        }
        track(v.gradecode);
        cutmark(v.mark);
        olddetline* first = at(firstk);
        olddetline* last = at(firstk + 1);
        if (first && last && wtaglen(*last) < wtaglen(*first)) std::swap(*first, *last);
        ++counter_;
        expansion_state state;
        state.highwater = highwater_;
        expandvaryingbars(counter_, static_cast<std::int32_t>(n), out_.records, state, dashmarks_, s_.custswitch01);
        if (state.cut) {
            const std::int32_t cap = static_cast<std::int32_t>(out_.records.size()) - 1;
            if (counter_ > cap) counter_ = cap;
            const std::int64_t stored = counter_ >= firstk ? counter_ - firstk + 1 : 0;
            out_.linesdropped = droppedbefore + static_cast<int>(n - stored);
        }
        out_.overflowed += state.overflowed;
        highwater_ = state.highwater;
        const std::int32_t h = counter_;
        const std::int32_t from = firstk;
        if (olddetline* lastm = at(h); lastm && rest > 0) wqty(*lastm) = restqty;
        const std::int16_t coat = first ? wcoatcode(*first) : 0;
        for (std::int32_t k = from; k <= h; ++k)
            if (olddetline* r = at(k)) {
                if (wbentflag(*r) == 1 && !carriesfinr(trimvalue(r->oldtyp))) r->olddims[12] = 0;
                wcoatcode(*r) = coat;
                wvarygroup(*r) = group_;
            }
        if (rest > 0 && first && h > from)
            if (olddetline* lastm = at(h)) std::swap(wqty(*first), wqty(*lastm));
        varying_ = false;
    }

    void settlegrade() {
        // Code 1 is grade 40; code 2 (alternate-size bars) names no grade, so the grade read stays.
        if (samegrade_ && gradefromfile_ && commongrade_ != 0 &&
            commongrade_ != asagradecode(release_.grade, s_.imperialsizes)) {
            if (commongrade_ == 1) release_.grade = "40";
            else if (commongrade_ != 2) release_.grade = std::to_string(commongrade_);
        } else if (!samegrade_) {
            release_.grade = "";
        }
    }

    // The records of the file's bytes (which outlive the import) and their lines.
    const import_records records_;
    const std::vector<std::string_view>& lines_;
    relline& release_;
    const import_settings& s_;
    const std::function<bool()>& ask_;
    import_result out_;
    std::vector<std::string_view> bends_;
    std::vector<std::size_t> bendlines_; // the line of each bend record, from 1
    std::vector<bendread> bendsread_;    // each bend record as read, once a bar took it
    std::string fault_;                  // see refuse
    std::size_t weightline_ = 0;         // the last weight line, when its weight is no number
    std::string weighttext_, weightwhy_;
    const bool nogradecode_; // the job's sizes and lengths give no grade code (modes H and M)
    // The bend records of a mark, in file order, and what the bars that matched them showed.
    // The records of a key are chained through nextbend_ in file order, from `head` to `last`.
    static constexpr std::size_t nobend = static_cast<std::size_t>(-1);
    std::vector<std::size_t> nextbend_; // for each bend record, the next of its key, or nobend
    struct bendkey {
        std::size_t head = nobend, last = nobend;
        std::size_t first = 0;                    // the line of the first bar that matched
        std::string_view firstmark;               // its mark (a bar that matches has one)
        std::vector<std::string_view> othermarks; // the other bars' marks, each once
        bool differ = false;                 // the matched records differ
    };
    // Keyed by views of the bend records' lines, which outlive the import.
    std::unordered_map<std::string_view, bendkey> bendsbymark_;
    std::size_t number_ = 0; // the line being read, from 1
    std::int32_t counter_ = 0, highwater_ = 0, group_ = 0;
    std::int16_t commongrade_ = 0;
    bool samegrade_ = false, gradefromfile_ = false;
    bool series_ = false, varying_ = false, varyingend_ = false;
    bool asked_ = false, dashmarks_ = false;
};

} // namespace asaimport_detail

import_settings current_import_settings() {
    import_settings s;
    s.metric = app.metricmode;
    s.imperialsizes = app.imperialsizes;
    s.custswitch05 = app.custswitch05;
    s.custswitch01 = app.custswitch01;
    s.szish = trimvalue(curjobline.szish);
    s.lenim = trimvalue(curjobline.lenim);
    return s;
}

std::int16_t asagradecode(std::string_view text, bool imperialsizes) {
    // The digits read in place, the zeros before the first other one passed over.
    long n = 0;
    std::size_t digits = 0;
    for (const char c : text) {
        if (c < '0' || c > '9' || (digits == 0 && c == '0')) continue;
        if (++digits > 6) return 0;
        n = n * 10 + (c - '0');
    }
    if (digits == 0) return 0;
    if (n == 60) return 0;
    if (n == 40) return imperialsizes ? 1 : 0;
    if (n == 70) return 70;
    if (n == 75) return 75;
    return 0;
}

import_result importasafile(std::string_view bytes, relline& release, const import_settings& settings,
                            const std::function<bool()>& askdashmarks) {
    return asaimport_detail::importer(bytes, release, settings, askdashmarks).run();
}

} // namespace tlv::asa
