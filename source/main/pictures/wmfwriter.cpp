// Placeable metafiles of line pictures.
#include "pictures/wmfwriter.h"

#include <algorithm>

namespace tlv {

namespace {

enum : std::uint16_t {
    meta_eof = 0x0000,
    meta_setbkmode = 0x0102,
    meta_setmapmode = 0x0103,
    meta_selectobject = 0x012D,
    meta_deleteobject = 0x01F0,
    meta_setwindoworg = 0x020B,
    meta_setwindowext = 0x020C,
    meta_createpenindirect = 0x02FA,
    meta_polyline = 0x0325,
};

constexpr std::uint16_t mm_anisotropic = 8;
constexpr std::uint16_t transparent = 1;

// The low byte goes first whatever the byte order of the host, as metafiles store their words.
void putword(std::string& out, std::uint16_t w) {
    out += static_cast<char>(w & 0xFF);
    out += static_cast<char>(w >> 8);
}

void putdword(std::string& out, std::uint32_t d) {
    putword(out, static_cast<std::uint16_t>(d & 0xFFFF));
    putword(out, static_cast<std::uint16_t>(d >> 16));
}

// Keeps the bit pattern of a negative coordinate: -1 becomes 0xFFFF, which a player reads back as
// -1.
std::uint16_t word(std::int16_t v) { return static_cast<std::uint16_t>(v); }

} // namespace

// These records come ahead of any pen or line because the constructor writes them. The mapping
// mode has to precede the window extent, since Windows ignores an extent set under a fixed-scale
// mode.
wmfwriter::wmfwriter(std::int16_t width, std::int16_t height, std::uint16_t unitsperinch)
    : width_(width), height_(height), inch_(unitsperinch) {
    record(meta_setmapmode, {mm_anisotropic});
    record(meta_setwindoworg, {0, 0});
    // Metafile window records store their parameters in reverse, so height comes before width.
    record(meta_setwindowext, {word(height_), word(width_)});
    record(meta_setbkmode, {transparent});
}

// The size counts 16-bit words, its own two and the function word included: one parameter gives 4.
// The largest size is kept for the header that bytes() writes.
void wmfwriter::record(std::uint16_t function, const std::vector<std::uint16_t>& params) {
    const std::uint32_t size = 3 + static_cast<std::uint32_t>(params.size());
    words_.push_back(static_cast<std::uint16_t>(size & 0xFFFF));
    words_.push_back(static_cast<std::uint16_t>(size >> 16));
    words_.push_back(function);
    words_.insert(words_.end(), params.begin(), params.end());
    maxrecord_ = std::max(maxrecord_, size);
}

// One object slot: the old pen is deleted before the new one takes its place.
void wmfwriter::pen(std::int16_t width, std::uint32_t colour) {
    if (haspen_) record(meta_deleteobject, {0});
    // Style 0 is a solid pen. The width is stored as a point whose second half is unused, and the
    // colour goes low word first.
    record(meta_createpenindirect, {0, word(width), 0, static_cast<std::uint16_t>(colour & 0xFFFF),
                                    static_cast<std::uint16_t>(colour >> 16)});
    // A new object takes the lowest free index. With the old pen deleted first that is 0 again, so
    // index 0 fits every pen.
    record(meta_selectobject, {0});
    haspen_ = true;
    objects_ = 1;
}

void wmfwriter::polyline(const std::vector<std::pair<std::int16_t, std::int16_t>>& points) {
    if (points.size() < 2) return;
    std::vector<std::uint16_t> p;
    // The point count leads, then x before y, unlike the window records. Three points make 7
    // parameters and a record of 10 words.
    p.push_back(static_cast<std::uint16_t>(points.size()));
    for (const auto& [x, y] : points) {
        p.push_back(word(x));
        p.push_back(word(y));
    }
    record(meta_polyline, p);
}

std::string wmfwriter::bytes() const {
    std::string out;
    // The placeable header: key, handle, box, units per inch, reserved, the checksum of the
    // ten words before it.
    std::string head;
    putdword(head, 0x9AC6CDD7u);
    putword(head, 0);
    putword(head, 0);
    putword(head, 0);
    putword(head, word(width_));
    putword(head, word(height_));
    putword(head, inch_);
    putdword(head, 0);
    std::uint16_t sum = 0;
    for (std::size_t i = 0; i < head.size(); i += 2)
        sum ^= static_cast<std::uint16_t>(static_cast<unsigned char>(head[i]) |
                                          (static_cast<unsigned char>(head[i + 1]) << 8));
    putword(head, sum);
    out += head;

    // Counts the 9 header words, the records and the 3-word end record, but not the placeable
    // header. With no pen or line the records take 18 words, so the total is 30.
    const std::uint32_t total = 9 + static_cast<std::uint32_t>(words_.size()) + 3;
    putword(out, 1);      // in memory
    putword(out, 9);      // header words
    putword(out, 0x0300); // version
    putdword(out, total);
    putword(out, objects_);
    putdword(out, std::max<std::uint32_t>(maxrecord_, 3));
    putword(out, 0);
    for (std::uint16_t w : words_) putword(out, w);
    putdword(out, 3);
    putword(out, meta_eof);
    return out;
}

} // namespace tlv
