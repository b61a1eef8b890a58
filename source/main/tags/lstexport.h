// The job lists of the KRB Console: while a tag run prints, each tag of a rebar size adds
// one record to a table; after the run the bar-list screen may have the table written as
// .LST files into C:\KRBfiles\, one group of files per bar size, at most 100 records a file.
//
// Calling order: the bar-list screen calls clearkrblstrecords before its tag run; the tag
// layouts call addkrblstrecord once per printed tag; after the run the screen asks
// "Generate LST file(s) for KRB Console", calls writekrblstfiles on Yes, and calls
// clearkrblstrecords again whatever the answer.
#pragma once

#include "pictures/bendfields.h"
#include "tags/tagfields.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

inline constexpr std::string_view krblstfolder = "C:\\KRBfiles\\";

// One record: [0] unused, [1..9] the fields.
//   1 "AL"   2 bar size (tag field 3)   3 job "-" release (tag fields 37 and 1)
//   4 "L"    5 length in whole millimetres   6 quantity (tag field 2)
//   7 "Tag " and a label   8 the tag's short bottom text (tag field 93)   9 "S" straight, "B" bent
// Fields 1 to 3 make a group's header line, 4 to 9 a record line. Field 2 is the group key;
// an empty field 6 marks a record that is not (or no longer) to be written.
using krblstrecord = std::array<std::string, 10>;

// The record table, records numbered from 1 at index 0. It starts as one empty record.
std::vector<krblstrecord>& krblstrecords();
// Empties the table to its one empty record.
void clearkrblstrecords();
// The slot of the next record, cleared: the last record while its field 1 is empty, else a
// new one at the end.
krblstrecord& newkrblstrecord();

// The record of one tag: nothing when the folder c:\krbfiles is missing or the size text
// without "#" names no rebar material. `bend` element 12 is the bend type or "STR". Commas,
// CR and LF are taken out of every field, as they would break the file's lines. `label`
// follows "Tag " in field 7. Never reports an error.
void addkrblstrecord(const tagfieldarray& fields, const bendfieldset& bend, std::string_view label = "");

// The record's length in millimetres: imperial jobs parse tag field 38 (else field 4) as
// feet-inches and convert; metric jobs take field 4 as it stands, trimmed.
std::string krblstlength(const tagfieldarray& fields);

// The LST file texts of the table, as writekrblstfiles writes them, without touching the
// disk. Each file: its name (no folder) and its bytes. Consumes the table as the writer does.
struct krblstfile {
    std::string name;
    std::string bytes;
};
std::vector<krblstfile> krblstfiletexts();

// Writes the table as LST files into C:\KRBfiles\ (created when missing), each file replaced
// atomically, then plays the done sound and shows the count of files written. A failing step
// plays the error sound and shows its reason followed by " error in KRB LST array file
// creation", and the writing goes on. A group whose name is refused (safe_file_name) is
// skipped. Returns the count of files written.
int writekrblstfiles();

// 383 when tag variation 383 is in force (tagvariation 383, or 3851 with tagvariation2 383),
// else 0.
std::int32_t tagvar383inforce();

} // namespace tlv
