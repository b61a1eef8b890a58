// Deleting job, release and estimate files with a kept copy.
#include "store/deletefiles.h"

#include "common/datapaths.h"
#include "common/files.h"
#include "common/text.h"
#include "platform/drives.h"
#include "core/settings.h"
#include "store/releasefile.h"
#include "store/wholefile.h"

#include <cerrno>
#include <system_error>

#include <unistd.h>

namespace tlv {

void delete_result::add(const delete_result& r) {
    kept.insert(kept.end(), r.kept.begin(), r.kept.end());
    notgone.insert(notgone.end(), r.notgone.begin(), r.notgone.end());
}

namespace {

std::string datafolder() { return trimvalue(cfg.datadrive) + "\\TALVERN\\DATA\\"; }

} // namespace

bool storecopyfile(std::string_view name) {
    std::string n = ucase(trimvalue(filenamepart(name)));
    if (n.size() > 4 && n.substr(n.size() - 4) == ".ZIP") n.resize(n.size() - 4);
    const std::size_t point = n.find('.');
    if (point == std::string::npos) return false;
    const std::string ext = n.substr(point);
    for (const char* e : {".DAT", ".DAK", ".DET", ".DEK", ".REL", ".BAK"})
        if (ext == e) return true;
    return false;
}

namespace {

// Why a folder cannot be written: "" when it can; a folder not made yet counts as the nearest
// one above it that is there.
std::string deletefiles_unwritable(std::string folder) {
    while (!folder.empty()) {
        if (folder.back() == '\\') folder.pop_back();
        const native_path r = resolve_path(folder);
        if (r.ok && ::access(r.path.c_str(), F_OK) == 0) {
            if (::access(r.path.c_str(), W_OK) == 0) return "";
            return folder + ": " + std::generic_category().message(errno);
        }
        const std::size_t up = folder.find_last_of('\\');
        if (up == std::string::npos) return "";
        folder.resize(up);
    }
    return "";
}

} // namespace

std::string movetodeletedrefusal(std::string_view rawpattern, data_files which) {
    const std::string pattern = ucase(trimvalue(rawpattern));
    if (pattern.empty()) return "";
    std::vector<std::string> names;
    listfiles(pattern, names);
    bool any = false;
    for (std::size_t i = 1; i < names.size() && !any; ++i)
        any = !isblank(names[i]) && !(which == data_files::side_only && storecopyfile(names[i]));
    if (!any) return "";
    const std::string folder = folderpart(pattern);
    if (std::string why = deletefiles_unwritable(folder); !why.empty()) return why;
    const std::string data = ucase(datafolder());
    if (!cfg.savedeletedfiles || pattern.size() < data.size() || !sametext(pattern.substr(0, data.size()), data)) return "";
    return deletefiles_unwritable(data + "DELETED\\" + folder.substr(data.size()));
}

std::string deleteestimaterefusal(std::string_view job, data_files which) {
    const std::string j = trimvalue(job);
    if (j.empty() || !is_safe_file_name(job)) return "";
    return movetodeletedrefusal(datafolder() + "ESTIMATE\\" + j + ".*", which);
}

std::string deletebarlstrefusal(std::string_view release, data_files which) {
    const std::string r = ucase(trimvalue(release));
    if (r.empty() || !is_safe_file_name(release)) return "";
    return movetodeletedrefusal(datafolder() + "BARLISTS\\" + r + ".*", which);
}

std::string deletejobrefusal(std::string_view job, const std::vector<relline>& rels, data_files which) {
    const std::string j = trimvalue(job);
    if (j.empty() || !is_safe_file_name(job)) return "";
    for (std::size_t i = 1; i < rels.size(); ++i)
        if (std::string why = deletebarlstrefusal(rels[i].Releasenumber.str(), which); !why.empty()) return why;
    return movetodeletedrefusal(datafolder() + "REL\\" + j + ".*", which);
}

delete_result movetodeleted(std::string_view rawpattern, data_files which) {
    delete_result out;
    const std::string pattern = ucase(trimvalue(rawpattern));
    if (pattern.empty()) return out;
    const std::string folder = folderpart(pattern);
    std::vector<std::string> names;
    listfiles(pattern, names);
    const std::string data = ucase(datafolder());
    const bool keep = cfg.savedeletedfiles && pattern.size() >= data.size() && sametext(pattern.substr(0, data.size()), data);
    std::string target;
    if (keep) {
        target = data + "DELETED\\" + folder.substr(data.size());
        makefolder(target);
    }
    for (std::size_t i = 1; i < names.size(); ++i) {
        const std::string name = ucase(trimvalue(names[i]));
        if (name.empty()) continue;
        if (which == data_files::side_only && storecopyfile(name)) continue;
        const std::string source = folder + name;
        if (!fileexists(source)) continue;
        if (keep && !copyfileapi(source, target + name, false, write_gate::data_file)) {
            out.kept.push_back(source); // without its copy the file stays
            continue;
        }
        killfilewithretry(source);
        if (fileexists(source)) out.notgone.push_back(source);
    }
    return out;
}

delete_result deleteestimatefiles(std::string_view job, data_files which) {
    const std::string j = trimvalue(job);
    if (j.empty() || !is_safe_file_name(job)) return {};
    return movetodeleted(datafolder() + "ESTIMATE\\" + j + ".*", which);
}

delete_result deletebarlstfiles(std::string_view release, data_files which) {
    const std::string r = ucase(trimvalue(release));
    if (r.empty() || !is_safe_file_name(release)) return {};
    return movetodeleted(datafolder() + "BARLISTS\\" + r + ".*", which);
}

void deletearchivedbarlists(std::string_view release) {
    const std::string folder = trimvalue(cfg.detailerfolder);
    if (folder.empty()) return;
    const std::string list = folder + "\\barlists\\detailer.txt";
    if (!fileexists(list)) return;
    const file_bytes f = read_whole_file(list);
    if (f.status != read_status::ok) return;
    const std::string r = ucase(trimvalue(release));
    if (r.empty() || !is_safe_file_name(release)) return;
    for (const std::string& raw : split_file_lines(f.bytes)) {
        const std::string line = trimvalue(raw);
        if (line.size() <= 10) continue;
        const std::string detailer = trimvalue(line.substr(0, 8));
        // A blank name (a line of blanks or NULs) names no folder: the pattern would be the
        // shared archived folder itself. A name that is no plain folder name leads elsewhere.
        if (isblank(detailer) || !is_safe_file_name(line.substr(0, 8))) continue;
        const std::string pattern = folder + "\\BARLISTS\\" + detailer + "\\archived\\" + r + ".*";
        std::vector<std::string> names;
        listfiles(pattern, names);
        for (std::size_t i = 1; i < names.size(); ++i)
            if (!names[i].empty()) killfilewithretry(folderpart(pattern) + names[i]);
    }
}

delete_result deletejobfiles(std::string_view job, bool alsoarchive) {
    const std::string j = trimvalue(job);
    if (j.empty() || !is_safe_file_name(job)) return {};
    std::vector<relline> rels(2);
    fgetahrellst(j, rels);
    return deletejobfiles(j, rels, alsoarchive, data_files::all);
}

delete_result deletejobfiles(std::string_view job, const std::vector<relline>& rels, bool alsoarchive,
                             data_files which) {
    delete_result out;
    const std::string j = trimvalue(job);
    if (j.empty() || !is_safe_file_name(job)) return out;
    for (std::size_t i = 1; i < rels.size(); ++i) {
        const std::string r = trimvalue(rels[i].Releasenumber);
        if (r.empty()) continue;
        out.add(deletebarlstfiles(r, which));
        if (alsoarchive && !isblank(cfg.detailerfolder)) deletearchivedbarlists(r);
    }
    out.add(movetodeleted(datafolder() + "REL\\" + j + ".*", which));
    return out;
}

} // namespace tlv
