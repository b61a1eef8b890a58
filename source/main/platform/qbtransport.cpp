// The accounting program's request processor: the installed factory, and the connection used
// when none is installed.
#include "platform/qbtransport.h"

namespace tlv {

namespace qbtransport_detail {

// No accounting program on this machine: opening fails as "not running"; nothing else is
// reached, since every caller stops at a failed opening.
class absent_transport final : public qb_transport {
public:
    qb_result open_connection(std::string_view, std::string_view) override { return notthere(); }
    qb_result begin_session(std::string_view, int) override { return notthere(); }
    qb_result process_request(std::string_view, std::string_view) override { return notthere(); }
    qb_result end_session(std::string_view) override { return notthere(); }
    qb_result close_connection() override { return {}; }

private:
    static qb_result notthere() {
        return {qb_e_notrunning, "Could not start QuickBooks: it is not installed on this workstation.", {}};
    }
};

qb_transport_factory& factory() {
    static qb_transport_factory f;
    return f;
}

} // namespace qbtransport_detail

std::unique_ptr<qb_transport> make_qb_transport() {
    if (qbtransport_detail::factory()) {
        if (auto t = qbtransport_detail::factory()()) return t;
    }
    return std::make_unique<qbtransport_detail::absent_transport>();
}

void install_qb_transport(qb_transport_factory factory) { qbtransport_detail::factory() = std::move(factory); }

} // namespace tlv
