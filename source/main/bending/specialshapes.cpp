// The extra dimension of the looped shapes.
#include "bending/specialshapes.h"

#include "app/state.h"
#include "common/bendtypegroups.h"
#include "common/text.h"

namespace tlv {

namespace {
constexpr int dim_d = 4, dim_e = 5, dim_f = 6, dim_g = 7, dim_k = 11, dim_r = 12;
} // namespace

bool specialtypeextraallowed(std::string_view type, const benddims& dims) {
    if (!isbendtype3group(type) && !isbendtypes4group(type)) return false;
    if (dims[dim_r] != (app.imperialmode ? 96 : 2)) return false;
    return dims[dim_f] == 0 && dims[dim_g] == 0;
}

std::int32_t getspecialtypeextradim(std::string_view type, const benddims& dims) {
    if (!specialtypeextraallowed(type, dims)) return 0;
    const std::string t = trimvalue(type);
    if (t == "S4B") return dims[dim_e];
    if (t == "S4C") return dims[dim_d];
    if (t == "3A" || t == "3B" || t == "3C" || t == "3F" || t == "15") return dims[dim_k];
    return 0;
}

} // namespace tlv
