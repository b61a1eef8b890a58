// The materials password file.
#include "setup/materiallock.h"

#include "common/files.h"
#include "common/passwordhash.h"
#include "common/text.h"
#include "store/textlines.h"

namespace tlv {

material_password readmaterialpassword() {
    material_password p;
    if (!fileexists(materialpasswordfile)) return p;
    const text_file in = readtextlines(materialpasswordfile, file_retry::once);
    // The file can disappear between the existence test and the read; that counts as no file, too.
    if (in.status == read_status::missing) return p;
    const std::string line = in.lines.empty() ? std::string() : trimvalue(in.lines[0]);
    if (isblank(line)) {
        p.kind = material_password_kind::blank;
    } else if (ispasswordhash(line)) {
        p.kind = material_password_kind::hash;
        p.hash = line;
    } else {
        // Only the kind is returned; the text of such a line is not passed on to the caller.
        p.kind = material_password_kind::plain;
    }
    return p;
}

bool materialpasswordpresent() { return fileexists(materialpasswordfile); }

bool materialpasswordunlocks(std::string_view typed) {
    // A blank entry is turned away before the file is read.
    if (isblank(typed)) return false;
    const material_password p = readmaterialpassword();
    // The password is kept and compared trimmed and upper-cased: it matches in any case.
    return p.kind == material_password_kind::hash && passwordmatches(ucase(trimvalue(typed)), p.hash);
}

store_result writematerialpassword(std::string_view password) {
    // The trimming and upper-casing must stay the same as in materialpasswordunlocks, or a newly
    // written password would no longer match what is typed.
    const std::string hash = hashpassword(ucase(trimvalue(password)));
    // An empty hash is how a blank password shows here, and the existing file is left untouched.
    if (hash.empty()) return store_result::failure("A blank materials password cannot be set.");
    makefolder(folderpart(materialpasswordfile));
    return writetextlines(materialpasswordfile, {hash}, write_gate::always, file_retry::once);
}

} // namespace tlv
