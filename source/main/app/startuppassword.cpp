// The start-up password file.
#include "app/startuppassword.h"

#include "common/files.h"
#include "common/passwordhash.h"
#include "common/text.h"
#include "store/textlines.h"

namespace tlv {

std::string readstartuppassword() {
    const text_file in = readtextlines(startuppasswordfile, file_retry::once);
    if (in.lines.empty()) return "";
    const std::string line = trimvalue(in.lines[0]);
    return line.size() > 2 ? line.substr(2) : "";
}

std::string readremembereduser() {
    if (!fileexists(credentialsfile)) return "";
    const text_file in = readtextlines(credentialsfile, file_retry::once);
    if (in.lines.empty()) return "";
    // A typed user name holds no control bytes: a line with any is a damaged file, and no
    // name is offered (rather than one that changes each time it is written back).
    std::string user = trimvalue(in.lines[0]);
    for (char c : user)
        if (static_cast<unsigned char>(c) < 32 || c == 127) return "";
    return user;
}

void writeremembereduser(std::string_view user) {
    writetextlines(credentialsfile, {std::string(user)}, write_gate::always, file_retry::once);
}

std::string startuppasswordform(std::string_view password) { return ucase(trimvalue(password)); }

namespace {

store_result writestartuphash(const std::string& hash) {
    makefolder(folderpart(startuppasswordfile));
    return writetextlines(startuppasswordfile, {"H:" + hash}, write_gate::always, file_retry::once);
}

} // namespace

store_result writestartuppassword(std::string_view password) {
    const std::string hash = hashpassword(startuppasswordform(password));
    if (hash.empty()) return store_result::failure("A blank start-up password cannot be set.");
    return writestartuphash(hash);
}

startuppassword_kept keepstartuppassword() {
    startuppassword_kept kept;
    std::string stored = readstartuppassword();
    if (isblank(stored) || ispasswordhash(stored)) {
        kept.hash = stored;
        return kept;
    }
    // The password itself, as a site may lay the file by hand: kept as its hash from now on.
    std::string password = startuppasswordform(stored);
    kept.hash = hashpassword(password);
    password.assign(password.size(), ' ');
    stored.assign(stored.size(), ' ');
    kept.wasplain = true;
    kept.rewritten = writestartuphash(kept.hash);
    return kept;
}

bool startuppasswordmatches(std::string_view typed, std::string_view hash) {
    const std::string form = startuppasswordform(typed);
    if (passwordmatches(form, hash)) return true;
    if (form == typed || !passwordmatches(typed, hash)) return false;
    // An older hash of the password exactly as typed: kept in the compared form from now on.
    if (const std::string again = hashpassword(form); !again.empty()) writestartuphash(again);
    return true;
}

const std::string_view delivered_admin_hash =
    "pbkdf2-sha256$100000$a175cac061e3d33d7a8aac123a51ceca$cc91dc19b37fca17a08f4a63115182c26a8732849c621e27422040c3db105117";

std::string readadminpassword() {
    if (!fileexists(adminpasswordfile)) return std::string(delivered_admin_hash);
    const text_file in = readtextlines(adminpasswordfile, file_retry::once);
    if (in.lines.empty()) return "";
    const std::string line = trimvalue(in.lines[0]);
    return line.size() > 2 ? line.substr(2) : "";
}

store_result writeadminpassword(std::string_view password) {
    // Compared as the SQL login compares: trimmed, without regard to case.
    const std::string hash = hashpassword(ucase(trimvalue(password)));
    if (hash.empty()) return store_result::failure("A blank administrator password cannot be set.");
    makefolder(folderpart(adminpasswordfile));
    return writetextlines(adminpasswordfile, {"H:" + hash}, write_gate::always, file_retry::once);
}

store_result writedeliveredadminpassword() {
    if (fileexists(adminpasswordfile)) return {};
    makefolder(folderpart(adminpasswordfile));
    return writetextlines(adminpasswordfile, {"H:" + std::string(delivered_admin_hash)}, write_gate::always,
                          file_retry::once);
}

} // namespace tlv
