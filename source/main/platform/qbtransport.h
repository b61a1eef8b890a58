// The accounting program's request processor: on Windows a COM server of the accounting
// program; here a small interface of our own that carries qbXML request texts to the program
// running on this workstation and brings its answers back. Every call is synchronous and gives
// an error number (an HRESULT, 0 for success) with its description instead of throwing.
// Nothing here reads or writes qbXML; that is the accounting interface's (quickbooks/).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace tlv {

// The HRESULTs the interface tells apart by number.
inline constexpr std::int32_t qb_e_fail = -2147467259;           // 80004005: unspecified failure
inline constexpr std::int32_t qb_e_notrunning = -2147220458;     // 80040416: no program or no company file open
inline constexpr std::int32_t qb_e_singleuserbusy = -2147220446; // 80040422: file open single-user by another application

// The outcome of one call: `hresult` 0 and `text` (the session ticket of begin_session, the
// answer of process_request), or a failure number with its description.
struct qb_result {
    std::int32_t hresult = 0;
    std::string description;
    std::string text;
    bool ok() const { return hresult == 0; }
};

// One connection to the accounting program. Texts are UTF-8. A session ticket is a secret of
// the connection: callers keep it to themselves and never show or log it.
class qb_transport {
public:
    virtual ~qb_transport() = default;
    virtual qb_result open_connection(std::string_view appid, std::string_view appname) = 0;
    // `companyfile` "" is the company file open in the program; `openmode` as the caller passes it.
    virtual qb_result begin_session(std::string_view companyfile, int openmode) = 0;
    virtual qb_result process_request(std::string_view ticket, std::string_view request) = 0;
    virtual qb_result end_session(std::string_view ticket) = 0;
    virtual qb_result close_connection() = 0;
};

using qb_transport_factory = std::function<std::unique_ptr<qb_transport>()>;

// A new connection from the installed factory. Without one (the accounting program is not
// on this machine) it is a connection whose opening fails with qb_e_notrunning.
std::unique_ptr<qb_transport> make_qb_transport();
// Installs the factory of connections; an empty function puts the standard one back.
void install_qb_transport(qb_transport_factory factory);

} // namespace tlv
