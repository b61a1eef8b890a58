// The files of a release on disk.
#include "releases/relfiles.h"

#include "common/datapaths.h"
#include "common/files.h"
#include "common/text.h"
#include "core/settings.h"
#include "records/jobline.h"

namespace tlv {

namespace {

// The extension of a file name from its first point on ("" when it has none).
std::string extensionpart(const std::string& name) {
    // The first point counts, so "A1.DAT.BAK" gives ".DAT.BAK" and a renamed file keeps its whole
    // ending.
    const std::size_t p = name.find('.');
    return p == std::string::npos ? std::string() : name.substr(p);
}

} // namespace

release_rename planreleaserename(const std::string& oldfile, const std::string& newfile,
                                 const std::string& drawingsetting, bool perjob) {
    release_rename plan;
    const std::string folder = folderpart(oldfile);
    const std::string newbase = ucase(filenamenoext(newfile));
    const std::string oldbase = ucase(filenamenoext(oldfile));
    // A refusal travels in existingtarget with no moves planned, so renamerelease treats it like a
    // number already taken.
    if (folder.empty() || !is_safe_file_name(oldbase) || !is_safe_file_name(newbase)) {
        plan.existingtarget = newfile;
        return plan;
    }
    auto note_existing = [&](const std::string& path) {
        if (plan.existingtarget.empty() && fileexists(path)) plan.existingtarget = path;
    };
    std::vector<std::string> names;
    // Any file under the new number blocks the rename, even one whose extension the old release
    // lacks: A2.DET stops A1 becoming A2 though A1 has only A1.DAT.
    listfiles(folderpart(newfile) + newbase + ".*", names);
    for (std::size_t i = 1; i < names.size(); ++i)
        if (!names[i].empty()) note_existing(folderpart(newfile) + ucase(names[i]));
    listfiles(folder + oldbase + ".*", names);
    for (std::size_t i = 1; i < names.size(); ++i) {
        if (names[i].empty()) continue;
        const std::string name = ucase(names[i]);
        const std::string target = folder + newbase + extensionpart(name);
        // Targets lie in the old file's folder, which the listing above did not cover if newfile
        // names another one.
        note_existing(target);
        plan.moves.emplace_back(folder + name, target);
    }
    if (!isblank(drawingsetting) && sametext(leftchars(drawingsetting, 2), leftchars(cfg.datadrive, 2))) {
        std::string dwgfolder = replaceall(folder, "\\BARLISTS\\", "\\CADDWGS\\");
        if (perjob) {
            const std::string job = ucase(trimvalue(curjobline.Jobnumber));
            // The job number becomes a folder name here; when it is refused, the plan keeps its
            // bar-list moves and leaves the drawing out.
            if (!is_safe_file_name(job)) return plan;
            dwgfolder += job + "\\";
        }
        const std::string from = dwgfolder + oldbase + ".DWG";
        const std::string to = dwgfolder + newbase + ".DWG";
        // Tested before the old drawing is looked for, so a drawing under the new number blocks
        // the rename even when this release has none.
        note_existing(to);
        if (fileexists(from)) plan.moves.emplace_back(from, to);
    }
    return plan;
}

bool runreleaserename(const release_rename& plan, std::string& failed) {
    for (std::size_t i = 0; i < plan.moves.size(); ++i) {
        if (rename_file_path(plan.moves[i].first, plan.moves[i].second)) continue;
        failed = plan.moves[i].first;
        // Undone newest first, without the move that failed: a failure at i = 2 puts back 1, then
        // 0. Testing j before the decrement ends the unsigned count at 0 without wrapping.
        for (std::size_t j = i; j-- > 0;) rename_file_path(plan.moves[j].second, plan.moves[j].first);
        return false;
    }
    return true;
}

std::vector<std::string> deletebarlstfiles(const std::string& releasenumber) {
    std::vector<std::string> kept;
    const std::string name = ucase(trimvalue(releasenumber));
    // A refused name returns the same empty list as a complete move.
    if (name.empty() || !is_safe_file_name(name)) return kept;
    const std::string folder = cfg.datadrive + "\\TALVERN\\DATA\\BARLISTS\\";
    const std::string deleted = cfg.datadrive + "\\TALVERN\\DATA\\DELETED\\";
    std::vector<std::string> names;
    listfiles(folder + name + ".*", names);
    for (std::size_t i = 1; i < names.size(); ++i) {
        if (names[i].empty()) continue;
        makefolder(deleted);
        const std::string from = folder + names[i];
        const std::string to = deleted + names[i];
        if (fileexists(to)) delete_file_path(to);
        if (rename_file_path(from, to)) continue;
        // Where a rename fails, copy and delete stand in for it. If the copy works but the
        // original cannot be deleted, the file is reported as kept although DELETED holds a copy
        // too.
        if (copy_file_path(from, to, false) && delete_file_path(from)) continue;
        kept.push_back(names[i]);
    }
    return kept;
}

} // namespace tlv
