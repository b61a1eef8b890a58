// The ASA interchange file import: the bytes of an ASA file become work records (olddetline,
// one per resulting bar line) with a parallel list of notes, the stated weight and the blank
// fields of the release record filled from the file's headers. Bar records take their bend
// records by mark, varying series are expanded (convert/asavarying.h), the other systems' bend
// types translated (convert/asabendtypes.h) and a grade code derived for every line. A pure
// function over the bytes, read through the record layer (common/importrecords.h: a
// byte-order mark passed over, UTF-16 decoded): the file is never rewritten; lines end at CR
// LF, CR or LF and may be of any length. A multiplier is a count (blank or 0 counting 1). Nothing a file holds can make it fail: a bar whose columns (or whose bend
// record's) hold no number of their field, or one past it, is not read and is named in
// `notread`; what does not fit the work records is counted.
#pragma once

#include "records/jobline.h"
#include "records/oldrecords.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tlv::asa {

// The settings the import reads, taken from the current job and program when not given.
struct import_settings {
    bool metric = false;        // lengths in millimetres (else quarter inches)
    bool imperialsizes = true;  // sizes in columns 13-14 (else 13-16); grade 40 is code 1
    bool custswitch05 = false;  // the grade rules of customer switch 5
    bool custswitch01 = false;  // letter-number marks of varying series
    std::string szish, lenim;   // the job's size and length modes
    std::size_t capacity = 3000;     // work records
    std::size_t bendcapacity = 4000; // bend records kept for matching
};
// The settings of the current job.
import_settings current_import_settings();

struct import_result {
    std::vector<olddetline> records;  // 1-based: element 0 unused, capacity + 1 elements
    std::vector<std::string> notes;   // parallel to records
    std::int32_t count = 0;           // the last record written
    bool weightstated = false;        // a line held "WEIGHT"
    double statedweight = 0;          // the number behind the last "WEIGHT"
    int overflowed = 0;               // values of varying members worked out past 16 bits, stored as 0
    int linesdropped = 0;             // bar lines past the work records
    int bendsdropped = 0;             // bend records past the bend capacity
    bool markquestionasked = false;
    std::vector<std::string> notread; // bar records not read, naming their lines
    std::vector<std::string> changed; // values changed on the way (a cut mark, marks that clash)
};

// The grade code of a grade text: its digits as a number; 60 gives 0, 40 gives 1 with
// imperial sizes (else 0), 70 gives 70, 75 gives 75, anything else 0.
std::int16_t asagradecode(std::string_view text, bool imperialsizes);

// Imports the file's bytes. `askdashmarks` is called at most once, the first time a varying
// title or series is met: true for the dash style of varying marks (405-01), false for the
// numbered style (405 406). `release` gets Matcode, grade, Materialusage and dwgno where they
// are blank; a grade is changed at the end by the grades of the bar records.
import_result importasafile(std::string_view bytes, relline& release, const import_settings& settings,
                            const std::function<bool()>& askdashmarks);

} // namespace tlv::asa
