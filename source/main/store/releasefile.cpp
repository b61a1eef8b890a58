// Release files: loaders, writer, counter.
#include "store/releasefile.h"

#include "core/settings.h"
#include "common/datapaths.h"
#include "common/files.h"
#include "common/text.h"
#include "common/wait.h"
#include "records/fixedcodec.h"
#include "store/dispatch.h"
#include "store/fileaccess.h"
#include "store/fileformat.h"
#include "store/sqltwin.h"
#include "store/wholefile.h"

#include <algorithm>

namespace tlv {

namespace {

constexpr std::size_t record_bytes = record_size<relline>;
static_assert(record_bytes == releasefileformat.record);

std::string release_folder(std::string_view drive) {
    return std::string(drive) + "\\TALVERN\\DATA\\REL\\";
}

std::int64_t records_in(std::int64_t bytes) {
    return wholerecords(releasefileformat, bytes);
}

// The loader's open, read and repair (steps shared by both loaders). A file the format does
// not hold whole gives the records it could read and the failure that says why.
void decode_release_bytes(const std::string& bytes, std::vector<relline>& list);

// The records of a release file read in pieces (without the zip store and work copies): each
// piece decoded and repaired as it arrives, while its bytes are in the cache, into a scratch
// list that takes the place of the list only once the read succeeded (a read that fails
// leaves the list as it was). The file's bytes are never held whole.
store_result stream_release_file(const std::string& path, std::vector<relline>& list) {
    // 256 records, about 177 KB: a piece stays in the cache while it is decoded. The pieces start
    // at multiples of 256 bytes in the file, so a buffer that starts on a page takes each at a
    // multiple of 256 bytes from its bytes' place in their page: never the few bytes ahead at
    // which the kernel's copy is slow (page_buffer).
    static const page_buffer buffer(256 * record_bytes);
    const std::span<char> piece(buffer.for_file_place(0), buffer.size());
    static std::vector<relline> scratch;
    std::size_t n = 0;
    const file_bytes in =
        readfileretry(trimvalue(path), releasefileformat.readlimit(), piece, [&](std::int64_t at, std::string_view bytes) {
            // Every piece is whole records but the last; a try that starts again starts at 0.
            n = static_cast<std::size_t>(at) / record_bytes;
            const std::size_t m = bytes.size() / record_bytes;
            if (scratch.size() < n + m + 1) scratch.resize(n + m + 1);
            // Each record repaired as soon as it is decoded, while its fields are at hand.
            static const fixed_codec codec = fixed_codec_of(record_layout<relline>::fields());
            const char* image = bytes.data();
            for (std::size_t k = n + 1; k <= n + m; ++k, image += record_bytes) {
                if (codec.decode) codec.decode(&scratch[k], image);
                else decode_records(std::string_view(image, record_bytes), std::span<relline>(scratch).subspan(k, 1));
                repairrelline(scratch[k]);
            }
            n += m;
        });
    if (in.status == read_status::failed) return store_result::failure(in.error);
    if (in.status == read_status::missing) n = 0;
    // Sized 1..n as the whole read gives them: only record 0 and an empty record 1 are cleared.
    scratch.resize(std::max<std::size_t>(n, 1) + 1);
    scratch[0] = relline{};
    if (n == 0) {
        scratch[1] = relline{};
        repairrelline(scratch[1]);
    }
    list.swap(scratch);
    if (std::string problem = formatproblem(releasefileformat, path, in.length); !problem.empty())
        return store_result::failure(std::move(problem));
    return {};
}

store_result read_release_file(const std::string& path, std::vector<relline>& list) {
    if (!cfg.zipstoreon && !cfg.workcopyfiles) return stream_release_file(path, list);
    opened_file opened = openzipstorefile(path, releasefileformat.readlimit());
    if (!opened.ok) return store_result::failure(opened.error);
    decode_release_bytes(opened.bytes, list);
    if (cfg.zipstoreon || cfg.workcopyfiles) discard_work_file(opened);
    if (std::string problem = formatproblem(releasefileformat, path, opened.length); !problem.empty())
        return store_result::failure(std::move(problem));
    return {};
}

void decode_release_bytes(const std::string& bytes, std::vector<relline>& list) {
    const auto n =
        static_cast<std::size_t>(records_in(static_cast<std::int64_t>(bytes.size())));
    // The decode overwrites every field of records 1..n, so only record 0 and an empty
    // record 1 are cleared: the list keeps nothing of an earlier load.
    list.resize(std::max<std::size_t>(n, 1) + 1);
    list[0] = relline{};
    if (n == 0) list[1] = relline{};
    // Decoded and repaired a block at a time (about 22 KB), so each record is repaired while
    // it is still in the cache.
    constexpr std::size_t block = 32;
    for (std::size_t from = 1; from <= n; from += block) {
        const std::size_t m = std::min(block, n + 1 - from);
        decode_records(std::string_view(bytes).substr((from - 1) * record_bytes, m * record_bytes),
                       std::span<relline>(list).subspan(from, m));
        for (std::size_t k = from; k < from + m; ++k)
            repairrelline(list[k]);
    }
    if (n == 0) repairrelline(list[1]);
}

std::string records_image(const std::vector<relline>& list) {
    if (list.size() <= 1) return {};
    return encode_records(std::span<const relline>(list).subspan(1));
}

} // namespace

std::string releasefilepath(std::string_view drive, std::string_view job) {
    // The job as given: the check trims it once (a job trimmed here first would be trimmed twice).
    return data_file_path(release_folder(drive), job, ".REL");
}

store_result fgetahrellst(std::string_view job, std::vector<relline>& list) {
    if (reads_sql()) {
        // Repaired as the file's records are read.
        store_result read = sqltwin().EDBfgetahrellst(job, list);
        repairrellines(list);
        return read;
    }
    makefolder(release_folder(cfg.datadrive));
    const std::string path = releasefilepath(cfg.datadrive, job);
    if (path.empty()) return store_result::failure("invalid job number " + std::string(job));
    if (!datafileexists(path)) return {};
    // Without the zip store the data file is the plain file datafileexists found.
    if (!cfg.zipstoreon) {
        // The daily backup keeps the file as it was before its first save of the day.
        const auto age = file_age_days(path);
        if (age && *age >= 1 && !write_blocked(write_gate::data_file))
            copyfileretry(path, replaceall(path, ".REL", ".BAK"), write_gate::data_file);
    }
    return read_release_file(path, list);
}

store_result fgetahrellstfromdrive(std::string_view job, std::vector<relline>& list, bool& ok,
                                   std::string_view drive) {
    std::string d = trimvalue(drive);
    if (d.size() == 1) d += ":";
    makefolder(release_folder(d));
    const std::string path = releasefilepath(d, job);
    if (path.empty()) return store_result::failure("invalid job number " + std::string(job));
    if (!datafileexists(path)) {
        if (!sametext(d, cfg.datadrive)) ok = true;
        return {};
    }
    store_result r = read_release_file(path, list);
    if (r) ok = true;
    return r;
}

store_result fputahrellst(std::string_view job, std::vector<relline>& list) {
    if (write_blocked(write_gate::data_file)) return {};
    const write_route route = write_route_for();
    store_result result;
    // The store takes the records repaired, as the file does (a release known only by its
    // short number keeps it as its number).
    if (route.sql) {
        repairrellines(list);
        result = sqltwin().EDBfputahrellst(job, list);
    }
    if (!route.file) return result;
    const std::string path = releasefilepath(cfg.datadrive, job);
    if (path.empty()) return store_result::failure("invalid job number " + std::string(job));
    if (list.empty()) list.resize(1);

    store_result written;
    bool seen = false;
    if (iszipstorefile(path, seen)) {
        written = putzipstorefile(path, records_image(list), write_gate::data_file);
    } else {
        // The records are repaired before the padding, so the padded slots stay all zero.
        repairrellines(list);
        if (fileexists(path)) {
            // Measured without the read quit question (none is asked inside a save); a file
            // whose length cannot be read is not saved over.
            const std::optional<std::int64_t> measured = file_length(path);
            if (!measured) return store_result::failure(path + ": its length could not be read, so it is not saved over");
            const std::int64_t length = *measured;
            // A file the format does not hold whole is never replaced: its records past the
            // format, or its last part record, would be lost.
            if (std::string problem = formatproblem(releasefileformat, path, length, false); !problem.empty())
                return store_result::failure(std::move(problem));
            const std::int64_t on_file = records_in(length);
            const auto count = static_cast<std::int64_t>(list.size() - 1);
            if (on_file > count) list.resize(static_cast<std::size_t>(on_file) + 1, relline{});
        }
        const std::string image = records_image(list);
        if (cfg.workcopyfiles) {
            const std::string work = localcopypath(path);
            written = writefileretry(work, image, write_gate::always);
            if (written) {
                written = copyfileretry(work, path, write_gate::data_file);
                // A copy that never succeeded leaves the work file: it holds the saved list.
                if (written) killfilewithretry(work);
            }
        } else {
            written = writefileretry(path, image, write_gate::data_file);
        }
    }
    pauseseconds(0.01f);
    return result ? written : result;
}

store_result fgetrellstfile(std::string_view path, std::vector<relline>& list, bool& found) {
    found = fileexists(path);
    if (!found) return {};
    // The file itself: no archive is looked for or made beside it, no work copy.
    const file_bytes in = readfileretry(path, releasefileformat.readlimit());
    if (in.status != read_status::ok) {
        found = in.status != read_status::missing;
        return found ? store_result::failure(in.error) : store_result{};
    }
    decode_release_bytes(in.bytes, list);
    if (std::string problem = formatproblem(releasefileformat, std::string(path), in.length); !problem.empty())
        return store_result::failure(std::move(problem));
    return {};
}

store_result fputrellstfile(std::string_view path, const std::vector<relline>& list) {
    if (write_blocked(write_gate::data_file))
        return store_result::failure(std::string(path) + " is not written: Talvern runs read-only");
    std::vector<relline> repaired = list;
    if (repaired.empty()) repaired.resize(1);
    repairrellines(repaired);
    return writefileretry(path, records_image(repaired), write_gate::data_file);
}

std::int16_t countjobreleases(std::string_view job) {
    makefolder(release_folder(cfg.datadrive));
    const std::string path = releasefilepath(cfg.datadrive, job);
    if (path.empty()) return 0;
    return static_cast<std::int16_t>(records_in(datafilesize(path).value_or(0)));
}

void repairrelline(relline& rel) {
    if (!isblank(rel.oldloadno) && isblank(rel.shipperloadno)) {
        rel.shipperloadno = rel.oldloadno;
        rel.oldloadno = "";
    }
    if (isblank(rel.Releasenumber)) rel.Releasenumber = rel.relno;
}

void repairrellines(std::vector<relline>& list) {
    for (std::size_t i = 1; i < list.size(); ++i)
        repairrelline(list[i]);
}

} // namespace tlv
