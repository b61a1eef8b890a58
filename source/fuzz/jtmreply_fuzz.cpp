// Fuzz target of the job-tracking service's replies (libFuzzer).
//
// The first two input bytes are the HTTP status of a reply, the rest its body, as the service
// (or whatever answers in its place) sends them. A lookup's reply tells a record held, not
// held or unknown only by its status and body; the token of a login reply is empty or a
// header-safe text; the delivery dates of a refresh reply are at most 1000, each MM/DD/YY;
// the body turns into a message's text without fault.
//
// Main path: datetommddyy
#include "jobtracker/jtmclient.h"
#include "jobtracker/jtmsync.h"
#include "platform/ansi.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    tlv::jtm_reply reply;
    reply.sent = true;
    reply.transported = (data[0] & 0x80) == 0;
    reply.status = (data[0] & 0x7F) * 8 + data[1] % 8; // 0 to 1023
    reply.body.assign(reinterpret_cast<const char*>(data + 2), size - 2);

    const tlv::jtm_held held = tlv::jtmheld(reply);
    if (!reply.transported && held != tlv::jtm_held::unknown) std::abort();
    if (reply.transported && reply.status == 404 && held != tlv::jtm_held::no) std::abort();
    if (reply.transported && (reply.status < 200 || reply.status >= 300) && reply.status != 404 &&
        held != tlv::jtm_held::unknown)
        std::abort();

    const std::string token = tlv::jtmtokenfromanswer(reply.body);
    for (const char c : token)
        if (static_cast<unsigned char>(c) <= 0x20 || static_cast<unsigned char>(c) >= 0x7f) std::abort();

    const std::vector<tlv::jtm_outdated> dates = tlv::jtmoutdatedentries(reply.body);
    if (dates.size() > 1000) std::abort();
    for (const tlv::jtm_outdated& d : dates) {
        if (d.date.size() != 8 || d.date[2] != '/' || d.date[5] != '/') std::abort();
    }

    const std::string shown = tlv::utf8_to_ansi(reply.body);
    (void)shown;
    return 0;
}
