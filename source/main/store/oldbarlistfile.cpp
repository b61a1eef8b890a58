// The earlier product's bar-list and detailing files.
#include "store/oldbarlistfile.h"

#include "common/files.h"
#include "store/fileaccess.h"
#include "store/fileformat.h"

namespace tlv {

namespace {

// Shared by both readers; the record type sets the line size. The array is replaced only after
// every check has passed, so each early return leaves the caller's lines alone.
template <class R> store_result read_old_lines(std::string_view path, std::vector<R>& lines) {
    constexpr auto size = static_cast<std::size_t>(record_size<R>);
    if (!fileexists(path)) return {};
    // No more is read than the largest file an import takes.
    const file_bytes in = readfileretry(path, static_cast<std::size_t>(importfilelargest) + 1);
    if (in.status == read_status::failed) return store_result::failure(in.error);
    if (in.length > importfilelargest)
        return store_result::failure(sizeproblem(path, in.length, importfilelargest, "an earlier list"));
    // Tested again because the file can vanish between the existence check and the read.
    if (in.status == read_status::missing || in.bytes.size() < size) return {};
    // The division drops an incomplete last line: 400 bytes of 160-byte lines give n = 2, an array
    // of 3 elements, and the last 80 bytes make no line.
    const std::size_t n = in.bytes.size() / size;
    lines.assign(n + 1, R{});
    decode_records(in.bytes, std::span<R>(lines).subspan(1));
    return {};
}

} // namespace

store_result fgetoldbarlst(std::string_view path, std::vector<oldbarline>& lines) {
    return read_old_lines(path, lines);
}

store_result fgetolddetlst(std::string_view path, std::vector<olddetline>& lines) {
    return read_old_lines(path, lines);
}

} // namespace tlv
