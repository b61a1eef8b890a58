// Hand-built record images for the record tests: a zero-filled image and writers that put
// texts (blank-padded) and little-endian numbers at given offsets, independent of the
// record engine.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tlv::test {

struct golden {
    std::string bytes;
    explicit golden(std::size_t size) : bytes(size, '\0') {}

    // The text left-aligned in `width` characters, padded with blanks.
    golden& text(std::size_t offset, std::string_view t, std::size_t width) {
        for (std::size_t i = 0; i < width; ++i) bytes[offset + i] = i < t.size() ? t[i] : ' ';
        return *this;
    }
    golden& le(std::size_t offset, std::uint64_t v, int width) {
        for (int i = 0; i < width; ++i) bytes[offset + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
        return *this;
    }
    golden& i16(std::size_t offset, std::int16_t v) { return le(offset, static_cast<std::uint16_t>(v), 2); }
    golden& i32(std::size_t offset, std::int32_t v) { return le(offset, static_cast<std::uint32_t>(v), 4); }
    golden& i64(std::size_t offset, std::int64_t v) { return le(offset, static_cast<std::uint64_t>(v), 8); }
    // IEEE bit patterns, written out by hand by the caller.
    golden& bits32(std::size_t offset, std::uint32_t v) { return le(offset, v, 4); }
    golden& bits64(std::size_t offset, std::uint64_t v) { return le(offset, v, 8); }
};

} // namespace tlv::test
