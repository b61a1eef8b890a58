// The record image engine: each field is copied whole between the record and its disk
// offset, numbers put into little-endian order on a big-endian host.
#include "records/fieldtable.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace tlv {

namespace {

bool is_number(field_kind kind) { return kind != field_kind::text && kind != field_kind::bytes; }

} // namespace

// Reverses the bytes of every element of a field's image (host order <-> little-endian).
void swap_field_elements(char* p, const field_desc& f) {
    for (int k = 0; k < f.count; ++k, p += f.width) std::reverse(p, p + f.width);
}

void encode_fields(std::span<const field_desc> fields, const void* record, char* image) {
    // The table's accessors take a mutable record; encoding only reads through them.
    void* rec = const_cast<void*>(record);
    for (const auto& f : fields) {
        char* dst = image + f.offset;
        std::memcpy(dst, f.at(rec), static_cast<std::size_t>(f.bytes()));
        if constexpr (std::endian::native == std::endian::big) {
            if (is_number(f.kind)) swap_field_elements(dst, f);
        }
    }
}

void decode_fields(std::span<const field_desc> fields, void* record, const char* image) {
    for (const auto& f : fields) {
        char* dst = static_cast<char*>(f.at(record));
        std::memcpy(dst, image + f.offset, static_cast<std::size_t>(f.bytes()));
        if constexpr (std::endian::native == std::endian::big) {
            if (is_number(f.kind)) swap_field_elements(dst, f);
        }
    }
}

} // namespace tlv
