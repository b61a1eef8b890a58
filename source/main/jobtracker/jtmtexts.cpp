// Length texts, time-zone offset and the marker file's time of the job-tracking client.
#include "jobtracker/jtmtexts.h"

#include "barlist/dimtexts.h"
#include "common/lengthconv.h"
#include "common/lengthforms.h"
#include "common/lengthtext.h"
#include "common/number.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/drives.h"

#include <sys/stat.h>
#include <fcntl.h>
#include <ctime>

namespace tlv {

namespace jtmtexts_detail {

constexpr std::int64_t ticks_per_second = 10'000'000;
constexpr std::int64_t seconds_1601_to_1970 = 11'644'473'600;

} // namespace jtmtexts_detail

std::string jtmlengthtext(std::int16_t index, const barline& line, bool convert, std::int32_t length) {
    if (index == 0) {
        std::string text;
        if (roundlengthsoption() && app.metricmode && convert) text = mmtofeetinchtext(length);
        else text = lengthtotextother(length, convert);
        if (cfg.parmline143) text = quartertofraction(text);
        return text;
    }
    if (index < 1 || index > 12) return "";
    const std::int32_t value = line.dim[index];
    if (value == 0) return "";
    std::string text = trimvalue(lengthtotextother(value, convert));
    text = bartypenotetext(text, line.dim, index, trimvalue(line.typ.view()));
    appendfbcrmark(text, index, line.holddims, true);
    const bool feetinch = app.imperialmode != convert;
    if (cfg.parmline143 && feetinch) text = quartertofraction(text);
    return text;
}

std::int32_t jtmtimezonebias(bool inhours, bool withdaylight) {
    tzset();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // `timezone`: seconds west of UTC of standard time; tm_gmtoff: seconds east now.
    double minutes = static_cast<double>(timezone) / 60.0;
    if (withdaylight && local.tm_isdst > 0) minutes = -static_cast<double>(local.tm_gmtoff) / 60.0;
    if (inhours) minutes = round_half_even(minutes / 60.0);
    return static_cast<std::int32_t>(minutes);
}

void jtmfiletime(std::string_view path, jtm_filetime& filetime, bool read) {
    using namespace jtmtexts_detail;
    const native_path file = resolve_path(path);
    if (read) {
        filetime = 0;
        struct stat st{};
        if (!file.ok || ::stat(file.path.c_str(), &st) != 0) return;
        // The stored seconds are the local clock time of the stamp, read back as they are.
        const std::int64_t secs = static_cast<std::int64_t>(st.st_mtim.tv_sec) + seconds_1601_to_1970;
        if (secs < 0) return;
        filetime = static_cast<jtm_filetime>(secs) * ticks_per_second + static_cast<jtm_filetime>(st.st_mtim.tv_nsec / 100);
        return;
    }
    if (!file.ok) return;
    struct timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    // The local date and time written as if it were UTC.
    struct timespec stamp[2];
    stamp[0].tv_sec = timegm(&local);
    stamp[0].tv_nsec = now.tv_nsec;
    stamp[1] = stamp[0];
    ::utimensat(AT_FDCWD, file.path.c_str(), stamp, 0);
}

} // namespace tlv
