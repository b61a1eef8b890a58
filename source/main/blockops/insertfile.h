// The bar-list screen's command that inserts a file of another system, or of the earlier
// product, at a line: the kind of file from the typed name, its folder, the reader of the
// kind, the questions of the kind (REQ/THUS multiplier, grade suffix, erasing the source,
// the release note), the insertion and the weight report. The bar list changes in memory
// only; nothing reaches it on a refusal, a missing or unreadable file or a file with no line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tlv {

class frmBarlst;

// The kinds of file the typed name can give.
enum class insertfile_kind { import_csv, shp, tek, asa, csf, txt, earlier };

// Where the command looks for a typed name: the kind, the name as confirmed (TEK and ASA
// without their last four characters) and the path opened; `path` is "" when the name
// cannot stand as a file name (the name check has told the user).
struct insertfile_target {
    insertfile_kind kind = insertfile_kind::earlier;
    std::string name;
    std::string path;
};
// The kind test of the command, in its order (import CSV, .shp, TEK, ASA, CSF, TXT, the earlier
// product's .DAT); the detailing-file choice of the earlier product is the command's.
insertfile_target insertfiletarget(std::string_view filename);

// The command. `line` is where the lines go (below 1: before line 1; beyond the end: after
// it). `automatic`: no question, and the command ends right after the insertion.
void insertfileatlinexold(frmBarlst& screen, std::string_view filename, std::int32_t line, bool automatic);

} // namespace tlv
