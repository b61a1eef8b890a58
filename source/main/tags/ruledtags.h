// The ruled sheet forms: tag styles 38 (three tags a sheet), 32 (one tag a page) and 42 (six
// tags a page, two columns of three). Each layout draws its own ruled form with small
// captions, the firm name running up a narrow column at the left, the release symbols in
// large coloured letters and the data in bold type; 38 and 32 also carry the bar's BVBS
// PDF417 symbol.
//
// This header holds the layouts and the rules they share: the size text split, the coating
// colour, the grade rule, the short tag number, the "Printed" date line, the BVBS record of
// a bar and the mill certificate list of style 38's mill variant.
#pragma once

#include "platform/printdoc.h"
#include "records/shiprec.h"
#include "tags/tagbarcode.h"
#include "tags/tagdispatch.h"

#include <string>
#include <string_view>
#include <vector>

namespace tlv {

void printtagstyle38(tagfieldarray& fields, tagbendset& bendset, bool newtag);
void printtagstyle32(tagfieldarray& fields, tagbendset& bendset, bool newtag);
void printtagstyle42(tagfieldarray& fields, tagbendset& bendset, bool newtag);

// A size text taken apart: the main size and the part from the first "/" on ("5/16": "5" and
// "/16"). A text holding a double-quote character (an inch size) is never split.
struct ruledsize {
    std::string main, tail;
};
// Field 3 trimmed, without "mm", split at its first "/". After a split a "#" marks the main
// size (unless it holds one, and not for an alternate size name) when it names a rebar
// material in a job of imperial sizes, or the tail without "/" names one in a metric job: in
// front with `hashfront` ("#5"), else behind ("5#").
ruledsize ruledsplitsize(std::string_view sizetext, bool hashfront);

// The colour of the coating text (field 10): green with "EP", purple with "PB", brown with
// "IP" (in that order, case as it stands); `otherwise` for any other text.
printcolour ruledcoatingcolour(std::string_view coating, printcolour otherwise);

// True when the grade prints: not blank, and (unless preference line 122 shows every grade)
// holding none of "60", "420" and "400".
bool ruledgradeshown(std::string_view grade);

// Field 32 upper-cased without every "TAG", then (with `tg`) every "TG", then every "#",
// trimmed: "Tag #12" gives "12".
std::string ruledshorttag(std::string_view tagtext, bool tg);

// "Printed mm/dd/yy hh:mm AM": today's date and the time of day.
std::string ruledprintedtext();

// The bar's BVBS record for the bending machine. `geometry` is false when the bar has no
// geometry of more than 5 characters (no bar code); `text` is the record, empty also when the
// header cannot hold the quantity or the record could not be made. The position value p of
// the header is the short tag number with `withp`, else left out.
struct ruledrecord {
    bool geometry = false;
    std::string text;
    nobarcode why = nobarcode::none; // why there is no record
};
ruledrecord ruledbvbsrecord(const tagfieldarray& fields, std::string_view shorttag, bool withp);

// A band filled with `colour` between two corners in twips.
void ruledband(printcolour colour, double x1, double y1, double x2, double y2);
// A caption of the ruled form: bold 6.5 points, black, at (x, y) tenths.
void ruledcaption(std::string_view text, double x, double y);

// The mill certificate records style 38 takes mill names from. `ruledcertlist` reads them
// from the certificate file when `reload` is true or they were never read.
const std::vector<certrec>& ruledcertlist(bool reload);

} // namespace tlv
