// The reader of one HTTP/1.1 answer as its bytes arrive from the connection: the status line,
// the header lines, then the body by its Content-Length, in chunks, or up to the end of the
// connection. Interim answers (1xx) are passed over. The header part is held to 64 KiB and
// 200 lines; a body longer than the limit is abandoned as it arrives. Nothing here throws.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tlv {

class http_answer_reader {
  public:
    enum class state { more, done, failed, toolarge };

    // `maxbody`: the most body bytes taken (0: no limit).
    explicit http_answer_reader(std::size_t maxbody = 0) : maxbody_(maxbody) {}

    // Takes the next bytes of the connection; the state after them. Bytes after the end of the
    // answer are not looked at.
    state feed(std::string_view bytes);
    // The connection ended: an answer whose body runs to the end is done there; any other
    // answer not whole by now failed.
    state closed();

    state current() const { return state_; }
    int status() const { return status_; }
    const std::string& body() const { return body_; }
    // Why the answer failed ("" while it has not).
    const std::string& error() const { return error_; }

  private:
    enum class part { statusline, headers, sized, chunksize, chunkdata, chunkend, trailers, toclose, end };
    state fail(std::string why);
    state takebody(std::string_view bytes);
    bool headerline(std::string_view line);
    bool endofheaders();

    std::size_t maxbody_;
    state state_ = state::more;
    part part_ = part::statusline;
    std::string pending_; // bytes of a line not ended yet
    std::size_t headerbytes_ = 0;
    int headerlines_ = 0;
    int status_ = 0;
    std::string body_;
    std::string error_;
    bool haslength_ = false;
    bool chunked_ = false;
    std::size_t length_ = 0; // body bytes still due (sized) or of the chunk (chunkdata)
};

} // namespace tlv
