// The reader of one HTTP/1.1 answer.
#include "platform/httpreader.h"

#include <algorithm>
#include <cctype>

namespace tlv {

namespace {

constexpr std::size_t httpreader_headerlimit = 64 * 1024;
constexpr int httpreader_linelimit = 200;
constexpr std::size_t httpreader_chunklinelimit = 1024;

std::string httpreader_lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view httpreader_trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

bool httpreader_digit(char c) { return c >= '0' && c <= '9'; }

} // namespace

http_answer_reader::state http_answer_reader::fail(std::string why) {
    error_ = std::move(why);
    body_.clear();
    state_ = state::failed;
    return state_;
}

http_answer_reader::state http_answer_reader::takebody(std::string_view bytes) {
    if (maxbody_ > 0 && body_.size() + bytes.size() > maxbody_) {
        body_.clear();
        state_ = state::toolarge;
        return state_;
    }
    body_.append(bytes);
    return state_;
}

bool http_answer_reader::headerline(std::string_view line) {
    if (++headerlines_ > httpreader_linelimit) {
        fail("The service's answer has more than 200 header lines.");
        return false;
    }
    // A line folded onto the one before is an old form no answer may use.
    if (line.front() == ' ' || line.front() == '\t') {
        fail("The service's answer holds a folded header line.");
        return false;
    }
    const std::size_t colon = line.find(':');
    const std::string_view name = colon == std::string_view::npos ? std::string_view() : line.substr(0, colon);
    if (name.empty() || name.find_first_of(" \t") != std::string_view::npos) {
        fail("The service's answer holds a header line that is not a header.");
        return false;
    }
    const std::string key = httpreader_lower(name);
    const std::string_view value = httpreader_trim(line.substr(colon + 1));
    if (key == "content-length") {
        if (value.empty() || value.size() > 18 || !std::all_of(value.begin(), value.end(), httpreader_digit)) {
            fail("The service's answer gives a length that is not a number.");
            return false;
        }
        const std::size_t length = std::stoull(std::string(value));
        if (haslength_ && length != length_) {
            fail("The service's answer gives two different lengths.");
            return false;
        }
        haslength_ = true;
        length_ = length;
    } else if (key == "transfer-encoding") {
        if (httpreader_lower(value) != "chunked") {
            fail("The service's answer is sent in a coding Talvern does not read (" + std::string(value) + ").");
            return false;
        }
        chunked_ = true;
    }
    return true;
}

bool http_answer_reader::endofheaders() {
    if (status_ >= 100 && status_ < 200) {
        if (status_ == 101) {
            fail("The service switched to another protocol.");
            return false;
        }
        // An interim answer: the real one follows.
        part_ = part::statusline;
        status_ = 0;
        haslength_ = chunked_ = false;
        length_ = 0;
        return true;
    }
    if (status_ == 204 || status_ == 304) {
        part_ = part::end;
        state_ = state::done;
        return true;
    }
    if (chunked_) {
        part_ = part::chunksize;
    } else if (haslength_) {
        if (maxbody_ > 0 && length_ > maxbody_) {
            state_ = state::toolarge;
            return false;
        }
        part_ = length_ == 0 ? part::end : part::sized;
        if (length_ == 0) state_ = state::done;
    } else {
        part_ = part::toclose;
    }
    return true;
}

http_answer_reader::state http_answer_reader::feed(std::string_view bytes) {
    std::size_t at = 0;
    while (state_ == state::more && at < bytes.size()) {
        const std::string_view rest = bytes.substr(at);
        switch (part_) {
        case part::sized: {
            const std::size_t n = std::min(length_, rest.size());
            takebody(rest.substr(0, n));
            at += n;
            length_ -= n;
            if (state_ == state::more && length_ == 0) {
                part_ = part::end;
                state_ = state::done;
            }
            continue;
        }
        case part::chunkdata: {
            const std::size_t n = std::min(length_, rest.size());
            takebody(rest.substr(0, n));
            at += n;
            length_ -= n;
            if (length_ == 0) part_ = part::chunkend;
            continue;
        }
        case part::toclose:
            takebody(rest);
            at = bytes.size();
            continue;
        case part::end:
            return state_;
        default:
            break;
        }
        // The parts made of lines.
        const bool chunkline = part_ == part::chunksize || part_ == part::chunkend;
        const std::size_t newline = rest.find('\n');
        const std::size_t taken = newline == std::string_view::npos ? rest.size() : newline;
        if (chunkline ? pending_.size() + taken > httpreader_chunklinelimit
                      : headerbytes_ + pending_.size() + taken > httpreader_headerlimit)
            return fail(chunkline ? "The service's answer holds a chunk line longer than 1 KiB."
                                  : "The header part of the service's answer is longer than 64 KiB.");
        pending_.append(rest.substr(0, taken));
        if (newline == std::string_view::npos) return state_;
        at += newline + 1;
        std::string line = std::move(pending_);
        pending_.clear();
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!chunkline) headerbytes_ += line.size() + 2;
        switch (part_) {
        case part::statusline: {
            // HTTP/1.x, a blank, three digits, then a blank and the reason (or nothing).
            const bool form = line.size() >= 12 && line.compare(0, 7, "HTTP/1.") == 0 && httpreader_digit(line[7]) &&
                              line[8] == ' ' && httpreader_digit(line[9]) && httpreader_digit(line[10]) &&
                              httpreader_digit(line[11]) && (line.size() == 12 || line[12] == ' ');
            if (!form) return fail("The service's answer is not an HTTP answer.");
            status_ = std::stoi(line.substr(9, 3));
            if (status_ < 100) return fail("The service's answer is not an HTTP answer.");
            part_ = part::headers;
            break;
        }
        case part::headers:
            if (line.empty()) endofheaders();
            else headerline(line);
            break;
        case part::chunksize: {
            std::size_t digits = 0, size = 0;
            while (digits < line.size() && std::isxdigit(static_cast<unsigned char>(line[digits]))) {
                if (digits == 15) return fail("The service's answer holds a chunk too large to be read.");
                const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(line[digits])));
                size = size * 16 + static_cast<std::size_t>(httpreader_digit(c) ? c - '0' : c - 'a' + 10);
                ++digits;
            }
            const std::string_view after = httpreader_trim(std::string_view(line).substr(digits));
            if (digits == 0 || (!after.empty() && after.front() != ';'))
                return fail("The service's answer holds a chunk line that is not one.");
            if (size == 0) {
                part_ = part::trailers;
            } else {
                if (maxbody_ > 0 && body_.size() + size > maxbody_) {
                    body_.clear();
                    state_ = state::toolarge;
                    return state_;
                }
                length_ = size;
                part_ = part::chunkdata;
            }
            break;
        }
        case part::chunkend:
            if (!line.empty()) return fail("The service's answer holds a chunk longer than it says.");
            part_ = part::chunksize;
            break;
        case part::trailers:
            if (line.empty()) {
                part_ = part::end;
                state_ = state::done;
            } else if (++headerlines_ > httpreader_linelimit) {
                return fail("The service's answer has more than 200 header lines.");
            }
            break;
        default:
            break;
        }
    }
    return state_;
}

http_answer_reader::state http_answer_reader::closed() {
    if (state_ != state::more) return state_;
    if (part_ == part::toclose) {
        part_ = part::end;
        state_ = state::done;
        return state_;
    }
    return fail(status_ == 0 && headerbytes_ == 0 && pending_.empty()
                    ? "Connection closed: the service gave no answer."
                    : "Connection closed before the whole answer came.");
}

} // namespace tlv
