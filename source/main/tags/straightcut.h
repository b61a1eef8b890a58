// The KRB Straight-Cut download files of a load-list run: every load-list row of bar size
// #3, #4 or #5 (plain or smooth) becomes a record with its cut length in millimetres; after
// the run's last file the records are written as .SCT text files, one group of files per
// material, named MMDDnn.SCT in the folder of preference line 303.
//
// The load-list row calls addkrbsctrecord (while run.krbwanted is set) and adds the light-bar
// weight; after the last file the run calls writekrbsctfiles when krbsctcollected().
#pragma once

#include "records/barline.h"
#include "tags/tagfields.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// Records in one file; a material with more goes on in a further file.
inline constexpr std::size_t krbsctfilerecords = 999;

// The bar size number of a line for the Straight-Cut records and the light-bar weight: an
// alternate size's number, else the size text's number, made imperial in a metric-size job.
std::int16_t krbbarsizenumber(const barline& line);
// The material (1 to 6) of a rebar line of size 3 to 5: 1 to 3 plain #3 to #5, 4 to 6 the
// smooth (alternate) sizes; 0 for any other line.
int krbmaterialindex(const barline& line);
// "#3" ... "#5", then 3/8", 1/2" and 5/8" followed by " Smooth".
std::string krbmaterialtext(int index);

// The weight in pounds of the load-list rows of sizes 3 to 5 (Straight-Cut or not).
extern double lightloadlistweight;
// Adds the weight of a load-list row when the line's size number is 3, 4 or 5 (kilograms in
// a metric job are made pounds).
void addlightloadlistweight(const barline& line, double rowweight);

// Empties the record tables and sets both weights to 0.
void clearkrbsctrecords();
// At least one record was collected in this run.
bool krbsctcollected();
// The records of a material (1 to 6), each its two lines without line ends.
struct krbsctrecord {
    std::string line1;
    std::string line2;
};
const std::vector<krbsctrecord>& krbsctrecords(int material);
// The weight in pounds of the pieces of all records.
double krbsctweight();

// One record for the load-list row of `line` (its tag's fields, the row's tag number): none
// unless the line is rebar of size 3 to 5. The length is the cut length (the tag length when
// that is 0), made millimetres (rounded down) in an imperial job.
void addkrbsctrecord(const barline& line, const tagfieldarray& fields, std::string_view tagnumber);

// The files the records make, in material order: per material one file of up to 999
// records, then further files for the rest. Each: the material and the file's bytes.
struct krbsctfile {
    int material = 0;
    std::string bytes;
};
std::vector<krbsctfile> krbsctfiletexts();

// The first free name MMDD01 .. MMDD99 in the folder for today (MMDD99 when all are taken);
// `alltaken` tells which.
std::string krbsctdefaultname(std::string_view folder, bool& alltaken);

// Asks for the first file name (blank, or exactly 6 digits), writes the files and shows the
// download weight with the file of each material; a blank answer writes nothing. A typed name
// whose file exists is overwritten only when the user agrees; the other files take the next
// free names. The tables and weights are emptied afterwards.
void writekrbsctfiles();

} // namespace tlv
