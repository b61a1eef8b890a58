// The readers of the structural codes' inputs.
#include "detailing/fcninputreaders.h"

#include "common/lengthtext.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/text.h"
#include "core/state.h"
#include "detailing/fcninputstore.h"
#include "detailing/hooklengths.h"

#include <cmath>

namespace tlv {

namespace fcninputreaders_fields {

// Turns a stored function line into plain numbers and texts for four codes. Most inputs come from
// the numeric dfinputs array by fixed index; the rest are cut out of the line's text by position
// and width, then parsed as lengths, whole numbers or words. The FCON and COLM readers settle
// defaults and derived values on their copy, while the FPAD reader writes them into the line
// itself. A changed index or text position moves a value into another field without any error.
std::int32_t fieldlength(const barline& line, int start, int width) {
    std::string t = ucase(fcntextfieldread(line, start, width));
    return parselength(t);
}

// Rounds with ties to even, so 2.5 gives 2 and 3.5 gives 4. A value that is not finite or does not
// fit 32 bits gives 0, because casting it would be undefined.
std::int32_t fieldwhole(const barline& line, int start, int width) {
    const double v = round_half_even(val(fcntextfieldread(line, start, width)));
    return std::isfinite(v) && std::fabs(v) < 2147483647.0 ? static_cast<std::int32_t>(v) : 0;
}

std::int32_t drprlength(const barline& line, int q) {
    int s = 0, w = 0;
    drprtextinputplace(q, s, w);
    return fieldlength(line, s, w);
}

std::int32_t drprwhole(const barline& line, int q) {
    int s = 0, w = 0;
    drprtextinputplace(q, s, w);
    return fieldwhole(line, s, w);
}

} // namespace fcninputreaders_fields

fconinputs fconfcninputsget(const barline& line) {
    using namespace fcninputreaders_fields;
    // Indexes 5, 10, 21 and 25 are not read, so the gaps in the numbering below must be kept.
    const auto& d = line.dfinputs;
    fconinputs r;
    r.style = d[1];
    r.footingid = textfromcodenumber(d[2]);
    r.width = d[3];
    r.depth = d[4];
    r.topqty = d[6], r.topsize = d[7], r.topstock = d[8], r.toplap = d[9];
    r.botqty = d[11], r.botsize = d[12], r.botstock = d[13], r.botlap = d[14];
    r.pieceoffround = d[15];
    r.tietype = d[16], r.tiesize = d[17], r.tiespacing = d[18], r.bottranssize = d[19],
    r.bottransspacing = d[20];
    r.clrtop = d[22], r.clrsides = d[23], r.clrbot = d[24];
    r.dowelfaces = d[26], r.dowelsize = d[27], r.dowelspacing = d[28], r.dowelhooka = d[29],
    r.dowelboverride = d[30];
    r.wallthick = d[31], r.walllength = d[32], r.footinglength = d[33], r.walldistright = d[34];
    r.slabelev = d[35], r.footingelev = d[36], r.wallheight = d[37], r.dowelprojection = d[38],
    r.dowelhookg = d[39];
    r.dowelbendtype = d[40];
    r.standeesize = d[41], r.standeespacing = d[42], r.standeetype = d[43], r.type25k = d[44];
    r.heightoverride = d[45], r.bfoverride = d[46], r.doverride = d[47];
    // The key inputs lie in eight text slots of 6 characters, slot k starting at 6 * (k - 1) + 1:
    // the fifth, the stock length, starts at 25.
    r.keydistright = fieldlength(line, 1, 6);
    r.keydepth = fieldlength(line, 7, 6);
    r.keyqty = fieldwhole(line, 13, 6);
    r.keysize = fieldwhole(line, 19, 6);
    r.keystock = fieldlength(line, 25, 6);
    r.keylap = fieldlength(line, 31, 6);
    r.keydowelsize = fieldwhole(line, 37, 6);
    r.keydowelspacing = fieldlength(line, 43, 6);

    // Settled before the hook default below, which passes this type to the hook lookup.
    if (r.dowelbendtype != 1 && r.dowelbendtype != 2 && r.dowelbendtype != 8) r.dowelbendtype = 2;
    if (r.style == 0) r.style = r.slabelev > 0 ? 1 : 3;
    const bool dowels = r.dowelsize > 0 && r.dowelspacing > 0;
    if (r.dowelfaces == 0 && dowels) r.dowelfaces = 1;
    // Looked up only for dowels that have both size and spacing; an entered length stays.
    if (dowels && r.dowelhooka == 0)
        r.dowelhooka = hooklenforsize(1, std::to_string(r.dowelbendtype),
                                      static_cast<std::int16_t>(r.dowelsize), false);
    if (r.standeetype == 0 && r.standeesize > 0 && r.standeespacing > 0) r.standeetype = 1;
    if (r.walllength == 0) r.walllength = r.footinglength;
    return r;
}

fpadinputs fpadfcninputsget(barline& line) {
    auto& d = line.dfinputs;
    if (!app.estimatingmode && d[3] > 0 && d[4] > 0) {
        const std::int32_t unit = app.metricmode ? 25 : 4;
        // In quarter inches 2 * 4 = 8 is 2 inches. Zero counts as missing. The fill comes before
        // the copy into r so that line and result hold the same clearances.
        if (d[20] == 0) d[20] = 2 * unit;
        if (d[21] == 0) d[21] = 3 * unit;
        if (d[22] == 0) d[22] = 3 * unit;
    }
    fpadinputs r;
    r.name = textfromcodenumber(d[1]);
    r.width = d[3], r.length = d[4], r.depth = d[5];
    r.topqty = d[7], r.topsize = d[8], r.botqty = d[9], r.botsize = d[10];
    r.topspacing = d[12], r.botspacing = d[13], r.firstmatclr = d[14];
    r.tophooktype = d[15], r.bothooktype = d[16], r.tophooklen = d[17], r.bothooklen = d[18];
    r.clrtop = d[20], r.clrsides = d[21], r.clrbot = d[22];
    r.standeesize = d[26], r.standeespacing = d[27], r.standeetype = d[28], r.type25k = d[29];
    r.heightoverride = d[30], r.bfoverride = d[31], r.doverride = d[32];
    return r;
}

colminputs colmfcninputsget(const barline& line) {
    using namespace fcninputreaders_fields;
    colminputs r;
    for (int q = 1; q <= 47; ++q)
        r.input[static_cast<std::size_t>(q)] = line.dfinputs[q];
    r.tietypecode = textfromcodenumber(line.dfinputs[34]);
    r.wbeam = leftchars(ucase(fcntextfieldread(line, 1, 7)), 7);
    r.wbeamclear = fieldlength(line, 8, 6);
    r.nocrank = ucase(fcntextfieldread(line, 14, 1)).starts_with("N");
    r.zonetiespacing = fieldlength(line, 15, 6);
    if (r.nocrank && r.zonetiespacing > 0) {
        const double p = r.input[31] > 0 ? r.input[31] : r.input[15];
        // Replaces the stored input 47 by the number of spacings needed to cover p: 96 at 16 gives
        // floor(95 / 16 + 1) = 6, and 97 gives 7. The minus 1 keeps an exact multiple from
        // counting one more.
        r.input[47] = static_cast<std::int32_t>(std::floor((p - 1) / r.zonetiespacing + 1));
    }
    return r;
}

std::string drprtietyperead(std::string_view text) {
    std::string t = ucase(trimvalue(text));
    // 3a becomes T3A. A blank text becomes a bare T, which is not in the list and so gives the
    // empty result.
    if (!t.starts_with("T")) t = "T" + t;
    for (const char* ok : {"T1", "T2", "T3", "T3A", "T3B", "T4", "T12", "T99"})
        if (t == ok) return t;
    return "";
}

drprinputs drprfcninputsget(const barline& line) {
    using namespace fcninputreaders_fields;
    const auto& d = line.dfinputs;
    drprinputs r;
    r.length = d[1], r.clrtop = d[2], r.clrbot = d[3], r.diameter = d[4], r.clrside = d[5],
    r.capdepth = d[6];
    for (int g = 1; g <= 3; ++g) {
        // A group holds 12 consecutive inputs: g 1 reads 7 to 18, g 2 reads 19 to 30 and g 3 reads
        // 31 to 42, so the tie zones start at 43. Group 0 stays zero.
        auto f = [&](int k) { return d[12 * g + k - 6]; };
        drprbargroup& b = r.group[static_cast<std::size_t>(g)];
        b.qty = f(1), b.size = f(2), b.distfromtop = f(3), b.stock = f(4), b.lap = f(5),
        b.coupler = f(6);
        b.lenoverride = f(7), b.capprojection = f(8), b.tophooklen = f(9), b.tophookkind = f(10);
        b.bothooklen = f(11), b.bothookkind = f(12);
    }
    for (int k = 1; k <= 6; ++k)
        r.tiezone[static_cast<std::size_t>(k)] = d[42 + k];
    // From input 51 on, values come from text fields rather than dfinputs.
    r.captiespacing = drprlength(line, 51);
    r.captieqty = drprwhole(line, 52);
    int s = 0, w = 0;
    drprtextinputplace(53, s, w);
    r.tietype = drprtietyperead(fcntextfieldread(line, s, w));
    r.sets = drprwhole(line, 54);
    r.tiesize = drprwhole(line, 55);
    r.dowelqty = drprwhole(line, 56);
    r.dowelsize = drprwhole(line, 57);
    r.doweltotallength = drprlength(line, 58);
    r.dowelprojection = drprlength(line, 59);
    r.doweltophooklen = drprlength(line, 60);
    r.doweltophookangle = drprwhole(line, 61);
    r.dowelbothooklen = drprlength(line, 62);
    r.dowelbothookangle = drprwhole(line, 63);
    r.alignmentqty = drprwhole(line, 64);
    return r;
}

} // namespace tlv
