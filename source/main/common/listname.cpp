// List name parts and list size.
#include "common/listname.h"

#include "core/settings.h"
#include "core/state.h"
#include "common/datapaths.h"
#include "common/files.h"
#include "common/number.h"
#include "common/text.h"
#include "records/jobline.h"

namespace tlv {

namespace {

// The release part after a job number of `width` characters: a "-" after it goes; with
// `dropzeros` the rest is trimmed and up to two leading zeros go (a single "0" stays).
std::string after_fixed_jobnumber(std::string s, std::size_t width, bool dropzeros) {
    if (s.size() <= width) return s;
    s.erase(0, width);
    if (s.size() > 1 && s[0] == '-') s.erase(0, 1);
    if (!dropzeros) return s;
    s = trimvalue(s);
    for (int k = 0; k < 2; ++k) {
        if (s.size() > 1 && s[0] == '0') s.erase(0, 1);
    }
    return s;
}

} // namespace

std::string relnamesuffix(std::string_view name) {
    const std::string s = trimvalue(name);
    if (cfg.parmline304) return after_fixed_jobnumber(s, 4, true);
    if (cfg.parmline243) return after_fixed_jobnumber(s, 5, true);
    if (cfg.parmline86) return after_fixed_jobnumber(s, 3, false);

    const std::string job = trimvalue(curjobline.Jobnumber);
    // Only a real job number is cut off; a blank one would take the first character.
    if (!job.empty() && countoccurrences(s, "-") >= 2 &&
        sametext(leftchars(s, static_cast<int>(job.size())), job)) {
        return s.size() > job.size() + 1 ? s.substr(job.size() + 1) : std::string();
    }
    const auto dash = s.rfind('-');
    return dash == std::string::npos ? s : s.substr(dash + 1);
}

std::string jobnopart(std::string_view name) {
    const std::string s = trimvalue(filenamenodat(ucase(name)));
    if (cfg.parmline243) return leftchars(s, 5);
    if (cfg.parmline86) return leftchars(s, 3);
    if (cfg.parmline304) return leftchars(s, 4);
    const auto dash = s.find('-');
    return dash == std::string::npos ? s : s.substr(0, dash);
}

bool isrsrelease(std::string_view release) {
    if (!cfg.rsreleases) return false;
    const std::string r = ucase(trimvalue(release));
    return r.size() >= 3 && r.compare(r.size() - 3, 3, "RS_") == 0;
}

bool isestrelease(std::string_view release) {
    if (sametext(release, "EST")) return true;
    const std::string r = trimvalue(release);
    return app.custswitch25 && !r.empty() && r.back() == '_';
}
} // namespace tlv
