// The contractor list.
#include "jobs/contractors.h"

#include "common/prompts.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "store/wholefile.h"

namespace tlv {

// Fills a process-wide customer list at most once, either through the installed QuickBooks reader
// or from a comma-separated file. The built flag is set before any work, so a failed or empty read
// is not tried again until the state reset clears it. That reset leaves the installed reader in
// place.
std::vector<std::pair<std::string, std::string>> contractorlist(1);
bool qbcustomerpick = false;

namespace {
bool built = false;
std::function<void()> quickbooksread;
const bool reset = register_state_reset([] {
    contractorlist.assign(1, {});
    qbcustomerpick = false;
    built = false;
});
} // namespace

void contractorlistinit() {
    if (built) return;
    built = true;
    if (app.qbactive) {
        showdisplaybox("Building Customer List - Please Wait . . .", 0.5f);
        if (quickbooksread) quickbooksread();
        return;
    }
    if (isblank(cfg.qbcompanyfile)) return;
    const file_bytes f = read_whole_file(trimvalue(cfg.qbcompanyfile));
    if (f.status != read_status::ok) return;
    for (const std::string& line : split_file_lines(f.bytes)) {
        std::vector<std::string> fields(1);
        // Quotes are dropped and do not protect a comma: "12","North, Ltd" splits into three
        // fields, and the name kept is North.
        for (char c : line) {
            if (c == ',') fields.emplace_back();
            else if (c != '"') fields.back() += c;
        }
        if (fields.size() < 2) continue;
        const std::string key = trimvalue(fields[0]);
        const std::string name = trimvalue(fields[1]);
        if (isblank(key) || isblank(name)) continue;
        contractorlist.emplace_back(key, name);
        qbcustomerpick = true;
    }
}

void install_contractorlist_quickbooks(std::function<void()> read) { quickbooksread = std::move(read); }

} // namespace tlv
