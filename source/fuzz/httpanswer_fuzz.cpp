// Fuzz target of the job-tracking service's answers as they come off the connection
// (libFuzzer).
//
// The input is the bytes of one HTTP/1.1 answer; its first byte picks where the bytes are cut
// into pieces, as a connection hands them over. Read whole and read in pieces, the answer must
// come out the same (state, status and body); a body is never longer than the limit, and an
// answer read is one with a status of three digits.
//
// Main path: http_answer_reader::endofheaders
#include "platform/httpreader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

struct httpanswerfuzz_outcome {
    tlv::http_answer_reader::state state;
    int status;
    std::string body;
};

httpanswerfuzz_outcome httpanswerfuzz_read(std::string_view bytes, std::size_t piece, std::size_t limit) {
    tlv::http_answer_reader r(limit);
    for (std::size_t at = 0; at < bytes.size(); at += piece) r.feed(bytes.substr(at, piece));
    r.closed();
    return {r.current(), r.status(), r.body()};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t piece = 1 + data[0] % 17;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    for (const std::size_t limit : {std::size_t{0}, std::size_t{64}}) {
        const httpanswerfuzz_outcome whole = httpanswerfuzz_read(bytes, bytes.size() + 1, limit);
        const httpanswerfuzz_outcome cut = httpanswerfuzz_read(bytes, piece, limit);
        if (whole.state != cut.state || whole.status != cut.status || whole.body != cut.body) std::abort();
        if (limit > 0 && whole.body.size() > limit) std::abort();
        if (whole.state == tlv::http_answer_reader::state::done && (whole.status < 100 || whole.status > 999))
            std::abort();
        if (whole.state != tlv::http_answer_reader::state::done && !whole.body.empty()) std::abort();
    }
    return 0;
}
