// Bar-list files: readers, writers, the header rewrite, the header getters and the pricing
// side file.
#include "store/barlistfile.h"

#include "core/settings.h"
#include "core/state.h"
#include "common/altsize.h"
#include "common/datapaths.h"
#include "common/files.h"
#include "common/number.h"
#include "common/text.h"
#include "platform/dialogs.h"
#include "platform/drives.h"
#include "records/fixedcodec.h"
#include "store/dispatch.h"
#include "store/fileaccess.h"
#include "store/fileformat.h"
#include "store/releasefile.h"
#include "store/retry.h"
#include "store/sqltwin.h"
#include "store/webclient.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tlv {

namespace {

constexpr std::size_t line_size = record_size<barline>;
constexpr std::size_t pri_texts = 50;
constexpr std::size_t pri_width = 10;

// The step labels of the diagnostic trace of a whole-list save.
void trace(std::string_view label) {
    if (cfg.debugtrace) msgbox(label);
}

std::string marker_text() {
    return app.estimatingmode ? "TALVRNXESTMODE" : "TALVRNX";
}

// Decodes the record at `offset` of a file's bytes. Fields past the end of the bytes are not
// read: they keep their values.
template <class R> void read_record_at(std::string_view bytes, std::size_t offset, R& rec) {
    if (bytes.size() <= offset) return;
    constexpr auto size = static_cast<std::size_t>(record_size<R>);
    if (bytes.size() >= offset + size) {
        decode_record(bytes.substr(offset, size), rec);
        return;
    }
    std::string image = encode_record(rec);
    const std::string_view present = bytes.substr(offset);
    std::copy(present.begin(), present.end(), image.begin());
    decode_record(image, rec);
}

// The lines of a file's bytes, sized 1..n (1..1 when it holds no whole line); returns n. The
// decode overwrites every field of lines 1..n, so only line 0 and an empty line 1 are cleared.
std::size_t read_lines(std::string_view bytes, std::vector<barline>& lines) {
    const auto n = static_cast<std::size_t>(wholerecords(barlistfileformat, static_cast<std::int64_t>(bytes.size())));
    lines.resize(std::max<std::size_t>(n, 1) + 1);
    lines[0] = barline{};
    if (n == 0) lines[1] = barline{};
    else decode_records(bytes.substr(barlist_lines_offset), std::span<barline>(lines).subspan(1, n));
    return n;
}

// The text fields a bar line's control-byte check looks at: those of two characters or more
// (the one-character flags, which the earlier product's conversion copies as its files hold
// them, are not looked at).
bool checked_for_control_bytes(const field_desc& f) {
    return f.kind == field_kind::text && f.width >= 2;
}

// A byte no text of a bar line holds: a control byte other than a tab or a line end (which a
// paste may leave), or DEL.
bool foreign_text_byte(unsigned char c) {
    return (c >= 1 && c < 32 && c != '\t' && c != '\r' && c != '\n') || c == 127;
}

// A quick screen over the checked text bytes of a line's disk image: 16-byte windows laid
// over the checked fields, made once from the field table, each with the bytes it holds that
// are not checked. A window does no more than keep, byte by byte, the least (byte - 1) and
// the least (byte xor 127) seen so far, with the bytes not checked taken as 255, in a loop of
// fixed length that the compiler turns into a few vector steps: a byte 1 to 31 leaves a least
// (byte - 1) below 31, a DEL a least (byte xor 127) of 0. A line it lets through holds no
// foreign text byte; one it stops (most often over a pasted tab or line end) is looked at
// field by field. The image is screened rather than the record decoded from it: the record's
// bytes were just stored in pieces, and loads across those stores wait for them.
class control_byte_screen {
public:
    static constexpr std::size_t window = 16;
    static_assert(line_size >= window);

    control_byte_screen() {
        std::array<bool, line_size> checked{};
        for (const field_desc& f : record_layout<barline>::fields())
            if (checked_for_control_bytes(f)) std::fill_n(checked.begin() + f.offset, f.bytes(), true);
        // Each window starts at the first checked byte no window holds yet (the last one ends
        // at the image's end, and may overlap the one before it).
        for (std::size_t start = 0; start < line_size; ++start) {
            if (!checked[start]) continue;
            masked w{std::min(start, line_size - window), {}};
            for (std::size_t i = 0; i < window; ++i) w.unchecked[i] = checked[w.from + i] ? 0 : 0xff;
            windows_.push_back(w);
            start = w.from + window - 1;
        }
    }

    // False when no checked text byte of the line's image is 1 to 31 or 127.
    bool may_hold_foreign_byte(const char* image) const {
#if defined(__SSE2__)
        // The same screen in SSE2 steps, the least values kept in registers: a line is let
        // through by one compare at its end.
        const __m128i one = _mm_set1_epi8(1);
        const __m128i del = _mm_set1_epi8(127);
        __m128i low = _mm_set1_epi8(-1);
        __m128i dels = low;
        for (const masked& w : windows_) {
            const __m128i c = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(image + w.from)),
                                           _mm_load_si128(reinterpret_cast<const __m128i*>(w.unchecked.data())));
            low = _mm_min_epu8(low, _mm_sub_epi8(c, one));
            dels = _mm_min_epu8(dels, _mm_xor_si128(c, del));
        }
        // A least (byte xor 127) of 0 taken up to 30 (saturated, so no other reaches it): then a
        // hit is a least below 31 of either.
        const __m128i least = _mm_min_epu8(low, _mm_adds_epu8(dels, _mm_set1_epi8(30)));
        const __m128i thirty = _mm_set1_epi8(30);
        return _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_max_epu8(least, thirty), thirty)) != 0;
#else
        const auto* bytes = reinterpret_cast<const unsigned char*>(image);
        std::array<unsigned char, window> low, del;
        low.fill(0xff);
        del.fill(0xff);
        for (const masked& w : windows_) {
            const unsigned char* b = bytes + w.from;
            for (std::size_t i = 0; i < window; ++i) {
                const auto c = static_cast<unsigned char>(b[i] | w.unchecked[i]);
                low[i] = std::min(low[i], static_cast<unsigned char>(c - 1));
                del[i] = std::min(del[i], static_cast<unsigned char>(c ^ 127));
            }
        }
        std::array<unsigned char, window> hit;
        for (std::size_t i = 0; i < window; ++i) hit[i] = static_cast<unsigned char>(int{low[i] < 31} | int{del[i] == 0});
        std::uint64_t halves[2];
        static_assert(sizeof halves == window);
        std::memcpy(halves, hit.data(), window);
        return (halves[0] | halves[1]) != 0;
#endif
    }

private:
    struct masked {
        std::size_t from;
        alignas(window) std::array<unsigned char, window> unchecked;
    };
    std::vector<masked> windows_;
};

bool line_number_of_a_list(const barline& line) {
    return line.line >= 0 && line.line <= barlistfileformat.most;
}

// The first checked text field of the line holding a foreign byte, or null; `byte` is set to it.
const field_desc* field_with_foreign_byte(const barline& line, unsigned char& byte) {
    for (const field_desc& f : record_layout<barline>::fields()) {
        if (!checked_for_control_bytes(f)) continue;
        const auto* chars = static_cast<const unsigned char*>(f.at(const_cast<barline*>(&line)));
        for (int i = 0; i < f.bytes(); ++i) {
            if (!foreign_text_byte(chars[i])) continue;
            byte = chars[i];
            return &f;
        }
    }
    return nullptr;
}

// The records of a read that are no bar lines: how many, and the place of the first. A read
// looks at its lines as it decodes them, while their images are still in the cache.
struct foreign_lines {
    std::size_t count = 0;
    std::size_t first = 0;

    // Line k of the array, decoded from its image at `image`.
    void look_at(const barline& line, std::size_t k, const char* image) {
        static const control_byte_screen screen;
        unsigned char byte = 0;
        if (line_number_of_a_list(line) &&
            (!screen.may_hold_foreign_byte(image) || field_with_foreign_byte(line, byte) == nullptr))
            return;
        if (count++ == 0) first = k;
    }
    // Lines from..from+n-1 of the array, decoded from the images back to back at `images`.
    void look_at(const std::vector<barline>& lines, std::size_t from, std::size_t n, const char* images) {
        for (std::size_t k = from; k < from + n; ++k, images += line_size) look_at(lines[k], k, images);
    }
};

// Why a record read as a bar line is none ("" when it may be one): a line number no list has
// (below 0 or past the most lines a list holds; lists of every version hold 0 or the line's
// place), or a checked text field holding a foreign byte. Random bytes show both at once; a
// line any version wrote, neither.
std::string not_a_bar_line(const barline& line) {
    if (!line_number_of_a_list(line))
        return "its line number " + std::to_string(line.line) + " is no line of a list";
    unsigned char byte = 0;
    if (const field_desc* f = field_with_foreign_byte(line, byte))
        return "its field " + std::string(f->name) + " holds the control byte " + std::to_string(byte);
    return "";
}

// --- Plain list files, streamed --------------------------------------------------------

// 256 KB pieces: a piece is decoded while it is still in the cache, in few reads.
constexpr std::size_t piece_bytes = 512 * line_size;

// One try at a plain list file: the header bytes (up to barlist_lines_offset) and the lines,
// read piece by piece into one reused buffer and decoded as each piece arrives, so the bytes
// of a long list pass through the cache once and are never held whole. The lines are sized
// 1..n (1..1 without a whole line); a file that grows meanwhile is read to its end, but no
// further than the most lines a list holds. `length` is the file's length as read. `missing`
// when there is no file; false (with `error`) when it cannot be read.
bool stream_list(std::string_view path, std::string& header, std::vector<barline>& lines,
                 std::int64_t& length, bool& missing, foreign_lines& foreign, std::string& error) {
    namespace fs = std::filesystem;
    missing = false;
    foreign = {};
    const native_path r = resolve_path(path);
    if (!r.ok) {
        error = std::string(path) + ": " + r.error;
        return false;
    }
    const fs::file_status st = status_of(r);
    if (st.type() == fs::file_type::not_found) {
        missing = true;
        return true;
    }
    if (st.type() != fs::file_type::regular) {
        error = std::string(path) + ": not a readable file";
        return false;
    }
    const int fd = ::open(r.path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = std::string(path) + ": cannot open: " + std::generic_category().message(errno);
        return false;
    }
    const auto fail = [&] {
        ::close(fd);
        error = std::string(path) + ": read error";
        return false;
    };
    // The file's length as it was opened: a read that ends before it met a file cut meanwhile.
    struct stat info {};
    const std::int64_t opened = ::fstat(fd, &info) == 0 ? static_cast<std::int64_t>(info.st_size) : 0;
    const auto cut = [&] {
        ::close(fd);
        error = cut_while_read(path);
        return false;
    };
    header.resize(barlist_lines_offset);
    const std::int64_t head = read_up_to(fd, header.data(), header.size());
    if (head < 0) return fail();
    if (head < std::min<std::int64_t>(opened, barlist_lines_offset)) return cut();
    header.resize(static_cast<std::size_t>(head));
    length = head;
    std::size_t count = 0;
    const auto most = static_cast<std::size_t>(barlistfileformat.most);
    if (header.size() == barlist_lines_offset) {
        if (opened > 0) {
            length = opened;
            lines.resize(static_cast<std::size_t>(std::max<std::int64_t>(wholerecords(barlistfileformat, length), 1)) + 1);
        }
        static const page_buffer piece(piece_bytes);
        static const fixed_codec codec = fixed_codec_of(record_layout<barline>::fields());
        // A file longer than any list is refused for its length alone: its lines are not looked at.
        const bool looking = length <= barlistfileformat.largest();
        std::int64_t read = head;
        for (;;) {
            const std::size_t room = std::min(piece.size(), (most - count) * line_size + 1);
            // Each piece read to the place in a page its bytes have in the file (the list's lines
            // start at 3,000, so the pieces do not start on pages).
            char* const into = piece.for_file_place(read);
            const std::int64_t got = read_up_to(fd, into, room);
            if (got < 0) return fail();
            read += got;
            const std::size_t whole = std::min(static_cast<std::size_t>(got) / line_size, most - count);
            if (lines.size() < count + whole + 1) lines.resize(count + whole + 1);
            // Each line looked at as soon as it is decoded, its image and record still at hand.
            const char* image = into;
            for (std::size_t k = count + 1; k <= count + whole; ++k, image += line_size) {
                if (codec.decode) codec.decode(&lines[k], image);
                else decode_records(std::string_view(image, line_size), std::span<barline>(lines).subspan(k, 1));
                if (looking) foreign.look_at(lines[k], k, image);
            }
            count += whole;
            if (count == most) break;
            if (static_cast<std::size_t>(got) < room) {
                if (read < opened) return cut();
                break;
            }
        }
        length = std::max(length, read);
    }
    ::close(fd);
    lines.resize(std::max<std::size_t>(count, 1) + 1);
    lines[0] = barline{};
    if (count == 0) lines[1] = barline{};
    return true;
}

// The failure of a list file its format does not hold whole (its lines as far as they were read
// stay): more lines than a list holds, a last line cut short, a header cut short; or records
// that are no bar lines (`foreign`, found as the read decoded them; not_a_bar_line says why of
// the first), which are kept as they were read. Either stops every write into the file until
// it reads whole.
store_result problem_of(const std::string& path, std::int64_t length, const std::vector<barline>& lines,
                        const foreign_lines& foreign) {
    std::string problem = formatproblem(barlistfileformat, path, length);
    if (!problem.empty()) return store_result::failure(std::move(problem));
    if (foreign.count == 0) return {};
    const std::size_t n = foreign.count;
    problem = path + " holds " + (n == 1 ? std::string("a record") : std::to_string(n) + " records") + " that " +
              (n == 1 ? "is" : "are") + " no bar line" + (n == 1 ? "" : "s") +
              (n == 1 ? ", line " : ", the first line ") + std::to_string(foreign.first) + " (" +
              not_a_bar_line(lines[foreign.first]) + "): it is read as it stands and not saved over";
    notereadfailed(path, problem, true);
    return store_result::failure(std::move(problem));
}

// Loads a list file's lines (and with `header` its header into curjobline and currelline).
// Without the zip store and work copies the file is streamed into a scratch array that takes
// the place of the lines only once the read succeeded; otherwise it is read whole through
// openzipstorefile. A read that fails leaves the targets as they were.
store_result load_list_file(const std::string& path, std::vector<barline>& lines, bool header) {
    if (!cfg.zipstoreon && !cfg.workcopyfiles) {
        static std::vector<barline> scratch;
        std::string head, error;
        bool missing = false;
        std::int64_t length = 0;
        foreign_lines foreign;
        if (!retry_or_ask(
                file_step_retry, [&] { return stream_list(path, head, scratch, length, missing, foreign, error); },
                "File error " + path)) {
            notereadfailed(path, error);
            return store_result::failure(error);
        }
        if (missing) return {};
        lines.swap(scratch);
        if (header) {
            read_record_at(head, barlist_job_offset, curjobline);
            read_record_at(head, barlist_rel_offset, currelline);
            repairrelline(currelline);
        }
        return problem_of(path, length, lines, foreign);
    }
    opened_file opened = openzipstorefile(path, barlistfileformat.readlimit());
    if (!opened.ok) return store_result::failure(opened.error);
    foreign_lines foreign;
    if (!opened.missing) {
        const std::size_t n = read_lines(opened.bytes, lines);
        if (n > 0) foreign.look_at(lines, 1, n, opened.bytes.data() + barlist_lines_offset);
        if (header) {
            read_record_at(opened.bytes, barlist_job_offset, curjobline);
            read_record_at(opened.bytes, barlist_rel_offset, currelline);
            repairrelline(currelline);
        }
    }
    discard_work_file(opened);
    return opened.missing ? store_result{} : problem_of(path, opened.length, lines, foreign);
}

// Line images 1.. of the array, back to back, written at `out`.
void write_lines(const std::vector<barline>& lines, char* out) {
    if (lines.size() < 2) return;
    encode_fields_n(record_layout<barline>::fields(), &lines[1], sizeof(barline), out, line_size,
                    lines.size() - 1);
}

std::size_t line_count(const std::vector<barline>& lines) {
    return lines.empty() ? 0 : lines.size() - 1;
}

template <class R> void put_record_at(std::string& bytes, std::size_t offset, const R& rec) {
    encode_record(rec, bytes.data() + offset);
}

// The release weight of the weight text: the four columns of row 20 of reltotals.
std::string release_weight_text(const relline& rel) {
    std::int64_t sum = 0;
    for (int c = 1; c <= 4; ++c)
        sum += rel.reltotals(20, c);
    return numtext(static_cast<double>(sum));
}

// The header of the site's list at a path into two empty records, from the SQL store when it
// is read; false when the list is missing or could not be read.
bool header_of_path(std::string_view path, jobline& job, relline& rel) {
    job = jobline{};
    rel = relline{};
    if (reads_sql()) return sqltwin().EDBfgetahbarlstheaderonly(path, job, rel).ok;
    if (!fileexists(path)) return false;
    return fgetbarlstheaderfile(path, job, rel).ok;
}

std::string job_field(std::string_view name, std::string_view (*field)(const jobline&)) {
    jobline job;
    relline rel;
    if (!header_of_path(barlistfilepath(name), job, rel)) return "";
    return trimvalue(field(job));
}

std::string rel_field_of_path(std::string_view path, std::string_view (*field)(const relline&)) {
    jobline job;
    relline rel;
    if (!header_of_path(path, job, rel)) return "";
    return trimvalue(field(rel));
}

std::string rel_field(std::string_view name, std::string_view (*field)(const relline&)) {
    return rel_field_of_path(barlistfilepath(name), field);
}

// Writes the image to the list's file, through the local work copy when work copies are on.
store_result write_list_file(std::string_view path, const std::string& image) {
    const auto retrying = [] { trace("error berror"); };
    if (!cfg.workcopyfiles) return writefileretry(path, image, write_gate::data_file, retrying);
    const std::string work = localcopypath(path);
    killfilewithretry(work);
    if (store_result r = writefileretry(work, image, write_gate::always, retrying); !r) return r;
    store_result copied = copyfileretry(work, path, write_gate::data_file);
    // The work copy is kept when it could not be copied over the list: it holds the saved lines.
    if (copied) killfilewithretry(work);
    return copied;
}

// The bytes of a whole list file: marker, job, the repaired release and the lines.
std::string list_image(const jobline& job, const relline& rel, const std::vector<barline>& lines) {
    std::string image(barlist_lines_offset + line_count(lines) * line_size, '\0');
    const std::string marker = marker_text();
    std::copy(marker.begin(), marker.end(), image.begin());
    put_record_at(image, barlist_job_offset, job);
    relline repaired = rel;
    repairrelline(repaired);
    put_record_at(image, barlist_rel_offset, repaired);
    write_lines(lines, image.data() + barlist_lines_offset);
    return image;
}

// A list file on disk that its format does not hold whole is never replaced: its lines past
// the most a list holds, or its last part line, would be lost.
store_result refuse_outside_format(std::string_view path) {
    if (!fileexists(path)) return {};
    const std::int64_t length = file_length(path).value_or(0);
    std::string problem = formatproblem(barlistfileformat, path, length, false);
    return problem.empty() ? store_result{} : store_result::failure(std::move(problem));
}

} // namespace

std::size_t barlistlinecount(std::int64_t filelength) {
    if (filelength <= static_cast<std::int64_t>(barlist_lines_offset)) return 0;
    return static_cast<std::size_t>((filelength - static_cast<std::int64_t>(barlist_lines_offset)) /
                                    static_cast<std::int64_t>(line_size));
}

namespace {

// A list the store keeps (a production or detailing list, an estimate), not a file beside it.
bool storelist(const std::string& path) {
    const std::string u = ucase(trimvalue(path));
    return u.ends_with(".DAT") || u.ends_with(".DET");
}

} // namespace

store_count storedlinecount(std::string_view nameorpath) {
    const std::string path = barlistfilepath(nameorpath);
    if (path.empty()) return {store_result::failure("invalid bar-list name " + std::string(nameorpath)), 0};
    store_count counted;
    if (reads_sql()) {
        counted.read = sqltwin().EDBbarlinescount(path, listkindof(path), counted.count);
        return counted;
    }
    if (!fileexists(path)) return counted;
    const std::optional<std::int64_t> length = file_length(path);
    if (!length) return {store_result::failure(path + ": its length could not be read"), 0};
    counted.count = static_cast<std::int32_t>(
        std::min<std::size_t>(barlistlinecount(*length), static_cast<std::size_t>(barlistfileformat.most) + 1));
    return counted;
}

store_answer barlistheld(std::string_view nameorpath) {
    const std::string path = barlistfilepath(nameorpath);
    if (path.empty()) return {store_result::failure("invalid bar-list name " + std::string(nameorpath)), false};
    if (!reads_sql()) return {{}, fileexists(path)};
    const store_count counted = storedlinecount(path);
    return {counted.read, counted.count > 0};
}

std::int16_t barlistlinecount(std::string_view name) {
    const std::string path = barlistfilepath(name);
    if (reads_sql() && storelist(path)) {
        const store_count counted = storedlinecount(path);
        return counted.read ? static_cast<std::int16_t>(std::min<std::int32_t>(counted.count, 32767)) : 0;
    }
    if (!fileexists(path)) return 0;
    const double lines = truncate_toward_zero((static_cast<double>(filelenretry(path)) - 3000) / 500);
    // A file shorter than its header holds no lines; more than 32767 is beyond the lists'
    // limits.
    if (lines < 0 || lines > 32767) return 0;
    return static_cast<int16_t>(lines);
}

// --- Readers ---------------------------------------------------------------------------

store_result fgetahbarlst(std::string_view name, std::vector<barline>& lines, bool forcefile) {
    if (reads_sql(forcefile)) {
        // The alternate sizes are the reader's, as from a file: the rows hold what was written.
        store_result read = sqltwin().EDBfgetahbarlst(name, lines);
        altsizesinlines(lines);
        return read;
    }
    const std::string path = barlistfilepath(name);
    if (path.empty()) return store_result::failure("invalid bar-list name " + std::string(name));
    if (fileexists(path))
        if (store_result r = load_list_file(path, lines, false); !r) return r;
    altsizesinlines(lines);
    return {};
}

store_result fgetahbarlstwithheader(std::string_view name, std::vector<barline>& lines) {
    const std::string path = barlistfilepath(name);
    if (path.empty()) return store_result::failure("invalid bar-list name " + std::string(name));
    if (reads_sql()) {
        if (store_result r = sqltwin().EDBfgetahbarlstheaderonly(path, curjobline, currelline); !r)
            return r;
        store_result read = sqltwin().EDBfgetahbarlst(path, lines);
        altsizesinlines(lines);
        return read;
    }
    if (fileexists(path))
        if (store_result r = load_list_file(path, lines, true); !r) return r;
    altsizesinlines(lines);
    return {};
}

store_result fgetahbarlstheaderonly(std::string_view name, jobline& job, relline& rel,
                                    bool forcefile) {
    const std::string path = barlistfilepath(name);
    if (path.empty()) return store_result::failure("invalid bar-list name " + std::string(name));
    if (reads_sql(forcefile)) return sqltwin().EDBfgetahbarlstheaderonly(path, job, rel);
    if (!fileexists(path)) return {};
    opened_file opened = openzipstorefile(path, barlist_lines_offset);
    if (!opened.ok) return store_result::failure(opened.error);
    if (!opened.missing) {
        read_record_at(opened.bytes, barlist_job_offset, job);
        read_record_at(opened.bytes, barlist_rel_offset, rel);
        repairrelline(rel);
    }
    discard_work_file(opened);
    return {};
}

store_result fgetbarlstheaderfile(std::string_view path, jobline& job, relline& rel) {
    if (!fileexists(path)) return {};
    const file_bytes in = readfileretry(path, barlist_lines_offset);
    if (in.status == read_status::failed) return store_result::failure(in.error);
    if (in.status == read_status::ok) {
        read_record_at(in.bytes, barlist_job_offset, job);
        read_record_at(in.bytes, barlist_rel_offset, rel);
        repairrelline(rel);
    }
    return {};
}

store_answer barlistexists(std::string_view nameorpath) {
    const std::string path = barlistfilepath(nameorpath);
    if (path.empty()) return {store_result::failure("invalid bar-list name " + std::string(nameorpath)), false};
    if (fileexists(path)) return {{}, true};
    if (!reads_sql()) return {{}, false};
    store_answer held;
    held.read = sqltwin().EDBrelexists(path, held.yes);
    return held;
}

bool barlistheldorunknown(std::string_view nameorpath) {
    const store_answer held = barlistexists(nameorpath);
    return !held.read || held.yes;
}

// --- Header getters --------------------------------------------------------------------

std::string getbarlstlenim(std::string_view name) {
    return job_field(name, [](const jobline& j) { return j.lenim.view(); });
}
std::string getbarlstjobnumber(std::string_view name) {
    return job_field(name, [](const jobline& j) { return j.Jobnumber.view(); });
}
std::string getbarlstjobname(std::string_view name) {
    return job_field(name, [](const jobline& j) { return j.Jobname.view(); });
}
std::string getbarlstinspectedby(std::string_view name) {
    return job_field(name, [](const jobline& j) { return j.inspectedby.view(); });
}
std::string getbarlstjobcolor(std::string_view name) {
    return job_field(name, [](const jobline& j) { return j.jobcolor.view(); });
}
std::string getbarlstcontact(std::string_view name) {
    return job_field(name, [](const jobline& j) { return j.contact.view(); });
}
std::string getbarlstphoneno(std::string_view name) {
    return job_field(name, [](const jobline& j) { return j.phoneno.view(); });
}
std::int32_t getbarlstepoxylbs(std::string_view name) {
    jobline job;
    relline rel;
    if (!header_of_path(barlistfilepath(name), job, rel)) return 0;
    return rel.epoxytotallbs;
}
std::string getbarlstinputby(std::string_view name) {
    return rel_field(name, [](const relline& r) { return r.inputby.view(); });
}
std::string getbarlstorderno(std::string_view name) {
    return rel_field(name, [](const relline& r) { return r.orderno.view(); });
}
std::string getbarlstbiditem(std::string_view name) {
    return rel_field(name, [](const relline& r) { return r.relbiditem.view(); });
}
std::string getbarlstmatcode(std::string_view path) {
    return rel_field_of_path(path, [](const relline& r) { return r.Matcode.view(); });
}
std::string getbarlstmatusage(std::string_view path) {
    return rel_field_of_path(path, [](const relline& r) { return r.Materialusage.view(); });
}

bool barlistisimperial(std::string_view name) {
    jobline job;
    relline rel;
    fgetahbarlstheaderonly(name, job, rel, false);
    return !sametext(job.lenim, "M");
}

// --- Writers ---------------------------------------------------------------------------

store_result fputahbarlstwithheader(std::string_view path, const std::vector<barline>& lines,
                                    bool forcefile) {
    if (write_blocked(write_gate::data_file)) return {};
    const write_route route = write_route_for(forcefile);
    store_result result;
    if (route.sql) {
        result = sqltwin().EDBfputahbarlstheaderonly(path, curjobline, currelline);
        if (result) result = sqltwin().EDBfputahbarlst(path, lines);
    }
    if (route.file) {
        if (store_result refused = refuse_outside_format(path); !refused) return refused;
        trace("b1");
        const std::size_t n = line_count(lines);
        std::string image(barlist_lines_offset + n * line_size, '\0');
        // The header area as the file holds it: as a write in place, what the writer does not
        // write there stays (the weight text after the marker, the bytes between the records).
        if (fileexists(path)) {
            const file_bytes in = readfileretry(path, barlist_lines_offset);
            if (in.status == read_status::failed) return store_result::failure(in.error);
            std::copy_n(in.bytes.begin(), std::min(in.bytes.size(), barlist_lines_offset), image.begin());
        }
        trace("b2");
        trace("b3");
        trace("b4");
        const std::string marker = marker_text();
        std::copy(marker.begin(), marker.end(), image.begin());
        trace("b5");
        put_record_at(image, barlist_job_offset, curjobline);
        trace("b6");
        repairrelline(currelline);
        trace("b7");
        put_record_at(image, barlist_rel_offset, currelline);
        trace("b8");
        trace("b9");
        write_lines(lines, image.data() + barlist_lines_offset);
        trace("b10");
        store_result written = write_list_file(path, image);
        trace("b11");
        if (result) result = std::move(written);
        trace("b12");
    }
    // The upload follows the save and only a save that succeeded; it never repeats the save.
    // Only a production list goes: never a detailing list or an estimate.
    if (result) webputbarlst(path, lines, currelline, curjobline);
    return result;
}

store_result fputbarlstfile(std::string_view path, const jobline& job, const relline& rel,
                            const std::vector<barline>& lines, write_gate gate) {
    // A file elsewhere that is not written is no success: the copy says so.
    if (write_blocked(gate)) return store_result::failure(std::string(path) + " is not written: Talvern runs read-only");
    return writefileretry(path, list_image(job, rel, lines), gate);
}

store_result fputahbarlstheaderonly(std::string_view path, const jobline& job, const relline& rel, bool forcefile) {
    if (write_blocked(write_gate::data_file)) return {};
    const write_route route = write_route_for(forcefile);
    store_result result;
    if (route.sql) result = sqltwin().EDBfputahbarlstheaderonly(path, job, rel);
    if (!route.file || !fileexists(path)) return result;
    file_bytes in = readfileretry(path, barlistfileformat.readlimit());
    if (in.status == read_status::missing) return result;
    if (in.status == read_status::failed) return store_result::failure(in.error);
    // The rewrite keeps every byte after the header: a file its format does not hold whole (a
    // file longer than any list, a last line cut short) is not rewritten, nor one whose last
    // read failed or was partial.
    if (std::string problem = formatproblem(barlistfileformat, path, in.length, false); !problem.empty())
        return store_result::failure(std::move(problem));
    if (std::string refused = readrefusal(path); !refused.empty()) return store_result::failure(std::move(refused));
    std::string& bytes = in.bytes;
    const std::size_t header_end = barlist_rel_offset + record_size<relline>;
    if (bytes.size() < header_end) bytes.resize(header_end, '\0');
    relline repaired = rel;
    repairrelline(repaired);
    const std::string text =
        marker_text() + "   WT = " + release_weight_text(repaired) + std::string(10, ' ');
    std::copy(text.begin(), text.end(), bytes.begin());
    put_record_at(bytes, barlist_job_offset, job);
    put_record_at(bytes, barlist_rel_offset, repaired);
    store_result written = writefileretry(path, bytes, write_gate::data_file);
    return result ? written : result;
}

store_result updatebarlstheaders(const jobline& job, const relline& rel) {
    const std::string release = fixfilename(rel.Releasenumber);
    if (isblank(release)) return {};
    const std::string path = ucase(trimvalue(barlistfilepath(release)));
    if (path.empty()) return {};
    store_result first = fputahbarlstheaderonly(path, job, rel);
    const std::string twin = path.find(".DAT") != std::string::npos
                                 ? replaceall(path, ".DAT", ".DET")
                                 : replaceall(path, ".DET", ".DAT");
    store_result second = fputahbarlstheaderonly(twin, job, rel);
    return first ? second : first;
}

store_result fputahbarlst(std::string_view path, const std::vector<barline>& lines) {
    if (write_blocked(write_gate::data_file)) return {};
    const write_route route = write_route_for();
    store_result result;
    if (route.sql) result = sqltwin().EDBfputahbarlst(path, lines);
    if (!route.file) return result;
    if (store_result refused = refuse_outside_format(path); !refused) return refused;
    std::string image(barlist_lines_offset + line_count(lines) * line_size, '\0');
    if (fileexists(path)) {
        const file_bytes in = readfileretry(path, barlist_lines_offset);
        if (in.status == read_status::failed) return store_result::failure(in.error);
        const std::size_t keep = std::min(in.bytes.size(), barlist_lines_offset);
        std::copy_n(in.bytes.begin(), keep, image.begin());
    }
    write_lines(lines, image.data() + barlist_lines_offset);
    store_result written = writefileretry(path, image, write_gate::data_file);
    return result ? written : result;
}

// --- Pricing side file -----------------------------------------------------------------

store_result fgetbarlstpri(std::string_view path, std::vector<std::string>& prices) {
    std::string image(pri_texts * pri_width, ' ');
    store_result result;
    if (fileexists(path)) {
        opened_file opened = openzipstorefile(path, pricingsidefileformat.readlimit());
        if (!opened.ok) result = store_result::failure(opened.error);
        const std::size_t present = std::min(opened.bytes.size(), image.size());
        std::copy_n(opened.bytes.begin(), present, image.begin());
        discard_work_file(opened);
    }
    prices.assign(pri_texts + 1, std::string());
    for (std::size_t i = 0; i < pri_texts; ++i)
        prices[i + 1] = image.substr(i * pri_width, pri_width);
    return result;
}

store_result fputbarlstpri(std::string_view path, const std::vector<std::string>& prices) {
    if (write_blocked(write_gate::data_file)) return {};
    std::string image(pri_texts * pri_width, ' ');
    for (std::size_t i = 1; i <= pri_texts && i < prices.size(); ++i) {
        const std::size_t n = std::min(prices[i].size(), pri_width);
        std::copy_n(prices[i].begin(), n,
                    image.begin() + static_cast<std::ptrdiff_t>((i - 1) * pri_width));
    }
    return writefileretry(path, image, write_gate::data_file);
}

} // namespace tlv
