// Last-used value files: the one reader and the one writer every member uses.
#include "store/lastused.h"

#include "core/settings.h"
#include "core/state.h"
#include "common/files.h"
#include "common/text.h"
#include "store/parmsfile.h"
#include "store/parmslines.h"
#include "store/textlines.h"

namespace tlv {

std::string tagcompanyname;

namespace {

const bool last_used_reset_registered = register_state_reset([] { tagcompanyname.clear(); });

enum class item { first, wholeline };

// The misc folder on the workstation's own drive C:.
std::string cmisc(std::string_view name) {
    return pathondrivec(cfg.miscfolder) + std::string(name);
}
std::string datafolder(std::string_view name) {
    return cfg.datadrive + "\\TALVERN\\DATA\\" + std::string(name);
}
std::string shipperfolder(std::string_view name) {
    return cfg.datadrive + "\\TALVERN\\DATA\\shipper\\" + std::string(name);
}

std::string readvalue(const std::string& path, file_retry how, item what = item::first) {
    if (!fileexists(path)) return "";
    const text_file in = readtextlines(path, how);
    if (in.lines.empty()) return "";
    if (what == item::wholeline) return in.lines[0];
    // The value as its writers keep it: without the blanks, tabs and NULs around it (a file a
    // crash cut holds NULs), those before it passed over so that a quoted value is read inside
    // its quotes.
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\0'; };
    std::string_view line = in.lines[0];
    while (!line.empty() && blank(line.front())) line.remove_prefix(1);
    std::string v = firstinputitem(line);
    while (!v.empty() && blank(v.back())) v.pop_back();
    while (!v.empty() && blank(v.front())) v.erase(0, 1);
    return v;
}

// The value as its reader takes it back whole: in double quotes when it holds a comma (which
// would end the first item) and no quote.
store_result writevalue(const std::string& path, std::string_view value) {
    std::string line(value);
    if (line.find(',') != std::string::npos && line.find('"') == std::string::npos) line = "\"" + line + "\"";
    return writetextlines(path, {line}, write_gate::always, file_retry::once);
}

// The writers of the C-misc members: the trimmed value, nothing for a blank one.
store_result writetrimmed(const std::string& path, std::string_view value) {
    if (isblank(value)) return {};
    return writevalue(path, trimvalue(value));
}

std::string lastjobname() {
    return app.estimatingmode ? "lastest.TXT" : "lastjob.TXT";
}

} // namespace

void fgetlasttcn() {
    const std::string value = readvalue(cmisc("lasttcn.TXT"), file_retry::retry);
    if (!value.empty()) tagcompanyname = value;
}
void fputlasttcn() {
    writetrimmed(cmisc("lasttcn.TXT"), tagcompanyname);
}

void fgetlastlist(std::string& value) {
    value = app.estimatingmode ? "" : readvalue(cmisc("lastlist.TXT"), file_retry::retry);
}
void fputlastlist(std::string_view value) {
    if (!app.estimatingmode) writetrimmed(cmisc("lastlist.TXT"), value);
}

void fgetlastadtf(std::string& value) {
    value = readvalue(cmisc("lastadtf.TXT"), file_retry::retry);
}
void fputlastadtf(std::string_view value) {
    writetrimmed(cmisc("lastadtf.TXT"), value);
}

void fgetlastcptf(std::string& value) {
    value = readvalue(cmisc("lastcptf.TXT"), file_retry::retry);
}
void fputlastcptf(std::string_view value) {
    writetrimmed(cmisc("lastcptf.TXT"), value);
}

void fgetlastimpo(std::string& value) {
    value = readvalue(cmisc("lastimpo.TXT"), file_retry::retry);
}
void fputlastimpo(std::string_view value) {
    writetrimmed(cmisc("lastimpo.TXT"), value);
}

void fgetlastship(std::string& value) {
    value = readvalue(cmisc("lastship.TXT"), file_retry::once);
}
store_result fputlastship(std::string_view value) {
    return writetrimmed(cmisc("lastship.TXT"), value);
}

std::string lastshippath() { return cmisc("lastship.TXT"); }

void fgetlastjob(std::string& value) {
    value = readvalue(cmisc(lastjobname()), file_retry::once);
}
void fputlastjob(std::string_view value) {
    writetrimmed(cmisc(lastjobname()), value);
}

void fgetlastcert(std::string& value) {
    value = readvalue(cmisc("lastcert.TXT"), file_retry::once);
}

void fgetlaststklap(std::string& value) {
    value = readvalue(cmisc("laststklap.TXT"), file_retry::once);
}
void fputlaststklap(std::string_view value) {
    writetrimmed(cmisc("laststklap.TXT"), value);
}

std::string fgetcontrolcodelast() {
    return readvalue(datafolder("controlcodelast.TXT"), file_retry::once);
}
void fputcontrolcodelast(std::string_view value) {
    if (isblank(value)) return;
    writevalue(datafolder("controlcodelast.TXT"), value);
}

std::string shiphighpath() { return shipperfolder("shiphigh.TXT"); }

void fgetshiphigh() {
    const std::string path = shipperfolder("shiphigh.TXT");
    if (fileexists(path)) {
        const std::string value = readvalue(path, file_retry::once);
        if (!value.empty()) cfg.highestshipperno = value;
        return;
    }
    cfg.highestshipperno = trimvalue(parmslines.value(81));
    // The number leaves the preferences only once its own file holds it.
    if (!writevalue(path, cfg.highestshipperno)) return;
    saveparmlines({81}, [] {
        std::string line = parmslines.line(81);
        line.replace(40, 10, 10, ' ');
        parmslines.setline(81, line);
    });
}

store_result fputshiphigh() {
    return writevalue(shipperfolder("shiphigh.TXT"), cfg.highestshipperno);
}

std::string fgetacrobatpath() {
    return readvalue(cfg.miscfolder + "acrobatpathfile.txt", file_retry::once, item::wholeline);
}

} // namespace tlv
