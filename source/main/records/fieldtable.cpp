// The record image engine: each field is copied whole between the record and its disk
// offset, numbers put into little-endian order on a big-endian host. A table with
// registered unrolled copies (records/fixedcodec.h) goes through those.
#include "records/fieldtable.h"

#include "records/fixedcodec.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace tlv {

namespace {

bool is_number(field_kind kind) { return kind != field_kind::text && kind != field_kind::bytes; }

struct registered_codec {
    const field_desc* table = nullptr;
    fixed_codec codec;
};

// The record types are few; the tables register at static initialisation.
constexpr std::size_t codec_slots = 32;
registered_codec codecs[codec_slots];
std::size_t codec_count = 0;

} // namespace

// Reverses the bytes of every element of a field's image (host order <-> little-endian).
void swap_field_elements(char* p, const field_desc& f) {
    for (int k = 0; k < f.count; ++k, p += f.width) std::reverse(p, p + f.width);
}

bool register_fixed_codec(std::span<const field_desc> fields, fixed_codec codec) {
    if (codec_count < codec_slots) codecs[codec_count++] = {fields.data(), codec};
    return true;
}

fixed_codec fixed_codec_of(std::span<const field_desc> fields) {
    for (std::size_t i = 0; i < codec_count; ++i)
        if (codecs[i].table == fields.data()) return codecs[i].codec;
    return {};
}

void encode_fields(std::span<const field_desc> fields, const void* record, char* image) {
    if (const fixed_codec c = fixed_codec_of(fields); c.encode) return c.encode(record, image);
    encode_fields_by_table(fields, record, image);
}

void decode_fields(std::span<const field_desc> fields, void* record, const char* image) {
    if (const fixed_codec c = fixed_codec_of(fields); c.decode) return c.decode(record, image);
    decode_fields_by_table(fields, record, image);
}

void encode_fields_n(std::span<const field_desc> fields, const void* first, std::size_t stride,
                     char* image, std::size_t size, std::size_t n) {
    const fixed_codec c = fixed_codec_of(fields);
    const char* rec = static_cast<const char*>(first);
    for (std::size_t i = 0; i < n; ++i, rec += stride, image += size) {
        if (c.encode) c.encode(rec, image);
        else encode_fields_by_table(fields, rec, image);
    }
}

void decode_fields_n(std::span<const field_desc> fields, void* first, std::size_t stride,
                     const char* image, std::size_t size, std::size_t n) {
    const fixed_codec c = fixed_codec_of(fields);
    char* rec = static_cast<char*>(first);
    for (std::size_t i = 0; i < n; ++i, rec += stride, image += size) {
        if (c.decode) c.decode(rec, image);
        else decode_fields_by_table(fields, rec, image);
    }
}

void encode_fields_by_table(std::span<const field_desc> fields, const void* record, char* image) {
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

void decode_fields_by_table(std::span<const field_desc> fields, void* record, const char* image) {
    for (const auto& f : fields) {
        char* dst = static_cast<char*>(f.at(record));
        std::memcpy(dst, image + f.offset, static_cast<std::size_t>(f.bytes()));
        if constexpr (std::endian::native == std::endian::big) {
            if (is_number(f.kind)) swap_field_elements(dst, f);
        }
    }
}

} // namespace tlv
