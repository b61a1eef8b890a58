// Whole-file reads, atomic replacement and the file-date helpers.
#include "store/wholefile.h"

#include "core/state.h"
#include "common/dates.h"
#include "common/files.h"
#include "platform/drives.h"

#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QString>

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <system_error>
#include <unistd.h>

namespace tlv {

namespace fs = std::filesystem;

namespace {

io_faults faults;
const bool faults_reset_registered = register_state_reset([] { faults = io_faults{}; });

// Consumes one fault of a counter: true when this step is to fail.
bool take_fault(int& counter) {
    if (counter == 0) return false;
    if (counter > 0) --counter;
    return true;
}

std::string system_error_text(int code) {
    return std::generic_category().message(code);
}

// A temporary name beside the target, unique within this process and among workstations.
fs::path temporary_beside(const fs::path& target) {
    static unsigned long counter = 0;
    std::string name = "~" + target.filename().string() + "." + std::to_string(::getpid()) + "." +
                       std::to_string(++counter) + ".tmp";
    return target.parent_path() / name;
}

// Writes the bytes to a new file, flushed to the disk. The write seam may cut it short.
store_result write_new_file(const fs::path& p, std::string_view bytes) {
    const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return store_result::failure("cannot create " + p.string() + ": " +
                                     system_error_text(errno));
    std::size_t limit = bytes.size();
    bool cut = false;
    if (take_fault(faults.failing_writes)) {
        limit = std::min(limit, faults.fail_after_bytes);
        cut = true;
    }
    std::size_t done = 0;
    int error = 0;
    while (done < limit) {
        const std::size_t chunk = std::min<std::size_t>(limit - done, 1 << 20);
        const ssize_t n = ::write(fd, bytes.data() + done, chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = errno;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    if (error == 0 && cut) error = EIO;
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0)
        return store_result::failure("cannot write " + p.string() + ": " +
                                     system_error_text(error));
    return {};
}

void sync_folder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::optional<fs::path> native_of(std::string_view winpath) {
    native_path r = resolve_path(winpath);
    if (!r.ok) return std::nullopt;
    return std::move(r.path);
}

} // namespace

file_bytes read_whole_file(std::string_view path) {
    file_bytes out;
    native_path r = resolve_path(path);
    if (!r.ok) {
        out.error = std::string(path) + ": " + r.error;
        return out;
    }
    std::error_code ec;
    const fs::file_status st = fs::status(r.path, ec);
    if (st.type() == fs::file_type::not_found) {
        out.status = read_status::missing;
        return out;
    }
    if (st.type() != fs::file_type::regular) {
        out.error = std::string(path) + ": not a readable file";
        return out;
    }
    std::ifstream in(r.path, std::ios::binary);
    if (!in) {
        out.error = std::string(path) + ": cannot open: " + system_error_text(errno);
        return out;
    }
    // One read of the size the file has now; a file that grows meanwhile is read to its end.
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    if (size > 0) {
        out.bytes.resize(static_cast<std::size_t>(size));
        in.read(out.bytes.data(), size);
        out.bytes.resize(static_cast<std::size_t>(in.gcount()));
        in.clear();
    }
    out.bytes.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        out.bytes.clear();
        out.error = std::string(path) + ": read error";
        return out;
    }
    out.status = read_status::ok;
    return out;
}

store_result replace_file(std::string_view path, std::string_view bytes, write_gate gate) {
    if (write_blocked(gate)) return store_result::failure(std::string(path) + ": read-only mode");
    native_path r = resolve_path(path);
    if (!r.ok) return store_result::failure(std::string(path) + ": " + r.error);
    std::error_code ec;
    if (fs::is_directory(r.path, ec))
        return store_result::failure(std::string(path) + ": is a folder");
    const fs::path temp = temporary_beside(r.path);
    store_result written = write_new_file(temp, bytes);
    if (!written) {
        fs::remove(temp, ec);
        return written;
    }
    if (take_fault(faults.failing_renames)) {
        fs::remove(temp, ec);
        return store_result::failure("cannot rename over " + std::string(path));
    }
    if (std::rename(temp.c_str(), r.path.c_str()) != 0) {
        const int error = errno;
        fs::remove(temp, ec);
        return store_result::failure("cannot rename over " + std::string(path) + ": " +
                                     system_error_text(error));
    }
    sync_folder(r.path.parent_path());
    return {};
}

bool copyfileapi(std::string_view source, std::string_view target, bool failifexists,
                 write_gate gate) {
    if (write_blocked(gate)) return false;
    if (failifexists && fileexists(target)) return false;
    const file_bytes in = read_whole_file(source);
    if (in.status != read_status::ok) return false;
    return replace_file(target, in.bytes, gate).ok;
}

store_result readfilebytes(std::string_view path, std::string& bytes) {
    file_bytes in = read_whole_file(path);
    if (in.status == read_status::missing)
        return store_result::failure(std::string(path) + ": file not found");
    if (in.status != read_status::ok) return store_result::failure(in.error);
    if (in.bytes.empty()) return store_result::failure(std::string(path) + ": the file is empty");
    bytes = std::move(in.bytes);
    return {};
}

std::optional<std::int64_t> file_length(std::string_view path) {
    auto p = native_of(path);
    if (!p) return std::nullopt;
    std::error_code ec;
    const auto size = fs::file_size(*p, ec);
    if (ec) return std::nullopt;
    return static_cast<std::int64_t>(size);
}

std::optional<std::int64_t> file_change_time(std::string_view path) {
    auto p = native_of(path);
    if (!p) return std::nullopt;
    std::error_code ec;
    if (!fs::is_regular_file(*p, ec)) return std::nullopt;
    const auto changed = fs::last_write_time(*p, ec);
    if (ec) return std::nullopt;
    return static_cast<std::int64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(changed.time_since_epoch()).count());
}

std::optional<std::int64_t> file_day_number(std::string_view path) {
    auto p = native_of(path);
    if (!p) return std::nullopt;
    std::error_code ec;
    if (!fs::is_regular_file(*p, ec)) return std::nullopt;
    const QFileInfo info(QString::fromStdString(p->string()));
    const QDateTime changed = info.lastModified();
    if (!changed.isValid()) return std::nullopt;
    return changed.date().toJulianDay();
}

std::int64_t today_day_number() {
    return QDate::fromString(QString::fromStdString(system_date_text()),
                             QStringLiteral("MM/dd/yyyy"))
        .toJulianDay();
}

std::optional<std::int64_t> file_age_days(std::string_view path) {
    auto day = file_day_number(path);
    if (!day) return std::nullopt;
    return today_day_number() - *day;
}

io_faults& io_fault_injection() {
    return faults;
}

} // namespace tlv
