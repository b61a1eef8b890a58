// The zip component on libzip: archives are built and read in memory, files through the
// atomic whole-file layer.
#include "store/zipstore.h"

#include "common/files.h"
#include "common/text.h"
#include "platform/ansi.h"
#include "platform/dialogs.h"
#include "store/wholefile.h"

#include <zip.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace tlv {

namespace {

constexpr std::string_view crlf = "\r\n";

struct zip_closer {
    void operator()(zip_t* z) const { zip_discard(z); }
};
using zip_handle = std::unique_ptr<zip_t, zip_closer>;

// An archive opened for reading from bytes (which must outlive it); the code on failure. An
// empty file is no archive (the smallest archive holds its 22-byte directory end).
zip_handle open_archive(const std::string& bytes, int& code) {
    if (bytes.empty()) {
        code = ZIP_ER_NOZIP;
        return nullptr;
    }
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* src = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (!src) {
        code = zip_error_code_zip(&error);
        zip_error_fini(&error);
        return nullptr;
    }
    zip_t* z = zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!z) {
        code = zip_error_code_zip(&error);
        // Reading an archive, libzip gives "already exists" only for a second entry of a name.
        if (code == ZIP_ER_EXISTS) code = zipduplicatename;
        zip_source_free(src);
    }
    zip_error_fini(&error);
    return zip_handle(z);
}

// The bare name of an entry's stored name: the text after its last folder separator.
std::string_view bare_entry_name(const char* stored) {
    const std::string_view name = stored ? stored : "";
    const std::size_t cut = name.find_last_of("/\\");
    return cut == std::string_view::npos ? name : name.substr(cut + 1);
}

// The entry whose bare name is `entryname` (Windows-1252) without regard to case; -1 when
// there is none. A stored name is read as the archive's writer meant it (UTF-8 when flagged
// or valid as such, else the old DOS code page) and also byte for byte, so names written by
// this store, by standard zip tools and by tools that store the 1252 bytes as they are all
// match.
zip_int64_t locate_entry(zip_t* z, std::string_view entryname) {
    const std::string wanted = ucase(entryname);
    const zip_int64_t n = zip_get_num_entries(z, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        const std::string_view decoded = bare_entry_name(zip_get_name(z, index, ZIP_FL_ENC_GUESS));
        if (ucase(utf8_to_ansi(decoded)) == wanted) return i;
        const std::string_view raw = bare_entry_name(zip_get_name(z, index, ZIP_FL_ENC_RAW));
        if (ucase(raw) == wanted) return i;
    }
    return -1;
}

// The whole content of entry i; nothing (and the code) when it cannot be read, its checksum
// fails, or it claims more bytes than any file of the zip store holds. The content is read in
// bounded chunks and must come to exactly the size claimed: nothing is reserved on the word
// of the archive.
std::optional<std::string> read_entry(zip_t* z, zip_uint64_t i, int& code) {
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(z, i, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) {
        code = zip_error_code_zip(zip_get_error(z));
        return std::nullopt;
    }
    if (st.size > zipstoremaxentrybytes) {
        code = ziptoolarge;
        return std::nullopt;
    }
    zip_file_t* f = zip_fopen_index(z, i, 0);
    if (!f) {
        code = zip_error_code_zip(zip_get_error(z));
        return std::nullopt;
    }
    constexpr std::size_t chunk = 1 << 16;
    std::string out;
    out.reserve(static_cast<std::size_t>(std::min<zip_uint64_t>(st.size, 1 << 20)));
    char buffer[chunk];
    zip_int64_t n = 0;
    // Reading to the end verifies the checksum.
    while ((n = zip_fread(f, buffer, chunk)) > 0) {
        if (out.size() + static_cast<std::size_t>(n) > st.size) break; // more than it claimed
        out.append(buffer, static_cast<std::size_t>(n));
    }
    if (n != 0 || out.size() != st.size) {
        code = n < 0 ? zip_error_code_zip(zip_file_get_error(f)) : ZIP_ER_INCONS;
        if (code == ZIP_ER_OK) code = ZIP_ER_EOF;
        zip_fclose(f);
        return std::nullopt;
    }
    zip_fclose(f);
    return out;
}

// A new archive holding `content` as its one entry `name` (Windows-1252), stored in UTF-8
// with the archive's UTF-8 flag set when it is not plain ASCII; nothing (and the code) on
// failure.
std::optional<std::string> build_archive(const std::string& name, const std::string& content,
                                         int& code) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!target) {
        code = zip_error_code_zip(&error);
        zip_error_fini(&error);
        return std::nullopt;
    }
    zip_source_keep(target);
    zip_t* z = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    zip_error_fini(&error);
    if (!z) {
        code = ZIP_ER_INTERNAL;
        zip_source_free(target);
        zip_source_free(target);
        return std::nullopt;
    }
    zip_source_t* entry = zip_source_buffer(z, content.data(), content.size(), 0);
    const std::string stored = ansi_to_utf8(name);
    if (!entry || zip_file_add(z, stored.c_str(), entry, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
        code = zip_error_code_zip(zip_get_error(z));
        if (entry) zip_source_free(entry);
        zip_discard(z);
        zip_source_free(target);
        return std::nullopt;
    }
    if (zip_close(z) != 0) {
        code = zip_error_code_zip(zip_get_error(z));
        zip_discard(z);
        zip_source_free(target);
        return std::nullopt;
    }
    std::optional<std::string> out;
    if (zip_source_open(target) == 0) {
        zip_source_seek(target, 0, SEEK_END);
        const zip_int64_t size = zip_source_tell(target);
        zip_source_seek(target, 0, SEEK_SET);
        if (size >= 0) {
            std::string bytes(static_cast<std::size_t>(size), '\0');
            if (zip_source_read(target, bytes.data(), bytes.size()) == size) out = std::move(bytes);
        }
        zip_source_close(target);
    }
    zip_source_free(target);
    if (!out) code = ZIP_ER_READ;
    return out;
}

// The test of a new archive: consistent, one entry of that name, its content as given.
int test_archive(const std::string& archive, const std::string& name, const std::string& content) {
    int code = ZIP_ER_OK;
    zip_handle z = open_archive(archive, code);
    if (!z) return code == ZIP_ER_OK ? ZIP_ER_INCONS : code;
    if (zip_get_num_entries(z.get(), 0) != 1) return ZIP_ER_INCONS;
    const zip_int64_t i = locate_entry(z.get(), name);
    if (i < 0) return ZIP_ER_NOENT;
    auto back = read_entry(z.get(), static_cast<zip_uint64_t>(i), code);
    if (!back) return code == ZIP_ER_OK ? ZIP_ER_READ : code;
    return *back == content ? ZIP_ER_OK : ZIP_ER_INCONS;
}

std::string result_words(int code) {
    return " Error # " + std::to_string(code) + " occurred. Description: " + zipresulttext(code);
}

void report_zip_failure(std::string_view source, std::string_view archive, int code) {
    msgbox(std::string(source) + " to " + std::string(archive) + " Zip Unsuccessful." +
               result_words(code),
           vbOKOnly);
}

void report_unzip_failure(std::string_view archive, std::string_view entryname, int code) {
    std::string text = "Unzipping " + std::string(archive) + " to " + std::string(entryname);
    text += crlf;
    text += crlf;
    text += "Unzip Unsuccessful." + result_words(code);
    msgbox(text, vbOKOnly);
}

} // namespace

std::string zipresulttext(int code) {
    if (code == zipduplicatename) return "Zip archive damaged: it holds two entries of one name";
    if (code == ziptoolarge)
        return "Zip archive too large to unpack: an entry would unpack to more than " +
               std::to_string(zipstoremaxentrybytes) + " bytes";
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

bool zipfile(std::string_view source, std::string_view archive, write_gate gate) {
    int code = ZIP_ER_OK;
    const file_bytes in = read_whole_file(source);
    if (in.status != read_status::ok) {
        code = in.status == read_status::missing ? ZIP_ER_NOENT : ZIP_ER_READ;
    } else {
        const std::string name = filenamepart(source);
        auto built = build_archive(name, in.bytes, code);
        if (built) {
            code = test_archive(*built, name, in.bytes);
            if (code == ZIP_ER_OK && !replace_file(archive, *built, gate)) code = ZIP_ER_RENAME;
        }
    }
    if (code == ZIP_ER_OK) return true;
    report_zip_failure(source, archive, code);
    return false;
}

std::optional<std::string> unzipentry(const std::string& archive, std::string_view entryname,
                                      int& code) {
    code = ZIP_ER_OK;
    zip_handle z = open_archive(archive, code);
    if (!z) {
        if (code == ZIP_ER_OK) code = ZIP_ER_NOZIP;
        return std::nullopt;
    }
    const zip_int64_t i = locate_entry(z.get(), entryname);
    if (i < 0) {
        code = ZIP_ER_NOENT;
        return std::nullopt;
    }
    auto content = read_entry(z.get(), static_cast<zip_uint64_t>(i), code);
    if (!content && code == ZIP_ER_OK) code = ZIP_ER_READ;
    return content;
}

bool zipdamaged(int code) {
    switch (code) {
    case ZIP_ER_NOZIP:
    case ZIP_ER_INCONS:
    case ZIP_ER_CRC:
    case ZIP_ER_EOF:
    case ZIP_ER_ZLIB:
    case ZIP_ER_COMPNOTSUPP:
    case ZIP_ER_ENCRNOTSUPP:
    case ZIP_ER_NOPASSWD:
    case ZIP_ER_WRONGPASSWD:
    case ZIP_ER_MULTIDISK:
    case ZIP_ER_NOENT: // an archive that does not hold its data file
    case zipduplicatename:
    case ziptoolarge:
        return true;
    default:
        return false;
    }
}

int unzipfilecode(std::string_view archive, std::string_view entryname, std::string_view folder) {
    const file_bytes in = read_whole_file(archive);
    // An archive that is not there (yet) may come back: only an entry missing from an archive
    // that was read is "No such file", which trying again cannot mend.
    if (in.status != read_status::ok)
        return in.status == read_status::missing ? ZIP_ER_OPEN : ZIP_ER_READ;
    int code = ZIP_ER_OK;
    auto content = unzipentry(in.bytes, entryname, code);
    if (!content) return code;
    if (!replace_file(std::string(folder) + std::string(entryname), *content, write_gate::always))
        return ZIP_ER_WRITE;
    return ZIP_ER_OK;
}

void reportunzipfailure(std::string_view archive, std::string_view entryname, int code) {
    report_unzip_failure(archive, entryname, code);
}

bool unzipfile(std::string_view archive, std::string_view entryname, std::string_view folder) {
    const int code = unzipfilecode(archive, entryname, folder);
    if (code == ZIP_ER_OK) return true;
    report_unzip_failure(archive, entryname, code);
    return false;
}

std::int64_t zippedsize(const std::string& archive) {
    int code = ZIP_ER_OK;
    zip_handle z = open_archive(archive, code);
    if (!z) return 0;
    std::int64_t total = 0;
    const zip_int64_t n = zip_get_num_entries(z.get(), 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(z.get(), static_cast<zip_uint64_t>(i), 0, &st) != 0 ||
            !(st.valid & ZIP_STAT_SIZE) || st.size > zipstoremaxentrybytes)
            return 0;
        // Each size is bounded, so the sum of at most 2^63 / 2^28 of them cannot overflow;
        // it is checked all the same against the bound of one archive's content.
        total += static_cast<std::int64_t>(st.size);
        if (static_cast<std::uint64_t>(total) > zipstoremaxentrybytes) return 0;
    }
    return total;
}

std::int64_t getzippedfilesize(std::string_view archive) {
    const file_bytes in = read_whole_file(archive);
    if (in.status != read_status::ok) return 0;
    return zippedsize(in.bytes);
}

} // namespace tlv
