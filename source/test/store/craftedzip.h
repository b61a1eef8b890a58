// Test helper: zip archives built byte by byte, so an entry can claim any size (the size
// fields of its headers, in ZIP64 extra fields when asked) whatever its real content is. Each
// entry is deflated as one stored deflate block, with the content's real CRC-32.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tlv::test {

struct crafted_entry {
    std::string name;
    std::string content;                  // at most 65535 bytes
    std::optional<std::uint64_t> claimed; // the uncompressed size the headers claim
    bool zip64 = false;                   // sizes in ZIP64 extra fields
};

inline std::uint32_t crc32_of(const std::string& bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char c : bytes) {
        crc ^= c;
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline std::string crafted_zip(const std::vector<crafted_entry>& entries) {
    auto put = [](std::string& out, std::uint64_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    std::string out, central;
    for (const crafted_entry& e : entries) {
        std::string data;
        data.push_back('\x01'); // the last block, stored
        put(data, e.content.size(), 2);
        put(data, ~e.content.size() & 0xFFFF, 2);
        data += e.content;
        const std::uint64_t size = e.claimed.value_or(e.content.size());
        const std::uint32_t crc = crc32_of(e.content);
        std::string extra;
        if (e.zip64) {
            put(extra, 0x0001, 2);
            put(extra, 16, 2);
            put(extra, size, 8);
            put(extra, data.size(), 8);
        }
        const std::uint64_t offset = out.size();
        const std::uint32_t small_size = e.zip64 ? 0xFFFFFFFFu : static_cast<std::uint32_t>(size);
        const std::uint32_t small_comp = e.zip64 ? 0xFFFFFFFFu : static_cast<std::uint32_t>(data.size());
        const int version = e.zip64 ? 45 : 20;
        put(out, 0x04034b50, 4);
        put(out, version, 2);
        put(out, 0, 2);      // flags
        put(out, 8, 2);      // deflated
        put(out, 0, 2);      // time
        put(out, 0x21, 2);   // 1 January 1980
        put(out, crc, 4);
        put(out, small_comp, 4);
        put(out, small_size, 4);
        put(out, e.name.size(), 2);
        put(out, extra.size(), 2);
        out += e.name + extra + data;

        put(central, 0x02014b50, 4);
        put(central, version, 2);
        put(central, version, 2);
        put(central, 0, 2);
        put(central, 8, 2);
        put(central, 0, 2);
        put(central, 0x21, 2);
        put(central, crc, 4);
        put(central, small_comp, 4);
        put(central, small_size, 4);
        put(central, e.name.size(), 2);
        put(central, extra.size(), 2);
        put(central, 0, 2); // comment
        put(central, 0, 2); // disk
        put(central, 0, 2); // internal attributes
        put(central, 0, 4); // external attributes
        put(central, offset, 4);
        central += e.name + extra;
    }
    const std::uint64_t central_at = out.size();
    out += central;
    put(out, 0x06054b50, 4);
    put(out, 0, 2);
    put(out, 0, 2);
    put(out, entries.size(), 2);
    put(out, entries.size(), 2);
    put(out, central.size(), 4);
    put(out, central_at, 4);
    put(out, 0, 2);
    return out;
}

} // namespace tlv::test
