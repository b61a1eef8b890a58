// The files of a release on disk: renaming a release's bar-list files (and its CAD drawing) to
// a new number and moving them to the deleted-files folder. Names come from records and typing: every one is checked before it becomes a
// path.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tlv {

struct release_rename {
    // (old path, new path) of every file that moves, bar-list files first, the drawing last.
    std::vector<std::pair<std::string, std::string>> moves;
    // A file that already holds the new number (the first one found); "" when there is none.
    std::string existingtarget;
};

// The renames that give the files of `oldfile` (a bar-list path) the base name of `newfile`:
// every file of the old name with any extension in its folder, and the drawing when the CAD
// program keeps drawings on the data drive (`drawingsetting`: line 4 of its settings file;
// `perjob`: drawings in a folder per job). Any existing file of the new name is reported.
release_rename planreleaserename(const std::string& oldfile, const std::string& newfile,
                                 const std::string& drawingsetting, bool perjob);
// Runs the renames in order; an existing target is never replaced. When one fails, the ones
// done are renamed back and `failed` names the file; false then.
bool runreleaserename(const release_rename& plan, std::string& failed);
// Moves every file of the release (any extension) from the BARLISTS folder into
// \TALVERN\DATA\DELETED\ on the data drive (an older copy there is replaced). The names of
// the files that could not be moved, and so were kept, come back.
std::vector<std::string> deletebarlstfiles(const std::string& releasenumber);

} // namespace tlv
