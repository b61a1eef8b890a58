// The reader of an HTTP/1.1 answer: each form of body (a length, chunks, to the end of the
// connection, none), interim answers, the limits, and answers that are no answer, fed whole
// and a byte at a time as a slow connection gives them.
#include "platform/httpreader.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace tlv {
namespace {

// status and body are compared only when want is done. For failed and toolarge the test itself
// demands an empty body and leaves the status unread, so the 0 in those rows expects nothing.
struct httpreader_case {
    const char* name;
    std::string bytes;
    bool closeafter;   // the connection ends after the bytes
    std::size_t limit; // 0: none
    http_answer_reader::state want;
    int status;
    std::string body;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. A failure then shows the case's name instead of the object's bytes.
void PrintTo(const httpreader_case& c, std::ostream* os) { *os << c.name; }

// Only the status line and its CRLF. A case adds its own headers and the empty line, so adding
// just "\r\n" gives an answer without any header.
const std::string httpreader_ok = "HTTP/1.1 200 OK\r\n";

class httpreader_test : public ::testing::TestWithParam<httpreader_case> {};

TEST_P(httpreader_test, reads_the_answer_whole_or_fails_it) {
    const httpreader_case& c = GetParam();
    for (const bool bytewise : {false, true}) {
        SCOPED_TRACE(bytewise ? "a byte at a time" : "whole");
        http_answer_reader r(c.limit);
        if (bytewise) {
            // Feeding goes on after the answer is complete: in by_length the 17 bytes after hello
            // come in 17 more calls, and neither the state nor the body may change.
            for (char b : c.bytes) r.feed(std::string(1, b));
        } else {
            r.feed(c.bytes);
        }
        // The end of the connection completes a body that has no stated length, but makes one cut
        // short a failure. The limit still counts: 11 bytes against 10 are toolarge, not done.
        if (c.closeafter) r.closed();
        EXPECT_EQ(r.current(), c.want);
        if (c.want == http_answer_reader::state::done) {
            EXPECT_EQ(r.status(), c.status);
            EXPECT_EQ(r.body(), c.body);
        } else {
            // Part of a body is not handed out: closed_inside_the_body has received abc of its 10
            // bytes and must still give "".
            EXPECT_EQ(r.body(), "");
        }
        if (c.want == http_answer_reader::state::failed) {
            EXPECT_FALSE(r.error().empty());
        }
    }
}

using httpreader_state = http_answer_reader::state;
// Chunk sizes are hexadecimal: E announces 14 bytes, which are "in ", two CRLFs and "chunks.". The
// limit counts the body over all chunks, so 6 and 5 bytes pass a limit of 10 together though
// neither does alone, while exactly 10 bytes are still done. A stated length of 11 is toolarge
// before any body byte has come. A chunk size of sixteen f digits is 2 to the 64th less 1 and must
// fail even with no limit set.
INSTANTIATE_TEST_SUITE_P(
    answers, httpreader_test,
    ::testing::Values(
        httpreader_case{"by_length", httpreader_ok + "Content-Length: 5\r\n\r\nhello and what follows", false, 0, httpreader_state::done, 200,
                        "hello"},
        httpreader_case{"status_404_empty", "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n", false, 0, httpreader_state::done,
                        404, ""},
        httpreader_case{"reason_left_out", "HTTP/1.0 500\r\ncontent-length:2\r\n\r\nno", false, 0, httpreader_state::done, 500, "no"},
        httpreader_case{"chunks_with_extension_and_trailer",
                        httpreader_ok + "Transfer-Encoding: Chunked\r\n\r\n4;x=1\r\nWiki\r\n6\r\npedia \r\nE\r\nin \r\n\r\nchunks.\r\n0\r\n"
                             "Checked: yes\r\n\r\n",
                        false, 0, httpreader_state::done, 200, "Wikipedia in \r\n\r\nchunks."},
        httpreader_case{"to_the_end_of_the_connection", httpreader_ok + "\r\n{\"a\":1}", true, 0, httpreader_state::done, 200, "{\"a\":1}"},
        httpreader_case{"interim_answer_then_the_answer", "HTTP/1.1 100 Continue\r\n\r\n" + httpreader_ok + "Content-Length: 2\r\n\r\n{}",
                        false, 0, httpreader_state::done, 200, "{}"},
        httpreader_case{"no_content", "HTTP/1.1 204 No Content\r\n\r\n", false, 0, httpreader_state::done, 204, ""},
        httpreader_case{"bare_line_feeds", "HTTP/1.1 201 Created\nContent-Length: 1\n\nx", false, 0, httpreader_state::done, 201, "x"},
        httpreader_case{"length_above_the_limit", httpreader_ok + "Content-Length: 11\r\n\r\n", false, 10, httpreader_state::toolarge, 0, ""},
        httpreader_case{"chunks_above_the_limit", httpreader_ok + "Transfer-Encoding: chunked\r\n\r\n6\r\nabcdef\r\n5\r\nghijk\r\n", false,
                        10, httpreader_state::toolarge, 0, ""},
        httpreader_case{"to_the_end_above_the_limit", httpreader_ok + "\r\n" + std::string(11, 'x'), true, 10, httpreader_state::toolarge, 0, ""},
        httpreader_case{"the_limit_itself", httpreader_ok + "Content-Length: 10\r\n\r\n" + std::string(10, 'y'), false, 10, httpreader_state::done,
                        200, std::string(10, 'y')},
        httpreader_case{"not_http", "\x01\x02 not http at all \xff\r\n\r\n", true, 0, httpreader_state::failed, 0, ""},
        httpreader_case{"closed_before_any_answer", "", true, 0, httpreader_state::failed, 0, ""},
        httpreader_case{"closed_inside_the_body", httpreader_ok + "Content-Length: 10\r\n\r\nabc", true, 0, httpreader_state::failed, 0, ""},
        httpreader_case{"closed_inside_the_chunks", httpreader_ok + "Transfer-Encoding: chunked\r\n\r\n5\r\nab", true, 0, httpreader_state::failed, 0,
                        ""},
        httpreader_case{"two_lengths", httpreader_ok + "Content-Length: 2\r\nContent-Length: 3\r\n\r\nabc", false, 0, httpreader_state::failed, 0, ""},
        httpreader_case{"length_not_a_number", httpreader_ok + "Content-Length: 2x\r\n\r\nab", false, 0, httpreader_state::failed, 0, ""},
        httpreader_case{"folded_header", httpreader_ok + "X-A: 1\r\n  2\r\n\r\n", false, 0, httpreader_state::failed, 0, ""},
        httpreader_case{"coding_not_read", httpreader_ok + "Transfer-Encoding: gzip\r\n\r\n", false, 0, httpreader_state::failed, 0, ""},
        httpreader_case{"chunk_longer_than_it_says", httpreader_ok + "Transfer-Encoding: chunked\r\n\r\n2\r\nabc\r\n0\r\n\r\n", false, 0,
                        httpreader_state::failed, 0, ""},
        httpreader_case{"chunk_size_too_large", httpreader_ok + "Transfer-Encoding: chunked\r\n\r\nffffffffffffffff\r\n", false, 0,
                        httpreader_state::failed, 0, ""},
        httpreader_case{"switching_protocols", "HTTP/1.1 101 Switching Protocols\r\n\r\n", false, 0, httpreader_state::failed, 0, ""},
        httpreader_case{"header_part_above_64_kib", httpreader_ok + "X-A: " + std::string(70000, 'a') + "\r\n\r\n", false, 0,
                        httpreader_state::failed, 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(httpreader, more_than_200_header_lines_fail) {
    std::string bytes = httpreader_ok;
    // The lines X-0 to X-200 come to less than 2 KB, so it is their number that fails here and not
    // the size of the header part.
    for (int i = 0; i < 201; ++i) bytes += "X-" + std::to_string(i) + ": 1\r\n";
    http_answer_reader r;
    EXPECT_EQ(r.feed(bytes + "\r\n"), http_answer_reader::state::failed);
    http_answer_reader fewer;
    // The length of 0 completes the answer at the empty line; without it the body would run to the
    // end of the connection and feed would not return done.
    EXPECT_EQ(fewer.feed(httpreader_ok + "X-1: 1\r\nContent-Length: 0\r\n\r\n"), http_answer_reader::state::done);
}

} // namespace
} // namespace tlv
