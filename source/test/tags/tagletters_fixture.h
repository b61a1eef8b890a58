// Tags of every bend type with every letter it takes given, as a fresh installation prints them,
// and the checks of their pages: every symbol inside its tag and clear of what it prints, the
// picture's labels clear of the tag's other texts and its rules, every symbol read back at 203
// dpi, a line the run names printing NO BAR CODE; with `wholetexts`, every text of the tag too:
// inside its tag, over no other text, crossed by no rule and over no stroke of a picture.
#pragma once

#include "tags/tagsymbolfit_fixture.h"

#include "barlist/bendletters.h"
#include "pictures/dimtemplatedata.h"
#include "tags/tagrecord_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tlv::test {

// Answers every box OK: the bar-list screen's questions on a line (a detailer keeps the line).
class letterquietdialogs : public dialogs {
  public:
    int message(std::string_view, int, std::string_view) override { return vbOK; }
    std::string input(std::string_view, std::string_view, std::string_view initial, bool*) override {
        return std::string(initial);
    }
    std::string open_file(std::string_view, std::string_view, std::string_view) override { return ""; }
    std::string save_file(std::string_view, std::string_view, std::string_view) override { return ""; }
    std::string pick_folder(std::string_view, std::string_view) override { return ""; }
};

inline constexpr std::string_view barletters = "ABCDEFGJOHKR"; // a bar line's dim[1..12]

// The lengths a detailer gives a truss and its kind (quarter inches, A to R as above): A 1-0,
// B 4-0, C 1-3, D 8-0, E 1-3, F 4-0, G 1-0, J 0-6, O 1-6, H 1-0, K 0-9, R 2-0.
inline constexpr std::array<long, 12> trusslengths = {48, 192, 60, 384, 60, 192, 48, 24, 72, 48, 36, 96};
// Lengths whose texts are the longest a picture and a tag print: two-figure feet and quarter
// inches, A 2-3 1/4, B 14-2 3/4, C 10-10 1/2, D 20-0, E 3-4 1/4, F 14-2 3/4, G 2-3 1/4, J 0-6 1/2,
// O 5-7, H 2-3, K 0-9 3/4, R 2-0 (four-figure millimetres in a metric job).
inline constexpr std::array<long, 12> longtextlengths = {109, 683, 522, 960, 161, 683, 109, 26, 268, 108, 39, 96};

inline bool letterspiral(const std::string& type) { return type == "SP" || type == "SPS" || type == "T99"; }

// A line of the type with the given letters of the lengths (millimetres of the quarter inches
// in a metric job), its lengths as the bar-list screen works them out. A spiral is one a shop
// bends: 2-0 across, a pitch of 6", its D its turns (48 a turn in quarter inches, a count in
// metric): 10 turns, or 20 with the long lengths. A rectangular spiral is described by its
// turns too: A, B, F and H a turn each, D 6 turns, or 20 with the long lengths.
inline barline letterline(const std::string& type, std::string_view letters, bool metric, const char* size,
                          const std::string& mark, const std::array<long, 12>& lengths = trusslengths) {
    const bool longer = lengths != trusslengths;
    barline l{};
    l.qty = 9;
    l.szgr = size;
    l.typ = type;
    l.mark = mark;
    for (std::size_t i = 0; i < barletters.size(); ++i) {
        if (letters.find(barletters[i]) == std::string_view::npos) continue;
        long v = lengths[i];
        if (letterspiral(type) && barletters[i] == 'B') v = 96;
        if (letterspiral(type) && barletters[i] == 'C') v = 24;
        l.dim[static_cast<int>(i) + 1] = static_cast<std::int32_t>(metric ? std::lround(v * 6.35) : v);
        if (letterspiral(type) && barletters[i] == 'D')
            l.dim[static_cast<int>(i) + 1] = metric ? (longer ? 20 : 10) : (longer ? 960 : 480);
        if (type == "SPR" && std::string_view("ABDFH").find(barletters[i]) != std::string_view::npos) {
            const int turns = barletters[i] == 'D' ? (longer ? 20 : 6) : 1;
            l.dim[static_cast<int>(i) + 1] = metric ? turns : 48 * turns;
        }
    }
    bool bad = false;
    calctagcutlen(l, bad, false, 0);
    l.cutlen = l.cutlen ? l.cutlen : l.taglen;
    return l;
}

// The texts a tag's bend picture prints: its values, its type label, its coupler and fixed
// words, the lines of its dimension list ("A= 1-0") and of a spiral's turns.
inline bool islabelofvalues(const print_item& it, const std::set<std::string>& values) {
    if (it.kind != item_kind::text) return false;
    const std::string t = trimvalue(it.text);
    if (values.count(t) || t.rfind("TYPE ", 0) == 0 || t.find("TURNS") != std::string::npos || t.rfind("X TRN", 0) == 0)
        return true;
    if (t.size() >= 2 && t[0] >= 'A' && t[0] <= 'Z' && t[1] == '=') return true;
    for (const char* word :
         {"TERM", "COUPLER", "NATIONAL", "THREADED", "STANDARD", "POSITION", "FEMALE", "HOOKS", "ARCS"})
        if (t.find(word) != std::string::npos) return true;
    return false;
}

// A dot of a picture's strokes (its legs, hooks, arcs and coil): a rectangle no larger than
// 60 twips either way.
inline bool picturestrokedot(const print_item& it) {
    return it.kind == item_kind::rectangle && std::abs(it.x2 - it.x1) <= 60 && std::abs(it.y2 - it.y1) <= 60;
}

// The styles that print a PDF417 symbol of the bar's record.
inline std::vector<symbolstyle> letterstyles() {
    std::vector<symbolstyle> out;
    for (const symbolstyle& s : symbolstyles())
        if (s.records) out.push_back(s);
    return out;
}

// Every style whose layout draws on the page (style 5 only sends commands to a label
// printer), with the records of the ones that print a symbol.
inline std::vector<symbolstyle> pagestyles() {
    std::vector<symbolstyle> all;
    for (int style = 1; style <= 106; ++style) {
        if (style == 5 || (style > 42 && style < 101) || !tagstyleavailable(style)) continue;
        const auto coded = std::find_if(symbolstyles().begin(), symbolstyles().end(),
                                        [style](const symbolstyle& s) { return s.style == style; });
        all.push_back(coded != symbolstyles().end() ? *coded : symbolstyle{style, {}, false});
    }
    return all;
}

// Draws each tag as a line of 9,999 pieces tags it, through the drawer given: its bundle of
// 9999 pieces, bundle 9999 of 9999, the line's 9999 bundles of 9999 pieces (or the pieces
// given), a bundle of 99999 and tag number 32767.
class longestfields : public tagdrawer {
  public:
    explicit longestfields(tagdrawer& inner, std::string linepieces = "9999")
        : inner_(inner), linepieces_(std::move(linepieces)) {}
    void drawtag(const tagfieldarray& f, const bendfieldset& set, bool newtag) override {
        tagfieldarray l = f;
        auto put = [&](std::size_t n, const std::string& v) {
            if (!isblank(tagfield(l, n))) settagfield(l, n, v);
        };
        put(2, "9999");
        settagfield(l, 40, " 9999/9999");
        const int style = cfg.installcode;
        const bool required = style == 2 || style == 7 || style == 16 || style == 30;
        if (required || !isblank(tagfield(l, 51)))
            settagfield(l, 51, required ? "9999 REQ. TOTAL BUNDLES=9999" : "9999 BDLS");
        put(52, linepieces_ + " PCS");
        const std::string weight = tagfield(l, 35);
        if (!isblank(weight))
            settagfield(l, 35, " 99999" + std::string(weight.find("KG") != std::string::npos ? "KG" : "LB"));
        put(32, "TAG # 32767");
        inner_.drawtag(l, set, newtag);
    }

  private:
    tagdrawer& inner_;
    std::string linepieces_;
};

// The names of a job and release whose every field is at its longest: a customer and job name
// of 25 characters, a material usage of 30, a grade of 4.
inline listheader longestnamesheader(bool metric) {
    listheader h;
    h.customer = "BRISCOMBE & TARRANT STEEL";
    h.jobname = "NORTHGATE WATER TREATMENT";
    h.grade = metric ? "G420" : "A615";
    h.matcode = "B";
    if (metric) h.lenim = "M";
    return h;
}
inline constexpr const char* longestmaterialusage = "PODIUM SLABS BEAMS AND COLUMNS";
// A comment of 30 characters, its last word of the widest letters.
inline constexpr const char* longestcomment = "LONG LEG BOTH HOOKS WMWMWMWMWM";

// How the lines of a letter run are made: every bend type of the leg tables (with the truss of a
// shop's probe), or every built-in bend type of the pictures; with `longest`, marks of 8 wide
// characters and a comment of 30 on every line.
struct letterlist {
    bool everypicture = false;
    bool longest = false;
    bool softmetric = false; // a metric job in soft metric sizes, 16 and 29 (#5 and #9)
};

class tagsymbolletterrun : public tagsymbolfit {
  protected:
    bool softmetricrun = false; // checkrun's run of the longest texts is of soft metric sizes
    // Every bend type with the letters it takes, at two sizes by turns; first the truss of a
    // shop's probe with every letter from A to K and O given.
    static std::vector<barline> everyletterlines(bool metric, letterlist how = {}) {
        const bool soft = metric && how.softmetric;
        const symbolfitunits units(metric, metric ? (soft ? "S" : "H") : "");
        if (!soft) recordunits(metric);
        const char* small = metric ? (soft ? "16" : "15M") : "5";
        const char* large = metric ? (soft ? "29" : "25M") : "8";
        letterquietdialogs quiet;
        ::tlv::dialogs& before = ui();
        install_dialogs(&quiet);
        std::vector<std::string> types;
        if (how.everypicture) {
            for (int slot = 1; slot <= dimtemplatecount; ++slot)
                if (!dimtemplatekey(slot).empty()) types.emplace_back(dimtemplatekey(slot));
        } else {
            types = tabletypes();
        }
        auto markof = [&](std::size_t n, const std::string& type) {
            if (!how.longest) return ("L" + std::to_string(n) + type).substr(0, 8);
            std::string m = "W" + std::to_string(n);
            for (const char c : std::string_view("MWMWMWMW"))
                if (m.size() < 8) m += c;
            return m;
        };
        std::vector<barline> lines{barline{}};
        auto add = [&](barline l) {
            if (how.longest) l.comment = longestcomment;
            lines.push_back(l);
        };
        add(letterline("3", "ABCDEFGJOHK", metric, small, how.longest ? markof(1, "3") : "TRUSS-AO"));
        // With `longest` each type takes the long lengths where they make a line of it, else the
        // truss's. A length that cannot be worked out gets no tag, nor does one longer than a
        // cell shows whole (100 feet, or 30 metres), which the run names.
        const std::int32_t longest = metric ? 30000 : 4800;
        auto tagged = [&](const barline& l) { return l.taglen > 0 && l.taglen < longest && l.cutlen < longest; };
        for (const std::string& type : types) {
            if (type == "STR") continue;
            const char* size = lines.size() % 2 ? small : large;
            const std::string mark = markof(lines.size(), type);
            barline l = letterline(type, bendtypedimletters(type), metric, size, mark,
                                   how.longest ? longtextlengths : trusslengths);
            if (how.longest && !tagged(l)) l = letterline(type, bendtypedimletters(type), metric, size, mark);
            if (tagged(l)) add(l);
        }
        // Rectangular spirals of a shop's long runs, #5 with D 10-10, 14-2 and 20-0 turns (11,
        // 14 and 20 in a metric job): records of a thousand characters and more.
        if (how.longest)
            for (const long turns : {520L, 680L, 960L}) {
                barline l = letterline("SPR", bendtypedimletters("SPR"), metric, small,
                                       markof(lines.size(), "SPR"), longtextlengths);
                l.dim[4] = metric ? static_cast<std::int32_t>(std::lround(turns / 48.0)) : static_cast<std::int32_t>(turns);
                bool bad = false;
                calctagcutlen(l, bad, false, 0);
                l.cutlen = l.cutlen ? l.cutlen : l.taglen;
                if (l.taglen > 0 && l.taglen < (metric ? 30000 : 4800)) add(l);
            }
        install_dialogs(&before);
        return lines;
    }

    // The run of the lines on the style and the job's units, and every page of it checked: every
    // symbol inside its tag and clear of what it prints, the picture's labels clear of the tag's
    // other texts and its rules, every symbol read back at 203 dpi as a 203-dpi printer prints it
    // (no smoothing), a line the run names printing NO BAR CODE; `parms` as choose's. With
    // `wholetexts` every text is checked as the picture's labels are, and none stands past its
    // tag's edge or over a stroke of a picture.
    void checkrun(int style, bool metric, const std::vector<barline>& lines, const parmsset& parms = {},
                  bool wholetexts = false) {
        choose(style, parms);
        std::vector<std::string> unfitted;
        const std::vector<std::string> notes =
            wholetexts ? printrunlongest(lines, metric, unfitted, softmetricrun) : printrunnoting(lines, metric);
        // The marks of the lines the run names for a text of theirs that fits its place nowhere
        // at 5 points (printed smaller where it then stands clear).
        std::set<std::string> unfit;
        for (const std::string& n : unfitted) {
            const std::size_t at = n.find(", mark "), end = n.find(')', at);
            ASSERT_NE(at, std::string::npos) << n;
            unfit.insert(n.substr(at + 7, end - at - 7));
        }
        EXPECT_EQ(dialogs.remaining(), 0u);
        // A tag for each line (a heavy line's bundles a tag each).
        std::set<std::string> tagged;
        for (const symbolfitdrawntag& t : drawn.tags)
            tagged.insert(trimvalue(tagfield(t.fields, 5)));
        for (std::size_t i = 1; i < lines.size(); ++i)
            EXPECT_TRUE(tagged.count(trimvalue(lines[i].mark))) << trimvalue(lines[i].mark);

        // The marks of the lines the run names as printing NO BAR CODE.
        std::set<std::string> named;
        for (const std::string& n : notes) {
            const std::size_t at = n.find(", mark "), end = n.find(')', at);
            ASSERT_NE(at, std::string::npos) << n;
            named.insert(n.substr(at + 7, end - at - 7));
        }

        for (std::size_t d = 0; d < previews.size(); ++d) {
            const std::vector<std::vector<std::string>> read =
                symbol_reader_available()
                    ? decode_printed_symbols(previews[d].pages, symbol_format::pdf417, previews[d].pdf, 203, false)
                    : std::vector<std::vector<std::string>>(previews[d].pages.size());
            for (std::size_t p = 0; p < previews[d].pages.size(); ++p) {
                const print_page& page = previews[d].pages[p];
                std::string who;
                std::set<std::string> values;
                std::vector<std::string> built;
                bool dueanote = false, anunfitnote = false;
                for (const symbolfitdrawntag& t : drawn.tags) {
                    if (t.document != d || t.page != p) continue;
                    const std::string mark = trimvalue(tagfield(t.fields, 5));
                    who += " " + mark;
                    values.insert(t.picturetexts.begin(), t.picturetexts.end());
                    anunfitnote = anunfitnote || unfit.count(mark);
                    if (named.count(mark)) {
                        dueanote = true;
                        continue;
                    }
                    for (const std::string& r : t.records)
                        if (!r.empty()) built.push_back(r);
                }
                SCOPED_TRACE("the page of" + who);
                const std::vector<page_box> areas = tagareas(page, style);
                for (const std::string& fault : clearance_faults(page, areas, symbolclearance))
                    ADD_FAILURE() << fault;
                // The picture's labels clear of the tag's other texts and of its rules (the
                // picture's own values and dots among themselves are its placement's, which its
                // tests check); with `wholetexts` every other text clear of every text too.
                const text_fault_skip unlabelled = [&](const print_item& a, const print_item& b) {
                    if (picturestrokedot(b)) return true; // the strokes are checked below
                    const bool label = islabelofvalues(a, values), other = islabelofvalues(b, values);
                    return wholetexts ? label && other : label == other;
                };
                for (const std::string& fault : text_faults(page, unlabelled))
                    ADD_FAILURE() << fault;
                if (wholetexts) {
                    for (const std::string& fault : edge_text_faults(page, areas, 0.02 * 1440))
                        ADD_FAILURE() << fault;
                    for (const std::string& fault : stroke_faults(page, values))
                        ADD_FAILURE() << fault;
                    // A text set below 5 points fits its place nowhere larger: the run names
                    // its line.
                    for (const print_item& it : page.items) {
                        if (it.kind == item_kind::text && !isblank(it.text) && it.fontsize < 4.95) {
                            EXPECT_TRUE(anunfitnote) << "\"" << it.text << "\" is set at " << it.fontsize
                                                     << " points and the run names none of the page's lines";
                        }
                    }
                }
                const bool nobarcode = std::any_of(page.items.begin(), page.items.end(), [](const print_item& it) {
                    return it.kind == item_kind::text && trimvalue(it.text) == "NO BAR CODE";
                });
                if (nobarcode) {
                    EXPECT_TRUE(dueanote) << "the page prints NO BAR CODE and the run names none of its lines";
                }
                if (dueanote) {
                    EXPECT_TRUE(std::any_of(page.items.begin(), page.items.end(),
                                            [](const print_item& it) {
                                                return it.kind == item_kind::text && trimvalue(it.text) == "NO BAR CODE";
                                            }))
                        << "a line the run names prints NO BAR CODE";
                }
                if (!symbol_reader_available()) continue;
                std::vector<std::string> got = read[p];
                std::sort(got.begin(), got.end());
                std::sort(built.begin(), built.end());
                EXPECT_EQ(got, built);
            }
        }
    }

    // Every text of the tag whose letters lie over a dot of a picture's strokes (the picture's
    // own labels among its dots are its placement's).
    static std::vector<std::string> stroke_faults(const print_page& page, const std::set<std::string>& values) {
        std::vector<page_box> dots;
        for (const print_item& it : page.items)
            if (picturestrokedot(it)) {
                const double half = std::max(it.penwidth, 1.0) / 2;
                dots.push_back({std::min(it.x1, it.x2) - half, std::min(it.y1, it.y2) - half,
                                std::max(it.x1, it.x2) + half, std::max(it.y1, it.y2) + half});
            }
        std::vector<std::string> faults;
        for (const print_item& it : page.items) {
            if (it.kind != item_kind::text || islabelofvalues(it, values)) continue;
            const std::optional<page_box> b = ink_box(it);
            if (!b) continue;
            const auto over = std::find_if(dots.begin(), dots.end(), [&](const page_box& d) { return d.meets(*b); });
            if (over != dots.end())
                faults.push_back("\"" + it.text + "\" at (" + std::to_string(std::lround(it.x1)) + ", " +
                                 std::to_string(std::lround(it.y1)) + ") lies over a stroke of a picture at (" +
                                 std::to_string(std::lround(over->x1)) + ", " + std::to_string(std::lround(over->y1)) +
                                 ")");
        }
        return faults;
    }

    // The lines' tags as printrunnoting prints them, for a job and release whose names fill
    // their fields, each tag drawn with the longest counts its fields hold (longestfields).
    std::vector<std::string> printrunlongest(const std::vector<barline>& lines, bool metric,
                                             std::vector<std::string>& unfitted, bool soft) {
        symbolfitnotingdialogs noting(dialogs);
        install_dialogs(&noting);
        longestfields longest(drawn, "10001");
        install_tagpass_drawer(&longest);
        printrun(lines, longestnamesheader(metric), {"A1", longestmaterialusage, metric ? (soft ? "S" : "H") : ""}, {},
                 [](tagrun& r) { r.tagchars = cfg.installcode == 27 ? "WMWM" : "WMW"; });
        install_tagpass_drawer(&drawn);
        install_dialogs(&dialogs);
        unfitted = noting.unfitted;
        return noting.notes;
    }
};

} // namespace tlv::test
