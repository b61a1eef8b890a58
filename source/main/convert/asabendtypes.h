// ASA bend types: the translation of the other systems' bend types and dimensions into the
// program's own (import), and of the program's into the ASA ones (file creation), with the
// 3-character type text of a bend record. ASA dimensions are held in their record order
// A B C D E F G H J K O (indexes 1..11 of `asadims`); the program's are a line's dim[1..12]
// (A B C D E F G J O H K R). Lengths are whole numbers in the job's unit.
#pragma once

#include "records/barline.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tlv::asa {

// ASA dimension indexes.
enum asaletter : int { A = 1, B, C, D, E, F, G, H, J, K, O };
using asadims = std::array<std::int64_t, 12>; // element 0 not used

// ---- import -----------------------------------------------------------------------------

struct imported_bend {
    std::string type;                      // the program's type, upper case, at most 3
    std::array<std::int64_t, 13> dims{};   // program order, dim[1..12]
    bool overall = false;                  // the overall length is the tag length (S14 with /1 or /2)
    std::int64_t taglen = 0;               // that length
    std::string fault;                     // why a field of the record is not what it must hold
                                           // (the J field's turns or count, the overall length):
                                           // the bar is not read
};

// Translates a bend record's type (as read: blanks removed, upper case) and dimensions.
// `jfield` is columns 58-62 trimmed, `overall` columns 81-86 trimmed. The J field of a spiral
// holds its turns (half turns too: 10.5), of S14 a whole count; a field that is not so is
// said in `fault`. A type that is not in
// the table is kept, cut to 3 characters, and so are its dimensions. The F and R rule is
// applied: the types 32, 9, 9L, 10, 11, 13, T3 and S12 carry the record's F in R.
imported_bend asabendtoprogram(std::string_view typeasread, asadims dims, std::string_view jfield,
                               std::string_view overall, bool metric);

// The F and R rule for a type once more (series members after expansion): for the eight
// types R takes F and F 0; for the others R 0.
bool carriesfinr(std::string_view programtype);

// ---- file creation ----------------------------------------------------------------------

struct asa_bend {
    std::string type;      // the ASA output type (before its 3-character text)
    asadims dims{};        // ASA order
    std::string grouptext; // S4A and 3A: n and "/3" right-justified in 5; else ""
};

// Translates a line's type and dimensions. `suffixs`: the file name ended in ".S" (T3 and T3A
// keep their dimensions); `translatet3a`: T3A is written as T3. A type-37 line is changed in
// place: it takes type 9 and the O of its type-9 form (its tag length stays). A computation
// that fails (the square root of a negative number) leaves the dimension as it was.
asa_bend programbendtoasa(barline& line, bool suffixs, bool translatet3a, bool imperial);

// The 3-character type text of columns 5-7: "X" left-justified, a letter S, T, L or H with a
// digit as letter, blank, digit, every other type right-justified.
std::string asabendtypetext(std::string_view type);

} // namespace tlv::asa
