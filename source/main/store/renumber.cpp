// Job renumbering: the check, the plan of renames shared by the check and the change, and the
// change itself.
#include "store/renumber.h"

#include "core/settings.h"
#include "core/state.h"
#include "common/datapaths.h"
#include "common/files.h"
#include "common/text.h"
#include "platform/dialogs.h"
#include "platform/drives.h"
#include "store/barlistfile.h"
#include "records/jobline.h"
#include "store/deletefiles.h"
#include "store/dispatch.h"
#include "store/releasefile.h"
#include "store/sqltwin.h"
#include "store/storeops.h"

#include <array>
#include <cstdio>

namespace tlv {

namespace {

constexpr std::string_view crlf = "\r\n";
constexpr std::array<std::string_view, 9> listextensions = {".DAT", ".DAK", ".DET", ".DEK", ".DEC",
                                                            ".DEX", ".DEE", ".DEZ", ".DES"};
constexpr std::array<std::string_view, 4> estimateextensions = {".DAT", ".DAK", ".DOC", ".PRI"};

// A name with its leading job-number part renewed: unchanged unless it begins with oldjob
// (any case).
std::string renumbered(std::string_view name, const std::string& oldjob,
                       const std::string& newjob) {
    const std::string trimmed = trimvalue(name);
    if (oldjob.empty() || !sametext(leftchars(trimmed, static_cast<int>(oldjob.size())), oldjob))
        return trimmed;
    return newjob + trimmed.substr(oldjob.size());
}

// The bar-list path of a list name up to its first point, upper-cased ("" when refused).
std::string listbase(std::string_view name) {
    const std::string path = ucase(barlistfilepath(name));
    return path.substr(0, path.find('.'));
}

std::string datafolder(std::string_view below) {
    return cfg.datadrive + "\\TALVERN\\DATA\\" + std::string(below);
}

struct move {
    enum kind { rename, copy };
    move(std::string f, std::string t, kind k = rename)
        : from(std::move(f)), to(std::move(t)), how(k) {}
    std::string from;
    std::string to;
    kind how;
    std::string headerext; // ".DAT" or ".DET" when the header is rewritten after the rename
};

struct cadsettings {
    bool drawings = false; // the CAD program keeps drawings of the lists
    bool perjob = false;   // in one folder per job
};

cadsettings readcad() {
    std::string line4;
    bool line36 = false;
    readcadparm(line4, line36);
    return {!isblank(line4), line36};
}

// The job's own setup files.
void addsetupfiles(std::vector<move>& moves, bool estimating, const std::string& oldjob,
                   const std::string& newjob) {
    std::vector<std::string_view> folders = {"MACROS\\", "STOCKLAP\\"};
    if (!estimating) folders = {"UNITPRIC\\", "BUNDLING\\", "MACROS\\", "STOCKLAP\\"};
    for (const auto folder : folders) {
        const std::string from = data_file_path(datafolder(folder), oldjob);
        const std::string to = data_file_path(datafolder(folder), newjob);
        if (!from.empty() && !to.empty()) moves.push_back({from, to});
    }
}

// The files of one release, in the order they are renamed.
void addreleasefiles(std::vector<move>& moves, const std::string& release,
                     const std::string& newrelease, const std::string& oldjob,
                     const std::string& newjob, const cadsettings& cad) {
    const std::string base = listbase(release);
    const std::string newbase = listbase(newrelease);
    if (base.empty() || newbase.empty()) return;
    for (const auto ext : listextensions) {
        move m{base + std::string(ext), newbase + std::string(ext)};
        if (ext == ".DAT" || ext == ".DET") m.headerext = std::string(ext);
        moves.push_back(std::move(m));
    }
    if (cad.drawings) {
        const std::string drawings = replaceall(folderpart(base), "\\BARLISTS\\", "\\CADDWGS\\");
        const std::string oldname = filenamepart(base) + ".DWG";
        const std::string newname = filenamepart(newbase) + ".DWG";
        if (cad.perjob)
            moves.push_back({data_file_path(drawings, oldjob) + "\\" + oldname,
                             data_file_path(drawings, newjob) + "\\" + newname, move::copy});
        else
            moves.push_back({drawings + oldname, drawings + newname, move::copy});
    }
    moves.push_back({data_file_path(datafolder("REL\\"), oldjob + ".DOC"),
                     data_file_path(datafolder("REL\\"), newjob + ".DOC")});
}

std::vector<move> planallmoves(bool estimating, const std::string& oldjob, const std::string& newjob,
                               const std::vector<relline>& rels, const cadsettings& cad);

// Every file the renumbering moves, given the job's releases: with the SQL store in use and no
// file copies, only the files the store keeps no rows of.
std::vector<move> planmoves(bool estimating, const std::string& oldjob, const std::string& newjob,
                            const std::vector<relline>& rels, const cadsettings& cad) {
    std::vector<move> moves = planallmoves(estimating, oldjob, newjob, rels, cad);
    if (filesofstoreoperation() == data_files::all) return moves;
    std::erase_if(moves, [](const move& m) { return storecopyfile(m.from); });
    return moves;
}

std::vector<move> planallmoves(bool estimating, const std::string& oldjob, const std::string& newjob,
                               const std::vector<relline>& rels, const cadsettings& cad) {
    std::vector<move> moves;
    if (estimating) {
        const std::string base = listbase(oldjob);
        const std::string newbase = listbase(newjob);
        if (!base.empty() && !newbase.empty()) {
            for (const auto ext : estimateextensions) {
                move m{base + std::string(ext), newbase + std::string(ext)};
                if (ext == ".DAT") m.headerext = ".DAT";
                moves.push_back(std::move(m));
            }
        }
        addsetupfiles(moves, true, oldjob, newjob);
        return moves;
    }
    bool setupplanned = false;
    for (std::size_t k = 1; k < rels.size(); ++k) {
        const std::string r = trimvalue(rels[k].Releasenumber);
        if (r.empty()) continue;
        addreleasefiles(moves, r, renumbered(r, oldjob, newjob), oldjob, newjob, cad);
        if (!setupplanned) addsetupfiles(moves, false, oldjob, newjob);
        setupplanned = true;
    }
    return moves;
}

bool samefile(const std::string& a, const std::string& b) {
    return sametext(a, b);
}

// The refusal of a move whose target exists: "" when none.
std::string existingtarget(const std::vector<move>& moves) {
    for (const auto& m : moves)
        if (!samefile(m.from, m.to) && fileexists(m.from) && fileexists(m.to))
            return "File already exists: " + m.to;
    return "";
}

// The releases of the job; a read that failed says why.
store_result loadreleases(const std::string& job, std::vector<relline>& rels) {
    rels.assign(2, relline{});
    store_result read = fgetahrellst(job, rels);
    if (!read) read.error = "The releases of job " + job + " could not be read: " + read.error;
    return read;
}

// The header of a renamed list gets the new job and release numbers.
void rewriteheader(const std::string& path, const std::string& ext, bool estimating,
                   const std::string& oldjob, const std::string& newjob) {
    const list_kind_scope mode(estimating ? edb_estimate_kind : ext == ".DET" ? edb_detailing_kind : edb_barlist_kind);
    jobline job;
    relline rel;
    // The file's own header: the SQL store's rows are renumbered by the store's part.
    if (fgetahbarlstheaderonly(path, job, rel, true)) {
        if (estimating) {
            job.Jobnumber = newjob;
            rel.Releasenumber = newjob;
        } else {
            job.Jobnumber = renumbered(job.Jobnumber, oldjob, newjob);
            rel.Releasenumber = renumbered(rel.Releasenumber, oldjob, newjob);
        }
        fputahbarlstheaderonly(path, job, rel, true);
    }
}

// Carries out one move; false when the file exists and kept its old name.
bool carryout(const move& m, bool estimating, const std::string& oldjob,
              const std::string& newjob) {
    if (samefile(m.from, m.to) || !fileexists(m.from)) return true;
    if (m.how == move::copy) {
        makefolder(folderpart(m.to));
        return copy_file_path(m.from, m.to, true);
    }
    if (!rename_file_path(m.from, m.to)) return false;
    if (!m.headerext.empty()) rewriteheader(m.to, m.headerext, estimating, oldjob, newjob);
    return true;
}

bool askorderno() {
    std::string text = "Release(s) found in this job with their Order # matching the OLD Job #.";
    text += crlf;
    text += crlf;
    text += "Change the Order # of matching release(s) to match the NEW Job #?";
    text += crlf;
    text += crlf;
    // No, the answer that changes no other release, is chosen at first.
    return msgbox(text, vbYesNo + vbDefaultButton2, "Change Matching Order # to New Job number?") == vbYes;
}

} // namespace

void checkrelname(bool estimating, std::string_view oldjobtext, std::string_view newjobtext,
                  bool& ok, std::string& message) {
    ok = true;
    message.clear();
    const std::string oldjob = trimvalue(oldjobtext);
    const std::string newjob = trimvalue(newjobtext);
    auto refuse = [&](std::string why) {
        ok = false;
        message = std::move(why);
    };
    if (newjob.size() > 8) return refuse("Too many characters: " + newjob);
    if (!is_safe_file_name(newjobtext)) return refuse("Invalid Name: " + newjob);
    std::vector<relline> rels;
    if (!estimating) {
        if (const store_result read = loadreleases(oldjob, rels); !read) return refuse(read.error);
        for (std::size_t k = 1; k < rels.size(); ++k) {
            const std::string r = trimvalue(rels[k].Releasenumber);
            if (r.empty()) continue;
            if (!sametext(leftchars(r, static_cast<int>(oldjob.size())), oldjob))
                return refuse("Release Name prefix does not match Job: " + r + " versus " + oldjob);
            if (r.size() + newjob.size() - oldjob.size() > 12)
                return refuse("Release Name would be too long: " + newjob +
                              r.substr(oldjob.size()));
        }
    }
    if (sametext(oldjob, newjob)) return;
    const std::string newjobfile =
        estimating ? ucase(barlistfilepath(newjob)) : releasefilepath(cfg.datadrive, newjob);
    if (newjobfile.empty()) return refuse("Job number already in use: " + newjob);
    // The files tell only while they are the store's; the SQL store answers for its rows.
    if (storecopiesonfiles() && (fileexists(newjobfile) || fileexists(newjobfile + ".zip")))
        return refuse("Job number already in use: " + newjob);
    if (EDBinuse()) {
        const std::string untold = "Whether job " + newjob + " is held in the SQL store could not be told: ";
        bool held = false;
        if (store_result r = sqltwin().EDBjobheld(newjob, estimating ? edb_estimate_kind : edb_barlist_kind, held); !r)
            return refuse(untold + r.error);
        if (held) return refuse("Job number already in use: " + newjob);
        if (estimating) {
            if (store_result r = sqltwin().EDBbarlinesheld(newjob, edb_estimate_kind, held); !r) return refuse(untold + r.error);
            if (held) return refuse("Job number already in use: " + newjob);
        } else {
            std::vector<relline> taken(2);
            if (store_result r = sqltwin().EDBfgetahrellst(newjob, taken); !r) return refuse(untold + r.error);
            for (std::size_t k = 1; k < taken.size(); ++k)
                if (!isblank(taken[k].Releasenumber)) return refuse("Job number already in use: " + newjob);
            for (std::size_t k = 1; k < rels.size(); ++k) {
                const std::string r = trimvalue(rels[k].Releasenumber);
                if (r.empty()) continue;
                if (std::string why = releasenumbertaken(renumbered(r, oldjob, newjob)); !why.empty()) return refuse(why);
            }
        }
    }
    const std::string taken =
        existingtarget(planmoves(estimating, oldjob, newjob, rels, readcad()));
    if (!taken.empty()) return refuse(taken);
}

renumber_result changejobnumber(bool estimating, std::string_view oldjobtext,
                                std::string_view newjobtext) {
    renumber_result result;
    const std::string oldjob = trimvalue(oldjobtext);
    const std::string newjob = trimvalue(newjobtext);
    bool ok = true;
    checkrelname(estimating, oldjob, newjob, ok, result.refused);
    if (!ok) return result;
    // The SQL store's part: every row of the job renumbered in one transaction, kept only when
    // every part of it was; the files move while it is open and move back when it is not kept.
    store_operation op("Renaming job " + oldjob);
    if (!op.begun()) {
        result.refused = op.begun().error;
        return result;
    }
    std::vector<move> done;
    auto note = [&](const move& m, bool moved) {
        if (!moved) result.notrenamed.push_back(m.from);
        else if (m.how == move::rename && !samefile(m.from, m.to) && fileexists(m.to)) done.push_back(m);
    };
    auto keep = [&]() {
        if (store_result kept = op.commit(); !kept) {
            for (std::size_t j = done.size(); j-- > 0;) rename_file_path(done[j].to, done[j].from);
            result.notrenamed.clear();
            result.refused = kept.error;
            return false;
        }
        return true;
    };

    if (estimating) {
        if (op.sql()) {
            sqltwin().EDBrenamebarlines(oldjob, newjob, edb_estimate_kind);
            sqltwin().EDBrenamejobrow(oldjob, newjob, edb_estimate_kind);
        }
        for (const auto& m : planmoves(true, oldjob, newjob, {}, {}))
            note(m, carryout(m, true, oldjob, newjob));
        keep();
        return result;
    }

    // The releases are read first: a release file that cannot be read is neither renamed nor
    // written over with an empty list, and the job stays whole under its old number.
    std::vector<relline> rels(2);
    if (const store_result read = loadreleases(oldjob, rels); !read) {
        result.refused = read.error;
        return result;
    }
    const bool files = storecopiesonfiles();
    const std::string relfile = releasefilepath(cfg.datadrive, oldjob);
    const std::string newrelfile = releasefilepath(cfg.datadrive, newjob);
    if (files && !cfg.zipstoreon) {
        const move m{relfile, newrelfile};
        if (!carryout(m, false, oldjob, newjob)) {
            // The job stays whole under its old number.
            result.notrenamed.push_back(relfile);
            return result;
        }
        if (fileexists(newrelfile)) done.push_back(m);
    }
    const cadsettings cad = readcad();

    bool matchingorder = false;
    for (std::size_t k = 1; k < rels.size(); ++k)
        if (!isblank(rels[k].Releasenumber) && sametext(rels[k].orderno, oldjob))
            matchingorder = true;
    if (matchingorder && askorderno()) {
        for (std::size_t k = 1; k < rels.size(); ++k)
            if (!isblank(rels[k].Releasenumber) && sametext(rels[k].orderno, oldjob))
                rels[k].orderno = newjob;
    }

    if (op.sql()) {
        for (std::size_t k = 1; k < rels.size(); ++k) {
            const std::string r = trimvalue(rels[k].Releasenumber);
            if (r.empty()) continue;
            for (const std::int32_t kind : {edb_barlist_kind, edb_detailing_kind})
                sqltwin().EDBrenamebarlines(r, renumbered(r, oldjob, newjob), kind);
        }
        sqltwin().EDBfputahrellst(oldjob, std::vector<relline>(1));
        sqltwin().EDBrenamejobrow(oldjob, newjob, edb_barlist_kind);
    }
    for (const auto& m : planmoves(false, oldjob, newjob, rels, cad))
        note(m, carryout(m, false, oldjob, newjob));
    for (std::size_t k = 1; k < rels.size(); ++k)
        if (!isblank(rels[k].Releasenumber))
            rels[k].Releasenumber = renumbered(rels[k].Releasenumber, oldjob, newjob);
    // The old archive goes only once the new release file holds the releases.
    const store_result written = fputahrellst(newjob, rels);
    if (!written && op.sql()) {
        // Without the new release rows nothing of the store's part is kept.
        keep();
        return result;
    }
    if (!keep()) return result;
    if (files && cfg.zipstoreon) {
        if (written)
            killfilewithretry(relfile + ".zip");
        else
            result.notrenamed.push_back(relfile + ".zip");
    }
    return result;
}

void renamefile(std::string_view oldpath, std::string_view newpath) {
    if (!fileexists(oldpath) || sametext(trimvalue(oldpath), trimvalue(newpath))) return;
    const native_path from = resolve_path(oldpath);
    const native_path to = resolve_path(newpath);
    if (!from.ok || !to.ok) return;
    std::rename(from.path.c_str(), to.path.c_str());
}

} // namespace tlv
