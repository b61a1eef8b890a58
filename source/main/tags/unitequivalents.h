// The bar's size, grade and length in the other unit system, as the unit-equivalent tags print
// them (styles 21, 28, 34 and 39), and the coating code of styles 21 and 39. Sizes follow the ASTM A615/A615M soft metric table (#3 is
// 10, #4 13 ... #11 36, #14 43, #18 57, #20 63); grades 40, 60 and 75 are 300, 420 and 520 and
// back. A grade without an equivalent gives an empty text, so nothing prints for it.
#pragma once

#include "tags/tagfields.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tlv {

// The metric grade of an imperial grade value: 40 "300", 60 "420", 75 "520"; "" for any other.
std::string metricgradeof(double grade);
// The imperial grade of a metric grade value: 300 "40", 420 "60", 520 "75"; "" for any other.
std::string imperialgradeof(double grade);
// The grade of the other system: metricgradeof on a job in imperial sizes, else imperialgradeof.
std::string gradeequivalent(double grade, bool imperialsizes);

// The size number of the other system as a text: the soft metric size on a job in imperial
// sizes ("16" for 5; "0" outside the table), else "#" and the imperial bar number ("#5").
std::string sizeequivalent(std::int16_t size, bool imperialsizes);

// "(EQV. MET. SIZE 16 GRD 420)" for a tag whose size (field 3 without "#", trimmed) names a
// rebar material on a job in imperial sizes, the grade from the value of field 36; "" otherwise.
// A grade without an equivalent leaves "GRD " followed at once by ")".
std::string metricsizeline(const tagfieldarray& fields);

// A length text in the other unit of the job: on a metric job the millimetres of the text in
// whole inches as a feet-inch text, on an imperial job the quarter inches of the text in
// millimetres, rounded; trimmed; "" for a length of 0.
std::string otherunitlengthofjob(std::string& text);
// A length text in the other unit by its own form, whatever the job: a text with "-" is
// feet-inches and gives whole millimetres ("20-06" is 6248), any other is millimetres and
// gives whole quarter inches as a feet-inch text ("6000" is 19-08, "3175" exactly 10-05); ""
// for 0. Both ways at 25.4 mm to the inch exactly. The texts are
// those of the length writer, right-aligned as it writes them.
std::string otherunitlengthofform(std::string& text);

// The large code and the coating word of a coating text (field 33) for styles 21 and 39, the
// code starting as `routing`: EPOXY gives the code EPOXY (or the routing word and "-EP") and
// the word EPOXY, MMFX the code FX and the word MMFX, FRP the code FR and the word FRP, each
// test after the one before; STAINLESS gives the word SS and keeps the code.
void tagcoatingcode(std::string_view coating, std::string routing, std::string& code, std::string& word);

} // namespace tlv
