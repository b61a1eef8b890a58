// Loading picture files for the print document.
#include "platform/picture.h"

#include "platform/drives.h"
#include "platform/wmf.h"

#include <fstream>
#include <system_error>

namespace tlv {

namespace {

// Lives as long as the program, so metafilebytes can hand out a reference even when there is no
// metafile.
const std::string no_bytes;

} // namespace

const std::string& picture::metafilebytes() const {
    if (!metafile) return no_bytes;
    return metafile->bytes();
}

picture picturefrombytes(std::string_view bytes) {
    picture p;
    if (bytes.empty() || bytes.size() > max_picture_file) return p;
    // The metafile test comes first: bytes that look like a metafile are never offered to Qt, and
    // when the player refuses them the picture stays empty.
    if (looks_like_wmf(bytes)) {
        auto m = std::make_shared<const wmf_picture>(bytes);
        if (m->valid()) p.metafile = std::move(m);
        return p;
    }
    p.image = QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()));
    return p;
}

picture picturefromimage(const QImage& image) {
    picture p;
    p.image = image;
    return p;
}

picture loadpicture(std::string_view path) {
    const native_path np = resolve_path(path);
    if (!np.ok) return {};
    std::error_code ec;
    const auto size = std::filesystem::file_size(np.path, ec);
    // The size is checked before the buffer is made, so a file over the limit costs no memory.
    if (ec || size == 0 || size > max_picture_file) return {};
    std::ifstream in(np.path, std::ios::binary);
    if (!in) return {};
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(size));
    // A short read gives an empty picture rather than half of one.
    if (in.gcount() != static_cast<std::streamsize>(size)) return {};
    return picturefrombytes(bytes);
}

} // namespace tlv
