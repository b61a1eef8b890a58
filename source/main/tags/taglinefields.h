// The line-level tag fields of a tagged line, after its first step (tags/tagheader.h): tag
// size and grade, the material line, threading notes, the length texts, the length
// difference, the mark, the operator characters, the colours and header texts, the bend
// fields, the item texts of accessory and mesh lines, the bend-angle note, the bending pin
// size, the line marker and the style texts.
#pragma once

#include "pictures/bendfields.h"
#include "tags/tagfields.h"
#include "tags/tagheader.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tlv {

struct barline;

// What the later steps of the line use.
struct taglineresult {
    std::int32_t lengthused = 0;   // the length the line's tags are weighed at
    std::string lengthtext;        // field 4 as the bend picture gets it
    std::string bendtypetext;      // the bend type, "STR" for a straight bar
    bendfieldset fieldset1 = emptybendfields();
    bendfieldset fieldset2 = emptybendfields();
    std::vector<std::int32_t> eighths = std::vector<std::int32_t>(13); // odd eighths per dimension
};

// Fills the line fields in their order (see the .cpp). `texts.materialcode` is the release
// code as releaseheaderfields left it.
void filltaglinefields(const tagfillrun& run, const releasetexts& texts, barline& line, tagfieldarray& fields,
                       taglinevalues& values, taglineresult& out);

} // namespace tlv
