// Dimension values, labels and words on bend pictures.
#include "pictures/dimplacement.h"

#include "barlist/bendtypefamilies.h"
#include "barlist/sizecodemode.h"
#include "bending/bendtypecodes.h"
#include "common/bendtypegroups.h"
#include "common/fixedwidth.h"
#include "common/lengthforms.h"
#include "common/lengthtext.h"
#include "common/number.h"
#include "common/printprims.h"
#include "common/text.h"
#include "pictures/picturedots.h"
#include "platform/printdoc.h"
#include "core/settings.h"
#include "core/state.h"
#include "core/tagformatflags.h"
#include "records/shaperec.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace tlv {

double letteredshift(char letter) {
    switch (letter) {
    case 'D': case 'R': return -1.0 / 3;
    case 'C': case 'Q': return -2.0 / 3;
    case 'F': case 'T': return 1.0 / 3;
    case 'G': case 'U': return 2.0 / 3;
    default: return 0;
    }
}

bool startsatcolumn(char letter) {
    return letter == 'S' || letter == 'R' || letter == 'T' || letter == 'Q' || letter == 'U';
}

namespace {

constexpr std::size_t linewidth = 30;

// A box the picture's texts keep clear of (twips on the page) and the white they keep.
struct keptclear {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, gap = 0;
    bool inkonly = false; // kept clear of a text's letters only (a rule), not of its whole line
};

struct placementstate {
    dimtemplatedata data;
    dimtemplatetables tables;
    bool templatesloaded = false;
    std::vector<keptclear> keepclear; // while a picturekeepclear lives
};

placementstate& state() {
    static placementstate s;
    return s;
}

const bool dimplacement_reset_registered = register_state_reset([] { state() = placementstate{}; });

// The texts written at their row and column while one picture is placed (rows 0 to 10).
using linetexts = std::array<std::string, 11>;


std::string midtext(const std::string& s, std::size_t p, std::size_t n) {
    if (p < 1 || p > s.size()) return {};
    return s.substr(p - 1, n);
}

int twodigits(std::string_view group, std::size_t at) { return static_cast<int>(val(group.substr(at, 2))); }

bool blankrange(const std::string& line, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i <= to && i <= line.size(); ++i)
        if (line[i - 1] != ' ') return false;
    return true;
}

// A number as the platform's Str writes it: a leading blank for 0 and up.
std::string strnumber(double v) { return (v >= 0 ? " " : "") + numtext(v); }

// The number before the first "-" of a text.
double numberbeforedash(const std::string& t) {
    const auto dash = t.find('-');
    return val(dash == std::string::npos ? t : t.substr(0, dash));
}

bool isoneof(std::string_view bt, std::initializer_list<std::string_view> list) {
    for (std::string_view t : list)
        if (bt == t) return true;
    return false;
}

// The slot of the bend field set for a dimension letter: A to J in the order A B C D E F G H
// K O J (1 to 11), R 0; -1 for any other letter.
int letterslot(char letter) {
    static constexpr std::string_view order = "ABCDEFGHKOJ";
    if (letter == 'R') return 0;
    const auto at = order.find(letter);
    return at == std::string_view::npos ? -1 : static_cast<int>(at) + 1;
}

// The steps around a text's place, nearest first: m columns of two dots (48 twips at scale 1)
// across, k thirds of a row (53.3 twips) down, within 24 across and 15 down (five rows, room to
// step round the values of a crowded picture above or below); then, for a text with no place
// that near, the steps further across, as far as the picture is wide (80), nearest first;
// (0, 0) left out.
constexpr int nearacross = 24;
constexpr int widest = static_cast<int>(picturecolumns) / 2, deepest = 15;
const std::vector<std::pair<int, int>>& neareststeps() {
    static const std::vector<std::pair<int, int>> steps = [] {
        std::vector<std::pair<int, int>> all;
        for (int k = -deepest; k <= deepest; ++k)
            for (int m = -widest; m <= widest; ++m)
                if (k != 0 || m != 0) all.emplace_back(m, k);
        auto cost = [](const std::pair<int, int>& p) {
            const double dx = p.first * 48.0, dy = p.second * 160.0 / 3;
            return dx * dx + dy * dy;
        };
        std::stable_sort(all.begin(), all.end(), [&](const auto& a, const auto& b) {
            const bool neara = std::abs(a.first) <= nearacross, nearb = std::abs(b.first) <= nearacross;
            if (neara != nearb) return neara;
            return cost(a) < cost(b);
        });
        return all;
    }();
    return steps;
}

class placement {
public:
    placement(bendfieldset& fields, picturerows& rows, double x, double y, double scale, bool printvalues)
        : f_(fields), rows_(rows), x_(x), y_(y), s_(scale), print_(printvalues), doc_(VSPrinter()) {
        bt_ = trimvalue(fields[12]);
        for (auto& l : lines_) l.assign(linewidth, ' ');
        if (print_) tagtextsnear();
    }

    // T: the groups of every template of the type (the custom one alone when given).
    void templatevalues(const std::string* customtemplate) {
        if (bt_ == "STR") return;
        if (customtemplate) {
            placegroups(*customtemplate);
            return;
        }
        const dimtemplatetables& t = state().tables;
        for (int n = 1; n <= dimtemplatecount; ++n) {
            const std::string_view tpl = typetemplate(t.templates[static_cast<std::size_t>(n)]);
            if (tpl.empty()) continue;
            // The regions first, so that the values are placed clear of the dots that stay.
            eraseregions(t.erase[static_cast<std::size_t>(n)]);
            placegroups(tpl);
        }
    }

    // W: coupler words, the type label and the fixed words into the lines.
    void wordsandlabel() {
        if (parmdetfactor) return;
        for (const fixedword& w : fixedwords())
            if (w.beforelabel) putat(lines_[w.row], w.column, w.text);
        if (bt_.find("STR") == std::string::npos && !cfg.parmline302 && !cfg.sitecode101) typelabel();
        for (const fixedword& w : fixedwords())
            if (!w.beforelabel) putat(lines_[w.row], w.column, w.text);
    }

    // The coupler and fixed words take their places before the values: each at its row and
    // column, or the nearest place clear of the picture's dots and the words placed before it
    // (a generated picture's legs may run where a word stands); a value then moves clear of
    // them as it does of another value.
    void reservewords() {
        if (parmdetfactor || !printswords()) return;
        for (const fixedword& w : fixedwords()) {
            wordfont();
            double cx = wordx(w), cy = y_ + s_ * static_cast<double>(w.row) * 160;
            if (print_) clearplace(trimvalue(w.text), cx, cy);
            wordat_.push_back({cx, cy, doc_.fontsize()});
        }
        settagfont();
    }

    // L: the first line holding "TYPE" is printed. `inframe`: the picture is the frame drawn for
    // a type without a picture of its own.
    void printtypelabel(bool reserved, bool inframe = false) {
        for (std::size_t i = 0; i <= 10; ++i) {
            const auto at = lines_[i].find("TYPE");
            if (at == std::string::npos) continue;
            if (reserved || cfg.installcode == 36) return;
            const std::size_t p = at + 1;
            double r = i == 0 ? 1 : static_cast<double>(i);
            double cy = y_ + s_ * r * 160;
            doc_.set_currentx(x_ + s_ * (static_cast<double>(p) - 2) * 144);
            doc_.set_currenty(cy);
            if (print_) {
                if (s_ > 0.6) settagfont();
                else setboldarialfont(7.2f, 0);
                if (s_ <= 0.9) {
                    // On a smaller picture the label stands where a first row's label does,
                    // whatever row it was written on: under the picture (row 10, or row 8
                    // reaching past its foot) it ran into the tag's texts below the picture. On a
                    // reduced one it stands above the picture.
                    r = 1;
                    cy = y_ + (s_ <= 0.6 ? -144 : 0) + s_ * r * 160;
                }
                // The label of the first row moves up at every scale.
                if (r == 1) cy -= app.custswitch05 ? 216 : 108;
                // In the tag font it stands over the picture's first row of dots, which would
                // run through its letters: it ends a little above them, or, in the frame of a
                // straight bar, stands inside the frame's top left corner.
                if (r == 1 && s_ > 0.6 && cy + doc_.textascent() > y_ + toprowdots() - 20) {
                    if (inframe) {
                        const double dots = 2 * dothalf();
                        cy = y_ + toprowdots() + dots + 10;
                        doc_.set_currentx(std::max(doc_.currentx(), x_ + leftcolumndots() + dots + 30));
                    } else {
                        cy = y_ + toprowdots() - 20 - doc_.textascent();
                    }
                }
                const std::string label = midtext(lines_[i], p, 8);
                double cx = doc_.currentx();
                // Above the picture it may step up, clear of the layout's texts drawn before.
                // On a smaller picture with no room for it in the tag font, it takes the reduced
                // picture's smaller font.
                const double fromx = cx, fromy = cy;
                if (!clearplace(label, cx, cy, r == 1 ? 480 : 0, s_ > 0.9 || s_ <= 0.6) && s_ <= 0.9 && s_ > 0.6) {
                    setboldarialfont(7.2f, 0);
                    cx = fromx, cy = fromy;
                    clearplace(label, cx, cy, r == 1 ? 480 : 0);
                }
                doc_.set_currentx(cx);
                doc_.set_currenty(cy);
                doc_.text(label);
            }
            return;
        }
    }

    // How far below the picture's top the highest of its dots begins (twips); far below the
    // picture when it has none. A dot of bit k of row j stands at 8 j + 8 - k of 20 twips.
    static double dothalf() { return cfg.parmline27 > 0 ? cfg.parmline27 : 10; }

    double toprowdots() const {
        const double half = dothalf();
        for (std::size_t j = 1; j <= 10; ++j) {
            unsigned bits = 0;
            for (char c : rows_[j]) bits |= static_cast<unsigned char>(c);
            for (int k = 7; k >= 0; --k)
                if (bits & (1u << k)) return (8.0 * static_cast<double>(j) + 8 - k) * 20 * s_ - half;
        }
        return 1e9;
    }

    // How far right of the picture's left its leftmost dots begin (twips); a dot of column c
    // stands at c of 24 twips.
    double leftcolumndots() const {
        std::size_t first = picturecolumns + 1;
        for (std::size_t j = 1; j <= 10; ++j)
            for (std::size_t c = 1; c <= rows_[j].size() && c < first; ++c)
                if (rows_[j][c - 1] != '\0') first = c;
        return first > picturecolumns ? 0 : static_cast<double>(first) * 24 * s_ - dothalf();
    }

    // K: the coupler and fixed words, each at its place (not the values that share its row, which
    // are printed where they were placed), in the label's font: the tag font, or on a reduced
    // picture bold Arial of 7.2 points.
    void printcouplerwords() {
        if (parmdetfactor || !printswords()) return;
        wordfont();
        const std::vector<fixedword> words = fixedwords();
        for (std::size_t i = 0; i < words.size(); ++i) {
            const bool placed = wordat_.size() == words.size();
            doc_.set_currentx(placed ? wordat_[i].x : wordx(words[i]));
            doc_.set_currenty(placed ? wordat_[i].y : y_ + s_ * static_cast<double>(words[i].row) * 160);
            if (placed) doc_.set_fontsize(wordat_[i].points); // set smaller where it had no room
            if (print_) doc_.text(trimvalue(words[i].text));
        }
    }
    bool printswords() const { return isletterbendcode(bt_) || sametext(bt_, "26C") || sametext(bt_, "9FX"); }

    // P: the three lines of the spiral SPR.
    // The lines take their places before the values (reservespirallines), on the row of the
    // last group of the type's templates, so that the values keep clear of them.
    void spirallines() {
        if (!spiralat_.empty()) {
            for (const spiralplace& at : spiralat_) {
                setboldarialfont(7, 0);
                doc_.set_fontsize(at.points); // set smaller where it had no room
                doc_.set_currentx(at.x);
                doc_.set_currenty(at.y);
                doc_.text(at.text);
            }
            return;
        }
        const std::array<std::string, 3> lines = spiraltexts();
        for (std::size_t k = 0; k < lines.size(); ++k) {
            setboldarialfont(7, 0);
            doc_.set_currentx(spiralx());
            doc_.set_currenty(spiraly(k, lastrow_));
            if (print_) doc_.text(lines[k]);
        }
    }
    // A line of two counts with no place clear of the coil at any size is set as its two
    // counts, each taking its place as a value does, rather than be printed across the coil.
    void reservespirallines() {
        if (!print_ || bt_ != "SPR") return;
        const std::array<std::string, 3> lines = spiraltexts();
        const double row = lastgrouprow();
        byletters_ = true; // a tenth of an inch apart
        for (std::size_t k = 0; k < lines.size(); ++k) {
            setboldarialfont(7, 0);
            double cx = spiralx(), cy = spiraly(k, row);
            const std::size_t gap = lines[k].find("   ");
            const std::size_t second = gap == std::string::npos ? gap : lines[k].find_first_not_of(' ', gap);
            if (second == std::string::npos || clearplace(lines[k], cx, cy, 0, true, false)) {
                if (second == std::string::npos) clearplace(lines[k], cx, cy);
                spiralat_.push_back({cx, cy, doc_.fontsize(), lines[k]});
                continue;
            }
            const double secondx = cx + doc_.textwidth(std::string_view(lines[k]).substr(0, second));
            const std::string first = lines[k].substr(0, gap);
            clearplace(first, cx, cy);
            spiralat_.push_back({cx, cy, doc_.fontsize(), first});
            setboldarialfont(7, 0);
            double sx = secondx, sy = spiraly(k, row);
            clearplace(lines[k].substr(second), sx, sy);
            spiralat_.push_back({sx, sy, doc_.fontsize(), lines[k].substr(second)});
        }
        byletters_ = false;
        settagfont();
    }

    std::array<std::string, 3> spiraltexts() const {
        return {"X TRN BOT=" + strnumber(numberbeforedash(f_[1])) + "   " + " TURNS TOP=" +
                    strnumber(numberbeforedash(f_[6])),
                "TURNS BOT=" + strnumber(numberbeforedash(f_[2])) + "   " + "X TRN TOP=" +
                    strnumber(numberbeforedash(f_[8])),
                "TURNS MID=" + trimvalue(strnumber(numberbeforedash(f_[4])))};
    }
    double spiralx() const { return x_ + s_ * (cfg.parmline377 ? 22 : 12) * 144; }
    double spiraly(std::size_t k, double row) const {
        const double shift = (static_cast<double>(k) + 1 - (cfg.parmline377 ? 1.5 : 3.5)) * 144;
        return y_ + shift + s_ * row * 160;
    }
    // The row of the last group the type's templates place (placegroup's lastrow_ after them).
    double lastgrouprow() const {
        double row = 0;
        const dimtemplatetables& t = state().tables;
        for (int n = 1; n <= dimtemplatecount; ++n) {
            const std::string_view tpl = typetemplate(t.templates[static_cast<std::size_t>(n)]);
            if (tpl.empty()) continue;
            for (std::size_t at = 3; at + 7 <= tpl.size(); at += 7) {
                const std::string_view g = std::string_view(tpl).substr(at, 7);
                const int d = twodigits(g, 0), r = twodigits(g, 2);
                if (d >= 0 && d <= 11 && r >= 0 && r <= 10) row = r;
            }
        }
        return row;
    }

    // D: one line a dimension, "A= ..." down the frame's left side (and a second column). On a
    // smaller picture the list is as much smaller, in the values' font, so that it stays on
    // the picture rather than run into the tag's texts and its symbol; each line keeps clear of
    // the dots, the others and the page's texts as a value does.
    void dimensionlist(const std::string& letters, bool listmode, bool reserved) {
        const std::string list = trimvalue(ucase(letters));
        const double step = cfg.installcode == 42 ? 1440.0 / 7 : 1440.0 / 6;
        int n = 0;
        for (char letter : list) {
            const int slot = letterslot(letter);
            const std::string v = slot < 0 ? std::string() : f_[static_cast<std::size_t>(slot)];
            ++n;
            if (reserved) continue;
            double dx, dy;
            if (n <= 6) {
                dx = -144;
                dy = (n + 1) * step;
            } else {
                dx = 1008;
                dy = (n - 6 + 1) * step;
            }
            dy -= 36;
            if (cfg.installcode == 42) dy -= 129.6;
            if (listmode) {
                dy -= 172.8;
                dx += n <= 6 ? 1584 : 2016;
            }
            const double scale = std::min(s_, 1.0);
            double cx = x_ + scale * dx, cy = y_ + scale * dy;
            const std::string text = std::string(1, letter) + (list.size() <= 6 ? "= " : "=") + trimvalue(v);
            if (print_) {
                if (s_ <= 0.6) setboldarialfont(6, 0);
                else if (s_ <= 0.9) setboldarialfont(8, 0);
                // The list's lines stand a sixth of an inch apart, closer than a line of the tag
                // font is high: down, they keep clear of each other by their letters.
                byletters_ = true;
                clearplace(text, cx, cy);
                byletters_ = false;
            }
            doc_.set_currentx(cx);
            doc_.set_currenty(cy);
            if (print_) doc_.text(text);
        }
    }

    void setline(std::size_t row, std::string_view text) { putat(lines_[row], 1, text); }
    const std::string& bendtype() const { return bt_; }

private:
    // A word written into the lines: the coupler name (before the type label is placed) and
    // the fixed words (after it), at their row and column.
    struct fixedword {
        std::size_t row;
        int column;
        std::string text;
        bool beforelabel;
    };
    std::vector<fixedword> fixedwords() const {
        std::vector<fixedword> out;
        if (bt_.find("STR") == std::string::npos && isletterbendcode(bt_)) {
            std::size_t row = 3;
            int col = 10;
            if (bt_ == "DTS") row = 4, col = 23;
            else if (bt_ == "MT") row = 1, col = 10;
            else if (isoneof(bt_, {"TR1", "TR2", "DTF"})) row = 2, col = 21;
            else if (bt_ == "RT" || bt_ == "RLX") row = 7, col = 1;
            else if (bt_ == "LKY" || bt_ == "LKZ") row = 10, col = 7;
            else if (bt_ == "RLY") row = 7, col = 18;
            const std::string name = couplername(bt_);
            if (!name.empty()) out.push_back({row, col, name, true});
        }
        if (isoneof(bt_, {"DA", "AA", "UA"})) out.push_back({1, 15, "STANDARD", false});
        else if (isoneof(bt_, {"DP", "AP", "UP"})) out.push_back({1, 15, "POSITION", false});
        else if (bt_ == "GP") out.push_back({2, 2, "POSITION", false});
        else if (bt_ == "26C") out.push_back({10, 10, "HOOKS OUT OF PLANE", false});
        else if (bt_ == "9FX") out.push_back({3, 15, " ARCS TOTAL", false});
        return out;
    }
    // Where a word is printed across: from its column (a leading blank's too).
    double wordx(const fixedword& w) const { return x_ + s_ * (static_cast<double>(w.column) - 2) * 144; }
    void wordfont() const {
        if (s_ > 0.6) settagfont();
        else setboldarialfont(7.2f, 0);
    }

    void placegroups(std::string_view tpl) {
        for (std::size_t at = 3; at + 7 <= tpl.size(); at += 7) placegroup(tpl.substr(at, 7));
    }
    // A slot's template less its trailing NULs and blanks when it is one of the bar's type (the
    // type right-aligned in its first 3 characters); empty otherwise.
    std::string_view typetemplate(std::string_view slot) const {
        std::size_t n = slot.size();
        while (n > 0 && slot[n - 1] == '\0') --n;
        while (n > 0 && slot[n - 1] == ' ') --n;
        const std::string_view tpl = slot.substr(0, n);
        if (tpl.size() < 3 || trimview(tpl.substr(0, 3)) != bt_) return {};
        return tpl;
    }

    void placegroup(std::string_view g) {
        const int d = twodigits(g, 0), r = twodigits(g, 2);
        int c = twodigits(g, 4);
        const char letter = g[6];
        if (d < 0 || d > 11 || r < 0 || r > 10) return; // a slot or row outside the arrays
        std::string v = f_[static_cast<std::size_t>(d)];

        if (cfg.sitecode101) {
            if ((bt_ == "19" && d == 10) || ((bt_ == "T99" || bt_ == "SP") && d == 4) ||
                (isoneof(bt_, {"3", "4", "5", "6", "4B"}) && (d == 9 || d == 10)))
                v.clear();
            if (cfg.tagvariation != 252) {
                const auto point = v.find('.');
                if (point != std::string::npos && v.size() - point - 1 == 3) v.pop_back();
            }
        }

        auto noturnmarks = [](std::string t) {
            t = replaceall(t, "-0", "");
            t = replaceall(t, "-00", "");
            return replaceall(t, "- 0", "");
        };
        if (r == 10 && (sametext(bt_, "SP") || sametext(bt_, "SPS") || sametext(bt_, "T99")) && d == 4)
            v = noturnmarks(v) + " TURNS";
        if (bt_ == "SPS" && r == 3 && d == 6 && !isblank(v)) v += " HK RT";
        if (bt_ == "9FX" && r == 3 && d == 11) v = " " + noturnmarks(v);

        if (d == 11 && ((bt_ == "S4E" && ((c == 7 && isblank(f_[1])) || (c == 24 && isblank(f_[7])))) ||
                        (bt_ == "T5B" && ((c == 8 && isblank(f_[1])) || (c == 22 && isblank(f_[7]))))))
            v = " ";

        if (!startsatcolumn(letter)) c = c - static_cast<int>(v.size()) + 1;
        if (c <= 0) c = 1;
        const double shift = letteredshift(letter);

        putat(lines_[static_cast<std::size_t>(r)], c, v);
        c -= 2;

        if (s_ > 0.9) settagfont();
        else if (s_ > 0.6) setboldarialfont(8, 0);
        else setboldarialfont(6, 0);
        double cx = x_ + s_ * c * 144, cy = y_ + s_ * (r + shift) * 160;
        if (print_) clearplace(v, cx, cy);
        doc_.set_currentx(cx);
        doc_.set_currenty(cy);
        if (print_) doc_.text(v);
        if (s_ <= 0.6) settagfont();
        lastrow_ = r;
    }

    void eraseregions(const std::string& regions) {
        for (std::size_t at = 0; at + 10 < regions.size(); at += 11) {
            const std::string_view g = std::string_view(regions).substr(at, 11);
            const int d = twodigits(g, 0);
            if (d < 0 || d > 11 || !isblank(f_[static_cast<std::size_t>(d)])) continue;
            const int r1 = twodigits(g, 2), cc1 = twodigits(g, 4), r2 = twodigits(g, 6), cc2 = twodigits(g, 8);
            const int c1 = cc1 == 1 ? 1 : cc1 * 6;
            const int c2 = std::min<int>(cc2 * 6, static_cast<int>(picturecolumns));
            for (int row = std::max(r1, 1); row <= std::min(r2, 10); ++row) {
                std::string& bytes = rows_[static_cast<std::size_t>(row)];
                if (bytes.size() < picturecolumns) bytes.resize(picturecolumns, '\0');
                for (int col = std::max(c1, 1); col <= c2; ++col) bytes[static_cast<std::size_t>(col - 1)] = '\0';
            }
        }
        dots_.changed();
    }

    void typelabel() {
        const std::string label = "TYPE " + bt_;
        if (app.custswitch05 &&
            isoneof(bt_, {"T21", "T20", "13", "5", "43", "S4A", "S7", "T7", "T7A", "T11", "T14", "T18", "5A"})) {
            putat(lines_[0], 1, label);
            return;
        }
        if (blankrange(lines_[1], 1, 9) && !isoneof(bt_, {"6E", "T18", "46", "43"})) putat(lines_[1], 1, label);
        else if (blankrange(lines_[10], 1, 9)) putat(lines_[10], 1, label);
        else if (blankrange(lines_[8], 1, 9)) putat(lines_[8], 1, label);
        else if (blankrange(lines_[10], 20, 28)) putat(lines_[10], 20, label);
    }

    struct box {
        double x1, y1, x2, y2;
        // The text's line down, as a PDF reader boxes it (its font's ascent and descent).
        double top = 0, bottom = 0;
        // Its advance across, from its first letter to the end of its last.
        double left = 0, right = 0;
        bool meets(const box& o, double gap) const { return meets(o, gap, gap); }
        bool meets(const box& o, double across, double down) const {
            return x1 < o.x2 + across && o.x1 < x2 + across && y1 < o.y2 + down && o.y1 < y2 + down;
        }
        bool inside(const box& o) const { return x1 >= o.x1 && y1 >= o.y1 && x2 <= o.x2 && y2 <= o.y2; }
    };

    // The white round a dot: line 27's dot size and half the pen in use.
    double dotreach() const { return (cfg.parmline27 > 0 ? cfg.parmline27 : 10) + doc_.penwidth() / 2; }
    bool meetsdots(const box& b, double gap) { return dots_.meets(b.x1, b.y1, b.x2, b.y2, gap, dotreach()); }
    // Two texts stand apart when their lines do not meet down (one stands over the other, as
    // a PDF reader boxes them) or their letters keep three times the white between them across
    // (two on one line read as two values, "4-0 3-0", not one word).
    bool meetslabels(const box& b, double gap) const {
        for (const box& p : placed_)
            if (b.x1 < p.x2 + 3 * gap && p.x1 < b.x2 + 3 * gap && b.top < p.bottom && p.top < b.bottom) return true;
        return false;
    }

    // Where a text goes, in the font in force: at (cx, cy) as its template says, unless its
    // line there would meet a text placed before on this picture (as a PDF reader boxes them,
    // or on one line within three times `labelgap` across), its letters meet the picture's
    // dots (its legs, hooks, arcs and coil) or reach past the picture's room across (its box
    // less `edgewhite` at either side); it then takes the nearest place around (within five
    // rows, and across twice a text's width and the white kept beside a text on its line)
    // clear of them, inside that room. Where no place keeps the full white to the texts, the
    // same search with the texts only apart. With nothing clear at its size, the same searches
    // at smaller sizes, a step at a time down to 5 points. Only where no place at any size is
    // clear of the dots: the nearest one clear of the texts, at its size and then smaller,
    // with the dots under the text left out so that it reads. Nothing clear: the template's
    // place.
    // Every search keeps the text's line `picturesymbolwhite` clear of the symbols on the
    // page and of the places kept clear for one (picturekeepclear). The font is left at the
    // size the text takes.
    // `keep` false: the text is tried at its size alone, and when nothing is clear it is not
    // placed and false is returned. `overdots` false: the same when no place is clear of the
    // dots, the font at its size again.
    bool clearplace(const std::string& text, double& cx, double& cy, double above = 0, bool keep = true,
                    bool overdots = true) {
        const double points = doc_.fontsize();
        std::optional<box> here;
        if (clearplaceatsize(text, cx, cy, above, here, false)) return true;
        if (!here) return true;
        if (keep && clearplacesmaller(text, cx, cy, above, points, false)) return true;
        doc_.set_fontsize(points);
        if (!overdots) return false;
        if (clearplaceatsize(text, cx, cy, above, here, true)) return true;
        if (!keep) return false;
        if (clearplacesmaller(text, cx, cy, above, points, true)) return true;
        doc_.set_fontsize(points);
        placed_.push_back(*here);
        return false;
    }
    // clearplace's searches at the sizes under `points`; the font is left at the last tried.
    bool clearplacesmaller(const std::string& text, double& cx, double& cy, double above, double points, bool overdots) {
        for (const double step : {0.85, 0.7, 0.55, 0.4}) {
            const double smaller = std::max(points * step, minpoints);
            if (!(smaller < doc_.fontsize() - 0.05)) continue;
            doc_.set_fontsize(smaller);
            std::optional<box> small;
            if (clearplaceatsize(text, cx, cy, above, small, overdots)) return true;
        }
        return false;
    }

    // The smallest size clearplace sets a text.
    static constexpr double minpoints = 5;

    // The two searches of clearplace at the font's size; `here` is the text's box at its
    // template place (none for a text of blanks, which is placed where it is). `overdots`: a
    // place clear of the texts may take the dots under it out.
    bool clearplaceatsize(const std::string& text, double& cx, double& cy, double above, std::optional<box>& here,
                          bool overdots) {
        const std::optional<printdoc::inkbox> ink = doc_.textink(text);
        if (!ink) return true;
        const double line = doc_.textheight();
        const std::size_t first = text.find_first_not_of(' '), last = text.find_last_not_of(' ');
        const double from = first > 0 ? doc_.textwidth(std::string_view(text).substr(0, first)) : 0;
        const double to = doc_.textwidth(std::string_view(text).substr(0, last + 1));
        auto at = [&](double x, double y) {
            if (byletters_) return box{x + ink->x1, y + ink->y1, x + ink->x2, y + ink->y2, y + ink->y1, y + ink->y2, x + from, x + to};
            return box{x + ink->x1, y + ink->y1, x + ink->x2, y + ink->y2, y, y + line, x + from, x + to};
        };
        here = at(cx, cy);
        const double gap = 10 * s_;
        if (clearplacewith(ink, at, *here, cx, cy, std::max(gap, labelgap), above, overdots)) return true;
        return clearplacewith(ink, at, *here, cx, cy, gap, above, overdots);
    }

    // True when the text's line (its advance across, its line down, and its ink; its ink alone
    // for a rule) comes within a kept box's white of it.
    bool meetskept(const box& b) const {
        for (const keptclear& k : kept_) {
            const double x1 = k.inkonly ? b.x1 : std::min(b.x1, b.left), x2 = k.inkonly ? b.x2 : std::max(b.x2, b.right);
            const double y1 = k.inkonly ? b.y1 : std::min(b.y1, b.top), y2 = k.inkonly ? b.y2 : std::max(b.y2, b.bottom);
            const double dx = std::max({0.0, k.x1 - x2, x1 - k.x2}), dy = std::max({0.0, k.y1 - y2, y1 - k.y2});
            if (std::hypot(dx, dy) < k.gap) return true;
        }
        return false;
    }
    bool taken(const box& b, double textgap) const { return meetslabels(b, textgap) || meetskept(b); }

    // The white kept between two texts of a picture, at the size they print whatever the
    // picture's scale: 1/48 inch, 4 dots at 203 dpi and 6 at 300, so that neighbouring values
    // ("4\"" over "2-0") read apart on a thermal tag printer too.
    static constexpr double labelgap = 30;
    // How far inside the picture's box a text ends across, at any scale: the layout may draw
    // its cell's rule or have its tag's edge on the box's side (a value at a template's last
    // columns would run onto it), and 1/72 inch keeps a thin rule's pen clear of the letters.
    static constexpr double edgewhite = 20;
    // The white a text's letters keep from a rule's pen: a dot of a 203-dpi printer and more.
    static constexpr double rulewhite = 12;

    // One search of clearplace with `textgap` between texts; false when no place was found.
    // Without `overdots` only places clear of the dots count.
    template <typename At>
    bool clearplacewith(const std::optional<printdoc::inkbox>& ink, At at, const box& here, double& cx, double& cy,
                        double textgap, double above, bool overdots) {
        const double gap = 10 * s_;
        const box picture{x_ - 2 * 144 * s_, y_, x_ + (picturecolumns + 2) * 24 * s_, y_ + 11 * 160 * s_};
        // Across, the picture's room; down, the picture's rows or as far as the template
        // sets the text (a value under the last leg), and `above` more over a label's place,
        // never over a rule across the picture's top.
        box bounds{picture.x1 + edgewhite, std::max(std::min(picture.y1, here.y1) - above, ceiling_),
                   picture.x2 - edgewhite, std::max(picture.y2, here.y2)};
        if (byletters_) { // the list and the spiral lines: their own places are theirs to stand in
            bounds.x1 = std::min(bounds.x1, here.x1);
            bounds.x2 = std::max(bounds.x2, here.x2);
        }
        const bool inroom = here.inside(bounds);
        auto keep = [&](const box& b, double x, double y) {
            cx = x;
            cy = y;
            placed_.push_back(b);
            return true;
        };
        if (inroom && !taken(here, textgap) && !meetsdots(here, gap)) return keep(here, cx, cy);

        const double rowstep = 160 * s_ / 3, colstep = 48 * s_;
        const int across = std::max(2, static_cast<int>(std::ceil(2 * (ink->x2 - ink->x1 + 3 * textgap) / colstep)));
        const int reach = std::min(across, nearacross);
        // The steps within the text's reach across first, then any other across the picture;
        // a text that takes dots out keeps within its reach. The steps are walked in place,
        // in their order, the first pass taking those within reach and the second the rest.
        const std::vector<std::pair<int, int>>& steps = neareststeps();
        // Whether a step keeps the text inside its room: across it depends on the step across
        // alone and down on the step down alone, so each is worked out once for the search (the
        // steps across past the text's reach only when a search goes past it).
        std::array<bool, 2 * widest + 1> acrossin;
        std::array<bool, 2 * deepest + 1> downin;
        auto workacross = [&](int from, int to) {
            for (int m = from; m <= to; ++m) {
                const double dx = m * colstep;
                const box b = at(cx + dx, cy);
                acrossin[static_cast<std::size_t>(m + widest)] = b.x1 >= bounds.x1 && b.x2 <= bounds.x2;
            }
        };
        workacross(-reach, reach);
        for (int k = -deepest; k <= deepest; ++k) {
            const double dy = k * rowstep;
            const box b = at(cx, cy + dy);
            downin[static_cast<std::size_t>(k + deepest)] = b.y1 >= bounds.y1 && b.y2 <= bounds.y2;
        }
        auto inroomat = [&](int m, int k) {
            return acrossin[static_cast<std::size_t>(m + widest)] && downin[static_cast<std::size_t>(k + deepest)];
        };
        for (const bool withinreach : {true, false}) {
            if (!withinreach) {
                workacross(-widest, -reach - 1);
                workacross(reach + 1, widest);
            }
            for (const auto& [m, k] : steps) {
                if ((std::abs(m) <= reach) != withinreach || !inroomat(m, k)) continue;
                const double dx = m * colstep, dy = k * rowstep;
                const box b = at(cx + dx, cy + dy);
                if (!taken(b, textgap) && !meetsdots(b, gap)) return keep(b, cx + dx, cy + dy);
            }
        }
        if (!overdots) return false;
        if (inroom && !taken(here, textgap)) {
            cleardots(here);
            return keep(here, cx, cy);
        }
        for (const auto& [m, k] : steps) {
            if (std::abs(m) > reach || !inroomat(m, k)) continue;
            const double dx = m * colstep, dy = k * rowstep;
            const box b = at(cx + dx, cy + dy);
            if (!taken(b, textgap)) {
                cleardots(b);
                return keep(b, cx + dx, cy + dy);
            }
        }
        return false;
    }
    void cleardots(const box& b) {
        dots_.each(b.x1, b.y1, b.x2, b.y2, 0, dotreach(), [](char& byte, int k) {
            byte = static_cast<char>(static_cast<unsigned char>(byte) & ~(1u << k));
            return true;
        });
        dots_.changed();
    }

    // What the items of the document's last page hold that a picture's texts keep clear of,
    // as far as they were looked at: a page's items are only ever added to, so each is looked
    // at once for all the pictures drawn on the page, not once a picture.
    struct pagemark {
        double x1, y1, x2, y2, half;   // ordered corners; a rule's item's pen's half
        bool symbol;                   // a symbol's box; otherwise a rule's item
        bool frame;                    // a frame's four sides, or one line
    };
    // A mark's reach: a rule's item's box with its pen, each of its rules inside it; all the
    // page for a symbol. Apart from the marks, for a quick pass over them.
    struct markreach {
        double x1, y1, x2, y2;
        bool meets(const box& b) const { return x1 < b.x2 && b.x1 < x2 && y1 < b.y2 && b.y1 < y2; }
        // Widened to take `r` in; a reach with a figure that is not a number reaches all.
        void widen(const markreach& r) {
            constexpr double all = std::numeric_limits<double>::infinity();
            if (std::isnan(r.x1) || std::isnan(r.y1) || std::isnan(r.x2) || std::isnan(r.y2)) {
                *this = {-all, -all, all, all};
                return;
            }
            x1 = std::min(x1, r.x1), y1 = std::min(y1, r.y1), x2 = std::max(x2, r.x2), y2 = std::max(y2, r.y2);
        }
    };
    // The marks in runs of this many in the page's order, each run's reach all its marks' reaches:
    // a picture passes over the runs away from it (the dots of the page's other pictures) whole.
    static constexpr std::size_t marksarun = 32;
    struct pagelook {
        std::uint64_t version = 0;     // the document's pagesversion as looked at
        std::size_t seen = 0;          // the items looked at
        std::vector<pagemark> marks;   // the symbols and rules, in the page's order
        std::vector<markreach> reaches; // each mark's reach
        std::vector<markreach> runs;   // each run's reach
        std::vector<box> texts;        // the texts' lines and ink
        bool measured = true;          // false: a text's font is none the document takes
        void add(const pagemark& m, const markreach& r) {
            if (marks.size() % marksarun == 0) {
                constexpr double all = std::numeric_limits<double>::infinity();
                runs.push_back({all, all, -all, -all});
            }
            marks.push_back(m);
            reaches.push_back(r);
            runs.back().widen(r);
        }
    };
    static pagelook& lastpage() {
        thread_local pagelook look;
        return look;
    }
    // Looks at the items added to the last page since it was last looked at.
    const pagelook& lookatpage() {
        pagelook& look = lastpage();
        const std::vector<print_item>& items = doc_.pages().back().items;
        if (look.version != doc_.pagesversion() || look.seen > items.size()) {
            look.version = doc_.pagesversion();
            look.seen = 0;
            look.marks.clear();
            look.reaches.clear();
            look.runs.clear();
            look.texts.clear();
            look.measured = true;
        }
        if (look.seen == items.size()) return look;
        const std::string name = doc_.fontname();
        const double size = doc_.fontsize();
        const bool bold = doc_.fontbold(), italic = doc_.fontitalic();
        for (std::size_t i = look.seen; i < items.size(); ++i) {
            const print_item& it = items[i];
            if (it.kind == item_kind::bars) {
                if (const std::optional<print_box> b = print_item_box(it)) {
                    constexpr double all = std::numeric_limits<double>::infinity();
                    look.add({b->x1, b->y1, b->x2, b->y2, 0, true, false}, {-all, -all, all, all});
                }
                continue;
            }
            if (it.kind == item_kind::text) {
                if (!look.measured || it.angle != 0 || isblank(it.text)) continue;
                // A text is measured in its own font; one whose font the document does not take
                // would be measured in whichever font was set before it: the page's texts are
                // then measured for each picture, as they come.
                if (!doc_.set_fontname(it.fontname) || !doc_.set_fontsize(it.fontsize)) {
                    look.measured = false;
                    continue;
                }
                doc_.set_fontbold(it.bold);
                doc_.set_fontitalic(it.italic);
                const std::optional<printdoc::inkbox> ink = doc_.textink(it.text);
                if (!ink) continue;
                look.texts.push_back({it.x1 + ink->x1, it.y1 + ink->y1, it.x1 + ink->x2, it.y1 + ink->y2, it.y1,
                                      it.y1 + doc_.textheight()});
                continue;
            }
            const bool frame = it.kind == item_kind::rectangle || it.kind == item_kind::roundrect;
            if (it.kind != item_kind::line && !(frame && !(it.filled && !(it.penwidth > 0)))) continue;
            const double half = std::max(it.penwidth, 15.0) / 2; // the thinnest pen is about a point
            const double x1 = std::min(it.x1, it.x2), x2 = std::max(it.x1, it.x2);
            const double y1 = std::min(it.y1, it.y2), y2 = std::max(it.y1, it.y2);
            look.add({x1, y1, x2, y2, half, false, frame}, {x1 - half, y1 - half, x2 + half, y2 + half});
        }
        look.seen = items.size();
        doc_.set_fontname(name);
        doc_.set_fontsize(size);
        doc_.set_fontbold(bold);
        doc_.set_fontitalic(italic);
        return look;
    }

    // The texts the page holds already by the picture (a layout's texts drawn before it): the
    // values and the label keep clear of them as of each other. Texts turned are left out.
    // The symbols on the page, and the places kept clear for one, are kept clear of by their
    // white; the rules (lines and the sides of frames) by a little white round their pens.
    void tagtextsnear() {
        kept_ = state().keepclear;
        if (doc_.pages().empty()) return;
        const pagelook& look = lookatpage();
        const box room{x_ - 2 * 144 * s_ - 480, y_ - 960, x_ + (picturecolumns + 2) * 24 * s_ + 480,
                       y_ + 11 * 160 * s_ + 960};
        for (std::size_t i = 0; i < look.marks.size(); ++i) {
            // An item whose box is away from the picture has no rule by it; nor has any of a run
            // whose reach is away.
            if (i % marksarun == 0 && !look.runs[i / marksarun].meets(room)) {
                i += marksarun - 1;
                continue;
            }
            if (!look.reaches[i].meets(room)) continue;
            const pagemark& m = look.marks[i];
            if (m.symbol) {
                kept_.push_back({m.x1, m.y1, m.x2, m.y2, picturesymbolwhite});
                continue;
            }
            const double half = m.half;
            auto rule = [&](double a1, double b1, double a2, double b2) {
                const box r{a1 - half, b1 - half, a2 + half, b2 + half};
                if (!r.meets(room, 0)) return;
                kept_.push_back({r.x1, r.y1, r.x2, r.y2, rulewhite, true});
                // A rule across the top of the picture's cell: its texts stay under it.
                const bool across = r.x2 - r.x1 > 4 * (r.y2 - r.y1) && r.x1 < x_ + 80 * 24 * s_ && r.x2 > x_ + 80 * 24 * s_;
                if (across && r.y2 < y_ + 160 * s_) ceiling_ = std::max(ceiling_, r.y2 + rulewhite);
            };
            if (!m.frame) {
                rule(m.x1, m.y1, m.x2, m.y2);
            } else {
                rule(m.x1, m.y1, m.x2, m.y1);
                rule(m.x1, m.y2, m.x2, m.y2);
                rule(m.x1, m.y1, m.x1, m.y2);
                rule(m.x2, m.y1, m.x2, m.y2);
            }
        }
        const box near{x_ - 2 * 144 * s_, y_ - 480, x_ + (picturecolumns + 2) * 24 * s_, y_ + 11 * 160 * s_ + 480};
        const std::string name = doc_.fontname();
        const double size = doc_.fontsize();
        const bool bold = doc_.fontbold(), italic = doc_.fontitalic();
        if (look.measured) {
            for (const box& b : look.texts)
                if (b.meets(near, 0)) placed_.push_back(b);
        } else {
            for (const print_item& it : doc_.pages().back().items) {
                if (it.kind != item_kind::text || it.angle != 0 || isblank(it.text)) continue;
                doc_.set_fontname(it.fontname);
                doc_.set_fontsize(it.fontsize);
                doc_.set_fontbold(it.bold);
                doc_.set_fontitalic(it.italic);
                const std::optional<printdoc::inkbox> ink = doc_.textink(it.text);
                if (!ink) continue;
                const box b{it.x1 + ink->x1, it.y1 + ink->y1, it.x1 + ink->x2, it.y1 + ink->y2, it.y1, it.y1 + doc_.textheight()};
                if (b.meets(near, 0)) placed_.push_back(b);
            }
        }
        doc_.set_fontname(name);
        doc_.set_fontsize(size);
        doc_.set_fontbold(bold);
        doc_.set_fontitalic(italic);
    }

    bendfieldset& f_;
    picturerows& rows_;
    std::vector<box> placed_;
    std::vector<keptclear> kept_; // the symbols and the places kept clear for one
    double ceiling_ = -1e18;      // how high the texts may stand: under a rule across the picture's top
    // A text of the list or of the spiral lines: set apart from the others down by its letters
    // alone (its lines stand closer than its font's line), and its own place inside its room.
    bool byletters_ = false;
    struct wordplace {
        double x, y, points;
    };
    std::vector<wordplace> wordat_;   // where reservewords placed each word, and its size
    struct spiralplace {
        double x, y, points;
        std::string text;
    };
    std::vector<spiralplace> spiralat_; // where reservespirallines placed the spiral lines
    double x_, y_, s_;
    bool print_;
    printdoc& doc_;
    picturedots dots_{rows_, x_, y_, s_}; // the rows' dots where they stand on the page
    std::string bt_;
    linetexts lines_;
    double lastrow_ = 0;
};

} // namespace

picturerows emptypicturerows() {
    picturerows rows;
    for (std::size_t j = 1; j <= 10; ++j) rows[j].assign(picturecolumns, '\0');
    return rows;
}

picturekeepclear::picturekeepclear(double x1, double y1, double x2, double y2, double gap) {
    state().keepclear.push_back({std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), gap});
}

picturekeepclear::~picturekeepclear() {
    if (!state().keepclear.empty()) state().keepclear.pop_back();
}

void install_dimtemplate_data(dimtemplatedata data) {
    state().data = std::move(data);
    state().templatesloaded = false;
}

bool dimtemplate_data_installed() { return static_cast<bool>(state().data); }

const dimtemplatetables& dimtemplates() { return state().tables; }

void placebenddimensions(bendfieldset& fields, bool found, picturerows& rows, double x, double y, bool custom,
                         const shaperec* shape, std::string& letters, double scale, bool printvalues,
                         bool reserved) {
    if (fields.size() < bendfieldcount) fields.resize(bendfieldcount);
    const std::string type = trimvalue(fields[12]);

    placementstate& st = state();
    if (st.data) {
        const bool full = isbendtype3group(type) || isbendtypes4group(type) || !st.templatesloaded;
        if (full) st.templatesloaded = true;
        st.data(st.tables, fields, !full);
    }

    // The radius (slot 0) too: its fixed feet-inch text ("   500 " for 5-0) would print its
    // digits run together, shifted right by its leading blanks.
    for (std::size_t i = 0; i <= 11; ++i) fields[i] = dimtextforpicture(fields[i], type);

    placement p(fields, rows, x, y, scale, printvalues);
    if (found) {
        if (!st.data) {
            // No template data yet: the given values are listed rather than left out.
            p.reservewords();
            std::string given;
            static constexpr std::string_view order = "RABCDEFGHKOJ";
            for (std::size_t i = 0; i < order.size(); ++i)
                if (!isblank(fields[i])) given += order[i];
            p.dimensionlist(given, true, reserved);
        } else {
            p.reservewords();
            p.reservespirallines();
            p.templatevalues(nullptr);
        }
        p.wordsandlabel();
        p.printtypelabel(reserved);
        p.printcouplerwords();
        if (type == "SPR") p.spirallines();
        return;
    }

    if (custom) {
        const std::string t = shape ? customshapetemplate(*shape) : std::string();
        if (!isblank(t)) p.templatevalues(&t);
        else p.dimensionlist(letters, false, reserved);
    } else if (cfg.parmline559 && !reserved) {
        static constexpr std::string_view order = "RABCDEFGHKOJ";
        for (std::size_t i = 0; i < order.size(); ++i)
            if (!isblank(fields[i])) letters += order[i];
        p.dimensionlist(letters, true, reserved);
    }
    p.setline(1, "TYPE " + type);
    p.printtypelabel(reserved, true);
}

std::string dimtextforpicture(std::string_view input, std::string_view bendtype) {
    std::string text(input);
    std::string mark;
    if (text.find("FB") != std::string::npos) {
        text = replaceall(text, "FB", "");
        mark = "FB";
    }
    if (text.find("CR") != std::string::npos) {
        text = replaceall(text, "CR", "");
        mark = "CR";
    }
    // A metric job's texts are its millimetres unless they were made in the fixed feet-inch form.
    const bool feetinch = app.imperialmode || barcodestdformat;
    const bool formatted = (ossizecodeimperial() || !app.parmsossizemode || cfg.sitecode101 || cfg.sitecode102) &&
                           !tagoptionoff && feetinch;
    if (!formatted) return mark + text;
    if (isblank(text)) return mark;
    // A fixed feet-inch text starts with a blank; any other (millimetres) is printed as it is.
    if (text.front() != ' ') return mark + text;
    if (text.find('.') != std::string::npos && cfg.sitecode102) return mark + text;

    std::string f;
    if (!cfg.sitecode101 && text.size() >= 7) {
        switch (text[6]) {
        case '1': f = trimvalue(cfg.labelstring2); break;
        case '2': f = trimvalue(cfg.labelstring1); break;
        case '3': f = trimvalue(cfg.labelstring3); break;
        default: break;
        }
    }

    std::string t = midtext(text, 2, 3) + "-" + midtext(text, 5, 2);
    if (t.size() >= 5 && t[4] == '0') t = t.substr(0, 4) + t.substr(t.size() - 1);

    if (val(t) == 0) {
        const double inches = t.size() >= 5 ? val(std::string_view(t).substr(4)) : 0;
        if (inches > 0) t = strnumber(inches) + f + "\"";
        else t = f.empty() ? std::string() : f + "\"";
    } else if ((isstypeor37abc(bendtype) || istorbtype(bendtype)) && cfg.parmline515) {
        std::string parsed = t;
        t = trimvalue(lengthtotextinches(parselength(parsed)));
        if (!f.empty()) t = replaceall(t, "\"", "") + f + "\"";
    } else {
        t += f;
    }
    return mark + replaceall(t, " ", "");
}

std::string couplername(std::string_view bendtype) {
    const std::string code = ucase(trimvalue(bendtype));
    if (!isletterbendcode(code)) return {};
    if (isoneof(code, {"TR1", "TR2"})) return "THREADED";
    if (code == "DTS") return "TERM EE";
    if (isoneof(code, {"DTT", "MT"})) return "TERMINATOR BOTH ENDS";
    if (isoneof(code, {"DT", "DTB", "DTH", "RT", "GT", "DTF"})) return "TERMINATOR";
    if (isoneof(code, {"DA", "UA", "AA"})) return "STANDARD COUPLER";
    if (isoneof(code, {"UP", "AP", "DP", "DPB", "GP"})) return "POSITION COUPLER";
    if (isoneof(code, {"NC", "NCB"})) return "NATIONAL COARSE THREAD";
    if (code == "NLT") return "NATIONAL COARSE 1 END ONLY";
    if (code == "LKY") return "TERMINATOR TO LK";
    if (code == "LKZ") return "TERMINATOR TO LK9";
    if (isoneof(code, {"RLX", "RLY"})) return "SA FEMALE";
    return {};
}

std::string customshapetemplate(const shaperec& shape) {
    std::string groups;
    for (int i = 1; i <= 15; ++i) {
        const std::string e = ucase(trimvalue(shape.shapex6[i].view()));
        if (e.empty()) continue;
        if (e.size() != 6 || (e[5] != 'S' && e[5] != 'E')) return {};
        const int slot = letterslot(e[0]);
        if (slot < 0) return {};
        const char code[3] = {static_cast<char>('0' + slot / 10), static_cast<char>('0' + slot % 10), '\0'};
        groups += code + e.substr(1);
    }
    if (groups.empty()) return {};
    std::string name = "   " + ucase(trimvalue(shape.shapetype.view()));
    return name.substr(name.size() - 3) + groups;
}

} // namespace tlv
