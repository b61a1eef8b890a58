// Preference lines 202 to 425: their table and the rules of the lines that need more than
// a read-as code. Lines 418 to 425 belong to the QuickBooks group, read only while line 416
// enables it.
#include "app/prefrows.h"

#include "common/lengthtext.h"
#include "common/text.h"

#include <string>

namespace tlv {

namespace {

using enum readas;

// Line 305: "3851-383" gives 3851 and 383; "5-12-7" gives 5, 12 and -7 (the third number
// starts at the third character after the "-"). Without a "-" the second and third keep
// their values, and so does the third after a second of 383. Each number is read whole up to
// the next "-".
void tagvariationrule(prefpass& p) {
    // The three settings are filled one by one from this text, so a piece that does not convert
    // leaves only its own setting as it was and the later pieces are still tried.
    const std::string v = readtext(p.numbervalue(305));
    const size_t dash = v.find('-');
    // With no "-" in the text, dash is npos and this substr takes the whole of it, so a plain "5"
    // sets the first number and the return below leaves the other two alone.
    if (const auto n = readlongint(v.substr(0, dash))) p.s.tagvariation = *n;
    if (dash == std::string::npos) return;
    // A value that ends in its "-" is still in range here: for "5-" the search starts at index 2,
    // which equals the length, and finds nothing, and the second piece comes out empty.
    const size_t next = v.find('-', dash + 1);
    // The length leaves out both dashes: in "5-12-7" dash is 1 and next is 4, so 4 - 1 - 1 = 2
    // characters are taken, "12". Without another "-" the piece runs to the end of the text.
    const std::string second = v.substr(dash + 1, next == std::string::npos ? std::string::npos : next - dash - 1);
    if (const auto n = readlongint(second)) p.s.tagvariation2 = *n;
    // The test is on the setting and not on the piece just read, so a 383 held from before also
    // ends the rule here when the second piece does not convert.
    if (p.s.tagvariation2 == 383) return;
    // The start is a fixed offset from the first "-" and does not use next. In "5-12-7" it is
    // index 4, which is the second "-", and that dash becomes the minus sign of -7; in "5-1-7"
    // index 4 is already the 7. The size check is needed because substr throws when its start lies
    // past the end, as it would for "5-1" (start 4, length 3).
    const std::string third = dash + 3 < v.size() ? v.substr(dash + 3) : std::string();
    if (const auto n = readlongint(third)) p.s.tagvariation3 = *n;
}

// Line 343: an imperial length from 3-08 to 11-00 (176 to 528 quarter inches), else 7-04;
// a blank line keeps the previous limit, one that is no length gives 7-04. Its feet-inch
// text goes with it.
void parmlen343rule(prefpass& p) {
    std::string s = readutext(p.value(343));
    // When the check answers true the text is not parsed at all; the 0 set here is only a marker
    // that the default step below turns into 352.
    if (p.numbercheck(343)) {
        p.s.parmlen343 = 0;
    } else if (!isblank(s)) {
        // Lengths are held in quarter inches: 3-08 is 44 inches, so 176, and 11-00 is 132 inches,
        // so 528.
        const int32_t n = parselengthunits(s, true);
        // Both limits are themselves accepted. A length outside them is not moved to the nearer
        // limit but marked 0, so 12-00 (576) ends as 7-04 and not as 11-00.
        p.s.parmlen343 = n < 176 || n > 528 ? 0 : n;
    }
    // All paths meet here. 352 is 7-04 (88 inches times 4), and it also replaces a kept limit
    // below 1, so a blank line with no earlier limit still ends with a usable one.
    if (p.s.parmlen343 < 1) p.s.parmlen343 = 352;
    // Made from the final number and not from the typed text, so that the two settings agree after
    // a default or a kept limit as well. Code that changes parmlen343 elsewhere has to renew this
    // text too.
    p.s.parmlen343text = trimvalue(lengthtotextunits(p.s.parmlen343, true));
}

// Lines 345 to 354: the ten user colours (name,red,green,blue).
void codetablerule(prefpass& p) {
    for (int i = 1; i <= 10; ++i)
        p.s.codetable[i] = readutext(p.numbervalue(344 + i));
}

// Line 378: local work copies, never for a data drive on C.
void workcopyfilesrule(prefpass& p) {
    p.s.workcopyfiles =
        ucase(trimvalue(leftchars(p.s.datadrive, 1))) != "C" && readflag(notN, p.value(378));
}

// Line 418: mode 0 is 1; mode 41 is mode 4 with sub-mode 1 (which then stays 1).
void qbmoderule(prefpass& p) {
    // If the value does not convert, the mode already held stays, and the two steps below work on
    // that one.
    if (const auto n = readlongint(p.numbervalue(418))) p.s.qbmode = *n;
    if (p.s.qbmode == 0) p.s.qbmode = 1;
    // 41 is a way of writing two settings in one number and does not stay as a mode: it ends as
    // qbmode 4 and qbsubmode 1. A plain 4 passes by and leaves the sub-mode untouched.
    if (p.s.qbmode == 41) {
        p.s.qbmode = 4;
        p.s.qbsubmode = 1;
    }
}

// Line 425: parent items, always in mode 1.
void qbparentitemsrule(prefpass& p) {
    p.s.qbparentitems = readflag(notN, p.value(425)) || p.s.qbmode == 1;
}

constexpr prefrow quickbooksrows[] = {
    {418, qbmoderule},
    {419, Y, &settings::parmline419},
    {420, Y, &settings::parmline420},
    {421, utext, &settings::qbextraitem421},
    {422, utext, &settings::qbextraitem422},
    {423, utext, &settings::qbextraitem423},
    {425, qbparentitemsrule},
};

// Lines 418 to 425, read only while the QuickBooks interface is enabled.
void quickbooksgroup(prefpass& p) {
    if (p.s.qbenabled) apply_rows(p, quickbooksrows);
}

// The order of the rows matters: 416 sets qbenabled and must come before the 418 row that tests
// it. A row names either a read-as code with the setting it fills, or a rule that gets the whole
// pass and may set several settings. Rows 345 and 418 each stand for a run of lines, while other
// gaps, such as 213 and 268, are numbers this table does not apply.
constexpr prefrow rows[] = {
    {202, num, &settings::parmline202},
    {203, num, &settings::tagoffsetx},
    {204, num, &settings::tagoffsety},
    {205, text, &settings::detailerfolder},
    {206, Y, &settings::tagstyleswap45},
    {207, Y, &settings::stockweightsummary},
    {208, Y, &settings::parmline208},
    {209, num, &settings::tagscale},
    {210, notN, &settings::parmline210},
    {211, Y, &settings::parmline211},
    {212, Y, &settings::parmline212},
    {214, text, &settings::parmline214group},
    {217, text, &settings::parmline217},
    {218, text, &settings::acctexportnumber},
    {219, text, &settings::parmline219},
    {220, text, &settings::parmline220},
    {231, Y, &settings::parmline231},
    {232, Y, &settings::parmline232},
    {233, Y, &settings::parmline233},
    {234, Y, &settings::parmline234},
    {235, Y, &settings::parmline235},
    {236, notN, &settings::parmline236},
    {237, N, &settings::parmline237},
    {238, Y, &settings::parmline238},
    {239, longint, &settings::parmline239},
    {240, text, &settings::parmline240},
    {241, text, &settings::parmline241},
    {242, longint, &settings::automarkstyle},
    {243, Y, &settings::parmline243},
    {244, Y, &settings::parmline244},
    {245, text, &settings::earlierdrivesetting},
    {246, Y, &settings::parmline246},
    {247, Y, &settings::protecttaggedbarlist},
    {248, longint, &settings::parmline248},
    {249, num, &settings::parmline249},
    {250, Y, &settings::parmline250},
    {251, Y, &settings::parmline251},
    {252, Y, &settings::parmline252},
    {253, longint, &settings::truckweightlimit},
    {254, Y, &settings::asktagdate},
    {255, Y, &settings::parmline255},
    {256, Y, &settings::parmline256},
    {257, Y, &settings::parmline257},
    {258, Y, &settings::parmline258},
    {259, Y, &settings::tagfontbold},
    {260, Y, &settings::parmline260},
    {261, chr, &settings::labelstring1alt},
    {262, chr, &settings::labelstring2alt},
    {263, chr, &settings::labelstring3alt},
    {264, longint, &settings::parmline264},
    {265, num, &settings::parmline265},
    {266, Y, &settings::parmline266},
    {267, Y, &settings::decimalfeetquarters},
    {269, integer, &settings::parmline269},
    {270, Y, &settings::parmline270},
    {271, Y, &settings::parmline271},
    {272, utext, &settings::parmline272},
    {273, Y, &settings::loadlistexport},
    {274, utext, &settings::loadlistexportdrive},
    {275, num, &settings::parmline275},
    {276, num, &settings::parmline276},
    {277, Y, &settings::parmline277},
    {278, Y, &settings::askcodenumbers},
    {279, Y, &settings::itemkinddot},
    {280, Y, &settings::parmline280},
    {281, Y, &settings::dimsswitchallowed},
    {282, notN, &settings::parmline282},
    {283, longint, &settings::parmline283},
    {284, Y, &settings::parmline284},
    {285, Y, &settings::parmline285},
    {286, utext, &settings::recutrule},
    {287, Y, &settings::parmline287},
    {288, longint, &settings::parmline288},
    {289, is2, &settings::altbendnumbers},
    {290, Y, &settings::parmline290},
    {291, Y, &settings::parmline291},
    {292, Y, &settings::askimperialdims},
    {293, Y, &settings::parmline293},
    {294, utext, &settings::updatebarlistdefault},
    {295, Y, &settings::parmline295},
    {296, Y, &settings::remapallowed},
    {297, utext, &settings::errorsoundfile},
    {298, Y, &settings::parmline298},
    {299, Y, &settings::parmline299},
    {300, integer, &settings::parmline300},
    {301, Y, &settings::parmline301},
    {302, Y, &settings::parmline302},
    {303, utext, &settings::parmline303},
    {304, Y, &settings::parmline304},
    {305, tagvariationrule},
    {306, utext, &settings::jobnotesfolder},
    {307, utext, &settings::dimletterorder},
    {308, Y, &settings::parmline308},
    {309, Y, &settings::parmline309},
    {310, longint, &settings::parmline310},
    {311, Y, &settings::parmline311},
    {312, longint, &settings::sitevariantcode},
    {313, Y, &settings::parmline313},
    {314, Y, &settings::parmline314},
    {315, num, &settings::parmline315},
    {316, Y, &settings::parmline316},
    {317, utext, &settings::parmline317},
    {318, num, &settings::parmline318},
    {319, Y, &settings::parmline319},
    {320, Y, &settings::offerbarcodesheets},
    {321, longint, &settings::labelrows},
    {322, longint, &settings::labelsacross},
    {323, num, &settings::labelpitchx},
    {324, num, &settings::labelpitchy},
    {325, num, &settings::labeloffsetx},
    {326, num, &settings::labeloffsety},
    {327, Y, &settings::parmline327},
    {328, Y, &settings::parmline328},
    {329, utext, &settings::bcsizelist},
    {330, Y, &settings::parmline330},
    {331, longint, &settings::parmline331},
    {332, notN, &settings::parmline332},
    {333, Y, &settings::parmline333},
    {334, Y, &settings::parmline334},
    {335, Y, &settings::parmline335},
    {336, longint, &settings::parmline336},
    {337, Y, &settings::parmline337},
    {338, Y, &settings::parmline338},
    {339, Y, &settings::updatebarlistnoask},
    {340, Y, &settings::parmline340},
    {341, longint, &settings::parmline341},
    {342, num, &settings::estleftmargin},
    {343, parmlen343rule},
    {344, Y, &settings::parmline344},
    {345, codetablerule},
    {355, Y, &settings::parmline355},
    {356, Y, &settings::parmline356},
    {357, Y, &settings::parmline357},
    {358, Y, &settings::parmline358},
    {359, Y, &settings::parmline359},
    {360, Y, &settings::parmline360},
    {361, Y, &settings::parmline361},
    {362, Y, &settings::roundto5},
    {363, Y, &settings::specialbendnoteon},
    {364, Y, &settings::parmline364},
    {365, num, &settings::tagwidth},
    {366, num, &settings::tagheight},
    {367, Y, &settings::parmline367},
    {368, num, &settings::parmline368},
    {369, num, &settings::parmline369},
    {370, num, &settings::parmline370},
    {371, num, &settings::parmline371},
    {372, num, &settings::parmline372},
    {373, Y, &settings::parmline373},
    {374, longint, &settings::parmline374},
    {375, Y, &settings::bvbstypeinpos},
    {376, Y, &settings::parmline376},
    {377, Y, &settings::parmline377},
    {378, workcopyfilesrule},
    {379, Y, &settings::eighthsoption},
    {380, Y, &settings::parmline380},
    {381, Y, &settings::parmline381},
    {382, Y, &settings::askhideweights},
    {383, Y, &settings::parmline383},
    {384, Y, &settings::parmline384},
    {385, notN, &settings::parmline385},
    {386, text, &settings::asaexportfolder},
    {387, notN, &settings::parmline387},
    {388, longint, &settings::parmline388},
    {389, notN, &settings::parmline389},
    {390, Y, &settings::parmline390},
    {391, Y, &settings::asksortcustomer},
    {392, Y, &settings::parmline392},
    {393, longint, &settings::parmline393},
    {394, num, &settings::parmline394},
    {395, Y, &settings::parmline395},
    {396, longint, &settings::parmline396},
    {397, Y, &settings::parmline397},
    {398, Y, &settings::parmline398},
    {399, Y, &settings::parmline399},
    {400, Y, &settings::parmline400},
    {401, Y, &settings::parmline401},
    {402, Y, &settings::parmline402},
    {403, integer, &settings::printcopiesdefault},
    {404, Y, &settings::parmline404},
    {405, Y, &settings::parmline405},
    {406, Y, &settings::tag14shipperno},
    {407, notN, &settings::savedeletedfiles},
    {408, num, &settings::parmline408},
    {409, notN, &settings::asktagalignment},
    {410, Y, &settings::parmline410},
    {411, Y, &settings::parmline411},
    {412, utext, &settings::tagdocmode},
    {413, Y, &settings::parmline413},
    {414, Y, &settings::parmline414},
    {415, Y, &settings::parmline415},
    {416, Y, &settings::qbenabled},
    {417, notN, &settings::qbaskatstart},
    {418, quickbooksgroup},
};

} // namespace

std::span<const prefrow> preflines_202_425() {
    // The span does not own the rows. It stays valid because the table is at namespace scope and
    // lives as long as the program; a table local to this function would need to be static.
    return rows;
}

} // namespace tlv
