// A Windows metafile written by hand, record by record, from the published record layout:
// little-endian 16-bit words; a record is its size in words (32 bits, the 3 header words
// included), its function number, then its parameters.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tlv::test {

class wmf_writer {
public:
    // A record with 16-bit parameters.
    wmf_writer& record(std::uint16_t function, std::initializer_list<std::int32_t> words) {
        std::string params;
        for (std::int32_t w : words) put16(params, static_cast<std::uint16_t>(w));
        return raw(function, params);
    }
    // A record whose parameters are given as bytes (padded to a whole word).
    wmf_writer& raw(std::uint16_t function, std::string params) {
        if (params.size() % 2) params.push_back('\0');
        const std::uint32_t words = 3 + static_cast<std::uint32_t>(params.size() / 2);
        put32(body_, words);
        put16(body_, function);
        body_ += params;
        if (words > max_record_) max_record_ = words;
        return *this;
    }
    wmf_writer& eof() { return record(0x0000, {}); }

    // The whole file: a placeable header with the box (left, top, right, bottom) and `inch`
    // units to the inch when `placeable`, the metafile header, the records.
    std::string bytes(int objects, bool placeable, std::int16_t left = 0, std::int16_t top = 0,
                      std::int16_t right = 0, std::int16_t bottom = 0, std::uint16_t inch = 1440) const {
        std::string out;
        if (placeable) {
            std::string h;
            put32(h, 0x9AC6CDD7u);                   // key
            put16(h, 0);                             // handle
            for (std::int16_t v : {left, top, right, bottom}) put16(h, static_cast<std::uint16_t>(v));
            put16(h, inch);
            put32(h, 0);                             // reserved
            std::uint16_t sum = 0;                   // XOR of the 10 words before it
            for (std::size_t i = 0; i < h.size(); i += 2)
                sum ^= static_cast<std::uint16_t>(static_cast<unsigned char>(h[i]) |
                                                  (static_cast<unsigned char>(h[i + 1]) << 8));
            put16(h, sum);
            out += h;
        }
        put16(out, 1);      // memory metafile
        put16(out, 9);      // header size in words
        put16(out, 0x0300); // version
        put32(out, 9 + static_cast<std::uint32_t>(body_.size() / 2));
        put16(out, static_cast<std::uint16_t>(objects));
        put32(out, max_record_);
        put16(out, 0);      // members
        return out + body_;
    }

    static void put16(std::string& s, std::uint16_t v) {
        s.push_back(static_cast<char>(v & 0xFF));
        s.push_back(static_cast<char>(v >> 8));
    }
    static void put32(std::string& s, std::uint32_t v) {
        put16(s, static_cast<std::uint16_t>(v & 0xFFFF));
        put16(s, static_cast<std::uint16_t>(v >> 16));
    }

private:
    std::string body_;
    std::uint32_t max_record_ = 3;
};

// Record functions used by the fixtures.
enum : std::uint16_t {
    wmf_setmapmode = 0x0103,
    wmf_setwindoworg = 0x020B,
    wmf_setwindowext = 0x020C,
    wmf_createpenindirect = 0x02FA,
    wmf_createbrushindirect = 0x02FC,
    wmf_createfontindirect = 0x02FB,
    wmf_selectobject = 0x012D,
    wmf_deleteobject = 0x01F0,
    wmf_settextcolor = 0x0209,
    wmf_moveto = 0x0214,
    wmf_lineto = 0x0213,
    wmf_polyline = 0x0325,
    wmf_polygon = 0x0324,
    wmf_rectangle = 0x041B,
    wmf_ellipse = 0x0418,
    wmf_textout = 0x0521,
    wmf_savedc = 0x001E,
    wmf_restoredc = 0x0127,
    wmf_setbkcolor = 0x0201, // not played: skipped by its size
};

// A COLORREF as two words: red, green in the first, blue in the second.
inline std::int32_t colour_lo(int r, int g) { return r | (g << 8); }
inline std::int32_t colour_hi(int b) { return b; }

// The line picture of the tests: a 1000 x 500 frame (placeable box and window alike); a red
// pen 10 units wide; a polyline (100,100) (400,100) (400,400); a blue brush; a rectangle
// (600,100)-(900,200); an ellipse (600,300)-(900,450); a green "AB" of height 80 at (100,250),
// aligned by its top-left.
inline std::string line_picture_wmf() {
    wmf_writer w;
    w.record(wmf_setmapmode, {8})                    // anisotropic
        .record(wmf_setwindoworg, {0, 0})            // y, x
        .record(wmf_setwindowext, {500, 1000})       // y, x
        .record(wmf_createpenindirect, {0, 10, 0, colour_lo(255, 0), colour_hi(0)}) // object 0
        .record(wmf_selectobject, {0})
        .record(wmf_polyline, {3, 100, 100, 400, 100, 400, 400})
        .record(wmf_createbrushindirect, {0, colour_lo(0, 0), colour_hi(255), 0})   // object 1
        .record(wmf_selectobject, {1})
        .record(wmf_setbkcolor, {colour_lo(255, 255), colour_hi(255)})
        .record(wmf_rectangle, {200, 900, 100, 600})   // bottom, right, top, left
        .record(wmf_ellipse, {450, 900, 300, 600});
    std::string font;
    wmf_writer::put16(font, static_cast<std::uint16_t>(-80)); // height: character height 80
    for (int i = 0; i < 3; ++i) wmf_writer::put16(font, 0);   // width, escapement, orientation
    wmf_writer::put16(font, 400);                             // weight
    font += std::string("\0\0\0\0\0\0\0\0", 8);               // italic ... pitch and family
    font += std::string("Arial\0", 6);
    w.raw(wmf_createfontindirect, font)                       // object 2
        .record(wmf_selectobject, {2})
        .record(wmf_settextcolor, {colour_lo(0, 200), colour_hi(0)});
    std::string text;
    wmf_writer::put16(text, 2);
    text += "AB";
    wmf_writer::put16(text, 250); // y
    wmf_writer::put16(text, 100); // x
    w.raw(wmf_textout, text).eof();
    return w.bytes(3, true, 0, 0, 1000, 500);
}

} // namespace tlv::test
