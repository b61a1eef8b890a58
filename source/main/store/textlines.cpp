// Line-by-line text files: splitting and joining lines, whole-file reads and writes, and the
// first delimited item of a line.
#include "store/textlines.h"

#include "common/text.h"
#include "store/fileaccess.h"

namespace tlv {

namespace {

// Ends every line jointextlines writes, the last one included.
constexpr std::string_view crlf = "\r\n";

} // namespace

std::vector<std::string> splittextlines(std::string_view bytes) { return split_file_lines(bytes); }

// Returns the first fault as a phrase that continues a sentence about the file, or "" when there
// is none. The size is tested first, then the bytes, then the line count.
std::string settingstextfault(std::string_view bytes, std::size_t maxlines, std::size_t maxbytes,
                              bool emptyrefused) {
    if (bytes.size() > maxbytes)
        return "it is " + std::to_string(bytes.size()) + " bytes long, more than the " + std::to_string(maxbytes) +
               " such a file can be";
    if (bytes.empty()) return emptyrefused ? "it is empty" : "";
    std::size_t line = 1;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c == '\n' || (c == '\r' && (i + 1 >= bytes.size() || bytes[i + 1] != '\n'))) ++line;
        // DEL (127) is a control byte as those below 32 are.
        if ((c >= 32 && c != 127) || c == '\t' || c == '\r' || c == '\n') continue;
        const std::string where = " (byte " + std::to_string(i + 1) + ", line " + std::to_string(line) + ")";
        if (c == 0) return "it holds a NUL byte" + where;
        return "it holds the control byte " + std::to_string(c) + where;
    }
    const std::vector<std::string> lines = split_file_lines(bytes);
    for (std::size_t k = lines.size(); k > maxlines; --k)
        if (!isblank(lines[k - 1]))
            return "it has a line " + std::to_string(k) + ", past the last line " + std::to_string(maxlines) +
                   " such a file holds";
    return "";
}

// No lines give "", while a single empty line gives a lone CR LF.
std::string jointextlines(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines) {
        out += line;
        out += crlf;
    }
    return out;
}

text_file readtextlines(std::string_view path, file_retry how) {
    file_bytes in = how == file_retry::retry ? readfileretry(path) : read_whole_file(path);
    text_file out;
    out.status = in.status;
    out.error = std::move(in.error);
    // A failed read leaves `lines` empty, as an empty file may, so callers tell them apart by
    // `status`.
    if (in.status == read_status::ok) out.lines = splittextlines(in.bytes);
    return out;
}

store_result writetextlines(std::string_view path, const std::vector<std::string>& lines,
                            write_gate gate, file_retry how) {
    const std::string bytes = jointextlines(lines);
    return how == file_retry::retry ? writefileretry(path, bytes, gate)
                                    : replace_file(path, bytes, gate);
}

std::string firstinputitem(std::string_view line) {
    std::size_t i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
        ++i;
    if (i < line.size() && line[i] == '"') {
        // Commas and blanks inside quotes are kept: "a, b",c gives a, b. Without a closing quote
        // the item runs to the line's end.
        const std::size_t close = line.find('"', i + 1);
        return std::string(line.substr(
            i + 1, close == std::string_view::npos ? std::string_view::npos : close - i - 1));
    }
    std::size_t end = line.find(',', i);
    if (end == std::string_view::npos) end = line.size();
    // Stopping at `i` makes a blank item "".
    while (end > i && (line[end - 1] == ' ' || line[end - 1] == '\t'))
        --end;
    return std::string(line.substr(i, end - i));
}

} // namespace tlv
