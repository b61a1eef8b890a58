// The temporary data drive of a test.
#include "support/temp_drive.h"

#include "app/defaultinstall.h"
#include "platform/drives.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace tlv {

namespace fs = std::filesystem;

temp_drive::temp_drive(std::string_view letters, fill how) {
    // All 26 letters are saved before any is mapped, so the destructor can put back the whole map,
    // even after an early return below. An unmapped letter is kept as an empty path.
    for (int i = 0; i < 26; ++i) {
        auto f = drive_folder(static_cast<char>('A' + i));
        saved_[i] = f ? *f : fs::path();
    }
    std::string pattern = (fs::temp_directory_path() / "talvern-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so `pattern` then holds the real folder name. On failure
    // root_ stays empty.
    if (!mkdtemp(pattern.data())) {
        ADD_FAILURE() << "cannot make a temporary folder";
        return;
    }
    root_ = pattern;
    // The step captures its own copy of the path and so does not depend on this object's members.
    early_.emplace([root = root_] {
        std::error_code ec;
        fs::remove_all(root, ec);
    });
    for (char c : letters) {
        // toupper needs a non-negative value, hence the cast through unsigned char; 'c' and 'C'
        // both give folder "C".
        char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        fs::path f = root_ / std::string(1, letter);
        fs::create_directories(f);
        set_drive(letter, f);
    }
    if (how == fill::install) {
        const fs::path install = fs::path(TALVERN_SOURCE_DIR) / "share" / "install";
        std::error_code ec;
        if (fs::is_directory(install, ec))
            fs::copy(install, folder('C'), fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
        if (ec) ADD_FAILURE() << "cannot copy " << install << ": " << ec.message();
        // The folders a first start makes: a clone holds no empty folder of the tree.
        if (letters.find_first_of("Cc") != std::string_view::npos) makeinstallfolders();
    }
}

temp_drive::~temp_drive() {
    // The map goes back before the folders are removed, so no restored letter waits on the
    // deletion.
    for (int i = 0; i < 26; ++i) set_drive(static_cast<char>('A' + i), saved_[i]);
    std::error_code ec;
    // An empty root_ means the constructor made no folder.
    if (!root_.empty()) fs::remove_all(root_, ec);
}

fs::path temp_drive::folder(char letter) const {
    return root_ / std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(letter))));
}

fs::path temp_drive::path(std::string_view winpath) const {
    native_path p = resolve_path(winpath);
    if (!p.ok) ADD_FAILURE() << "cannot resolve " << winpath << ": " << p.error;
    return p.path;
}

void temp_drive::write_file(std::string_view winpath, std::string_view bytes) const {
    const fs::path p = path(winpath);
    // path() has already failed the test for a name that did not resolve.
    if (p.empty()) return;
    std::error_code ec;
    fs::create_directories(p.parent_path(), ec);
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) ADD_FAILURE() << "cannot write " << p;
}

// Unlike path(), an unresolved name does not fail the test here; a missing file and an empty one
// both read as "".
std::string temp_drive::read_file(std::string_view winpath) const {
    native_path p = resolve_path(winpath);
    if (!p.ok) return "";
    std::ifstream in(p.path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Calls resolve_path directly, so asking about an unresolvable name just answers false.
bool temp_drive::exists(std::string_view winpath) const {
    native_path p = resolve_path(winpath);
    std::error_code ec;
    return p.ok && fs::exists(p.path, ec);
}

} // namespace tlv
