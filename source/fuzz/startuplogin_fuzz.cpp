// Fuzz target of the start-up login's files (libFuzzer): the start-up password file, the SQL
// administrator's password file, the remembered user name of the web service's login and the
// tag ports' access-code file, each
// holding the input's bytes as an edited or damaged file would.
//
// Every stored hash is checked against a typed password; an edited iteration count must not
// make that check stall (the per-input timeout catches it). The user name read is trimmed and
// one line, and reads back the same once written.
//
// Main path: readremembereduser
#include "app/startuppassword.h"
#include "common/files.h"
#include "common/passwordhash.h"
#include "common/text.h"
#include "fuzz_files.h"
#include "store/wholefile.h"
#include "tags/frmcustomertagchoice.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzfiles::start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzfiles::fresh();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    for (std::string_view file : {tlv::startuppasswordfile, tlv::adminpasswordfile, tlv::credentialsfile}) {
        tlv::makefolder(tlv::folderpart(file));
        if (!tlv::replace_file(file, bytes, tlv::write_gate::always)) std::abort();
    }
    tlv::makefolder(tlv::folderpart(tlv::tagportaccesscodepath()));
    if (!tlv::replace_file(tlv::tagportaccesscodepath(), bytes, tlv::write_gate::always)) std::abort();

    const std::string stored = tlv::readstartuppassword();
    if (stored.find_first_of("\r\n") != std::string::npos) std::abort();
    if (tlv::ispasswordhash(stored)) tlv::passwordmatches("SECRET", stored);
    tlv::tagportaccessgranted("SECRET");
    const std::string admin = tlv::readadminpassword();
    if (admin.find_first_of("\r\n") != std::string::npos) std::abort();
    if (tlv::ispasswordhash(admin)) tlv::passwordmatches("SECRET", admin);

    const std::string user = tlv::readremembereduser();
    if (user != tlv::trimvalue(user) || user.find_first_of("\r\n") != std::string::npos) std::abort();
    tlv::writeremembereduser(user);
    if (tlv::readremembereduser() != user) std::abort();
    return 0;
}
