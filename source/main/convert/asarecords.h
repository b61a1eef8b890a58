// The records of an ASA interchange file made from a bar list: the "1A" job header, one bend
// record per bent mark, "8", the "3A" and "3B" headers, the comments, one bar record per line
// and the closing weight, built as text lines apart from writing them. A line whose values do
// not fit the format (a quantity of more than 5 digits, a length past its field) refuses the
// file, naming the line, rather than writing a wrong record.
#pragma once

#include "records/barline.h"
#include "records/jobline.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tlv::asa {

struct export_request {
    std::vector<barline> lines; // 1-based, the selected lines in list order (element 0 unused)
    jobline job;
    relline release;
    std::string jobnumber, releasenumber, controlcode; // as typed
    std::vector<std::string> comments;                 // 0 to 20, as typed
    std::string reference;                             // the 3B reference, at most 15
    bool suffixs = false;                              // the name ended in ".S"
    bool translatet3a = false;
    bool imperial = true;      // lengths in quarter inches (else millimetres)
    bool softmetric = false;   // the job uses soft metric sizes
    double weightfactor = 1;   // 0.4536 in metric mode
};

struct export_result {
    std::vector<std::string> records; // the file's lines, without line ends
    double totalweight = 0;
    bool refused = false;
    std::string refusal; // why, naming the line
    // Not empty: the bent lines whose tag length has a quarter inch that the 6-column overall
    // length of a bend record cannot hold (it is written without it), said once.
    std::string quarternote;
};

// The records in file order. Changes the request's lines where the translation does (type 37
// becomes 9).
export_result asafilerecords(export_request& request);

// The ASA text of a length: 5 characters (imperial FFIIQ, zero feet as 0; metric millimetres),
// the quarter digit blanked with `dropquarter`; with `pad` 6 characters (imperial feet in 3,
// inches, a blank). 0 or less gives "".
std::string asalengthtext(std::int32_t length, bool dropquarter, bool pad, bool imperial);
// The ASA labor letters of a labor code: the text between "[" and "]" in its material's name.
std::string asalaborcode(std::string_view lab);
// The ASA coat letter of a coating code: E epoxy, G galvanized, S stainless, W weldable, "".
std::string asacoatletter(std::string_view code);
// The release coat letter, grade and 4-character grade code of a release in a job.
struct release_grade {
    std::string coat, grade, code;
};
release_grade asareleasegrade(const relline& release, bool softmetric);

} // namespace tlv::asa
