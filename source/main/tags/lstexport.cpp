/*
 * Collects tags as records in one shared table and turns them into comma-separated .LST texts,
 * grouped by record field 2, with at most 100 record lines under each header. addkrblstrecord
 * fills the table during the run; nextgroup then takes out one group per call. Both
 * krblstfiletexts, which returns the texts, and writekrblstfiles, which puts them on disk, drain
 * the table this way, so whichever runs first leaves no group for the other.
 */
#include "tags/lstexport.h"

#include "common/files.h"
#include "common/lengthconv.h"
#include "common/lengthtext.h"
#include "common/materials.h"
#include "common/prompts.h"
#include "common/datapaths.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/dialogs.h"
#include "store/wholefile.h"

namespace tlv {

namespace {

std::vector<krblstrecord> table(1);

const bool lst_reset = register_state_reset([] { clearkrblstrecords(); });

// A field as the file can hold it: trimmed, without commas and line breaks.
std::string cleanfield(std::string_view text) {
    // Fields are joined by commas without quoting, so a comma or line break left inside one would
    // shift those after it.
    std::string out;
    for (char c : text)
        if (c != ',' && c != '\r' && c != '\n') out += c;
    return trimvalue(out);
}

// The files of the next group, and the group's records emptied; false when no group is left.
bool nextgroup(std::vector<krblstrecord>& records, std::string& name, std::vector<std::string>& files) {
    files.clear();
    std::size_t first = 0;
    while (first < records.size() && trimvalue(records[first][2]).empty()) ++first;
    if (first == records.size()) return false;
    // A copy, because the last loop empties this record too while still comparing against the key.
    const std::string key = records[first][2];
    auto ingroup = [&key](const krblstrecord& r) { return sametext(r[2], key); };

    std::size_t count = 0;
    for (const auto& r : records)
        if (ingroup(r) && !trimvalue(r[6]).empty()) ++count;
    // Rounds up: 100 records with field 6 filled make one file, 101 make two, and none make no
    // file.
    const std::size_t m = (count + 99) / 100;
    name = trimvalue(records[first][3]) + " " + trimvalue(records[first][2]);
    const std::string header = records[first][1] + "," + records[first][2] + "," + records[first][3] + ",\r\n";
    for (std::size_t n = 1; n <= m; ++n) {
        std::string text = header;
        int lines = 0;
        for (auto& r : records) {
            if (lines == 100) break;
            if (!ingroup(r) || trimvalue(r[6]).empty()) continue;
            for (int i = 4; i <= 9; ++i) text += r[static_cast<std::size_t>(i)] + ",";
            text += "\r\n";
            // The blank field 6 marks the record as written, so the group's next file goes on
            // after it.
            r[6].clear();
            ++lines;
        }
        files.push_back(std::move(text));
    }
    // Records that had no field 6 are emptied as well; if they kept field 2, the next call would
    // find the same group again and the callers' loops would not end.
    for (auto& r : records)
        if (ingroup(r)) r = krblstrecord{};
    return true;
}

std::string filename(const std::string& base, std::size_t n, std::size_t m) {
    std::string name = base;
    if (m > 1) name += " (" + std::to_string(n) + " of " + std::to_string(m) + ")";
    return name + ".LST";
}

void reportfailure(std::string_view why) {
    playerrorsound();
    msgbox(std::string(why) + " error in KRB LST array file creation", vbOKOnly);
}

} // namespace

std::vector<krblstrecord>& krblstrecords() { return table; }

void clearkrblstrecords() { table.assign(1, krblstrecord{}); }

krblstrecord& newkrblstrecord() {
    // A last record with a blank field 1, as after a clear, is filled before the table grows. The
    // returned reference holds only until the next call, which may move the records.
    if (table.empty() || !trimvalue(table.back()[1]).empty()) table.emplace_back();
    krblstrecord& r = table.back();
    r = krblstrecord{};
    return r;
}

std::string krblstlength(const tagfieldarray& fields) {
    if (!app.imperialmode) return trimvalue(tagfield(fields, 4));
    // In imperial mode field 38 goes first, with field 4 standing in when it is blank, and the
    // length is converted to millimetres.
    std::string text = trimvalue(tagfield(fields, 38));
    if (text.empty()) text = trimvalue(tagfield(fields, 4));
    return std::to_string(quarterstomm(parselengthunits(text, true)));
}

void addkrblstrecord(const tagfieldarray& fields, const bendfieldset& bend, std::string_view label) {
    // Both tests come before a record is taken, so a skipped tag leaves the table as it was.
    if (!folderexists("c:\\krbfiles")) return;
    if (!isrebarmaterial(replaceall(tagfield(fields, 3), "#", ""))) return;
    krblstrecord& r = newkrblstrecord();
    r[1] = "AL";
    r[2] = cleanfield(tagfield(fields, 3));
    r[3] = cleanfield(trimvalue(tagfield(fields, 37)) + "-" + trimvalue(tagfield(fields, 1)));
    r[4] = "L";
    r[5] = cleanfield(krblstlength(fields));
    r[6] = cleanfield(tagfield(fields, 2));
    r[7] = "Tag " + cleanfield(label);
    r[8] = cleanfield(tagfield(fields, 93));
    // A bend set too short to have element 12 gives an empty type, and so "B" in field 9.
    const std::string type = bend.size() > 12 ? bend[12] : std::string();
    r[9] = trimvalue(type) == "STR" ? "S" : "B";
}

std::vector<krblstfile> krblstfiletexts() {
    std::vector<krblstfile> out;
    std::string base;
    std::vector<std::string> files;
    while (nextgroup(table, base, files))
        for (std::size_t n = 1; n <= files.size(); ++n)
            out.push_back({filename(base, n, files.size()), std::move(files[n - 1])});
    return out;
}

int writekrblstfiles() {
    const std::string folder(krblstfolder);
    makefolder(folder);
    if (!folderexists(folder)) reportfailure("The folder " + folder + " cannot be made:");
    int written = 0;
    std::string base;
    std::vector<std::string> files;
    // A group whose records all lack field 6 comes back without files and is passed over.
    while (nextgroup(table, base, files)) {
        // The name comes from tag texts (job, release, size): it must stay one file name
        // inside the folder.
        if (files.empty() || !safe_file_name(base)) continue;
        for (std::size_t n = 1; n <= files.size(); ++n) {
            const std::string path = folder + filename(base, n, files.size());
            if (const store_result r = replace_file(path, files[n - 1], write_gate::always); r)
                ++written;
            else
                reportfailure(r.error);
        }
    }
    playdonesound();
    msgbox("KRB LST Files created = " + std::to_string(written) +
               "\r\n\r\nYour KRB LST Files are in the folder: C:\\KRBfiles\\",
           vbOKOnly);
    return written;
}

std::int32_t tagvar383inforce() {
    // Variation 3851 counts only when the second variation is 383.
    const bool on = cfg.tagvariation == 383 || (cfg.tagvariation == 3851 && cfg.tagvariation2 == 383);
    return on ? 383 : 0;
}

} // namespace tlv
