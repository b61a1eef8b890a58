// The vertical dimensions grid's entries and its hand-back to the line processor.
#include "barlistscreen/linebranches.h"

#include "barlist/dimentry.h"
#include "barlist/lineeditrules.h"
#include "barlistscreen/frmbarlst.h"
#include "barlistscreen/linedims.h"
#include "common/prompts.h"

namespace tlv {

std::string verticaldimsentry(frmBarlst& f, std::int32_t line, int d, int row, const std::string& text,
                              bool& holdchanged) {
    holdchanged = false;
    if (line < 1 || line > f.linecount() || d < 1 || d > 12) return text;
    if (f.varyentrymode && text.find(',') != std::string::npos) {
        f.varydimtexts[static_cast<std::size_t>(d)] = text;
        return text;
    }
    barline& b = f.barlines[static_cast<std::size_t>(line)];
    const std::int16_t holds = b.holddims;
    std::string entry = text;
    setorclearholddimension(entry, b, d);
    holdchanged = b.holddims != holds;
    const dimentry_outcome out = vertgriddimentry(b, d, row, entry);
    if (out.errorsound) playerrorsound();
    return out.celltext;
}

void verticaldimsdone(frmBarlst& f, std::int32_t line, const barline& before) {
    if (line < 1 || line > f.linecount()) return;
    if (!(f.barlines[static_cast<std::size_t>(line)] == before) || f.varyentrymode) {
        f.barlinetogridrow(line);
        processwholeline(f, line);
    }
}

// The grid itself (its rows, placement and events) comes with the detailing functions; until
// then the dimensions are entered across the row and the screen goes on with its cell move.
bool verticaldimsgrid(frmBarlst&, std::int32_t, int) { return false; }

} // namespace tlv
