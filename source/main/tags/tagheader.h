// The release part of the tag fields and the first step of every tagged line: the release
// texts of a file, the coating text of the tags, the bundling limits of the job, and the
// header fields of a line with the decision whether it gets tags at all.
//
// The installation code (cfg.installcode) is the run's tag style: 4 and 5 are the two
// customer variants, 10, 31, 32 and 40 print two-letter coating codes, 38 its own codes.
#pragma once

#include "store/bundling.h"
#include "tags/taglistoptions.h"
#include "tags/tagfields.h"

#include <cstdint>
#include <string>

namespace tlv {

struct barline;

// The values of the run that the filling steps read, handed in by the run.
struct tagfillrun {
    bool tagspass = true;          // the pass prints tags (false: only the load list)
    bool passimperial = true;      // the bar list being tagged counts as imperial
    bool lengthfieldformat = false; // the run's copy of the length format switch
    bool talverntagpass = false;   // tag style 4 prints its shop tags
    bool customeroske = false;     // the job's company is the recut variant's
    bool nocustombundling = false; // Disallow Custom Bundling
    bool mastertagorder = false;   // the tags of the file print in master bundle order
    std::string tagrunletter;      // the text after a master bundle number
    std::int32_t masterbundle = 0; // the master bundle number of the current row
    std::int32_t taglistrow = 0;   // the row of the tag file list the file came from
    std::string tagchars;          // the characters the operator gave for each tag
    std::int16_t pairstart = 1;    // the two-tags-per-page position (bend field set 1 or 2)
    bool eighthswanted = false;    // the answer to the run's eighths question
};

// The release texts of a file, each trimmed from the current job and release.
struct releasetexts {
    std::string customer;
    std::string jobname;
    std::string materialusage;
    std::string jobnumber;
    std::string releasename;
    std::string drawingnumber;
    std::string grade;
    std::string materialcode; // replaced by the two-letter coating code at codes 10, 31, 32, 38, 40
};

// The bundle limit tables of the run, loaded for every file.
struct tagbundlelimits {
    bundlelimits_table limits{};
    bundlestock_table stock{};
};

// The values of the current line the later steps read.
struct taglinevalues {
    tagdimarray dims = newtagdimensions(); // the line's dimensions in print order
    std::int32_t linepieces = 0;           // the pieces handed to the bundle loop
    std::int32_t recutquantity = 0;        // recut variants: the pieces before ShipQTY replaced them
    std::int16_t linesizenumber = 0;       // the imperial bar number, 19 to 24 for mesh, else 0
};

// The eight release texts of curjobline and currelline.
releasetexts loadreleasetexts();

// Fields 6, 7, 8, 10 and 11 of the file, the coating text of codes 4 and 5 (centred in 18
// characters), the coating codes of 10, 31, 32, 38 and 40, and the bundling limits (the job's
// own file unless Disallow Custom Bundling is on or the job number is no plain file name;
// else "default"). False when the run must end: code 4 in a tags pass with a release
// material code that gives no coating text, after its message.
bool releaseheaderfields(const tagfillrun& run, releasetexts& texts, tagfieldarray& fields,
                         tagbundlelimits& bundles);

// What the first step of a line decided.
enum class linestart { tag, notag, endrun };

// The first step of a tagged line: a tag length of 0 takes the cut length (in the line
// itself, which the run writes back), the dimensions in print order, fields 1, 3, 10, 36,
// 37, 42, 66 and 67, the pieces and the size number. `notag` for a quantity of 0, a size
// that is neither a material nor in the size table, and a straight line in the shop-tag pass.
linestart linetagstart(const tagfillrun& run, releasetexts& texts, barline& line, tagfieldarray& fields,
                       tagbundlelimits& bundles, taglinevalues& values);

} // namespace tlv
