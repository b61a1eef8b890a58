// The shared steps of the insert, convert and takeoff commands.
#include "blockops/blockopsnav.h"

#include "barlistscreen/frmbarlst.h"
#include "common/datapaths.h"
#include "common/number.h"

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

} // namespace tlv
