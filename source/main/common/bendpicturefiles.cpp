// Folders and labor-code variants of bend pictures.
#include "common/bendpicturefiles.h"

#include "core/settings.h"
#include "common/files.h"
#include "common/text.h"

namespace tlv {

namespace {

// Finds where a bend type's picture lies, or which variant of it to use, by testing for files on
// disk. bendpcspath and bendpicturepath share picture_folder, which falls back to the base folder
// when it finds nothing, so a returned folder does not prove that the picture exists.
// bendpicturepath can also create the list-picture folders and copy a file between drives, while
// bendpicturevariant only tests.
std::string pcs_folder() { return cfg.systemdrive + "\\TALVERN\\SYSTEM\\pix\\"; }
std::string wmf_folder() { return cfg.miscfolder + "bendswmf\\"; }
std::string list_folder(const std::string& drive) { return drive + "\\TALVERN\\DATA\\BENDING\\LISTWMF\\"; }
std::string block_folder() { return cfg.miscfolder + "bendsblx\\"; }

// The folder holding `file`: the base folder, its `newsub` when only that holds it, and with
// the alternative numbering its `altsub` when that holds it, else the base folder.
std::string picture_folder(const std::string& base, const std::string& file, const char* altsub) {
    std::string f = base;
    if (!fileexists(base + file) && fileexists(base + "new\\" + file)) f = base + "new\\";
    // Replaces the choice made above, so with the alternative numbering a picture found only in
    // "new\" still gives the base folder.
    if (cfg.altbendnumbers) f = fileexists(base + altsub + file) ? base + altsub : base;
    return f;
}

bool same_drive_letter(const std::string& a, const std::string& b) {
    return sametext(a.substr(0, 1), b.substr(0, 1));
}

} // namespace

std::string bendpcspath(std::string_view type) {
    const std::string file = "T" + trimvalue(type) + ".PCS";
    return picture_folder(pcs_folder(), file, "pixa2\\");
}

std::string bendpicturepath(std::string_view name, bool listpicture, std::string* copyerror) {
    const std::string file = trimvalue(name) + ".wmf";
    const std::string f = picture_folder(wmf_folder(), file, "bendswa2\\");
    if (!listpicture) return f;

    const std::string datalist = list_folder(cfg.datadrive);
    const std::string systemlist = list_folder(cfg.systemdrive);
    makefolder(datalist);
    makefolder(systemlist);
    if (fileexists(datalist + file)) return datalist;
    if (fileexists(systemlist + file)) {
        // The copy is tried even when the caller passes no copyerror, because the pointer is
        // tested last. On success copyerror is left untouched, so the caller must clear it
        // beforehand. Once the copy exists, the next call finds it on the data drive.
        if (!same_drive_letter(cfg.datadrive, cfg.systemdrive) &&
            !copy_file_path(systemlist + file, datalist + file, false) && copyerror)
            *copyerror = "Cannot copy " + systemlist + file + " to " + datalist;
        return systemlist;
    }
    return f;
}

std::string bendpicturevariant(std::string_view name, std::string_view laborcode, int mode) {
    const std::string code = ucase(trimvalue(laborcode));
    const std::string p(name);
    if (!cfg.parmline564 || isblank(code) || isblank(p) || sametext(p, "STR")) return p;

    std::string q = ucase(p);
    const std::string suffix = "-" + code;
    if (const auto at = q.find(".WMF"); at != std::string::npos) q.insert(at, suffix);
    else if (const auto dwg = q.find(".DWG"); dwg != std::string::npos) q.insert(dwg, suffix);

    // Modes 2 and 3 expect a bare name: "17" with code "a" tests for 17-A.WMF or 17-A.DWG and
    // returns "17-A". Mode 2 looks on the data drive only.
    if (mode == 2) return fileexists(list_folder(cfg.datadrive) + q + suffix + ".WMF") ? p + suffix : p;
    if (mode == 3) return fileexists(block_folder() + q + suffix + ".DWG") ? p + suffix : p;
    return fileexists(q) ? q : p;
}

} // namespace tlv
