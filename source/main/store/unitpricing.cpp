// Unit pricing files: reader, writer and the first filling from the materials table.
#include "store/unitpricing.h"

#include "core/settings.h"
#include "common/datapaths.h"
#include "common/files.h"
#include "common/text.h"
#include "platform/dialogs.h"
#include "records/jobline.h"
#include "records/matline.h"
#include "store/textlines.h"

#include <string>

namespace tlv {

namespace {

// Moves a unit pricing table between memory and a text file that has one value a line. A line's
// position alone tells its cell, so reader and writer must both go row by row with the values
// inside. When the file read has no material name, the reader can fill the table from mattable and
// save it through the writer.
std::string unitpricfolder() {
    return cfg.datadrive + "\\TALVERN\\DATA\\UNITPRIC\\";
}

bool holdsmaterials(const text_table& table) {
    for (int r = 1; r <= table.rows(); ++r)
        if (!isblank(table(r, 1))) return true;
    return false;
}

} // namespace

void fgetunitpricfile(std::string_view name, text_table& table) {
    const std::string filename = filenamepart(name);
    const std::string folder = unitpricfolder();
    makefolder(folder);
    const std::string path = data_file_path(folder, filename);
    if (path.empty() || !fileexists(path)) return;
    const text_file in = readtextlines(path, file_retry::retry);
    if (in.status != read_status::ok) return;
    // Reset only after a good read, so a missing or failing file leaves the caller's table
    // untouched.
    table.reset(matcount, unitpricvalues);
    std::size_t next = 0;
    for (int r = 1; r <= matcount; ++r)
        for (int v = 1; v <= unitpricvalues && next < in.lines.size(); ++v)
            table(r, v) = in.lines[next++];
    if (holdsmaterials(table)) return;

    const std::string sizemode =
        isblank(curjobline.szish) ? std::string(1, 'I') : trimvalue(curjobline.szish);
    std::string question = filename;
    question += ": File is empty; Initialize it with Size/Gr Short Names";
    if (msgbox(question, vbYesNo, "Unit Pricing File Initialization") != vbYes) return;
    const std::string answer =
        inputbox("Enter Size Mode: I or S or H", "Initializing Unit Pricing File", sizemode);
    int row = 0;
    for (int m = 1; m <= matcount && m < static_cast<int>(mattable.size()); ++m) {
        const matline& mat = mattable[static_cast<std::size_t>(m)];
        // row advances only on a match, so the chosen materials are packed without gaps: if only
        // materials 1 and 4 match, they fill rows 1 and 2. row never passes m, and so stays within
        // matcount.
        if (isblank(mat.ish) || isblank(answer) || sametext(answer, mat.ish))
            table(++row, 1) = trimvalue(mat.mat6);
    }
    fputunitpricfile(filename, table);
}

store_result fputunitpricfile(std::string_view name, const text_table& table) {
    const std::string path = data_file_path(unitpricfolder(), name);
    if (path.empty()) return store_result::failure("Invalid unit pricing file name");
    std::vector<std::string> lines;
    // The table must have all 20 fields: a narrower one would write fewer lines a row, and the
    // reader would then shift every later value.
    for (int r = 1; r <= matcount && r <= table.rows(); ++r)
        for (int v = 1; v <= unitpricvalues && v <= table.fields(); ++v)
            lines.push_back(table(r, v));
    return writetextlines(path, lines, write_gate::data_file, file_retry::retry);
}

} // namespace tlv
