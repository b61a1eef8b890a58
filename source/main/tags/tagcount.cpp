#include "tags/tagcount.h"

#include "common/dates.h"
#include "common/number.h"
#include "common/text.h"
#include "platform/dialogs.h"
#include "store/counterlock.h"
#include "store/textlines.h"
#include "tags/tagrun.h"

#include <optional>
#include <string>
#include <vector>

namespace tlv {

store_result bumptagcount(std::int16_t kind, std::int32_t n) {
    if (!tagrunstate4 || kind < 1 || kind > 4 || n < 1) return {};
    // Read and written under the file's lock: two copies of the program on one drive C: never
    // count over each other's tags.
    const counter_lock lock(counterlockpath(tagcountfilepath));
    text_file file = readtextlines(tagcountfilepath, file_retry::retry);
    if (file.status == read_status::missing) {
        const std::string made = replaceall(system_date_text(), "/", "-");
        file.lines = {made + "  Counts Follow: Shear Black, Shear Epoxy, Cust Black, Cust Epoxy",
                      "0", "0", "0", "0"};
    } else if (file.status != read_status::ok) {
        return store_result::failure(file.error);
    }
    std::vector<std::string> lines = std::move(file.lines);
    lines.resize(5);
    std::string& count = lines[static_cast<std::size_t>(kind)];
    // A count read whole: a line that is none is not counted on from some other number, and the
    // file is left as it is.
    const std::optional<double> held = outsidecount(count);
    if (!held) return store_result::failure(std::string(tagcountfilepath) + " holds " + trimvalue(count) + " on line " +
                                            std::to_string(kind + 1) + ", which is not a count: it is left as it is");
    count = numtext(*held + n);
    return writetextlines(tagcountfilepath, lines, write_gate::always, file_retry::retry);
}

void bumpprintedtagcounts(const std::array<std::int32_t, 5>& printed) {
    for (std::int16_t kind = 1; kind <= 4; ++kind) {
        const std::int32_t n = printed[static_cast<std::size_t>(kind)];
        if (n < 1) continue;
        if (const store_result counted = bumptagcount(kind, n); !counted)
            msgbox("The tag count of " + std::string(tagcountfilepath) + " was not raised by the " + std::to_string(n) +
                       " tags that printed: " + counted.error,
                   vbExclamation, "Tag Printing");
    }
}

std::int16_t tagcountkind(bool customer, std::string_view materialcode) {
    const std::string code = trimvalue(materialcode);
    const bool epoxy = !code.empty() && (code[0] == '7' || code[0] == '1');
    return static_cast<std::int16_t>((customer ? 3 : 1) + (epoxy ? 1 : 0));
}

} // namespace tlv
