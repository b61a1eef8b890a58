// Every bend type's shipped picture against its bar-code record: the picture of the bar it is
// drawn for turns where the record's bar turns, each leg in the record's direction and in
// proportion to its length, in a metric and an imperial job; and the bar's values placed on it
// stand apart from each other and off its lines.
#include "bvbs/bcgeometry.h"
#include "bvbs/bvbsrecord.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "core/tagformatflags.h"
#include "pictures/bendshape.h"
#include "pictures/dimplacement.h"
#include "pictures/dimtemplatedata.h"
#include "pictures/picture_fixture.h"
#include "pictures/picturemaker.h"
#include "platform/printdoc.h"
#include "support/bvbs_reader.h"
#include "tags/tagbarcodeblock.h"
#include "tags/tagfields.h"
#include "tags/tagtexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tlv::test {
namespace {

constexpr std::string_view letters = "ABCDEFGHKOJR";      // tag fields 15 to 26
constexpr std::string_view slotletters = "RABCDEFGHKOJ"; // template slots 0 to 11

// How far a drawn leg's direction, or an arc's turn, may stand from the record's (degrees), and
// by what factor its share of the bar's length may differ from the record's (the bends drawn
// between the legs and the dots' grid take their part). An imperial record works its slopes
// from the inch texts, a few degrees from the metric one's (4C, S2C and T93 by up to 10).
constexpr double angletolerance = 3, imperialangletolerance = 12;
constexpr double sharefactor = 1.35;

double norm360(double a) {
    a = std::fmod(a, 360);
    return a < 0 ? a + 360 : a;
}

// The pieces of a drawing's legs as the page shows them (a dot column 24 twips, a row 20, y
// upwards): a leg of two points straight, one of more an arc, its direction where it starts,
// from the first leg's.
std::vector<barpiece> drawnpieces(const bendpicturedrawing& d) {
    std::vector<barpiece> out;
    double base = 0;
    for (const drawnleg& l : d.legs) {
        std::vector<std::pair<double, double>> p;
        for (const dotpoint& q : l.points) p.push_back({24 * q.x, -20 * q.y});
        double length = 0, turned = 0, first = 0, last = 0;
        int segments = 0;
        for (std::size_t i = 0; i + 1 < p.size(); ++i) {
            const double dx = p[i + 1].first - p[i].first, dy = p[i + 1].second - p[i].second;
            if (std::hypot(dx, dy) < 1e-9) continue;
            length += std::hypot(dx, dy);
            const double h = std::atan2(dy, dx) * 180 / std::numbers::pi;
            if (segments++ == 0) first = h;
            else turned += std::remainder(h - last, 360.0);
            last = h;
        }
        if (segments == 0) continue;
        barpiece piece{p.size() > 2, length, 0, 0};
        if (piece.arc) {
            // The chords turn by one step less than the arc, and the first starts half a step in.
            const double step = segments > 1 ? turned / (segments - 1) : 0;
            piece.sweep = turned + step;
            first -= step / 2;
        }
        if (out.empty()) base = first;
        piece.heading = norm360(first - base);
        out.push_back(piece);
    }
    return out;
}

double piecelength(const barpiece& p) { return p.arc ? p.length * std::fabs(p.sweep) * std::numbers::pi / 180 : p.length; }

// The tag fields of the bar a type's picture is drawn for, in the job's units: millimetres, or
// inches at 25 millimetres to the inch in the fixed feet-inch form.
tagfieldarray picturedbar(const std::string& type, bool metric) {
    tagfieldarray f(tagfieldcount + 1);
    f[2] = "1";
    f[3] = metric ? "16" : "#5";
    f[14] = type;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const int mm = static_cast<int>(std::lround(pictureddimension(type, letters[i])));
        char b[16];
        if (metric) std::snprintf(b, sizeof b, "%d", mm);
        else {
            // A spiral's D is its turns, 48 quarter inches a turn in a feet-inch field.
            const bool turns = letters[i] == 'D' && (type == "SP" || type == "SPS" || type == "T99");
            const int q = turns ? mm * 48 : mm * 4 / 25;
            std::snprintf(b, sizeof b, " %3d%02d%d", q / 48, q % 48 / 4, q % 4);
        }
        f[15 + i] = b;
    }
    // Its tag length is the length of its legs as the record writes them, so that the record
    // is not withheld for a length of another bar.
    std::vector<std::string> g = f;
    std::int64_t reserved = 0;
    const std::string geometry = buildbcgeometry(g, reserved, 0);
    if (const auto bar = bvbslegtextlength(geometry, type)) {
        std::string text;
        std::int32_t written = 0;
        filltaglengthfields(static_cast<std::int32_t>(std::lround(metric ? bar->length : 4 * bar->length)), !metric,
                            !metric, text, written, f);
    }
    return f;
}

void setunits(bool metric) {
    app.imperialmode = !metric;
    app.metricmode = metric;
    barcodestdformat = !metric;
}

// What is wrong with the drawing against the record's pieces; "" when nothing. The drawing may
// be the record's bar turned over (every turn the other way).
std::string againstrecord(const std::vector<barpiece>& drawn, const std::vector<barpiece>& record, double tolerance) {
    if (drawn.size() != record.size())
        return std::to_string(drawn.size()) + " legs drawn, the record has " + std::to_string(record.size());
    std::string best;
    double bestworst = 1e9;
    for (const int sign : {1, -1}) {
        double worst = 0;
        std::string why;
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            if (drawn[i].arc != record[i].arc) {
                worst = 1e9, why = "leg " + std::to_string(i + 1) + (drawn[i].arc ? " drawn as an arc" : " drawn straight");
                break;
            }
            double off = std::fabs(norm360(drawn[i].heading - sign * record[i].heading));
            off = std::min(off, 360 - off);
            if (drawn[i].arc) off = std::max(off, std::fabs(drawn[i].sweep - sign * record[i].sweep));
            if (off > worst) worst = off, why = "leg " + std::to_string(i + 1) + " " + std::to_string(off) + " degrees off";
        }
        if (worst < bestworst) bestworst = worst, best = why;
    }
    if (bestworst > tolerance) return best;
    double sumdrawn = 0, sumrecord = 0;
    for (std::size_t i = 0; i < drawn.size(); ++i) sumdrawn += drawn[i].length, sumrecord += piecelength(record[i]);
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const double q = (drawn[i].length / sumdrawn) / (piecelength(record[i]) / sumrecord);
        if (q > sharefactor || q < 1 / sharefactor)
            return "leg " + std::to_string(i + 1) + " drawn " + std::to_string(q) + " times its share";
    }
    return {};
}

struct picture_record_test : ::testing::Test {
    void SetUp() override { reset_all_state(); }
    void TearDown() override { reset_all_state(); }
};

// The pieces of a bar-code leg text (the geometry a record is written from): each 11-character
// leg code a straight leg with the bend after it, or an arc "*" of its radius and sweep.
std::vector<barpiece> geometrypieces(const std::string& text) {
    const std::size_t end = text.find('<');
    if (end == std::string::npos || end % 11 != 0) return {};
    std::vector<barelement> elements;
    for (std::size_t at = 0; at < end; at += 11) {
        const std::string code = text.substr(at, 11);
        const double angle = std::atof(code.substr(6, 3).c_str()) * (code[9] == '2' ? -1 : 1);
        elements.push_back({code[0] == '*', std::atof(code.substr(1, 5).c_str()), angle});
    }
    return piecesof(elements);
}

// The spiral's coil against its record (BFWE: "r" the radius, "w360", then turns "n" at pitch
// "g", the text the record's geometry block holds): the loops' tops come a pitch apart along
// the coil, the open turns' pitch against the coil's diameter as the record's g against 2 r,
// and the closed turns at its ends as close as theirs.
std::string coilagainstrecord(const bendpicturedrawing& d, const std::string& geometry) {
    if (d.legs.size() != 1 || geometry.empty() || geometry[0] != 'r') return "no coil or no spiral record";
    double radius = std::atof(geometry.c_str() + 1), open = 0, closed = 1e9;
    for (std::size_t at = geometry.find("@g"); at != std::string::npos; at = geometry.find("@g", at + 2)) {
        const double pitch = std::atof(geometry.c_str() + at + 2);
        open = std::max(open, pitch);
        closed = std::min(closed, pitch);
    }
    const std::vector<dotpoint>& p = d.legs.front().points;
    // The tops of the loops (the page's y downwards): every turn starts at the coil's top.
    std::vector<double> tops;
    double top = 1e9, bottom = -1e9;
    for (const dotpoint& q : p) top = std::min(top, q.y), bottom = std::max(bottom, q.y);
    for (const dotpoint& q : p)
        if (q.y < top + 1e-6) tops.push_back(24 * q.x);
    const double diameter = 20 * (bottom - top);
    if (tops.size() < 3 || !(diameter > 0) || !(radius > 0)) return "no loops drawn";
    double widest = 0, narrowest = 1e9;
    for (std::size_t i = 0; i + 1 < tops.size(); ++i)
        widest = std::max(widest, tops[i + 1] - tops[i]), narrowest = std::min(narrowest, tops[i + 1] - tops[i]);
    // The loops of 24 points each: a top comes between two points.
    const double step = diameter / 24;
    if (std::fabs(widest / diameter - open / (2 * radius)) > 0.03 + step / diameter)
        return "open pitch " + std::to_string(widest / diameter) + " of the diameter, the record's " +
               std::to_string(open / (2 * radius));
    if (std::fabs(narrowest / diameter - closed / (2 * radius)) > 0.03 + step / diameter)
        return "closed pitch " + std::to_string(narrowest / diameter) + " of the diameter, the record's " +
               std::to_string(closed / (2 * radius));
    return {};
}

// A bar in space against its record (x, y and z a leg): the drawn legs are a parallel view of
// the record's, each drawn leg the same sum of three directions on the page, one an axis,
// weighted by its x, y and z, leg for leg.
std::string spaceagainstrecord(const bendpicturedrawing& d, const std::string& geometry) {
    std::vector<std::array<double, 3>> legs;
    for (std::size_t at = 0; at < geometry.size();) {
        std::array<double, 3> v{};
        for (std::size_t k = 0; k < 3; ++k) {
            if (geometry[at] != "xyz"[k]) return "not a record in space: " + geometry;
            v[k] = std::atof(geometry.c_str() + at + 1);
            at = geometry.find('@', at) + 1;
        }
        legs.push_back(v);
    }
    if (d.legs.size() != legs.size())
        return std::to_string(d.legs.size()) + " legs drawn, the record has " + std::to_string(legs.size());
    // The three directions by least squares over the legs, for each of the page's axes.
    std::array<std::array<double, 3>, 3> vv{};
    std::array<std::array<double, 3>, 2> vw{};
    std::vector<std::array<double, 2>> drawn;
    double total = 0;
    for (std::size_t i = 0; i < legs.size(); ++i) {
        const dotpoint a = d.legs[i].points.front(), b = d.legs[i].points.back();
        drawn.push_back({24 * (b.x - a.x), -20 * (b.y - a.y)});
        total += std::hypot(drawn.back()[0], drawn.back()[1]);
        for (std::size_t r = 0; r < 3; ++r) {
            for (std::size_t c = 0; c < 3; ++c) vv[r][c] += legs[i][r] * legs[i][c];
            vw[0][r] += legs[i][r] * drawn.back()[0];
            vw[1][r] += legs[i][r] * drawn.back()[1];
        }
    }
    for (std::size_t r = 0; r < 3; ++r) vv[r][r] += 1e-9 * (1 + vv[r][r]);
    auto solve = [&](std::array<double, 3> rhs) {
        std::array<std::array<double, 4>, 3> m{};
        for (std::size_t r = 0; r < 3; ++r) m[r] = {vv[r][0], vv[r][1], vv[r][2], rhs[r]};
        for (std::size_t c = 0; c < 3; ++c) {
            std::size_t p = c;
            for (std::size_t r = c + 1; r < 3; ++r)
                if (std::fabs(m[r][c]) > std::fabs(m[p][c])) p = r;
            std::swap(m[c], m[p]);
            for (std::size_t r = 0; r < 3; ++r) {
                if (r == c || m[c][c] == 0) continue;
                const double f = m[r][c] / m[c][c];
                for (std::size_t k = c; k < 4; ++k) m[r][k] -= f * m[c][k];
            }
        }
        return std::array<double, 3>{m[0][3] / m[0][0], m[1][3] / m[1][1], m[2][3] / m[2][2]};
    };
    const std::array<double, 3> across = solve(vw[0]), up = solve(vw[1]);
    double off = 0;
    for (std::size_t i = 0; i < legs.size(); ++i) {
        double px = 0, py = 0;
        for (std::size_t k = 0; k < 3; ++k) px += across[k] * legs[i][k], py += up[k] * legs[i][k];
        off = std::max(off, std::hypot(px - drawn[i][0], py - drawn[i][1]));
    }
    if (off > 0.02 * total) return "a leg drawn " + std::to_string(off) + " twips off the view of its record's";
    return {};
}

// Every bend type's picture against its record, for the bar the picture is drawn for at two
// sizes in both units: a flat bar turns where its record's bar turns, leg by leg, a bar in space
// is a view of its record's, and a spiral winds as its record does. A record a tag would withhold (its legs not adding up, an arc past
// a full turn) is compared by the geometry it would be written from. The types a picture cannot
// be compared for are named, each kind with why; a type named that has become comparable fails
// the test, so that the names stay true.
TEST_F(picture_record_test, every_type_is_pictured_as_its_record_bends_it) {
    // The hoops: drawn as the ring O a shop reads, with the laps K and G (and the hooks) beside
    // it; their record is one arc of the ring and the lap, past a full turn, which no bar code
    // carries (their own tests hold the ring and laps).
    const std::set<std::string> hoops = {"T3", "T3A", "T3B", "T3G", "T3H"};
    // Bent in space in one unit and not the other: SPR's imperial record gives its legs in
    // three dimensions where its metric bar builds none; its picture is its given layout's.
    const std::set<std::string> inspace = {"SPR"};
    // No record and no leg plan for any bar of theirs (codes of couplers and shapes drawn by
    // hand elsewhere): the frame with the label, or the given layout's line through its values.
    const std::set<std::string> norecord = {"10A", "10C", "111", "112", "15",  "26C", "3A",  "3B",
                                            "3C",  "3D",  "3F",  "555", "80",  "80A", "CX",  "LK9",
                                            "LKX", "LKY", "LKZ", "OL",  "SPR", "SPS", "SR"};
    int compared = 0;
    std::set<std::string> foundinspace, foundnorecord;
    for (int n = 1; n <= dimtemplatecount; ++n) {
        const std::string type(dimtemplatekey(n));
        if (type.empty()) continue;
        reset_all_state();
        const auto d = bendpicturedrawingfor(type);
        for (const bool metric : {true, false})
            for (const char* size : {"16", "25"}) {
                SCOPED_TRACE(type + (metric ? " metric" : " imperial") + " size " + size);
                reset_all_state();
                setunits(metric);
                tagfieldarray bar = picturedbar(type, metric);
                bar[3] = metric ? size : (std::string(size) == "16" ? "#5" : "#8");
                const tagrecord r = tagbvbsrecord(bar, static_cast<std::int16_t>(std::atoi(size)), {});
                std::vector<std::string> g = bar;
                std::int64_t reserved = 0;
                const std::string geometry = buildbcgeometry(g, reserved, 0);
                const bvbsread read = readbvbs(r.text);
                if (read.type == "BF3D" || (r.text.empty() && geometry.find('x') == 0)) {
                    if (d && d->inspace) {
                        ++compared;
                        EXPECT_EQ(spaceagainstrecord(*d, geometry), "") << geometry;
                    } else {
                        foundinspace.insert(type);
                    }
                    continue;
                }
                if (geometry.size() <= 5 && r.text.empty()) {
                    foundnorecord.insert(type);
                    continue;
                }
                ASSERT_TRUE(d) << "a type with a record has a picture";
                if (hoops.count(type)) continue;
                ++compared;
                if (read.type == "BFWE" || geometry.rfind("r", 0) == 0) {
                    EXPECT_TRUE(d->coil);
                    EXPECT_EQ(coilagainstrecord(*d, geometry), "") << geometry;
                    continue;
                }
                // A withheld record's geometry is compared in millimetres, as a metric record
                // would carry it (a feet-inch geometry writes its lengths as feet, inches and
                // quarters run together).
                if (r.text.empty() && !metric) continue;
                const std::vector<barpiece> record = r.text.empty() ? geometrypieces(geometry) : bvbspieces(read);
                ASSERT_FALSE(record.empty()) << "the record draws a bar: " << r.text << geometry;
                EXPECT_EQ(againstrecord(drawnpieces(*d), record, metric ? angletolerance : imperialangletolerance), "")
                    << "record " << piecestext(record) << (r.text.empty() ? " (its geometry, the record withheld)" : "");
            }
    }
    EXPECT_EQ(foundinspace, inspace) << "the types bent in space";
    EXPECT_EQ(foundnorecord, norecord) << "the types with no record";
    EXPECT_GT(compared, 1300) << "every other type compared in both units at two sizes";
}

// The truss bars 3 and 4, as a shop gives them: a bar lying across with its middle D
// raised between the slopes C and E, the hooks A and G bent at the ends of B and F (180 or 90
// degrees), every value beside its leg.
TEST_F(picture_record_test, the_truss_bars_lie_across_with_their_values_beside_their_legs) {
    install_shipped_dimtemplates();
    cfg.tagfontname = "Courier";
    cfg.tagfontsize = 12;
    for (const std::string type : {"3", "4"}) {
        SCOPED_TRACE(type);
        const auto d = bendpicturedrawingfor(type);
        ASSERT_TRUE(d);
        std::string legs;
        for (const drawnleg& l : d->legs) legs += l.letter;
        ASSERT_EQ(legs, "ABCDEFG");
        auto leg = [&](char letter) { return d->legs[legs.find(letter)].points; };
        // B, D and F lie across; D apart from B and F by the slopes' rise.
        for (char across : {'B', 'D', 'F'}) EXPECT_NEAR(leg(across).front().y, leg(across).back().y, 1e-6) << across;
        EXPECT_NEAR(leg('B').front().y, leg('F').front().y, 1e-6);
        EXPECT_GE(std::fabs(leg('D').front().y - leg('B').front().y), 6) << "the rise shows";
        EXPECT_GT(leg('D').front().x, leg('B').back().x);
        EXPECT_GT(leg('F').front().x, leg('D').back().x);
        // D as long as B drawn, the picture across the whole width.
        EXPECT_NEAR(std::fabs(leg('D').back().x - leg('D').front().x), std::fabs(leg('B').back().x - leg('B').front().x), 1);

        picturerows full = emptypicturerows();
        bendpicturefrombytes(pcsfromdots(drawingdots(*d)), full);
        for (const bool metric : {true, false}) {
            setunits(metric);
            bendfieldset f = fields_of(type, {});
            const std::pair<int, const char*> m[] = {{1, "300"}, {2, "1200"}, {3, "450"}, {4, "2400"}, {5, "450"},
                                                      {6, "1200"}, {7, "300"}, {8, "270"}, {9, "360"}, {10, "5520"}};
            const std::pair<int, const char*> i[] = {{1, "   1000"}, {2, "   4000"}, {3, "   1060"}, {4, "   8000"},
                                                      {5, "   1060"}, {6, "   4000"}, {7, "   1000"}, {8, "   0100"},
                                                      {9, "   1020"}, {10, "  18040"}};
            for (const auto& [slot, text] : metric ? m : i) f[static_cast<std::size_t>(slot)] = text;
            const auto [values, rows] = placedvalues(f, full);
            EXPECT_EQ(rows, full) << "nothing of the bar is cleared";
            // D's value between the slopes, B's and F's beside their ends of the bar.
            const drawn_text dv = text_named(metric ? "2400" : "8-0");
            EXPECT_GT(dv.x, 24 * leg('C').front().x);
            EXPECT_LT(dv.x, 24 * leg('E').back().x);
        }
    }
}

// The picture's texts as printed, each with its letters' box and its line's box as a PDF
// reader gives it (its width across, its font's ascent and descent down).
struct printedtext {
    std::string text;
    double x1, y1, x2, y2;     // the letters
    double lx1, ly1, lx2, ly2; // the line
    char letter;               // the dimension letter of a value, ' ' for a word or the label
};

// The values of the bar a type's picture is drawn for (`longer`: each dimension five and a half
// times as long, texts of four and five characters, "10-10" and "3300"), in the job's units.
bendfieldset picturedvalues(const std::string& type, bool metric, bool longer) {
    tagfieldarray bar = picturedbar(type, metric);
    if (longer) {
        for (std::size_t i = 0; i < letters.size(); ++i) {
            const bool turns = letters[i] == 'D' && (type == "SP" || type == "SPS" || type == "T99");
            const int mm = static_cast<int>(std::lround(pictureddimension(type, letters[i]) * (turns ? 3 : 5.5)));
            char b[16];
            if (metric) std::snprintf(b, sizeof b, "%d", mm);
            else {
                const int q = turns ? mm * 48 : static_cast<int>(std::lround(mm / 25.4)) * 4;
                std::snprintf(b, sizeof b, " %3d%02d%d", q / 48, q % 48 / 4, q % 4);
            }
            bar[15 + i] = b;
        }
    }
    bendfieldset f = fields_of(type, {});
    f[0] = bar[26];
    for (std::size_t i = 0; i < 11; ++i) f[1 + i] = bar[15 + i];
    return f;
}

// The texts a placement printed on the last page, the values first, one a group of the type's
// templates in their order.
std::vector<printedtext> printedtexts(const std::string& type) {
    std::string groupletters;
    for (int m = 1; m <= dimtemplatecount; ++m) {
        const std::string& t = dimtemplates().templates[static_cast<std::size_t>(m)];
        if (t.size() < 3 || trimvalue(t.substr(0, 3)) != type) continue;
        for (std::size_t at = 3; at + 7 <= t.size() && std::isdigit(static_cast<unsigned char>(t[at])); at += 7)
            groupletters += slotletters[static_cast<std::size_t>((t[at] - '0') * 10 + t[at + 1] - '0') % 12];
    }
    std::vector<printedtext> texts;
    printdoc& doc = VSPrinter();
    std::size_t printed = 0;
    for (const print_item& it : doc.pages().back().items) {
        if (it.kind != item_kind::text) continue;
        const char letter = printed < groupletters.size() ? groupletters[printed] : ' ';
        ++printed;
        doc.set_fontname(it.fontname);
        doc.set_fontsize(it.fontsize);
        doc.set_fontbold(it.bold);
        const auto ink = doc.textink(it.text);
        if (!ink) continue;
        // A reader boxes the words, not the blanks before and after them.
        const std::size_t first = it.text.find_first_not_of(' '), last = it.text.find_last_not_of(' ');
        texts.push_back({it.text, it.x1 + ink->x1, it.y1 + ink->y1, it.x1 + ink->x2, it.y1 + ink->y2,
                         it.x1 + doc.textwidth(it.text.substr(0, first)), it.y1,
                         it.x1 + doc.textwidth(it.text.substr(0, last + 1)), it.y1 + doc.textheight(), letter});
    }
    return texts;
}

// Every type's values, the bar its picture is drawn for given in full and the same bar five and
// a half times as long, as a tag prints them (the tag font of the first-start installation, full
// scale, four fifths and the reduced picture), in both units: no two texts' lines meet as a PDF reader boxes
// them, two on one line keep 1/24 inch between their letters so that they read as two ("4-0
// 3-0"), no text stands on a dot of the picture, and each value stands beside its own leg (within
// two of the picture's rows and a line of text of it) and no nearer another leg than its own by
// more than a tenth of an inch. The types a picture is too small for are named, each with why.
TEST_F(picture_record_test, every_types_values_stand_apart_and_beside_their_legs) {
    // The types a picture is too small for, and why. Their values do not all find room apart:
    // SPR's three spiral lines print in a fixed font at fixed places, over its values.
    const std::set<std::string> crowded = {"SPR"};
    // Their values do not all stand beside their own legs:
    // - the given layouts of 10, 46, 80, S4A, T11 and T7G were made for pictures of another shape
    //   (a wider bend, more loops) than the bar's record gives: some values stand where the
    //   picture has no leg;
    // - the cages B2, B2A, B3, B10, B16 and B19 and the folded T20 (and B1 and B18 on the
    //   reduced picture), whose legs lie over one another in the flat picture, step their
    //   values round their neighbours past the reach;
    // - where short legs meet or cross (T12's crossing, T55's hook under its closing side, S9E's
    //   end, and 24A's returns on the reduced picture) a value stands as near another leg;
    // - on the picture at four fifths a value of five characters ("10-10") in its bold 8 points
    //   is wider beside its leg than the room planned for four, and steps past a neighbour
    //   (B11, B17, S16, S4D, S5C, T18).
    const std::set<std::string> apart = {"10", "46",  "80",  "B10", "B16", "B19", "B2", "B2A",
                                         "B3", "S4A", "S9E", "T11", "T12", "T20", "T55", "T7G"};
    const std::set<std::string> apartreduced = {"24A", "B1", "B11", "B17", "B18", "S16", "S4D", "S5C", "T18"};
    std::set<std::string> failedcrowded, failedbeside;
    for (int n = 1; n <= dimtemplatecount; ++n) {
        const std::string type(dimtemplatekey(n));
        if (type.empty()) continue;
        reset_all_state();
        const auto d = bendpicturedrawingfor(type);
        if (!d) continue;
        const dotset dots = drawingdots(*d);
        picturerows full = emptypicturerows();
        bendpicturefrombytes(pcsfromdots(dots), full);
        cfg.tagfontname = "Courier";
        cfg.tagfontsize = 12;
        install_shipped_dimtemplates();
        for (const bool metric : {true, false}) {
            for (const bool longer : {false, true}) {
                for (const double scale : {1.0, 0.8, 0.5}) {
                    const bool reduced = scale < 1;
                    const bool holdapart = !crowded.count(type);
                    const bool holdbeside = !apart.count(type) && !(reduced && apartreduced.count(type));
                    SCOPED_TRACE(type + (metric ? " metric" : " imperial") + (longer ? ", the longer bar" : "") +
                                 " at scale " + std::to_string(scale));
                    setunits(metric);
                    barcodestdformat = false;
                    bendfieldset f = picturedvalues(type, metric, longer);
                    picturerows rows = full;
                    VSPrinter().startdoc();
                    std::string list;
                    placebenddimensions(f, true, rows, 1440, 1440, false, nullptr, list, scale, true, false);
                    const std::vector<printedtext> texts = printedtexts(type);
                    // A dot of a leg at its place on the page.
                    auto dotat = [&](int dc, int dr) {
                        return std::pair{1440 + scale * 24 * dc, 1440 + scale * 20 * (dr + 8)};
                    };
                    auto distance = [](const printedtext& p, double x, double y) {
                        return std::hypot(std::max({p.x1 - x, x - p.x2, 0.0}), std::max({p.y1 - y, y - p.y2, 0.0}));
                    };
                    for (const printedtext& p : texts) {
                        if (p.letter == ' ') break;
                        double own = -1, other = -1;
                        for (const drawnleg& l : d->legs) {
                            if (l.letter == ' ') continue;
                            for (const auto& [dc, dr] : linedots(l.points)) {
                                const auto [cx, cy] = dotat(dc, dr);
                                double& nearest = l.letter == p.letter ? own : other;
                                if (nearest < 0 || distance(p, cx, cy) < nearest) nearest = distance(p, cx, cy);
                            }
                        }
                        // A letter with no line of its own (a rise, run or radius placed without
                        // one) is left out.
                        if (own < 0) continue;
                        const bool beside = own <= scale * 320 + 160 && (other < 0 || own <= other + 150 * scale + 40);
                        if (!beside) failedbeside.insert(type + (reduced ? " reduced" : ""));
                        if (holdbeside) {
                            EXPECT_LE(own, scale * 320 + 160) << p.letter << " \"" << p.text << "\" stands off its leg";
                            EXPECT_TRUE(other < 0 || own <= other + 150 * scale + 40)
                                << p.letter << " \"" << p.text << "\" stands " << own << " twips from its leg, " << other
                                << " from another";
                        }
                    }
                    bool meet = false;
                    for (std::size_t i = 0; i < texts.size(); ++i) {
                        const printedtext& p = texts[i];
                        for (std::size_t k = i + 1; k < texts.size(); ++k) {
                            const printedtext& q = texts[k];
                            const bool lines = p.lx1 < q.lx2 - 1 && q.lx1 < p.lx2 - 1 && p.ly1 < q.ly2 - 1 && q.ly1 < p.ly2 - 1;
                            const bool oneline = p.ly1 < q.ly2 - 1 && q.ly1 < p.ly2 - 1;
                            const double across = std::max(p.x1 - q.x2, q.x1 - p.x2);
                            const bool fault = lines || (oneline && across < 60);
                            meet = meet || fault;
                            if (holdapart) {
                                EXPECT_FALSE(fault) << "\"" << p.text << "\" and \"" << q.text << "\": their lines meet, or they stand "
                                                    << across << " twips apart across on one line";
                            }
                        }
                        // A dot is a square of 20 twips about its centre, scaled with the picture.
                        int on = 0;
                        for (const auto& [dc, dr] : dots) {
                            const auto [cx, cy] = dotat(dc, dr);
                            on += cx + 10 > p.x1 && cx - 10 < p.x2 && cy + 10 > p.y1 && cy - 10 < p.y2;
                        }
                        meet = meet || on > 0;
                        if (holdapart) {
                            EXPECT_EQ(on, 0) << "\"" << p.text << "\" stands on " << on << " dots";
                        }
                    }
                    if (meet) failedcrowded.insert(type + (reduced ? " reduced" : ""));
                }
            }
        }
    }
    // The names stay true: a type named crowded finds room for its values in some case at least
    // not, and one named off its legs is.
    for (const std::string& t : crowded) EXPECT_TRUE(failedcrowded.count(t)) << t << " is named crowded and is not";
    for (const std::string& t : apart) EXPECT_TRUE(failedbeside.count(t)) << t << " is named off its legs and is not";
}

} // namespace
} // namespace tlv::test
