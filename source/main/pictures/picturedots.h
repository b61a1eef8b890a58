// The dots of a dot picture where they stand on the page, for the placement of its texts: which
// dots come within a white of a text's box (a window), and taking them out.
//
// The dots stand as the picture draws them (bendshape's drawpicturerow): column c of row j at
// X + 24 s c, bit k at Y + 20 s (8 j + 8 - k), each a square of half-size `w`. A text's search
// asks of thousands of windows whether a dot meets them, at each of its sizes; the rows are
// counted once into sums over columns and dot rows, so a window costs four look-ups whatever
// its size, and are counted again only after they changed.
#pragma once

#include "pictures/dimplacement.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace tlv {

class picturedots {
public:
    // The rows of a picture at (x, y), drawn at `scale`; the rows are read, and changed by
    // takeout, where they are.
    picturedots(picturerows& rows, double x, double y, double scale) : rows_(rows), x_(x), y_(y), s_(scale) {}

    // Whether a dot of half-size `w` comes within `gap` of the box x1..x2, y1..y2 (twips):
    // the dots `each` visits, found through the sums.
    bool meets(double x1, double y1, double x2, double y2, double gap, double w);

    // Visits each dot that comes within `gap` of the box, row by row and across each row (bit 7
    // first): visit(byte, k) for bit k of the row's byte, false to stop. A visit that changes a
    // byte says so through changed().
    template <typename Visit>
    void each(double x1, double y1, double x2, double y2, double gap, double w, Visit visit) {
        const reach r = reachof(x1, y1, x2, y2, gap, w);
        if (r.none) return;
        const double cw = 24 * s_, dh = 20 * s_;
        for (int j = r.j1; j <= r.j2; ++j) {
            std::string& row = rows_[static_cast<std::size_t>(j)];
            // Every byte that is not NUL is dots, as the picture draws it (a byte 32 too).
            for (int c = r.c1; c <= r.c2 && static_cast<std::size_t>(c) <= row.size(); ++c) {
                auto& byte = row[static_cast<std::size_t>(c - 1)];
                const unsigned v = static_cast<unsigned char>(byte);
                if (v == 0) continue;
                const double dx = x_ + c * cw;
                for (int k = 7; k >= 0; --k) {
                    if (!(v & (1u << k))) continue;
                    const double dy = y_ + (8.0 * j + 8 - k) * dh;
                    if (dx + w > x1 - gap && dx - w < x2 + gap && dy + w > y1 - gap && dy - w < y2 + gap)
                        if (!visit(byte, k)) return;
                }
            }
        }
    }

    // The rows were changed (a region erased, dots taken out): the sums are made again when
    // next asked.
    void changed() { counted_ = false; }

private:
    // The columns and rows of bytes a box with its white may reach (the dots in them are
    // tested one by one); `none` when it reaches none.
    struct reach {
        int c1 = 0, c2 = -1, j1 = 0, j2 = -1;
        int d1 = 0, d2 = -1; // the dot rows the box reaches
        bool none = true;
    };
    reach reachof(double x1, double y1, double x2, double y2, double gap, double w) const {
        reach r;
        const double cw = 24 * s_, dh = 20 * s_;
        if (cw <= 0 || dh <= 0) return r;
        const double around = w + gap;
        r.c1 = std::max(1, floorof((x1 - around - x_) / cw));
        r.c2 = std::min(static_cast<int>(picturecolumns), ceilof((x2 + around - x_) / cw));
        // Bit k of row j lies at dot row 8 j + 8 - k (9 to 88): only the rows the box reaches.
        r.d1 = std::max(9, floorof((y1 - around - y_) / dh));
        r.d2 = std::min(88, ceilof((y2 + around - y_) / dh));
        if (r.c1 > r.c2 || r.d1 > r.d2) return r;
        r.j1 = std::max(1, (r.d1 - 1) / 8);
        r.j2 = std::min(10, (r.d2 - 1) / 8);
        r.none = r.j1 > r.j2;
        return r;
    }
    // std::floor and std::ceil as whole numbers, for the values a box near the picture gives.
    static int floorof(double t) {
        const int i = static_cast<int>(t);
        return i - (static_cast<double>(i) > t);
    }
    static int ceilof(double t) {
        const int i = static_cast<int>(t);
        return i + (static_cast<double>(i) < t);
    }
    void count();

    static constexpr int columns = static_cast<int>(picturecolumns);
    static constexpr int dotrows = 80; // dot rows 9 to 88
    // (*sums_)[(d - 8) * (columns + 1) + c]: the dots of columns 1 to c in dot rows 9 to d; 0
    // for c = 0 and d = 8. Pictures of one type share their sums while their dots are the same.
    using sums = std::vector<std::uint16_t>;
    std::shared_ptr<const sums> sums_;
    bool counted_ = false;
    picturerows& rows_;
    double x_, y_, s_;
};

} // namespace tlv
