// The shipped placement template data and the shipped pictures it fits: the keys and slot
// order, the given texts as they stand, the slots that follow a setting or the bar, the
// generated slots as committed, and the pictures themselves (they play, the texts land
// beside their legs, every erase region clears dots).
#include "pictures/dimtemplatedata.h"

#include "bender/benderrows.h"
#include "core/settings.h"
#include "core/state.h"
#include "core/tagformatflags.h"
#include "pictures/bendshape.h"
#include "pictures/picture_fixture.h"
#include "pictures/picturemaker.h"
#include "platform/wmf.h"
#include "support/temp_drive.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

namespace tlv::test {
namespace {

std::string trimmed(const std::string& s) {
    const auto end = s.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : s.substr(0, end + 1);
}

struct template_data_test : ::testing::Test {
    void SetUp() override { reset_all_state(); }
    void TearDown() override { reset_all_state(); }
    dimtemplatetables fill(const std::string& type = "4", const std::string& r = "") {
        dimtemplatetables t;
        bendfieldset f = emptybendfields();
        f[12] = type;
        f[0] = r;
        filldimtemplatedata(t, f, false);
        return t;
    }
};

TEST_F(template_data_test, keys_stand_in_slot_order_with_slot_57_empty) {
    const dimtemplatetables t = fill();
    std::set<std::string> keys;
    for (int n = 1; n <= dimtemplatecount; ++n) {
        const std::string& tpl = t.templates[static_cast<std::size_t>(n)];
        ASSERT_EQ(tpl.size(), 160u) << "slot " << n;
        if (n == 57) {
            EXPECT_EQ(trimmed(tpl), "");
            EXPECT_EQ(trimmed(t.erase[57]), "");
            continue;
        }
        std::string key = "   " + std::string(dimtemplatekey(n));
        EXPECT_EQ(tpl.substr(0, 3), key.substr(key.size() - 3)) << "slot " << n;
        keys.insert(std::string(dimtemplatekey(n)));
        const std::string body = trimmed(tpl);
        EXPECT_GE(body.size(), 10u) << "slot " << n << " holds at least one group";
        EXPECT_EQ((body.size() - 3) % 7, 0u) << "slot " << n;
        EXPECT_EQ(trimmed(t.erase[static_cast<std::size_t>(n)]).size() % 11, 0u) << "slot " << n;
    }
    EXPECT_EQ(keys.size(), 381u);
    EXPECT_EQ(dimtemplatekey(1), "4");
    EXPECT_EQ(dimtemplatekey(100), "80");
    EXPECT_EQ(dimtemplatekey(326), "SPR");
    EXPECT_EQ(dimtemplatekey(382), "T7G");
}

TEST_F(template_data_test, the_given_slots_stand_as_given) {
    const dimtemplatetables t = fill();
    struct given {
        int slot;
        const char* templ;
        const char* erase;
    };
    const given cases[] = {
        {1, "  4010306E020108R030314S040516S050321E060126D070426E080401T090712S100916S",
         "0101041006-0201041009-0201040410-0301041014-1001010128-0401131016-0501161028-0601211028-0701251028-"},
        {2, "  3010707R020307R030413Q040519E050420C060323R070725R080403E090811R100915S",
         "0101021005-0106030807-0201031008-0210011008-1001010328-0302061012-0304080911-0401121016-0501161028-"
         "0601201028-0701241028-0706200828-"},
        {3, " 10010808E020113Q030822S100913S000616S", "0108010910-0308100923-"},
        {4, "  1010411R021017R070424R110702R", "0101071012-0701221028-0701190628-"},
        {100, " 80010104S020208S030320S070703S080828E100814E000518E", "0101010303-0201010312-0704011007-"},
        {112, "T88010611S020508E030115E040318E050619E060819E071015G080322S090120R080822T091020U", ""},
        {155, " 6D010705E020304U030413R040721P050524Q060227D080408U090711S100913R", ""},
        {326, "SPR031004T051012T071019T100110S080528S090925R", ""},
        {382, "T7G070707T010908Q020605S030308S040618S050912S080728E090218S", ""},
    };
    for (const given& g : cases) {
        EXPECT_EQ(trimmed(t.templates[static_cast<std::size_t>(g.slot)]), g.templ) << "slot " << g.slot;
        EXPECT_EQ(trimmed(t.erase[static_cast<std::size_t>(g.slot)]), g.erase) << "slot " << g.slot;
    }
}

TEST_F(template_data_test, settings_pick_the_texts_of_their_slots) {
    struct pick {
        int slot;
        bool* setting;
        const char* whenset;
        const char* otherwise;
    };
    const pick cases[] = {
        {18, &cfg.sitecode101, " 19020505E030416E040624S060806E080308S100114S090804S",
         " 19020504D030416D040624R060806G080308T090721D100114S110324D"},
        {49, &cfg.altbendnumbers, " 35010911S020407E030209S040413E050716E000218S070922S110423S100114S090823S",
         " 35010911S020407E030209S040413E050717E060119S070922S080427E090114S101012S110922S000827E"},
        {50, &cfg.altbendnumbers, " 36010710E020916S030528E090124S080705E090109S080518S",
         " 36010507S020613S030522S080628E090220S"},
        {54, &cfg.altbendnumbers, "T11070105E060505E050811S040822S030420E020112S010309S080325S090123S",
         "T11010105E020505E030811S040822S050420E060112S070309S080325S090122C"},
        {74, &cfg.altbendnumbers, " 46010209S020323E030921E040714S070705S080811E091012S",
         " 46020215E030323E040921E050613S060405S080711E091012S"},
    };
    for (const pick& p : cases) {
        *p.setting = true;
        EXPECT_EQ(trimmed(fill().templates[static_cast<std::size_t>(p.slot)]), p.whenset) << "slot " << p.slot;
        *p.setting = false;
        EXPECT_EQ(trimmed(fill().templates[static_cast<std::size_t>(p.slot)]), p.otherwise) << "slot " << p.slot;
    }
    cfg.sitecode101 = true;
    EXPECT_EQ(trimmed(fill().erase[18]), "0201011008-0401191028-");
    cfg.altbendnumbers = true;
    EXPECT_EQ(trimmed(fill().erase[50]), "0101011013-0301171028-");
    EXPECT_EQ(trimmed(fill().erase[74]), "0101010228-0201211028-0405011013-0705010609-");
}

TEST_F(template_data_test, the_bars_r_picks_the_erase_regions_of_its_own_type) {
    auto has = [](const std::string& e, const std::string& g) { return e.find(g) != std::string::npos; };
    EXPECT_TRUE(has(fill("3A", "  10").erase[67], "0701221028-")) << "3A with R given";
    EXPECT_TRUE(has(fill("3A", "").erase[67], "0704251028-")) << "3A with R blank";
    EXPECT_TRUE(has(fill("4", "  10").erase[67], "0704251028-")) << "another type's R does not count";
    EXPECT_TRUE(has(fill("15", "  10").erase[135], "0701211028-"));
    EXPECT_TRUE(has(fill("15", "").erase[135], "0705251028-"));

    // S4C is written only for an S4C bar; other fills keep what it held.
    dimtemplatetables t;
    bendfieldset f = fields_of("S4C", {{0, "  10"}});
    filldimtemplatedata(t, f, false);
    EXPECT_EQ(trimmed(t.erase[216]), "0108010805-0708230828-0601221028-");
    f = fields_of("4", {});
    filldimtemplatedata(t, f, false);
    EXPECT_EQ(trimmed(t.erase[216]), "0108010805-0708230828-0601221028-");
    f = fields_of("S4C", {});
    filldimtemplatedata(t, f, false);
    EXPECT_EQ(trimmed(t.erase[216]), "0108010805-0708230828-");
    dimtemplatetables fresh;
    f = fields_of("4", {});
    filldimtemplatedata(fresh, f, false);
    EXPECT_EQ(trimmed(fresh.erase[216]), "");
}

TEST_F(template_data_test, erase_slot_49_is_refreshed_on_every_placement) {
    install_shipped_dimtemplates();
    VSPrinter().startdoc();
    auto place = [](const std::string& type) {
        bendfieldset f = fields_of(type, {});
        picturerows rows = emptypicturerows();
        std::string letters;
        placebenddimensions(f, true, rows, 0, 0, false, nullptr, letters, 1, false, false);
        return trimmed(dimtemplates().erase[49]);
    };
    EXPECT_EQ(place("4"), "0108011013-0201011007-0301011011-1108201028-0503131020-");
    tagrunflag2 = true;
    EXPECT_EQ(place("4"), "0108011013-0201011007-1108201028-0503131020-0710011028-") << "a refresh, not a fill";
    cfg.altbendnumbers = true;
    EXPECT_EQ(place("5"), "0108011013-0706181028-0710011028-");
}

TEST_F(template_data_test, t11_places_a_by_altbendnumbers) {
    install_shipped_dimtemplates();
    for (bool alt : {true, false}) {
        reset_all_state();
        install_shipped_dimtemplates();
        cfg.altbendnumbers = alt;
        VSPrinter().startdoc();
        bendfieldset f = fields_of("T11", {{1, "  12345"}});
        picturerows rows = emptypicturerows();
        std::string letters;
        placebenddimensions(f, true, rows, 0, 0, false, nullptr, letters, 1, true, false);
        const drawn_text a = text_named(f[1]);
        if (alt) {
            EXPECT_DOUBLE_EQ(a.x, (9 - 2) * 144.0) << "row 3 from column 9";
            EXPECT_DOUBLE_EQ(a.y, 3 * 160.0);
        } else {
            EXPECT_DOUBLE_EQ(a.x, (5 - static_cast<double>(f[1].size()) + 1 - 2) * 144) << "row 1 ending at column 5";
            EXPECT_DOUBLE_EQ(a.y, 160.0);
        }
    }
}

TEST_F(template_data_test, the_generated_slots_are_what_the_pictures_give) {
    for (int n = 1; n <= dimtemplatecount; ++n) {
        const dimslottexts t = shippedslottexts(n);
        EXPECT_EQ(generateddimtemplates[static_cast<std::size_t>(n)].templ, t.templ)
            << "slot " << n << " differs; run talvern_mkpictures on the source tree";
        EXPECT_EQ(generateddimtemplates[static_cast<std::size_t>(n)].erase, t.erase) << "slot " << n;
    }
}

// --- The shipped pictures ----------------------------------------------------------------

struct shipped_picture_test : ::testing::Test {
    void SetUp() override { reset_all_state(); }
    void TearDown() override { reset_all_state(); }
};

// Twips of a dot on a picture at (0, 0), full scale.
double dotx(int c) { return 24.0 * c; }
double doty(int d) { return 160.0 + 20.0 * d; }

TEST_F(shipped_picture_test, every_picture_plays_and_its_dots_fill_the_box) {
    int drawn = 0;
    for (int n = 1; n <= dimtemplatecount; ++n) {
        const std::string type(dimtemplatekey(n));
        const auto d = bendpicturedrawingfor(type);
        if (!d) continue;
        ++drawn;
        const wmf_picture w(wmffromdrawing(*d));
        EXPECT_TRUE(w.valid() && w.placeable()) << type;
        EXPECT_EQ(w.error(), "") << type;
        EXPECT_GT(w.records(), 0) << type;
        EXPECT_DOUBLE_EQ(w.frame().width(), 1440) << type;
        QImage played(240, 120, QImage::Format_RGB32);
        played.fill(Qt::white);
        {
            QPainter p(&played);
            w.play(p, QRectF(0, 0, 240, 120));
        }
        int ink = 0;
        for (int y = 0; y < played.height(); ++y)
            for (int x = 0; x < played.width(); ++x) ink += played.pixel(x, y) != qRgb(255, 255, 255);
        EXPECT_GT(ink, 20) << type << " plays";
        const std::string pcs = pcsfromdots(drawingdots(*d));
        EXPECT_EQ(pcs.size(), 1600u);
        EXPECT_NE(pcs, std::string(1600, '\0')) << type << " has dots";
    }
    EXPECT_GT(drawn, 200) << "most types have a leg plan";
    EXPECT_FALSE(bendpicturedrawingfor("ZZ9")) << "a type in neither table is not drawn";
    // A type with no bender leg plan is drawn from its bar-code row, its arc legs as arcs.
    ASSERT_EQ(findbenderrow("T26"), nullptr);
    const auto t26 = bendpicturedrawingfor("T26");
    ASSERT_TRUE(t26);
    bool arc = false;
    for (const drawnleg& l : t26->legs) arc = arc || l.points.size() > 2;
    EXPECT_TRUE(arc);
    const std::string frame = framepcs();
    EXPECT_EQ(static_cast<unsigned char>(frame[0]), 0xFF) << "the frame's top left corner";
}

// A bend past 180 degrees is drawn as the same change of direction the other way round, as the
// bar code writes it: S9L turns 270 less its slope to the right after D, so its last leg G runs
// the way its B leg does (the bend drawn as 180 would send it back).
TEST_F(shipped_picture_test, a_bend_past_180_is_drawn_the_other_way_round) {
    const auto d = bendpicturedrawingfor("S9L");
    ASSERT_TRUE(d);
    auto direction = [&](char letter) {
        for (const drawnleg& l : d->legs)
            if (l.letter == letter) {
                const dotpoint a = l.points.front(), b = l.points.back();
                const double n = std::hypot(b.x - a.x, b.y - a.y);
                return std::pair{(b.x - a.x) / n, (b.y - a.y) / n};
            }
        return std::pair{0.0, 0.0};
    };
    const auto [bx, by] = direction('B');
    const auto [gx, gy] = direction('G');
    EXPECT_NEAR(bx * gx + by * gy, 1.0, 1e-6);
}

TEST_F(shipped_picture_test, every_text_lies_in_the_box_and_a_generated_one_beside_its_leg) {
    for (int n = 1; n <= dimtemplatecount; ++n) {
        const std::string type(dimtemplatekey(n));
        const auto d = bendpicturedrawingfor(type);
        if (!d) continue;
        std::vector<std::string> templates = givendimtemplates(n);
        const bool given = !templates.empty();
        if (!given) templates = {shippedslottexts(n).templ};
        // Every leg's letter of a generated picture has its value placed.
        if (!given)
            for (const drawnleg& l : d->legs) {
                const auto slot = std::string_view("RABCDEFGHKOJ").find(l.letter);
                if (l.letter == ' ' || slot == std::string_view::npos) continue;
                char code[3];
                std::snprintf(code, sizeof code, "%02d", static_cast<int>(slot));
                bool found = false;
                for (std::size_t at = 3; at + 7 <= templates[0].size(); at += 7)
                    found = found || templates[0].compare(at, 2, code) == 0;
                EXPECT_TRUE(found) << type << " places no value of its leg " << l.letter;
            }
        for (const std::string& t : templates)
            for (std::size_t at = 3; at + 7 <= t.size(); at += 7) {
                const std::string g = t.substr(at, 7);
                const int slot = std::stoi(g.substr(0, 2)), r = std::stoi(g.substr(2, 2)), c = std::stoi(g.substr(4, 2));
                const bool starts = std::string("SRTQU").find(g[6]) != std::string::npos;
                // The anchor: where the text starts (or ends), halfway down its row.
                const double ax = (c - (starts ? 2 : 1)) * 144.0, ay = r * 160.0 + 80;
                // The box of a value of three characters there (its row's height, shifted by its
                // letter's third of a row).
                const double shift = std::string("RD").find(g[6]) != std::string::npos   ? -1.0 / 3
                                     : std::string("QC").find(g[6]) != std::string::npos ? -2.0 / 3
                                     : std::string("TF").find(g[6]) != std::string::npos ? 1.0 / 3
                                     : std::string("UG").find(g[6]) != std::string::npos ? 2.0 / 3
                                                                                         : 0.0;
                const double bx1 = starts ? ax : ax - 3 * 144, bx2 = bx1 + 3 * 144;
                const double by1 = (r + shift) * 160 + 40, by2 = by1 + 165;
                EXPECT_TRUE(r >= 0 && r <= 10 && c >= 1 && c <= 29) << type << " group " << g << " inside the box";
                if (given) continue;
                const char letter = std::string_view("RABCDEFGHKOJ")[static_cast<std::size_t>(slot)];
                // A letter drawn as no leg (the radius bar's radius, chord and rise) lies within
                // the drawing's box, or 0.2 inch from it.
                if (std::none_of(d->legs.begin(), d->legs.end(), [letter](const drawnleg& l) { return l.letter == letter; })) {
                    double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
                    for (const auto& [dc, dr] : drawingdots(*d))
                        left = std::min(left, dotx(dc)), right = std::max(right, dotx(dc)),
                        top = std::min(top, doty(dr)), bottom = std::max(bottom, doty(dr));
                    EXPECT_TRUE(ax >= left - 288 && ax <= right + 288 && ay >= top - 288 && ay <= bottom + 288)
                        << type << " group " << g << " lies by the drawing";
                    continue;
                }
                double best = 1e9;
                for (const drawnleg& l : d->legs) {
                    if (l.letter != letter) continue;
                    for (const auto& [dc, dr] : linedots(l.points))
                        best = std::min(best, std::hypot(std::max({bx1 - dotx(dc), dotx(dc) - bx2, 0.0}),
                                                         std::max({by1 - doty(dr), doty(dr) - by2, 0.0})));
                }
                EXPECT_LE(best, 288) << type << " group " << g << " lies within 0.2 inch of its leg";
            }
    }
}

// The values of a shop's bends on their shipped pictures, as a tag prints them (the tag font
// of the first-start installation, full scale and the reduced picture), keep white between
// each other: the letters' boxes of any two texts stand 1/48 inch apart or more, so that "4\""
// and "2-0" of a stirrup read apart at 203 dpi. Imperial fixed feet-inch texts and the metric
// job's millimetres.
TEST_F(shipped_picture_test, the_values_of_shop_bends_keep_white_between_them) {
    install_shipped_dimtemplates();
    cfg.tagfontname = "Courier";
    cfg.tagfontsize = 12;
    using given = std::vector<std::pair<int, std::string>>;
    struct bend {
        std::string type;
        given imperial, metric;
    };
    const std::vector<bend> bends = {
        {"T1",
         {{1, "   0042"}, {2, "   1060"}, {3, "   2000"}, {4, "   1060"}, {5, "   2000"}, {7, "   0042"}},
         {{1, "95"}, {2, "460"}, {3, "610"}, {4, "460"}, {5, "610"}, {7, "95"}}},
        {"T2",
         {{1, "   0040"}, {2, "   1000"}, {3, "   1060"}, {4, "   1000"}, {5, "   1060"}, {7, "   0040"}},
         {{1, "100"}, {2, "300"}, {3, "450"}, {4, "300"}, {5, "450"}, {7, "100"}}},
        {"E", {{2, "   4000"}, {3, "   1000"}, {4, "   1000"}}, {{2, "1200"}, {3, "300"}, {4, "300"}}},
        {"17", {{2, "  10000"}, {3, "   1000"}, {4, "   0090"}}, {{2, "3000"}, {3, "300"}, {4, "230"}}},
        {"T9", {{1, "   1000"}, {2, "   2000"}, {7, "   1000"}}, {{1, "300"}, {2, "600"}, {7, "300"}}},
        {"2", {{1, "  12000"}, {2, "   1060"}, {7, "   1000"}}, {{1, "3600"}, {2, "450"}, {7, "300"}}},
        {"20", {{2, "   6000"}, {3, "   2000"}, {4, "   2000"}}, {{2, "1800"}, {3, "600"}, {4, "600"}}},
        {"N", {{1, "   5000"}, {2, "   1060"}}, {{1, "1500"}, {2, "450"}}},
        {"T3", {{10, "   4000"}, {9, "   1000"}, {7, "   1000"}}, {{10, "1200"}, {9, "300"}, {7, "300"}}},
        {"T3A",
         {{10, "   4000"}, {9, "   1000"}, {1, "   0060"}, {7, "   0060"}},
         {{10, "1200"}, {9, "300"}, {1, "150"}, {7, "150"}}},
        {"11",
         {{1, "   1060"}, {2, "   7000"}, {3, "   1000"}, {4, "   1060"}, {0, "   0080"}},
         {{1, "450"}, {2, "2100"}, {3, "300"}, {4, "450"}, {0, "190"}}},
        {"13",
         {{2, "   6000"}, {3, "   5000"}, {4, "   2000"}, {7, "   1060"}, {0, "   2000"}},
         {{2, "1800"}, {3, "1500"}, {4, "600"}, {7, "450"}, {0, "600"}}},
    };
    for (const bool metric : {false, true}) {
        app.imperialmode = !metric;
        app.metricmode = metric;
        for (const bend& b : bends)
            for (const double scale : {1.0, 0.5}) {
                SCOPED_TRACE(b.type + (metric ? " metric" : " imperial") + " at scale " + std::to_string(scale));
                const auto d = bendpicturedrawingfor(b.type);
                ASSERT_TRUE(d);
                const std::string pcs = pcsfromdots(drawingdots(*d));
                picturerows rows = emptypicturerows();
                for (std::size_t j = 1; j <= 10; ++j) rows[j] = pcs.substr((j - 1) * picturecolumns, picturecolumns);
                bendfieldset f = fields_of(b.type, {});
                for (const auto& [slot, text] : metric ? b.metric : b.imperial) f[static_cast<std::size_t>(slot)] = text;
                VSPrinter().startdoc();
                std::string letters;
                placebenddimensions(f, true, rows, 1440, 1440, false, nullptr, letters, scale, true, false);
                // Each text's letters as drawn, in its own font.
                struct inked {
                    std::string text;
                    double x1, y1, x2, y2;
                };
                std::vector<inked> texts;
                printdoc& doc = VSPrinter();
                for (const print_item& it : doc.pages().back().items) {
                    if (it.kind != item_kind::text) continue;
                    doc.set_fontname(it.fontname);
                    doc.set_fontsize(it.fontsize);
                    doc.set_fontbold(it.bold);
                    const auto ink = doc.textink(it.text);
                    if (!ink) continue;
                    texts.push_back({it.text, it.x1 + ink->x1, it.y1 + ink->y1, it.x1 + ink->x2, it.y1 + ink->y2});
                }
                EXPECT_GE(texts.size(), (metric ? b.metric : b.imperial).size()) << "every value is printed";
                for (std::size_t i = 0; i < texts.size(); ++i)
                    for (std::size_t k = i + 1; k < texts.size(); ++k) {
                        const inked &p = texts[i], &q = texts[k];
                        const double across = std::max(p.x1 - q.x2, q.x1 - p.x2);
                        const double down = std::max(p.y1 - q.y2, q.y1 - p.y2);
                        EXPECT_GE(std::max(across, down), 30)
                            << "\"" << p.text << "\" and \"" << q.text << "\" stand " << std::max(across, down)
                            << " twips apart";
                    }
            }
    }
}

// The lapped hoop T3 is one arc of a full turn and the lap K (its bar code's angle), G the lap
// of its start: its picture rings the whole circle, runs the lap K on outside it and G inside,
// and prints the diameter O and the laps K and G beside them, imperial and metric. A lap not
// given (the "OK" letters of preference line 290 have no G) clears nothing of the ring.
TEST_F(shipped_picture_test, the_hoop_rings_a_full_circle_with_its_laps_and_their_values) {
    install_shipped_dimtemplates();
    const auto d = bendpicturedrawingfor("T3");
    ASSERT_TRUE(d);
    ASSERT_EQ(d->legs.size(), 3u);
    const drawnleg &start = d->legs[0], &ring = d->legs[1], &lap = d->legs[2];
    EXPECT_EQ(start.letter, 'G');
    EXPECT_EQ(ring.letter, 'O');
    EXPECT_EQ(lap.letter, 'K');
    // The ring closes on itself and is round on the page (a dot column 24 twips, a row 20).
    double cx = 0, cy = 0;
    for (std::size_t i = 0; i + 1 < ring.points.size(); ++i) cx += ring.points[i].x, cy += ring.points[i].y;
    cx /= static_cast<double>(ring.points.size() - 1), cy /= static_cast<double>(ring.points.size() - 1);
    auto twipsfrom = [&](const dotpoint& p) { return std::hypot(24 * (p.x - cx), 20 * (p.y - cy)); };
    const double radius = twipsfrom(ring.points[0]);
    EXPECT_NEAR(ring.points.front().x, ring.points.back().x, 1e-9);
    EXPECT_NEAR(ring.points.front().y, ring.points.back().y, 1e-9);
    for (const dotpoint& p : ring.points) EXPECT_NEAR(twipsfrom(p), radius, 1e-6);
    EXPECT_GT(radius, 400) << "a ring that fills the picture's height";
    // The laps meet the ring at its joint and end two dots or more off it, K out and G in.
    EXPECT_NEAR(start.points.back().y, ring.points.front().y, 1e-9);
    EXPECT_NEAR(lap.points.front().y, ring.points.back().y, 1e-9);
    EXPECT_GE(twipsfrom(lap.points.back()) - radius, 40);
    EXPECT_GE(radius - twipsfrom(start.points.front()), 40);
    EXPECT_EQ(shippedslottexts(dimtemplateslot("T3")).erase, "") << "the laps are parts of the ring";

    picturerows full = emptypicturerows();
    bendpicturefrombytes(pcsfromdots(drawingdots(*d)), full);
    struct hoopcase {
        bool metric;
        std::vector<std::pair<int, std::string>> given; // bend field slot, text
        std::vector<std::string> printed;               // O, K, G
    };
    const hoopcase cases[] = {
        {false, {{10, "   4000"}, {9, "   1030"}, {7, "   0090"}}, {"4-0", "1-3", "9\""}},
        {true, {{10, "1200"}, {9, "380"}, {7, "230"}}, {"1200", "380", "230"}},
        {false, {{10, "   4000"}, {9, "   1030"}}, {"4-0", "1-3"}},
    };
    for (const hoopcase& c : cases) {
        SCOPED_TRACE(std::string(c.metric ? "metric" : "imperial") + (c.given.size() < 3 ? " without G" : ""));
        app.imperialmode = !c.metric;
        app.metricmode = c.metric;
        bendfieldset f = fields_of("T3", {});
        for (const auto& [slot, text] : c.given) f[static_cast<std::size_t>(slot)] = text;
        picturerows rows = full;
        VSPrinter().startdoc();
        std::string letters;
        placebenddimensions(f, true, rows, 0, 0, false, nullptr, letters, 1, true, false);
        EXPECT_EQ(rows, full) << "nothing of the picture is cleared";
        std::vector<std::string> texts;
        for (const drawn_text& t : drawn_texts()) texts.push_back(t.text);
        std::vector<std::string> values = texts;
        values.erase(std::remove(values.begin(), values.end(), "TYPE T3 "), values.end());
        EXPECT_EQ(values, c.printed);
        // O to the left of the ring, K and G to its right, K above G.
        const drawn_text o = text_named(c.printed[0]), k = text_named(c.printed[1]);
        EXPECT_LT(o.x, 24 * (cx - radius / 24));
        EXPECT_GT(k.x, 24 * (cx + radius / 24));
        if (c.printed.size() == 3) {
            const drawn_text g = text_named(c.printed[2]);
            EXPECT_GT(g.x, 24 * (cx + radius / 24));
            EXPECT_GE(g.y - k.y, 320);
        }
    }

    // As a tag draws it: the installation's picture file, its dots over the values.
    temp_drive drive;
    ASSERT_TRUE(writeshippedpictures());
    app.imperialmode = true;
    app.metricmode = false;
    VSPrinter().startdoc();
    bendfieldset f = fields_of("T3", {{10, "   4000"}, {9, "   1030"}, {7, "   0090"}});
    drawbendshapedefault(f, 1440, 1440);
    EXPECT_EQ(drawn_boxes().size(), drawingdots(*d).size()) << "every dot of the ring and its laps";
    for (const char* want : {"4-0", "1-3", "9\""}) text_named(want);
}

// The radius bar 9 is one arc of its bar code: its picture is the arc B, a third of a circle
// round on the page (the curved bars 9A and 37, past half a circle, two thirds), with the
// radius R dashed from the centre to its end, and it prints B and R, and the chord O and rise
// H where the bar gives them, clearing nothing.
TEST_F(shipped_picture_test, the_radius_bar_is_an_arc_with_its_radius_and_their_values) {
    install_shipped_dimtemplates();
    for (const auto& [type, half] : {std::pair{"9", 60.0}, std::pair{"9A", 120.0}, std::pair{"37", 120.0}}) {
        SCOPED_TRACE(type);
        const auto d = bendpicturedrawingfor(type);
        ASSERT_TRUE(d);
        ASSERT_EQ(d->legs.size(), 1u);
        const drawnleg& arc = d->legs[0];
        EXPECT_EQ(arc.letter, 'B');
        ASSERT_FALSE(d->bends.empty());
        const dotpoint centre = d->bends.front().front();
        auto twipsfrom = [&](const dotpoint& p) { return std::hypot(24 * (p.x - centre.x), 20 * (p.y - centre.y)); };
        const double radius = twipsfrom(arc.points.front());
        for (const dotpoint& p : arc.points) EXPECT_NEAR(twipsfrom(p), radius, 1e-6);
        const dotpoint a = arc.points.front(), b = arc.points.back();
        EXPECT_NEAR(std::hypot(24 * (a.x - b.x), 20 * (a.y - b.y)), 2 * radius * std::sin(half * std::numbers::pi / 180),
                    1e-6)
            << "an arc of " << 2 * half << " degrees";
        EXPECT_NEAR(d->bends.back().back().x, b.x, 1e-9) << "the radius meets the arc's end";
        EXPECT_EQ(shippedslottexts(dimtemplateslot(type)).erase, "");
    }
    const auto d = bendpicturedrawingfor("9");
    const dotpoint a = d->legs[0].points.front(), b = d->legs[0].points.back();

    picturerows full = emptypicturerows();
    bendpicturefrombytes(pcsfromdots(drawingdots(*d)), full);
    struct barcase {
        std::vector<std::pair<int, std::string>> given; // bend field slot, text
        std::vector<std::string> printed;               // in the template's order: R, B, H, O
    };
    const barcase cases[] = {
        {{{2, "3000"}, {0, "9000"}}, {"9000", "3000"}},
        {{{2, "3000"}, {0, "9000"}, {8, "125"}, {10, "2960"}}, {"9000", "3000", "125", "2960"}},
    };
    app.imperialmode = false;
    app.metricmode = true;
    for (const barcase& c : cases) {
        bendfieldset f = fields_of("9", {});
        for (const auto& [slot, text] : c.given) f[static_cast<std::size_t>(slot)] = text;
        picturerows rows = full;
        VSPrinter().startdoc();
        std::string letters;
        placebenddimensions(f, true, rows, 0, 0, false, nullptr, letters, 1, true, false);
        EXPECT_EQ(rows, full);
        std::vector<std::string> values;
        for (const drawn_text& t : drawn_texts())
            if (t.text.rfind("TYPE", 0) != 0) values.push_back(t.text);
        EXPECT_EQ(values, c.printed);
        EXPECT_LT(text_named("3000").y, 20 * (std::min(a.y, b.y))) << "B above the arc";
    }
}

// The letters of a drawing's legs in bending order.
std::string legletters(const bendpicturedrawing& d) {
    std::string letters;
    for (const drawnleg& l : d.legs) letters += l.letter;
    return letters;
}

// The bars whose bend is an arc C on the radius R (11 and 32: a hook A, B, a quarter circle C
// and D; 13 and 13A: B, the arc C, D and the hook G) draw the arc as a leg of its own, a part of
// a circle round on the page with R dashed from its centre to it, and print every value the bar
// gives, C and R too, clearing nothing of a bar that gives them all.
TEST_F(shipped_picture_test, an_arc_bar_draws_its_arc_c_and_prints_it_with_its_radius) {
    install_shipped_dimtemplates();
    struct arccase {
        std::string type;
        std::string legs;
        double sweep; // degrees
        std::vector<std::pair<int, std::string>> given; // bend field slot, text
        std::vector<std::string> printed;               // in the template's order, R first
    };
    const std::vector<arccase> cases = {
        {"11", "ABCD", 90, {{1, "450"}, {2, "2100"}, {3, "300"}, {4, "450"}, {0, "190"}}, {"190", "450", "2100", "300", "450"}},
        {"32", "ABCD", 90, {{1, "450"}, {2, "2100"}, {3, "300"}, {4, "450"}, {0, "190"}}, {"190", "450", "2100", "300", "450"}},
        {"13", "BCDG", 120, {{2, "1800"}, {3, "1500"}, {4, "600"}, {7, "450"}, {0, "600"}}, {"600", "1800", "1500", "600", "450"}},
        {"13A", "BCDG", 120, {{2, "1800"}, {3, "1500"}, {4, "600"}, {7, "450"}, {0, "600"}}, {"600", "1800", "1500", "600", "450"}},
    };
    app.imperialmode = false;
    app.metricmode = true;
    for (const arccase& c : cases) {
        SCOPED_TRACE(c.type);
        const auto d = bendpicturedrawingfor(c.type);
        ASSERT_TRUE(d);
        EXPECT_EQ(legletters(*d), c.legs);
        const drawnleg& arc = d->legs[static_cast<std::size_t>(c.legs.find('C'))];
        ASSERT_GE(d->bends.size(), 4u);
        const dotpoint centre = d->bends[d->bends.size() - 4].front();
        auto twipsfrom = [&](const dotpoint& p) { return std::hypot(24 * (p.x - centre.x), 20 * (p.y - centre.y)); };
        const double radius = twipsfrom(arc.points.front());
        EXPECT_GT(radius, 100);
        for (const dotpoint& p : arc.points) EXPECT_NEAR(twipsfrom(p), radius, 1e-6);
        const dotpoint a = arc.points.front(), b = arc.points.back();
        const double turned = std::acos(((24 * (a.x - centre.x)) * (24 * (b.x - centre.x)) +
                                         (20 * (a.y - centre.y)) * (20 * (b.y - centre.y))) /
                                        (radius * radius));
        EXPECT_NEAR(turned * 180 / std::numbers::pi, c.sweep, 1e-6);
        EXPECT_NEAR(twipsfrom(d->bends.back().back()), radius, 1e-6) << "the radius meets the arc";

        picturerows full = emptypicturerows();
        bendpicturefrombytes(pcsfromdots(drawingdots(*d)), full);
        bendfieldset f = fields_of(c.type, {});
        for (const auto& [slot, text] : c.given) f[static_cast<std::size_t>(slot)] = text;
        const auto [values, rows] = placedvalues(f, full);
        EXPECT_EQ(rows, full) << "nothing of the picture is cleared";
        EXPECT_EQ(values, c.printed);
    }
}

// The hooked hoops T3A, T3B, T3G and T3H ring a full circle O with the lap K run on outside it,
// a hook at each end bent into the ring by its own bend (A at the ring's start, G at the lap's
// end; 135, 90 or 180 degrees; the D of no length is not drawn), and print O, G, K and A beside
// the ring, clearing nothing.
TEST_F(shipped_picture_test, a_hooked_hoop_rings_a_full_circle_with_its_hooks_and_their_values) {
    install_shipped_dimtemplates();
    struct hookcase {
        std::string type;
        double a, g; // the hooks' bends, degrees
    };
    const hookcase cases[] = {{"T3A", 135, 135}, {"T3B", 90, 90}, {"T3G", 90, 135}, {"T3H", 180, 180}};
    app.imperialmode = false;
    app.metricmode = true;
    for (const hookcase& c : cases) {
        SCOPED_TRACE(c.type);
        const auto d = bendpicturedrawingfor(c.type);
        ASSERT_TRUE(d);
        ASSERT_EQ(legletters(*d), "AOKG");
        const drawnleg &a = d->legs[0], &ring = d->legs[1], &lap = d->legs[2], &g = d->legs[3];
        // In twips (a dot column 24, a dot row 20), y upwards.
        auto tw = [](const dotpoint& p) { return std::pair{24 * p.x, -20 * p.y}; };
        double cx = 0, cy = 0;
        for (std::size_t i = 0; i + 1 < ring.points.size(); ++i) cx += tw(ring.points[i]).first, cy += tw(ring.points[i]).second;
        cx /= static_cast<double>(ring.points.size() - 1), cy /= static_cast<double>(ring.points.size() - 1);
        auto from = [&](const dotpoint& p) { return std::hypot(tw(p).first - cx, tw(p).second - cy); };
        const double radius = from(ring.points[0]);
        for (const dotpoint& p : ring.points) EXPECT_NEAR(from(p), radius, 1e-6) << "round on the page";
        EXPECT_GT(radius, 400) << "a ring that fills the picture's height";
        EXPECT_GE(from(lap.points.back()) - radius, 40) << "the lap stands off the ring";
        auto angle = [](std::pair<double, double> u, std::pair<double, double> v) {
            const double cosine = (u.first * v.first + u.second * v.second) / (std::hypot(u.first, u.second) * std::hypot(v.first, v.second));
            return std::acos(std::clamp(cosine, -1.0, 1.0)) * 180 / std::numbers::pi;
        };
        auto dir = [&](const dotpoint& p, const dotpoint& q) {
            return std::pair{tw(q).first - tw(p).first, tw(q).second - tw(p).second};
        };
        // The tangent going on round the ring at a point of it (or of the lap), the ring turning left.
        auto tangent = [&](const dotpoint& p) { return std::pair{-(tw(p).second - cy), tw(p).first - cx}; };
        EXPECT_NEAR(tw(a.points.back()).first, tw(ring.points.front()).first, 1e-6) << "A ends at the ring's start";
        EXPECT_NEAR(tw(g.points.front()).second, tw(lap.points.back()).second, 1e-6) << "G starts at the lap's end";
        if (c.a < 180) EXPECT_NEAR(angle(dir(a.points.front(), a.points.back()), tangent(ring.points.front())), c.a, 1e-6);
        else EXPECT_NEAR(angle(dir(a.points[0], a.points[1]), tangent(ring.points.front())), 180, 1e-6);
        if (c.g < 180) EXPECT_NEAR(angle(dir(g.points.front(), g.points.back()), tangent(g.points.front())), c.g, 1e-6);
        else EXPECT_NEAR(angle(dir(g.points[1], g.points[2]), tangent(g.points.front())), 180, 1e-6);
        EXPECT_LT(from(a.points.front()), radius) << "A bent into the ring";
        EXPECT_LT(from(g.points.back()), radius) << "G bent into the ring";
        EXPECT_EQ(shippedslottexts(dimtemplateslot(c.type)).erase, "");

        picturerows full = emptypicturerows();
        bendpicturefrombytes(pcsfromdots(drawingdots(*d)), full);
        const auto [values, rows] = placedvalues(fields_of(c.type, {{10, "1200"}, {9, "300"}, {1, "150"}, {7, "160"}}), full);
        EXPECT_EQ(rows, full) << "nothing of the picture is cleared";
        EXPECT_EQ(values, (std::vector<std::string>{"1200", "160", "300", "150"})) << "O, G, K, A";
        // O left of the ring, G above the lap's end, K and A to the right of the ring, A under K.
        EXPECT_LT(text_named("1200").x, cx - radius);
        EXPECT_LE(text_named("160").y + 240, -tw(lap.points.back()).second + 160);
        for (const char* right : {"300", "150"}) EXPECT_GT(text_named(right).x, cx + radius);
        EXPECT_GE(text_named("150").y - text_named("300").y, 320);
    }
}

// A given type drawn by hand keeps its legs whole where its optional values are blank (type
// 19's runs F and J and its rise O have regions of their own), prints every value the bar
// gives in both of its given layouts, and no value's letters come within 0.7 point of a dot;
// type 1's hooks A and G are legs of their own, each cleared by its region when it is blank.
TEST_F(shipped_picture_test, a_hand_drawn_given_type_keeps_its_legs_whole_and_clear_of_its_values) {
    struct handcase {
        std::string type;
        std::string legs;
        bool sitecode101;
        std::vector<std::pair<int, std::string>> given; // bend field slot, text
        std::vector<std::string> printed;               // in the template's order
    };
    const std::vector<handcase> cases = {
        {"19", "BCD", false, {{2, "1500"}, {3, "600"}, {4, "1500"}, {8, "300"}, {9, "300"}}, {"1500", "600", "1500", "300", "300"}},
        {"19", "BCD", true, {{2, "1500"}, {3, "600"}, {4, "1500"}, {8, "300"}, {9, "300"}}, {"1500", "600", "1500", "300", "300"}},
        {"19", "BCD", false, {{2, "   5000"}, {3, "   2000"}, {4, "   5000"}, {8, "   1000"}, {9, "   1000"}},
         {"5-0", "2-0", "5-0", "1-0", "1-0"}},
        {"1", "ABG", false, {{1, "300"}, {2, "1830"}, {7, "300"}}, {"300", "1830", "300"}},
        {"1", "ABG", false, {{1, "   1000"}, {2, "   6000"}, {7, "   1000"}, {11, "   0030"}}, {"1-0", "6-0", "1-0", "3\""}},
    };
    for (const handcase& c : cases) {
        const bool metric = c.given.front().second.front() != ' ';
        SCOPED_TRACE(c.type + (c.sitecode101 ? " with site code 101" : "") + (metric ? " metric" : " imperial"));
        reset_all_state();
        cfg.tagfontname = "Courier";
        cfg.tagfontsize = 12;
        cfg.sitecode101 = c.sitecode101;
        app.imperialmode = !metric;
        app.metricmode = metric;
        install_shipped_dimtemplates();
        const auto d = bendpicturedrawingfor(c.type);
        ASSERT_TRUE(d);
        EXPECT_EQ(legletters(*d), c.legs);
        const dotset dots = drawingdots(*d);
        picturerows full = emptypicturerows();
        bendpicturefrombytes(pcsfromdots(dots), full);
        bendfieldset f = fields_of(c.type, {});
        for (const auto& [slot, text] : c.given) f[static_cast<std::size_t>(slot)] = text;
        const auto [values, rows] = placedvalues(f, full);
        EXPECT_EQ(rows, full) << "nothing of the legs is cleared";
        printdoc& doc = VSPrinter();
        for (const print_item& it : doc.pages().back().items) {
            if (it.kind != item_kind::text || it.text.rfind("TYPE", 0) == 0) continue;
            doc.set_fontname(it.fontname);
            doc.set_fontsize(it.fontsize);
            doc.set_fontbold(it.bold);
            const auto ink = doc.textink(it.text);
            ASSERT_TRUE(ink);
            double nearest = 1e9;
            for (const auto& [dc, dr] : dots) {
                // A dot is a square of 20 twips about its centre.
                const double across = std::max({it.x1 + ink->x1 - (dotx(dc) + 10), dotx(dc) - 10 - (it.x1 + ink->x2), 0.0});
                const double down = std::max({it.y1 + ink->y1 - (doty(dr) + 10), doty(dr) - 10 - (it.y1 + ink->y2), 0.0});
                nearest = std::min(nearest, std::hypot(across, down));
            }
            EXPECT_GE(nearest, 14) << "\"" << it.text << "\" keeps " << nearest << " twips from the picture";
        }
        EXPECT_EQ(values, c.printed);
    }
    // Type 1 without its hooks: the straight bar B and nothing of A and G.
    install_shipped_dimtemplates();
    const auto d = bendpicturedrawingfor("1");
    ASSERT_TRUE(d);
    picturerows rows = emptypicturerows();
    bendpicturefrombytes(pcsfromdots(drawingdots(*d)), rows);
    picturerows bar = emptypicturerows();
    bendpicturefrombytes(pcsfromdots(linedots({{73, 60}, {131, 60}})), bar);
    EXPECT_EQ(placedvalues(fields_of("1", {{2, "1830"}}), rows).second, bar) << "the hooks cleared, B whole";
}

TEST_F(shipped_picture_test, every_erase_region_clears_dots_of_its_picture) {
    for (int n = 1; n <= dimtemplatecount; ++n) {
        const std::string type(dimtemplatekey(n));
        const auto d = bendpicturedrawingfor(type);
        if (!d) continue;
        std::vector<std::string> erase = givenerasetexts(n);
        if (erase.empty() && givendimtemplates(n).empty()) erase = {shippedslottexts(n).erase};
        picturerows full = emptypicturerows();
        bendpicturefrombytes(pcsfromdots(drawingdots(*d)), full);
        for (const std::string& e : erase)
            for (std::size_t at = 0; at + 11 <= e.size(); at += 11) {
                // The region alone, with its dimension blank.
                const std::string region = e.substr(at, 11);
                // A hand-drawn given type places some values without lines (type 19's runs F
                // and J and its rise O): their regions have nothing to clear.
                const char letter = std::string_view("RABCDEFGHKOJ")[static_cast<std::size_t>(std::stoi(region.substr(0, 2)))];
                // A given type drawn from its legs is fitted to its given regions as near as its
                // legs go: a region past them has nothing to clear.
                if (!givendimtemplates(n).empty() && type != "1") continue;
                if (d->handset && !d->legs.empty() && d->legs.front().letter != ' ' &&
                    std::none_of(d->legs.begin(), d->legs.end(), [letter](const drawnleg& l) { return l.letter == letter; }))
                    continue;
                std::string tpl = "   " + type;
                dimtemplatetables t;
                t.templates[1] = tpl.substr(tpl.size() - 3);
                t.erase[1] = region;
                install_dimtemplate_data([&](dimtemplatetables& tables, const bendfieldset&, bool) { tables = t; });
                picturerows rows = full;
                bendfieldset f = fields_of(type, {});
                std::string letters;
                VSPrinter().startdoc();
                placebenddimensions(f, true, rows, 0, 0, false, nullptr, letters, 1, false, false);
                EXPECT_NE(rows, full) << type << " region " << region << " clears no dot";
            }
    }
}

} // namespace
} // namespace tlv::test
