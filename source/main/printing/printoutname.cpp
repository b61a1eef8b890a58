// The name a printout gives its document.
#include "printing/printoutname.h"

#include "common/text.h"
#include "platform/printdoc.h"
#include "records/jobline.h"

namespace tlv {

// Picks a name from the current list and job records, and builds the title that is set on the
// shared print document.
std::string currentlistname() {
    std::string name = trimvalue(currelline.Releasenumber.view());
    if (name.empty()) name = trimvalue(curjobline.Jobnumber.view());
    return name;
}

void nameprintout(std::string_view name, std::string_view of) {
    std::string title = trimvalue(name);
    // The leads are tried in this order, so "Printout Printing For X" loses both and leaves "X";
    // the match is case-sensitive.
    for (std::string_view lead : {std::string_view("Printout "), std::string_view("Printing For ")})
        if (title.size() > lead.size() && title.compare(0, lead.size(), lead) == 0) title.erase(0, lead.size());
    const std::string which = trimvalue(of);
    if (!which.empty()) title += " " + which;
    VSPrinter().set_title(title);
}

} // namespace tlv
