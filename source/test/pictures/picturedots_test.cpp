// The dots of a picture on the page as the placement asks of them: whether a dot meets a window,
// found through the counted sums, against the walk of the rows; the sums counted again after
// dots are taken out, and apart for two pictures that had the same dots.
#include "pictures/picturedots.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace tlv::test {
namespace {

// Whether the walk of the rows finds a dot within `gap` of the box.
bool walkfinds(picturedots& dots, double x1, double y1, double x2, double y2, double gap, double w) {
    bool found = false;
    dots.each(x1, y1, x2, y2, gap, w, [&](char&, int) {
        found = true;
        return false;
    });
    return found;
}

// Rows of sparse dots, some rows shorter than the picture is wide.
picturerows generatedrows(std::mt19937& random) {
    picturerows rows = emptypicturerows();
    std::uniform_int_distribution<int> byte(0, 255), chance(0, 99);
    for (std::size_t j = 1; j <= 10; ++j) {
        if (chance(random) < 10) rows[j].resize(static_cast<std::size_t>(chance(random)) + 20);
        for (char& c : rows[j])
            if (chance(random) < 6) c = static_cast<char>(byte(random));
    }
    return rows;
}

TEST(picturedots, a_window_meets_a_dot_as_the_walk_of_the_rows_finds_one) {
    std::mt19937 random(160);
    const double X = 1000, Y = 2000;
    int met = 0, clear = 0;
    for (int picture = 0; picture < 40; ++picture) {
        picturerows rows = generatedrows(random);
        for (const double scale : {1.0, 0.8, 0.5, 0.25}) {
            picturedots dots(rows, X, Y, scale);
            std::uniform_real_distribution<double> across(X - 400, X + 4400 * scale), down(Y - 300, Y + 2000 * scale),
                size(0, 400);
            for (int window = 0; window < 300; ++window) {
                const double gap = window % 3 == 0 ? 0 : window % 3 == 1 ? 10 * scale : 30;
                const double w = window % 2 ? 10 : 12.5;
                double x1 = across(random), y1 = down(random);
                // Every fourth window ends where a dot's square with the white ends, or just past it.
                if (window % 4 == 0) {
                    const int c = 1 + window % 160, d = 9 + window % 80;
                    const double edge = window % 8 == 0 ? 0 : 1e-9;
                    x1 = X + c * 24 * scale + w + gap + edge;
                    y1 = Y + d * 20 * scale - w - gap - 200 - edge;
                }
                const double x2 = x1 + size(random), y2 = y1 + (window % 4 == 0 ? 200 : size(random));
                const bool walk = walkfinds(dots, x1, y1, x2, y2, gap, w);
                ASSERT_EQ(dots.meets(x1, y1, x2, y2, gap, w), walk)
                    << "picture " << picture << " at scale " << scale << ", window (" << x1 << ", " << y1 << ") - (" << x2
                    << ", " << y2 << "), white " << gap << ", dot " << w;
                (walk ? met : clear) += 1;
            }
        }
    }
    EXPECT_GT(met, 1000) << "windows that meet dots were tried";
    EXPECT_GT(clear, 1000) << "windows clear of them were tried";
}

TEST(picturedots, dots_taken_out_are_counted_again_and_only_for_their_picture) {
    picturerows full = emptypicturerows();
    for (std::size_t j = 1; j <= 10; ++j) full[j].assign(picturecolumns, '\xFF');
    picturerows kept = full, cleared = full;
    picturedots keptdots(kept, 0, 0, 1), cleareddots(cleared, 0, 0, 1);
    // A window over columns 40 to 50 of rows 2 and 3 (dot rows 17 to 32).
    const double x1 = 40 * 24 - 5, x2 = 50 * 24 + 5, y1 = 17 * 20 - 5, y2 = 32 * 20 + 5;
    ASSERT_TRUE(keptdots.meets(x1, y1, x2, y2, 0, 10));
    ASSERT_TRUE(cleareddots.meets(x1, y1, x2, y2, 0, 10)) << "both pictures counted, from the same dots";
    // The dots the window and its white reach taken out of one picture.
    cleareddots.each(x1 - 30, y1 - 30, x2 + 30, y2 + 30, 0, 10, [](char& byte, int k) {
        byte = static_cast<char>(static_cast<unsigned char>(byte) & ~(1u << k));
        return true;
    });
    cleareddots.changed();
    EXPECT_FALSE(cleareddots.meets(x1, y1, x2, y2, 0, 10)) << "the dots taken out are gone";
    EXPECT_TRUE(cleareddots.meets(x1 - 200, y1, x1 - 100, y2, 0, 10)) << "the dots beside them stay";
    EXPECT_TRUE(keptdots.meets(x1, y1, x2, y2, 0, 10)) << "the other picture keeps its dots";
    picturedots again(kept, 0, 0, 1);
    EXPECT_TRUE(again.meets(x1, y1, x2, y2, 0, 10)) << "a picture of the full dots counts them all";
}

} // namespace
} // namespace tlv::test
