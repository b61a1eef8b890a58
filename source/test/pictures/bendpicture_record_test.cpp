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
#include <cctype>
#include <cmath>
#include <cstdio>
#include <numbers>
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
            const int q = mm * 4 / 25;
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

// Every bend type whose record is a flat bar. The hoops and bars the record cannot carry (no
// record, a bar in space, a spiral) have tests of their own beside the shipped pictures.
TEST_F(picture_record_test, every_flat_type_is_pictured_as_its_record_bends_it) {
    int compared = 0;
    for (int n = 1; n <= dimtemplatecount; ++n) {
        const std::string type(dimtemplatekey(n));
        if (type.empty()) continue;
        reset_all_state();
        const auto d = bendpicturedrawingfor(type);
        if (!d || d->ring) continue;
        for (const bool metric : {true, false}) {
            SCOPED_TRACE(type + (metric ? " metric" : " imperial"));
            reset_all_state();
            setunits(metric);
            const tagrecord r = tagbvbsrecord(picturedbar(type, metric), 16, {});
            const bvbsread read = readbvbs(r.text);
            const std::vector<barpiece> record = bvbspieces(read);
            if (record.empty()) continue;
            ++compared;
            EXPECT_EQ(againstrecord(drawnpieces(*d), record, metric ? angletolerance : imperialangletolerance), "")
                << "record " << piecestext(record);
        }
    }
    EXPECT_GT(compared, 400) << "most types compared in both units";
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

// Every type's values, the bar its picture is drawn for given in full, as a tag prints them (the
// tag font of the first-start installation, full scale and the reduced picture): no two texts
// meet or come within 1/48 inch, two on one line keep 1/24 inch between them so that they read
// as two ("4-0 3-0"), no text stands on a dot of the picture, and each value stands beside its
// own leg (within two of the picture's rows and a line of text of it).
TEST_F(picture_record_test, every_types_values_stand_apart_and_off_its_lines) {
    // The types not yet held to it, at every scale or on the reduced picture only, and why.
    // Apart and off the lines:
    // - the B cages, whose legs lie over one another in the flat picture, leave no room beside
    //   some of their legs (B12, B16, B19 at full scale too);
    // - SPR's three spiral lines print in a fixed font at fixed places, over its values;
    // - T58's type label and the value of its hook A share the picture's top left corner;
    // - on the reduced picture the values stay 6 points high while the legs come twice as
    //   close: the closed or folded bars T20, T21, T34 and T7B, the 9FX arcs, and the words of
    //   AA and MT, wider than the room left beside their legs;
    // - the given layouts of 15 and 35, made for pictures of more loops or legs than their
    //   typical bar has, put two values where the reduced picture has room for one.
    const std::set<std::string> crowded = {"B12", "B16", "B19", "SPR", "T58"};
    const std::set<std::string> crowdedreduced = {"15",  "35",  "9FX", "AA",  "B10", "B13", "B15", "B17",
                                                  "B18", "B2A", "B3",  "MT",  "T20", "T21", "T34", "T7B"};
    // Beside their legs:
    // - the given layouts of 10, 46, 80, S4A and T11 were made for pictures of another shape
    //   (a wider bend, more loops) than the bar's record gives: some values stand where the
    //   picture has no leg;
    // - the cages B3 and B12 and the bar T56 step their values round their neighbours past the
    //   reach, as do 4A and B2A on the reduced picture.
    const std::set<std::string> apart = {"10", "46", "80", "B12", "B3", "S4A", "T11", "T56"};
    const std::set<std::string> apartreduced = {"4A", "B2A"};
    for (const bool metric : {true, false}) {
        for (const double scale : {1.0, 0.5}) {
            for (int n = 1; n <= dimtemplatecount; ++n) {
                const std::string type(dimtemplatekey(n));
                if (type.empty()) continue;
                const bool reduced = scale < 1;
                const bool holdapart = !crowded.count(type) && !(reduced && crowdedreduced.count(type));
                const bool holdbeside = !apart.count(type) && !(reduced && apartreduced.count(type));
                reset_all_state();
                const auto d = bendpicturedrawingfor(type);
                if (!d) continue;
                SCOPED_TRACE(type + (metric ? " metric" : " imperial") + " at scale " + std::to_string(scale));
                cfg.tagfontname = "Courier";
                cfg.tagfontsize = 12;
                setunits(metric);
                barcodestdformat = false;
                install_shipped_dimtemplates();
                const tagfieldarray bar = picturedbar(type, metric);
                bendfieldset f = fields_of(type, {});
                f[0] = bar[26];
                for (std::size_t i = 0; i < 11; ++i) f[1 + i] = bar[15 + i];
                const dotset dots = drawingdots(*d);
                picturerows rows = emptypicturerows();
                bendpicturefrombytes(pcsfromdots(dots), rows);
                VSPrinter().startdoc();
                std::string list;
                placebenddimensions(f, true, rows, 1440, 1440, false, nullptr, list, scale, true, false);
                struct inked {
                    std::string text;
                    double x1, y1, x2, y2;
                    char letter; // the dimension letter of a value, ' ' for a word or the label
                };
                // The values print first, one a group of the type's templates, in their order.
                std::string groupletters;
                for (int m = 1; m <= dimtemplatecount; ++m) {
                    const std::string& t = dimtemplates().templates[static_cast<std::size_t>(m)];
                    if (t.size() < 3 || trimvalue(t.substr(0, 3)) != type) continue;
                    for (std::size_t at = 3; at + 7 <= t.size() && std::isdigit(static_cast<unsigned char>(t[at])); at += 7)
                        groupletters += slotletters[static_cast<std::size_t>((t[at] - '0') * 10 + t[at + 1] - '0') % 12];
                }
                std::vector<inked> texts;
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
                    texts.push_back({it.text, it.x1 + ink->x1, it.y1 + ink->y1, it.x1 + ink->x2, it.y1 + ink->y2, letter});
                }
                for (const inked& p : texts) {
                    if (!holdbeside || p.letter == ' ') break;
                    double nearest = -1;
                    for (const drawnleg& l : d->legs) {
                        if (l.letter != p.letter) continue;
                        for (const auto& [dc, dr] : linedots(l.points)) {
                            const double cx = 1440 + scale * 24 * dc, cy = 1440 + scale * 20 * (dr + 8);
                            const double dx = std::max({p.x1 - cx, cx - p.x2, 0.0}), dy = std::max({p.y1 - cy, cy - p.y2, 0.0});
                            if (nearest < 0 || std::hypot(dx, dy) < nearest) nearest = std::hypot(dx, dy);
                        }
                    }
                    // A letter with no line of its own (a rise or run placed without one) is left out.
                    if (nearest >= 0) {
                        EXPECT_LE(nearest, scale * 320 + 160) << p.letter << " \"" << p.text << "\" stands off its leg";
                    }
                }
                if (!holdapart) continue;
                for (std::size_t i = 0; i < texts.size(); ++i) {
                    const inked& p = texts[i];
                    for (std::size_t k = i + 1; k < texts.size(); ++k) {
                        const inked& q = texts[k];
                        const double across = std::max(p.x1 - q.x2, q.x1 - p.x2);
                        const double down = std::max(p.y1 - q.y2, q.y1 - p.y2);
                        EXPECT_TRUE(down >= 30 || across >= 60)
                            << "\"" << p.text << "\" and \"" << q.text << "\" " << across << " twips apart across, " << down
                            << " down";
                    }
                    // A dot is a square of 20 twips about its centre, scaled with the picture.
                    int on = 0;
                    for (const auto& [dc, dr] : dots) {
                        const double cx = 1440 + scale * 24 * dc, cy = 1440 + scale * 20 * (dr + 8);
                        on += cx + 10 > p.x1 && cx - 10 < p.x2 && cy + 10 > p.y1 && cy - 10 < p.y2;
                    }
                    EXPECT_EQ(on, 0) << "\"" << p.text << "\" stands on " << on << " dots";
                }
            }
        }
    }
}

} // namespace
} // namespace tlv::test
