// The panel bar grid: the mats and edge bars, the blocking of openings, knockouts, zones and
// peaks, the run reading with its position codes and merging, and the opening extra bars.
#include "detailing/panlgrid.h"

#include "core/settings.h"
#include "core/state.h"
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace tlv {
namespace {

barline panlline(std::map<int, std::int32_t> inputs) {
    barline b;
    b.code = "PANL";
    for (const auto& [k, v] : inputs) b.dfinputs[k] = v;
    return b;
}

struct panlgridrun {
    std::vector<panlrow> rows{panlrow{}};
    std::int32_t openings = -1, rect = -1;
};

panlgridrun generated(const barline& line, std::string_view knockouts = "") {
    panlgridrun r;
    panlbarsgenerate(line, r.rows, r.openings, r.rect, knockouts);
    return r;
}

std::vector<panlrow> ofkind(const panlgridrun& r, std::int32_t kind) {
    std::vector<panlrow> out;
    for (const panlrow& row : r.rows)
        if (row.kind == kind && row.count > 0) out.push_back(row);
    return out;
}

// The rows that hold bars (merged rows stay behind with a count of 0).
std::vector<panlrow> counted(const panlgridrun& r) {
    std::vector<panlrow> out;
    for (const panlrow& row : r.rows)
        if (row.count > 0) out.push_back(row);
    return out;
}

std::int32_t barsofkind(const panlgridrun& r, std::int32_t kind) {
    std::int32_t n = 0;
    for (const panlrow& row : ofkind(r, kind)) n += row.count;
    return n;
}

// A panel 120 wide, 96 high, clearance 3, vertical mat of size 4 at 12.
barline verticalmat() { return panlline({{1, 120}, {2, 96}, {3, 3}, {7, 4}, {9, 12}}); }

void zones(barline& line, std::vector<std::pair<std::int32_t, std::int32_t>> widthanddist) {
    line.dim[9] = 1;
    for (std::size_t k = 0; k < widthanddist.size(); ++k) {
        line.dim[static_cast<int>(2 * k + 1)] = widthanddist[k].first;
        line.dim[static_cast<int>(2 * k + 2)] = widthanddist[k].second;
    }
}

TEST(Panlbarsgenerate, VerticalMatOfElevenBarsMergedIntoOneRow) {
    const panlgridrun r = generated(verticalmat());
    EXPECT_EQ(counted(r), (std::vector<panlrow>{{4, 96 - 6, 0, 11}})) << "rows E + 1 to H - E, position 0";
    EXPECT_EQ(r.rows.size(), 11u) << "the merged rows stay with count 0";
    EXPECT_EQ(r.openings, 0);
    EXPECT_EQ(r.rect, 0);
}

TEST(Panlbarsgenerate, MatBarColumnsShownByZonesThatTakeThemOut) {
    // The bars stand in columns 4, 16, ... 112 and 117: a zone over a column takes one away.
    struct zonecase {
        std::int32_t width, dist, bars;
    } cases[] = {{1, 16, 10}, {1, 14, 11}, {3, 113, 11}, {1, 117, 10}, {9, 4, 10}, {12, 4, 9}, {1, 2, 11}};
    for (const zonecase& c : cases) {
        barline line = verticalmat();
        zones(line, {{c.width, c.dist}});
        EXPECT_EQ(barsofkind(generated(line), 4), c.bars) << c.width << " at " << c.dist;
    }
}

TEST(Panlbarsgenerate, ZonesKeepVerticalEdgeBarsOutAndOpeningsFiveAndSixAway) {
    barline line = verticalmat();
    line.dfinputs[5] = 5; // vertical edge bars in columns 4 and 117
    line.dim[5] = 24;     // opening 6 when dim holds openings
    line.dim[6] = 24;
    line.dim[7] = 10;
    line.dim[8] = 10;
    const panlgridrun plain = generated(line);
    EXPECT_EQ(plain.openings, 1);
    EXPECT_EQ(barsofkind(plain, 1), 1);
    zones(line, {{2, 3}, {0, 0}, {0, 0}, {2, 116}});
    const panlgridrun zoned = generated(line);
    EXPECT_EQ(zoned.openings, 0) << "the dim area is the zone table";
    EXPECT_TRUE(ofkind(zoned, 1).empty());
    EXPECT_TRUE(ofkind(zoned, 2).empty());
    EXPECT_EQ(barsofkind(zoned, 4), 9);
}

TEST(Panlbarsgenerate, WidthZeroSaysSoAndHeightZeroIsOne) {
    {
        scripted_dialogs dialogs;
        dialogs.expect_message("Panel Width can not be zero", vbOK, std::string("Panel Function"));
        const panlgridrun r = generated(panlline({{2, 96}, {7, 4}, {9, 12}}));
        EXPECT_EQ(r.rows, (std::vector<panlrow>{panlrow{}}));
        EXPECT_EQ(r.openings, 0);
    }
    const barline zero = panlline({{1, 120}, {6, 4}, {8, 1}});
    const barline one = panlline({{1, 120}, {2, 1}, {6, 4}, {8, 1}});
    EXPECT_EQ(generated(zero).rows, generated(one).rows);
    EXPECT_EQ(counted(generated(zero)), (std::vector<panlrow>{{32, 120, 0, 2}})) << "two bars on the one row";
}

TEST(Panlbarsgenerate, AKnockoutCountsButLeavesTheMatsWhole) {
    barline line = verticalmat();
    line.dfinputs[13] = 24; // opening 1: 24 x 24 at 40, 30
    line.dfinputs[14] = 24;
    line.dfinputs[15] = 40;
    line.dfinputs[16] = 30;
    const panlgridrun knocked = generated(line, "1");
    EXPECT_EQ(knocked.openings, 1);
    EXPECT_EQ(knocked.rect, 1);
    EXPECT_EQ(ofkind(knocked, 4), (std::vector<panlrow>{{4, 90, 0, 11}}));
    const panlgridrun cut = generated(line);
    EXPECT_EQ(cut.rect, 1);
    EXPECT_GT(ofkind(cut, 4).size(), 1u) << "a cut opening breaks the mat";
}

TEST(Panlbarsgenerate, CircleIsCountedButNotRectangular) {
    barline line = verticalmat();
    line.dfinputs[46] = 10;
    line.dfinputs[44] = 60;
    line.dfinputs[45] = 48;
    EXPECT_EQ(generated(line).openings, 1);
    EXPECT_EQ(generated(line).rect, 0);
    EXPECT_EQ(ofkind(generated(line, "4"), 4), (std::vector<panlrow>{{4, 90, 0, 11}})) << "a knocked-out circle";
}

TEST(Panlbarsgenerate, PositionCodesOfMatBarsAroundOpenings) {
    // 480 x 480, clearance 0, vertical bars every 48 from column 49; openings 1 (from the left)
    // at 100-147 and 2 (from the right) at 300-347, both rows 201-248.
    barline line = panlline({{1, 480}, {2, 480}, {7, 4}, {9, 48}, {33, 48}, {13, 48}, {14, 48}, {15, 100},
                             {16, 200}, {17, 48}, {18, 48}, {19, 480 - 348}, {20, 200}});
    const panlgridrun r = generated(line);
    EXPECT_EQ(r.rect, 2);
    std::map<int, std::int32_t> bypos;
    for (const panlrow& row : ofkind(r, 4)) bypos[row.position] += row.count;
    // Columns 49 and 97 left of both, 145 cut by opening 1 (below and above), 193 241 289
    // between, 337 cut by opening 2, 385 and 432 right of them.
    EXPECT_EQ(bypos, (std::map<int, std::int32_t>{{1, 2}, {2, 3}, {3, 2}, {4, 2}, {6, 2}}));
    for (const panlrow& row : ofkind(r, 4))
        EXPECT_TRUE(row.position != 1 || row.length == 200) << row.length;
}

TEST(Panlbarsgenerate, ShortRunsAreNeverReturned) {
    EXPECT_TRUE(ofkind(generated(panlline({{1, 120}, {2, 9}, {3, 3}, {7, 4}, {9, 12}})), 4).empty())
        << "3 cells";
    EXPECT_EQ(barsofkind(generated(panlline({{1, 120}, {2, 10}, {3, 3}, {7, 4}, {9, 12}})), 4), 11);
    EXPECT_TRUE(ofkind(generated(panlline({{1, 120}, {2, 10}, {3, 3}, {7, 4}, {9, 12}, {21, 5}})), 4).empty())
        << "below the minimum bar length";
}

TEST(Panlbarsgenerate, LengthsComeBackInTheJobUnit) {
    app.estimatingmode = true; // one cell an inch
    const panlgridrun r = generated(panlline({{1, 480}, {2, 384}, {3, 12}, {7, 4}, {9, 48}}));
    EXPECT_EQ(counted(r), (std::vector<panlrow>{{4, 384 - 24, 0, 11}})) << "120 cells wide as in the normal mode";
}

TEST(Panlbarsgenerate, VerticalExtrasOverTheirExtension) {
    // Opening 1: 48 high at 60, clearance 0, extension 24: rows 49 to 120 beside it.
    const barline line = panlline({{1, 480}, {2, 480}, {13, 48}, {14, 48}, {15, 200}, {16, 60}, {35, 24}});
    EXPECT_EQ(ofkind(generated(line), 128), (std::vector<panlrow>{{128, 72, 0, 2}}));
}

TEST(Panlbarsgenerate, StackedOpeningsInLineShareTheirVerticalExtras) {
    // Openings 1 and 3 of the same width and left side, one above the other, extensions 0.
    barline line = panlline({{1, 480}, {2, 480}, {3, 4}, {13, 48}, {14, 48}, {15, 200}, {16, 60},
                             {38, 48}, {39, 48}, {40, 200}, {41, 300}});
    const panlgridrun r = generated(line);
    EXPECT_EQ(ofkind(r, 128), (std::vector<panlrow>{{128, 480 - 8, 0, 2}})) << "the lower one, full height";
    EXPECT_TRUE(ofkind(r, 2048).empty()) << "the upper one has none";
    EXPECT_EQ(ofkind(r, 1024), (std::vector<panlrow>{{1024, 480 - 8, 0, 2}})) << "its horizontal extras stay";
    // A third opening between them over the shared columns gives the upper one its own.
    line.dfinputs[13 + 4] = 80; // opening 2, from the right: columns 181-260, rows 181-220
    line.dfinputs[18] = 40;
    line.dfinputs[19] = 480 - 260;
    line.dfinputs[20] = 180;
    EXPECT_FALSE(ofkind(generated(line), 2048).empty());
}

TEST(Panlbarsgenerate, PeakBlocksAboveTheSlopesAndDropsTheTopEdge) {
    const barline line = panlline({{1, 240}, {2, 240}, {3, 4}, {4, 4}, {6, 4}, {8, 48}, {48, 120}, {49, 120}});
    const panlgridrun r = generated(line);
    EXPECT_TRUE(ofkind(r, 16).empty());
    EXPECT_EQ(barsofkind(r, 8), 1);
    bool sloping = false;
    for (const panlrow& row : ofkind(r, 32)) {
        if (row.position == 7) sloping = true;
        EXPECT_LT(row.length, 240);
    }
    EXPECT_FALSE(sloping) << "position codes only with openings";
}

TEST(Panlbarsgenerate, ATooBigPeakedGridIsRefused) {
    scripted_dialogs dialogs;
    dialogs.expect_message("too large", vbOK, std::string("Panel Function"));
    const panlgridrun r = generated(panlline({{1, 40000}, {2, 10}, {48, 10}, {49, 100}}));
    EXPECT_EQ(r.rows, (std::vector<panlrow>{panlrow{}}));
}

// The runs as the grid read them line by line: walk by walk, each line from its start, a run's
// cells losing the code and the line read again from the run's start after each run.
std::vector<panlcellrun> walkedlinebyline(panlcells grid) {
    std::vector<panlcellrun> runs;
    for (const panlcodewalk& w : grid.walks) {
        const std::int32_t length = w.vertical ? grid.height : grid.width;
        for (std::int32_t line = w.from; line <= w.to; ++line) {
            const auto cell = [&](std::int32_t i) -> std::int32_t& {
                const std::int32_t x = w.vertical ? line : i, y = w.vertical ? i : line;
                return grid.cells[static_cast<std::size_t>(y - 1) * static_cast<std::size_t>(grid.width) +
                                  static_cast<std::size_t>(x - 1)];
            };
            for (std::int32_t i = 1; i <= length; ++i) {
                if (cell(i) < w.code) continue;
                const std::int32_t start = i;
                for (; i <= length && cell(i) >= w.code; ++i) cell(i) -= w.code;
                runs.push_back({w.code, line, start, i - 1});
                i = start - 1;
            }
        }
    }
    return runs;
}

// Draws from a fixed seed with its own arithmetic, so every library draws the same panels.
struct draws {
    std::mt19937 gen{20261230u};
    std::int32_t in(std::int32_t lo, std::int32_t hi) {
        return lo + static_cast<std::int32_t>(gen() % static_cast<std::uint32_t>(hi - lo + 1));
    }
    bool oneof(std::uint32_t n) { return gen() % n == 0; }
};

// A panel of a random size with random mats, edge bars, openings (some knocked out, some
// beyond the edge or over each other), circle, zones, peak, extensions and clearances.
barline randompanel(draws& d, std::string& knockouts) {
    const std::int32_t w = d.in(20, 320), h = d.in(20, 320);
    barline b = panlline({{1, w}, {2, h}, {3, d.in(0, 6)}, {8, d.in(3, 60)}, {9, d.in(3, 60)}});
    for (int q : {4, 5, 6, 7}) b.dfinputs[q] = d.oneof(4) ? 0 : 5;
    if (d.oneof(3)) b.dfinputs[21] = d.in(0, 40);
    b.dfinputs[25] = d.in(0, 3);
    if (d.oneof(3)) b.dfinputs[33] = d.in(0, 12);
    if (d.oneof(2)) b.dfinputs[34] = d.in(0, 60);
    if (d.oneof(2)) b.dfinputs[35] = d.in(0, 60);
    for (int base : {13, 17, 38, 42}) {
        if (d.oneof(4)) continue;
        b.dfinputs[base] = d.in(0, w / 2);
        b.dfinputs[base + 1] = d.in(0, h / 2);
        b.dfinputs[base + 2] = d.in(-10, w);
        b.dfinputs[base + 3] = d.in(-10, h);
    }
    if (d.oneof(4)) { // two openings stacked in line, as their extra bars may share
        b.dfinputs[38] = b.dfinputs[13];
        b.dfinputs[40] = b.dfinputs[15];
    }
    if (d.oneof(5)) {
        b.dfinputs[44] = d.in(0, w);
        b.dfinputs[45] = d.in(0, h);
        b.dfinputs[46] = d.in(1, 40);
    }
    if (d.oneof(5)) {
        for (int k = 1; k <= 8; ++k) b.dim[k] = d.in(0, 60);
        b.dim[9] = 1;
    } else {
        for (int k = 1; k <= 8; ++k) b.dim[k] = d.oneof(3) ? 0 : d.in(0, k % 2 == 1 ? w / 2 : h / 2);
    }
    if (d.oneof(5)) {
        b.dfinputs[48] = d.in(1, 80);
        b.dfinputs[49] = d.in(0, w);
    }
    knockouts.clear();
    for (char n = '1'; n <= '6'; ++n)
        if (d.oneof(6)) knockouts += n;
    return b;
}

TEST(Panlcellruns, TakeEachPanelsRunsAsTheLineByLineWalkDid) {
    draws d;
    std::size_t runs = 0, layered = 0;
    for (int panel = 0; panel < 80; ++panel) {
        std::string knockouts;
        const barline line = randompanel(d, knockouts);
        panlcells grid;
        ASSERT_TRUE(panlcellsfill(line, knockouts, grid)) << "panel " << panel;
        const std::vector<panlcellrun> expected = walkedlinebyline(grid);
        EXPECT_EQ(panlcellruns(grid), expected) << "panel " << panel << " " << line.dfinputs[1] << " x "
                                                << line.dfinputs[2] << " knockouts " << knockouts;
        runs += expected.size();
        for (std::size_t i = 1; i < expected.size(); ++i)
            if (expected[i].code == expected[i - 1].code && expected[i].line == expected[i - 1].line &&
                expected[i].start <= expected[i - 1].end)
                ++layered;
    }
    EXPECT_GT(runs, 1000u) << "the panels carry bars";
    EXPECT_GT(layered, 0u) << "some lines carry two bars over one stretch";
}

TEST(Panlcellruns, TakeLayeredCellsAsTheLineByLineWalkDid) {
    // Cells marked with codes many times over, blocked cells among them, walks in any order
    // over any lines, codes of any size: what each walk leaves is what the next one reads.
    draws d;
    for (int g = 0; g < 300; ++g) {
        panlcells grid;
        grid.width = d.in(1, 24);
        grid.height = d.in(1, 24);
        grid.cells.assign(static_cast<std::size_t>(grid.width) * static_cast<std::size_t>(grid.height), 0);
        for (std::int32_t& c : grid.cells)
            c = d.oneof(8) ? -1 : d.oneof(3) ? 0 : d.in(1, 3) * (1 << d.in(0, 5)) + (d.oneof(2) ? d.in(0, 40) : 0);
        for (int n = d.in(0, 8); n > 0; --n) {
            const bool vertical = d.oneof(2);
            const std::int32_t lines = vertical ? grid.width : grid.height;
            const std::int32_t from = d.in(1, lines);
            grid.walks.push_back({d.oneof(3) ? d.in(1, 40) : 1 << d.in(0, 5), vertical, from, d.in(from, lines)});
        }
        EXPECT_EQ(panlcellruns(grid), walkedlinebyline(grid)) << "grid " << g;
    }
}

TEST(Panlcellruns, ALineOfTwoLayersGivesItsRunsByFirstCellLowerLayerFirst) {
    // One row: 4 8 4 8 0 8 4 under the code 4 is two layers at cells 2, 4 and 6.
    const panlcells grid{7, 1, {4, 8, 4, 8, 0, 8, 4}, {{4, false, 1, 1}}};
    EXPECT_EQ(panlcellruns(grid),
              (std::vector<panlcellrun>{{4, 1, 1, 4}, {4, 1, 2, 2}, {4, 1, 4, 4}, {4, 1, 6, 7}, {4, 1, 6, 6}}));
}

TEST(Panlgetters, OpeningSixAndZones) {
    barline line = panlline({{1, 480}});
    line.dim[5] = 48;
    line.dim[6] = 60;
    line.dim[7] = 96;
    line.dim[8] = 12;
    std::int32_t w, h, y, x;
    bool zoneflag = true;
    panlopeningget(line, 6, w, h, y, x, zoneflag);
    EXPECT_EQ((std::vector<std::int32_t>{w, h, y, x}), (std::vector<std::int32_t>{48, 60, 12, 336}));
    EXPECT_FALSE(zoneflag);
    line.dim[9] = 1;
    panlopeningget(line, 6, w, h, y, x, zoneflag);
    EXPECT_EQ((std::vector<std::int32_t>{w, h, y, x}), (std::vector<std::int32_t>{0, 0, 0, 0}));
    EXPECT_TRUE(zoneflag);
    app.estimatingmode = true;
    panlzonetable table;
    ASSERT_TRUE(panldimstableget(line, table));
    EXPECT_EQ(table[3][1], 12) << "48 / 4";
    EXPECT_EQ(table[4][2], 3) << "12 / 4";
}

TEST(Panlgetters, PeakEdgeAndRadius) {
    // Peak 20 high at 50 on a panel 100 wide and 40 high, no clearance.
    EXPECT_TRUE(belowpeakedge(45, 50, 20, 50, 40, 100, 0));
    EXPECT_FALSE(belowpeakedge(60, 50, 20, 50, 40, 100, 0));
    EXPECT_FALSE(belowpeakedge(45, 10, 20, 50, 40, 100, 0)) << "Int(0.4 x 10) = 4, not above 5";
    EXPECT_TRUE(belowpeakedge(45, 90, 20, 50, 40, 100, 0) == false);
    EXPECT_TRUE(withinradius(3, 4, 0, 0, 5, 0));
    EXPECT_FALSE(withinradius(3, 4, 0, 0, 4, 0.5));
}

} // namespace
} // namespace tlv
