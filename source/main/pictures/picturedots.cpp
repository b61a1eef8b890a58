// The dots of a dot picture on the page, counted once for the placement's windows.
#include "pictures/picturedots.h"

#include <array>

namespace tlv {

namespace {

// The dots of a picture's rows, a byte a column of each row (a missing byte none), as the
// sums were counted from them.
using dotbytes = std::array<unsigned char, 10 * picturecolumns>;

dotbytes bytesof(const picturerows& rows) {
    dotbytes bytes{};
    for (std::size_t j = 1; j <= 10; ++j) {
        const std::string& row = rows[j];
        std::copy_n(row.begin(), std::min(row.size(), picturecolumns), bytes.begin() + static_cast<std::ptrdiff_t>((j - 1) * picturecolumns));
    }
    return bytes;
}

} // namespace

void picturedots::count() {
    // The sums of the last few pictures counted: a tag run draws the pictures of a few types
    // over and over.
    struct counted {
        dotbytes bytes;
        std::shared_ptr<const sums> counts;
    };
    thread_local std::vector<counted> recent;
    const dotbytes bytes = bytesof(rows_);
    for (std::size_t i = 0; i < recent.size(); ++i) {
        if (recent[i].bytes != bytes) continue;
        sums_ = recent[i].counts;
        std::rotate(recent.begin(), recent.begin() + static_cast<std::ptrdiff_t>(i), recent.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        counted_ = true;
        return;
    }
    constexpr int across = columns + 1;
    auto made = std::make_shared<sums>(static_cast<std::size_t>((dotrows + 1) * across), 0);
    for (int d = 9; d <= 88; ++d) {
        const int j = (d - 1) / 8, k = 8 * j + 8 - d;
        const unsigned char* row = bytes.data() + static_cast<std::size_t>((j - 1) * columns);
        std::uint16_t* sum = made->data() + static_cast<std::size_t>((d - 8) * across);
        const std::uint16_t* above = sum - across;
        unsigned inrow = 0;
        for (int c = 1; c <= columns; ++c) {
            inrow += (row[c - 1] >> k) & 1u;
            sum[c] = static_cast<std::uint16_t>(above[c] + inrow);
        }
    }
    sums_ = made;
    constexpr std::size_t kept = 8;
    if (recent.size() == kept) recent.pop_back();
    recent.insert(recent.begin(), counted{bytes, std::move(made)});
    counted_ = true;
}

bool picturedots::meets(double x1, double y1, double x2, double y2, double gap, double w) {
    const reach r = reachof(x1, y1, x2, y2, gap, w);
    if (r.none) return false;
    const double cw = 24 * s_, dh = 20 * s_;
    // The columns and dot rows whose dots pass `each`'s test: along each the test holds from
    // one end to the other, so its ends are found stepping in from the reach's (a row of dots
    // past the reach's rows, which `each` tests too, lies a row's height away and never passes:
    // the steps start a row out).
    int c1 = r.c1, c2 = r.c2;
    while (c1 <= c2) {
        const double dx = x_ + c1 * cw;
        if (dx + w > x1 - gap) break;
        ++c1;
    }
    while (c2 >= c1) {
        const double dx = x_ + c2 * cw;
        if (dx - w < x2 + gap) break;
        --c2;
    }
    int d1 = std::max(8 * r.j1 + 1, r.d1 - 1), d2 = std::min(8 * r.j2 + 8, r.d2 + 1);
    while (d1 <= d2) {
        const double dy = y_ + static_cast<double>(d1) * dh;
        if (dy + w > y1 - gap) break;
        ++d1;
    }
    while (d2 >= d1) {
        const double dy = y_ + static_cast<double>(d2) * dh;
        if (dy - w < y2 + gap) break;
        --d2;
    }
    if (c1 > c2 || d1 > d2) return false;
    if (!counted_) count();
    constexpr int across = columns + 1;
    const sums& s = *sums_;
    auto at = [&](int d, int c) { return static_cast<int>(s[static_cast<std::size_t>((d - 8) * across + c)]); };
    return at(d2, c2) - at(d1 - 1, c2) - at(d2, c1 - 1) + at(d1 - 1, c1 - 1) > 0;
}

} // namespace tlv
