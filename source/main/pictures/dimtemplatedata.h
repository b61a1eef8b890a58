// The placement template data of the bend types: the keys of the 382 slots, the texts that
// are kept as given, the slots that change with a setting or with the bar, and the fill that
// writes them into the tables (pictures/dimplacement.h). The other slots are generated with
// the shipped pictures (pictures/picturemaker.h, the tool talvern_mkpictures) and kept in
// dimtemplatedata_generated.cpp.
#pragma once

#include "pictures/dimplacement.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// The bend type of slot n (1 to 382), as trimmed; "" for the empty slot 57 and outside.
std::string_view dimtemplatekey(int slot);
// The slot of a bend type; 0 when none.
int dimtemplateslot(std::string_view type);

// Slots whose texts are kept as given (templates and erase regions, every variant, the
// variant the fill picks first). Empty for a generated slot.
std::vector<std::string> givendimtemplates(int slot);
std::vector<std::string> givenerasetexts(int slot);
// The slot's texts change with a setting or with the bar: the fill writes them itself.
bool isvaryingdimslot(int slot);

// The generated slots, as committed (element 0 unused): template and erase regions.
struct generatedslot {
    std::string_view templ, erase;
};
extern const std::array<generatedslot, dimtemplatecount + 1> generateddimtemplates;

// Fills the tables: every slot (refreshonly false) or erase slot 49 alone (true), reading
// altbendnumbers, sitecode101, tagrunflag2 and the bar's R and bend type.
void filldimtemplatedata(dimtemplatetables& tables, const bendfieldset& fields, bool refreshonly);

// Installs the fill as the template data of the placement.
void install_shipped_dimtemplates();

} // namespace tlv
