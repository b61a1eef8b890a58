// The shared steps of the insert, convert and takeoff commands.
#include "blockops/blockopsnav.h"

#include "barlistscreen/frmbarlst.h"
#include "common/datapaths.h"
#include "common/number.h"
#include "common/text.h"
#include "records/jobline.h"
#include "store/barlistfile.h"

namespace tlv {

std::string signednumber(double n) { return (n < 0 ? "" : " ") + numtext(n); }

std::int32_t insertlinewithin(const frmBarlst& screen, std::int32_t line) {
    if (line < 1) return 1;
    if (line > screen.linecount()) return screen.linecount() + 1;
    return line;
}

void returntoline(frmBarlst& screen, std::int32_t line) {
    if (line > screen.linecount()) line = screen.linecount();
    if (line < 1) line = 1;
    screen.activeline = 0; // the command rearranged the list: no line was left by the cursor
    screen.showbarlinepage(line);
    screen.zactivaterowcol(screen.gridrowforbarline(line), 9);
}

bool typednameok(std::string_view name) { return safe_file_name(name).has_value(); }

namespace {

// A job's length and size modes as the screen sets them from its job line (setunitsfromjob).
std::string lengthwords(const jobline& j) {
    return ucase(trimvalue(leftchars(j.lenim.view(), 1))) == "M" ? "metric lengths (mm)" : "lengths in feet and inches";
}
std::string sizewords(const jobline& j) {
    const std::string l = ucase(trimvalue(leftchars(j.szish.view(), 1)));
    return l == "S" ? "soft metric sizes" : l == "H" ? "hard metric sizes" : "imperial sizes";
}

} // namespace

std::string otherunitsfault(std::string_view path, std::string_view shown) {
    jobline job{};
    relline rel{};
    if (!fgetahbarlstheaderonly(path, job, rel)) return {};
    std::string theirs, ours;
    auto differ = [&](const std::string& a, const std::string& b) {
        if (a == b) return;
        theirs += (theirs.empty() ? "" : " and ") + a;
        ours += (ours.empty() ? "" : " and ") + b;
    };
    differ(lengthwords(job), lengthwords(curjobline));
    differ(sizewords(job), sizewords(curjobline));
    if (theirs.empty()) return {};
    return std::string(shown) + " holds " + theirs + "; this list holds " + ours;
}

} // namespace tlv
