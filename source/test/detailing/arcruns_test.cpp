// Lapped stock runs bent to a curve: rings and open arcs, and the piece lengths tried.
#include "detailing/arcruns.h"

#include "core/settings.h"
#include "core/state.h"
#include "detailing/fcnsteps.h"

#include <gtest/gtest.h>

#include <vector>

namespace tlv {
namespace {

struct arcresult {
    std::int32_t stock, full, shortcount, shortlen;
    double feet;
    bool operator==(const arcresult&) const = default;
};

void PrintTo(const arcresult& r, std::ostream* os) {
    *os << "stock " << r.stock << ", " << r.full << " full, " << r.shortcount << " x " << r.shortlen << ", "
        << r.feet << " ft";
}

arcresult arc(std::int32_t run, std::int32_t stock, std::int32_t lap, bool open = false, std::int32_t radius = 0) {
    arcresult r{stock, 0, 0, 0, 0};
    barline fl{};
    fl.szgr = "5";
    stockbarsforarc(run, r.stock, lap, r.full, r.shortcount, r.shortlen, r.feet, fl, open, radius, true);
    return r;
}

class Stockbarsforarc : public ::testing::Test {
  protected:
    void SetUp() override { cfg.parmlen343 = 352; }
};

TEST_F(Stockbarsforarc, RingsAndArcs) {
    struct tcase {
        const char* what;
        std::int32_t run, stock, lap;
        bool open;
        std::int32_t radius;
        arcresult want;
    };
    for (const tcase& t : {
             // Diameter 286, within the 88 in limit, and 900 + 40 within the stock: one bar.
             tcase{"small closed ring", 900, 960, 40, false, 0, {960, 0, 1, 940, 940 / 48.0}},
             // Diameter 382 is over the limit: one lapped bar (920) and a short bar of 280 + 40.
             tcase{"ring over the limit", 1200, 960, 40, false, 0, {960, 1, 1, 320, (320 + 960) / 48.0}},
             // An arc needs one lap fewer: 2 x 920 + 40 = 1880, the rest 120 plus its lap.
             tcase{"open arc", 2000, 960, 40, true, 2000, {960, 2, 1, 160, (160 + 1920) / 48.0}},
             tcase{"open arc shorter than a bar", 700, 960, 40, true, 2000, {960, 0, 1, 700, 700 / 48.0}},
             tcase{"no stock", 900, 0, 40, false, 0, {0, 0, 1, 940, 940 / 48.0}},
         }) {
        EXPECT_EQ(arc(t.run, t.stock, t.lap, t.open, t.radius), t.want) << t.what;
    }
}

// A ring or arc longer than its stock whose lap is not shorter than the stock is refused with
// the reason, never one bar as long as the whole run plus its lap.
TEST_F(Stockbarsforarc, ALapNotShorterThanTheStockIsRefused) {
    struct tcase {
        const char* what;
        std::int32_t run, stock, lap;
        bool open;
    };
    for (const tcase& t : {tcase{"ring, lap equal to the stock", 5000, 480, 480, false},
                           tcase{"ring, lap longer than the stock", 4800, 960, 1200, false},
                           tcase{"open arc, lap equal to the stock", 5000, 480, 480, true}}) {
        try {
            arc(t.run, t.stock, t.lap, t.open, 2000);
            ADD_FAILURE() << t.what << ": not refused";
        } catch (const fcnstep_error& e) {
            EXPECT_NE(std::string(e.what()).find("is not shorter than the stock length"), std::string::npos)
                << t.what << ": " << e.what();
        }
    }
    // A lap shorter than the stock still laps: 11 x 440 = 4840, the rest 160 plus its lap.
    EXPECT_EQ(arc(5000, 480, 40), (arcresult{480, 11, 1, 200, (200 + 11 * 480) / 48.0}));
}

TEST_F(Stockbarsforarc, PieceLengthsByStockGroup) {
    EXPECT_EQ(arcpiecelengths(960), (std::vector<std::int32_t>{960, 480}));
    EXPECT_EQ(arcpiecelengths(1440), (std::vector<std::int32_t>{1440, 720, 480}));
    EXPECT_EQ(arcpiecelengths(1920), (std::vector<std::int32_t>{1920, 960, 480}));
    EXPECT_EQ(arcpiecelengths(2880), (std::vector<std::int32_t>{2880, 1440, 960, 720, 576, 480}));
    EXPECT_EQ(arcpiecelengths(2400), (std::vector<std::int32_t>{2400}));
    app.imperialmode = false;
    app.metricmode = true;
    EXPECT_EQ(arcpiecelengths(5000), (std::vector<std::int32_t>{5000})) << "outside the 20-60 ft groups";
    EXPECT_EQ(arcpiecelengths(6000), (std::vector<std::int32_t>{6096, 3048})) << "6 m is a 20 ft stock";
    app.parmsossizemode = true;
    EXPECT_EQ(arcpiecelengths(5000), (std::vector<std::int32_t>{5000, 18000, 12000, 10000, 9000, 8000, 6000}));
}

TEST_F(Stockbarsforarc, MetricStockOutsideTheGroupsStaysItself) {
    app.imperialmode = false;
    app.metricmode = true;
    const arcresult r = arc(20000, 5000, 500);
    EXPECT_EQ(r.stock, 5000);
    EXPECT_EQ(r.full, 4); // 4 x 4500 = 18000; 2000 rest plus the lap
    EXPECT_EQ(r.shortlen, 2500);
}

} // namespace
} // namespace tlv
