// Leg plans of the arc bend types: angles from an arc length and its radius, or from the
// rise of a segment.
#include "bender/benderrows.h"

#include "bending/benderfields.h"
#include "common/geometry.h"

#include <string>

namespace tlv {

namespace {

// The arc angle of the arc length of `letter` on the radius R, whole degrees; 0 when R is 0
// or the angle leaves 16 bits.
double arc_angle(const rowctx& r, char letter) {
    const auto radius = static_cast<float>(r.dim('R'));
    if (radius == 0) return 0;
    const auto length = static_cast<float>(r.dim(letter));
    return roundtoint(360.0 * length / (2 * 3.14159 * radius)).value_or(0);
}

// The angle of a segment of rise H on the radius R.
std::optional<std::int16_t> segment_angle(const rowctx& r) {
    const auto radius = static_cast<float>(r.dim('R')), h = static_cast<float>(r.dim('H'));
    const auto k = static_cast<double>(static_cast<float>(180 / 3.14159));
    if (radius == 0) return 0;
    if (h == radius) return 180;
    if (h < radius) return roundtoint(2 * arccosine(static_cast<double>(radius - h) / radius) * k);
    return roundtoint(360 - 2 * arccosine(static_cast<double>(h - radius) / radius) * k);
}

} // namespace

void addarcrows(benderrowlist& rows) {
    rows.push_back({{"37A", "37B", "37C"}, [](rowctx& r) {
                        r.legs("ABRG");
                        const std::string first = r.type == "37B" ? "135" : "090";
                        const std::string last = r.type == "37A" ? "090" : "135";
                        r.set(1, first);
                        r.num(2, arc_angle(r, 'B'));
                        r.set(3, last);
                        return true;
                    }});
    // No leg plan, and no bar-code fallback either.
    rows.push_back({{"9FX"}, [](rowctx&) { return false; }});
    rows.push_back({{"9F"}, [](rowctx& r) {
                        r.legs("ABCDBCE").all("090");
                        r.num(2, arc_angle(r, 'C'));
                        r.set(5, r.a(2));
                        return true;
                    }});
    rows.push_back({{"9M"}, [](rowctx& r) {
                        r.legs("DABRGE").set(1, "090");
                        const double w = arc_angle(r, 'B');
                        r.num(2, (180 - w) * 0.5);
                        r.num(3, w);
                        r.set(4, r.a(2));
                        r.set(5, r.a(1));
                        return true;
                    }});
    rows.push_back({{"9B", "9C", "9D", "9E", "9G", "9H"}, [](rowctx& r) {
                        r.legs("ABRG");
                        const double w = arc_angle(r, 'B');
                        r.num(2, w);
                        if (r.type == "9B") {
                            r.num(1, (180 - w) * 0.5);
                            r.set(3, r.a(1));
                        } else if (r.type == "9C" || r.type == "9D") {
                            if (r.type == "9C") r.turns("212");
                            r.set(1, "180");
                            r.set(3, "180");
                        } else if (r.type == "9E") {
                            r.turns("212");
                            r.floornum(1, (r.an(2) - 90) * 0.5 + 45);
                            r.num(3, r.an(2) - r.an(1));
                        } else {
                            r.set(1, "090");
                            r.set(3, "090");
                        }
                        return true;
                    }});
    rows.push_back({{"9", "9A", "37"}, [](rowctx& r) {
                        r.legs("BR");
                        if (const auto s = segment_angle(r)) r.set(1, formatthreedigits(*s));
                        return true;
                    }});
}

} // namespace tlv
