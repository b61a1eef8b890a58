// The ASA interchange file reader of the importer interface.
#include "convert/asareader.h"

#include "barlist/oldlines.h"
#include "convert/asaimport.h"
#include "platform/dialogs.h"

#include <string>

namespace tlv {

bool readasafile(std::string_view bytes, std::string_view, import_output& out, relline& release) {
    const auto ask = [] {
        return msgbox("Yes = Varying Bar Marks will appear such as 405-01 405-02 405-03 etc.\r\n\r\n"
                      "No = Varying Bar Marks will appear such as 405  406  407 408 etc.",
                      vbYesNo, "Varying Marks") == vbYes;
    };
    asa::import_result r = asa::importasafile(bytes, release, asa::current_import_settings(), ask);
    out.declaredweight = r.weightstated ? r.statedweight : 0;
    out.convertedweight = 0;
    out.lines.assign(1, barline{});
    if (r.count > 0) {
        r.records.resize(static_cast<std::size_t>(r.count) + 1);
        r.notes.resize(static_cast<std::size_t>(r.count) + 1);
        importrecstobarlines(r.records, out.lines, out.convertedweight, r.notes);
        out.lines.resize(static_cast<std::size_t>(r.count) + 1);
    }
    std::string said;
    const auto add = [&said](const std::string& text) { said += (said.empty() ? "" : "\r\n\r\n") + text; };
    if (r.linesdropped > 0)
        add("The file holds more lines than the 3000 an ASA import takes: " + std::to_string(r.linesdropped) +
            " line(s) were left out.");
    if (r.bendsdropped > 0)
        add("The file holds more than 4000 bend records: " + std::to_string(r.bendsdropped) +
            " of them were not matched to bars.");
    if (r.overflowed > 0)
        add(std::to_string(r.overflowed) + " value(s) of the file were too large for their field and were read as 0.");
    if (!said.empty()) msgbox(said, vbOKOnly | vbExclamation, "Insert File");
    return true;
}

void install_asa_reader() { install_import_reader(import_kind::asa_file, readasafile); }

} // namespace tlv
