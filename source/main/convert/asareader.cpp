// The ASA interchange file reader of the importer interface.
#include "convert/asareader.h"

#include "barlist/oldlines.h"
#include "barlist/linecategories.h"
#include "bending/linelength.h"
#include "convert/asaimport.h"
#include "convert/asaworkrecord.h"
#include "weights/lineweight.h"
#include "platform/dialogs.h"

#include <cstdlib>
#include <string>

namespace tlv {

// Turns the bytes of an ASA file into bar lines in two stages: the import gives work records with
// parallel notes, then these are converted to lines while their weight is summed. Straight bars
// then have their cut length corrected, with the weight total kept in step. What was dropped or
// overflowed is reported as notes, and the result is true even when no bar was read.
bool readasafile(std::string_view bytes, std::string_view, import_output& out, relline& release) {
    const auto ask = [] {
        // Any answer other than Yes gives the numbered style.
        return msgbox("Yes = Varying Bar Marks will appear such as 405-01 405-02 405-03 etc.\r\n\r\n"
                      "No = Varying Bar Marks will appear such as 405  406  407 408 etc.",
                      vbYesNo, "Varying Marks") == vbYes;
    };
    asa::import_result r = asa::importasafile(bytes, release, asa::current_import_settings(), ask);
    out.declaredweight = r.weightstated ? r.statedweight : 0;
    out.convertedweight = 0;
    // Element 0 is a placeholder, so a file without bars leaves a list of one element.
    out.lines.assign(1, barline{});
    if (r.count > 0) {
        r.records.resize(static_cast<std::size_t>(r.count) + 1);
        r.notes.resize(static_cast<std::size_t>(r.count) + 1);
        importrecstobarlines(r.records, out.lines, out.convertedweight, r.notes);
        // A work record keeps the cut length in half units: a straight bar of an odd quarter
        // inch takes its cut length from its tag length, which holds it whole.
        for (std::int32_t k = 1; k <= r.count; ++k) {
            barline& line = out.lines[static_cast<std::size_t>(k)];
            // Only a difference of exactly 1 counts as rounding: tag 81 with cut 80 becomes 81,
            // while tag 81 with cut 78 stays as it is.
            if (asa::wbentflag(r.records[static_cast<std::size_t>(k)]) != 0 || isbentline(line) || ismeshline(line) ||
                std::abs(line.taglen - line.cutlen) != 1)
                continue;
            // The conversion has already counted this line, so its old weight comes out before the
            // cut length changes.
            out.convertedweight -= lineweight(line);
            line.cutlen = line.taglen;
            bool bad = false;
            calctagcutlen(line, bad, false, 0);
            out.convertedweight += lineweight(line);
        }
        out.lines.resize(static_cast<std::size_t>(r.count) + 1);
    }
    out.notread = std::move(r.notread);
    out.changed = std::move(r.changed);
    if (r.linesdropped > 0)
        out.notes.push_back("The file holds more lines than the 3000 an ASA import takes: " +
                            std::to_string(r.linesdropped) + " line(s) were left out.");
    if (r.bendsdropped > 0)
        out.notes.push_back("The file holds more than 4000 bend records: " + std::to_string(r.bendsdropped) +
                            " of them were not matched to bars.");
    if (r.overflowed > 0)
        out.notes.push_back(std::to_string(r.overflowed) +
                            " value(s) worked out for varying bars were too large for their field and were stored as 0.");
    return true;
}

void install_asa_reader() { install_import_reader(import_kind::asa_file, readasafile); }

} // namespace tlv
