// Preference lines 426 to 618: their table and the rules of the lines that need more than
// a read-as code. Lines 426 to 434 end the QuickBooks group; lines 480 to 492, the Rez
// Izadeda web service, are applied after line 618.
#include "app/prefapply.h"
#include "app/prefnumbers.h"
#include "app/prefrows.h"

#include "common/colour.h"
#include "common/files.h"
#include "common/number.h"
#include "common/text.h"
#include "store/sqltwin.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tlv {

namespace {

using enum readas;


// Line 432: sales orders only in QuickBooks mode 1.
void qbsalesordersrule(prefpass& p) {
    p.s.qbsalesorders = readflag(Y, p.value(432)) && p.s.qbmode == 1;
}

constexpr prefrow quickbooksrows[] = {
    {426, utext, &settings::qbrebaritemclass},
    {427, utext, &settings::qbitemclass},
    {428, Y, &settings::qbestimates},
    {429, Y, &settings::parmline429},
    {430, Y, &settings::parmline430},
    {431, Y, &settings::parmline431},
    {432, qbsalesordersrule},
    {433, Y, &settings::parmline433},
    {434, Y, &settings::parmline434},
};

// Lines 426 to 434, read only while the QuickBooks interface is enabled.
void quickbooksgroup(prefpass& p) {
    if (p.s.qbenabled) apply_rows(p, quickbooksrows);
}

// Line 442: a fraction from 0 to 1; below 0 is 0; blank or above 1 is 0.5.
void spacingfractionrule(prefpass& p) {
    const std::string v = p.numbervalue(442);
    p.s.qtycalcspacingfraction = 0.5;
    if (isblank(v)) return;
    const double x = readnum(v);
    if (x < 0)
        p.s.qtycalcspacingfraction = 0;
    else if (x <= 1)
        p.s.qtycalcspacingfraction = x;
}

// Line 444, the function-code quantity factor, is read by the generator itself; its number is
// checked here, so that one it cannot take is named with the other lines not read.
void quantityfactorline(prefpass& p) {
    p.numbercheck(444);
}

// Line 468: the SQL store is never turned off here once it is on. Without the SQL back end
// the switch is not taken: the program says so once and runs on its files.
void sqlstorerule(prefpass& p) {
    if (p.s.sqlstore || !readflag(kw, p.value(468), "EDBUSING")) return;
    if (p.links.sqlstoreavailable())
        p.s.sqlstore = true;
    else
        saysqlstorenotavailable();
}

// Line 469: taken only until an SQL user has logged in.
void sqlonetimecreaterule(prefpass& p) {
    if (isblank(p.links.username()))
        p.s.sqlonetimecreate = readflag(kw, p.value(469), "XEDBONETIMECREATE");
}

// Line 470: the SQL store without dual writing always locks job master records.
void sqldualwriterule(prefpass& p) {
    if (p.s.sqlstore && !p.s.sqldualwrite) p.s.locksjobmas = true;
}

// Line 528: also on with customer switch 25.
void parmline528rule(prefpass& p) {
    p.s.parmline528 = readflag(Y, p.value(528)) || p.links.custswitch25();
}

// Line 567: "L4" and "4L" both read 4 (line567numberpart); "4L0" is no number.
void parmline567rule(prefpass& p) {
    if (const auto n = readwhole(line567numberpart(p.numbervalue(567)))) p.s.parmline567 = *n;
}

// Line 597: "B" turns the grid row colour mode on for the rest of the run.
void backgroundrule(prefpass& p) {
    p.s.whitebackground = readflag(Y, p.value(597));
    if (readutext(p.value(597)) == "B") {
        p.s.gridrowcolourmode = true;
        p.s.whitebackground = false;
    }
}

// A colour written as red,green,blue (missing parts 0, a part above 255 counts as 255);
// nothing when a part does not convert or lies outside the 16-bit range.
std::optional<int32_t> colourfromparts(std::string_view text) {
    int64_t colour = 0;
    int64_t scale = 1;
    for (int i = 1; i <= 3; ++i, scale *= 256) {
        const auto part = readlongint(csvfield(text, i));
        if (!part || *part < -32768 || *part > 32767) return std::nullopt;
        colour += scale * (*part > 255 ? 255 : *part);
    }
    if (colour < INT32_MIN || colour > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(colour);
}

// Line 598: the colour of the bar-list grid cells, 0 for none; BLACK is 1 here so that 0
// keeps meaning no colour.
void gridcolourrule(prefpass& p) {
    p.s.gridcolour = 0;
    const std::string v = readutext(p.numbervalue(598));
    if (isblank(v)) return;
    if (colourisparts(v)) {
        if (const auto c = colourfromparts(v)) p.s.gridcolour = *c;
        return;
    }
    p.s.gridcolour = v == "BLACK" ? 1 : namedcolourvalue(v);
}

// Line 602: the work drive, "" when that drive cannot be read.
void workfolderrule(prefpass& p) {
    std::string w = readutext(p.value(602));
    if (!w.empty()) w = w.substr(0, 1) + ":";
    if (!w.empty() && !isvaliddrive(w)) w.clear();
    p.s.workfolder = w;
}

// Takes a shade ("JF3", "RF2") out of the rest: the whole number right after the first key
// is the shade (when it fits), then the key with that number as written is removed
// everywhere.
void takeshade(std::string& rest, std::string_view key, int32_t& shade) {
    const size_t at = rest.find(key);
    if (at == std::string::npos) return;
    const std::string taken = rest.substr(at, shadedigitsend(rest, at + key.size()) - at);
    if (const auto n = readlongint(std::string_view(taken).substr(key.size())); n && taken.size() > key.size())
        shade = *n;
    rest = replaceall(rest, taken, "");
}

// Line 613: "J-1" and "R-1" switch the row highlighting of the jobs and releases screens
// off, "JF" and "RF" give their shades; none of these is ever switched back here. What is
// left is the bar-list screen's row colour: blank grey 80,80,80, "-1" none, red,green,blue
// or a colour name.
void rowhighlightrule(prefpass& p) {
    std::string rest = readutext(p.numbervalue(613));
    if (rest.find("J-1") != std::string::npos) {
        p.s.jobrowhighlightoff = true;
        rest = replaceall(rest, "J-1", "");
    }
    if (rest.find("R-1") != std::string::npos) {
        p.s.relrowhighlightoff = true;
        rest = replaceall(rest, "R-1", "");
    }
    takeshade(rest, "JF", p.s.rowbackcolour);
    takeshade(rest, "RF", p.s.relrowshade);
    rest = trimvalue(rest);
    if (isblank(rest))
        p.s.barlstrowcolour = 80 + 256 * 80 + 65536 * 80;
    else if (rest == "-1")
        p.s.barlstrowcolour = -1;
    else if (colourisparts(rest)) {
        if (const auto c = colourfromparts(rest)) p.s.barlstrowcolour = *c;
    } else
        p.s.barlstrowcolour = namedcolourvalue(rest);
}

// Lines 480 to 492: the Rez Izadeda web service. "JTMUSING" and "JTMINIT" count as the
// first ten characters of the value, trimmed again, so a longer word does not match.
bool firsttenare(std::string_view value, std::string_view word) {
    return trimvalue(leftchars(readutext(value), 10)) == word;
}

constexpr prefrow jobtrackerqrrows[] = {
    {486, num, &settings::jtmqroffsetx},
    {487, num, &settings::jtmqroffsety},
    {488, num, &settings::jtmqrmodulesize},
};

constexpr prefrow jobtrackertextrows[] = {
    {489, text, &settings::parmline489},
    {490, text, &settings::parmline490},
};

void jobtrackergroup(prefpass& p) {
    p.s.jobtrackerused = firsttenare(p.value(480), "JTMUSING") && !p.links.jobtrackeroff();
    if (p.s.jobtrackerused) {
        std::string url = readtext(p.value(481));
        if (isblank(url)) url = readtext(p.value(482)) + readtext(p.value(483));
        // No address, no service: the start-up says so and runs without it.
        p.s.jobtrackerurl = isblank(url) ? std::string() : url;
        p.s.jobtrackerinitswitch = firsttenare(p.value(484), "JTMINIT");
        p.s.jobtrackercafile = readtext(p.value(485));
        p.s.jtmqrcodeonstub = readflag(kw, p.value(492), "JTMQRCODEONSTUB");
    }
    apply_rows(p, jobtrackerqrrows);
    if (p.s.jtmqrmodulesize == 0) p.s.jtmqrmodulesize = 0.07;
    apply_rows(p, jobtrackertextrows);
}

constexpr prefrow rows[] = {
    {426, quickbooksgroup},
    {436, Y, &settings::loadnumberlocked},
    {437, Y, &settings::parmline437},
    {438, Y, &settings::parmline438},
    {439, Y, &settings::parmline439},
    {440, Y, &settings::parmline440},
    {441, Y, &settings::parmline441},
    {442, spacingfractionrule},
    {443, Y, &settings::parmline443},
    {444, quantityfactorline},
    {449, longint, &settings::parmline449},
    {450, Y, &settings::parmline450},
    {451, Y, &settings::parmline451},
    {452, num, &settings::tagstyle5offset},
    {455, notN, &settings::zeroweightwarning},
    {456, Y, &settings::parmline456},
    {457, Y, &settings::parmline457},
    {458, Y, &settings::parmline458},
    {459, Y, &settings::parmline459},
    {460, longint, &settings::parmline460},
    {461, Y, &settings::estlistnograde},
    {462, Y, &settings::parmline462},
    {463, Y, &settings::parmline463},
    {464, longint, &settings::placementbottomtext},
    {465, Y, &settings::parmline465},
    {466, num, &settings::formularoundupadd},
    {467, Y, &settings::parmline467},
    {468, sqlstorerule},
    {469, sqlonetimecreaterule},
    {470, kw, &settings::sqldualwrite, "EDBDUALWRITEMODE"},
    {470, sqldualwriterule},
    {471, kw, &settings::sqlreadflat, "EDBREADFROMFLATFILES"},
    {500, Y, &settings::parmline500},
    {501, Y, &settings::parmline501},
    {502, Y, &settings::parmline502},
    {503, Y, &settings::parmline503},
    {504, Y, &settings::estpricparmfolder},
    {505, Y, &settings::parmline505},
    {506, text, &settings::parmline506group},
    {507, Y, &settings::parmline507},
    {508, Y, &settings::parmline508},
    {509, Y, &settings::parmline509},
    {510, Y, &settings::parmline510},
    {511, Y, &settings::parmline511},
    {512, Y, &settings::parmline512},
    {513, Y, &settings::parmline513},
    {514, longint, &settings::parmline514},
    {515, Y, &settings::parmline515},
    {516, Y, &settings::parmline516},
    {517, Y, &settings::parmline517},
    {520, Y, &settings::parmline520},
    {521, Y, &settings::parmline521},
    {522, Y, &settings::parmline522},
    {523, Y, &settings::estbendhlm},
    {524, Y, &settings::parmline524},
    {525, Y, &settings::parmline525},
    {526, Y, &settings::parmline526},
    {527, longint, &settings::parmline527},
    {528, parmline528rule},
    {529, Y, &settings::parmline529},
    {530, Y, &settings::parmline530},
    {531, Y, &settings::parmline531},
    {532, Y, &settings::estmultfield},
    {533, Y, &settings::parmline533},
    {534, Y, &settings::parmline534},
    {535, Y, &settings::parmline535},
    {536, Y, &settings::parmline536},
    {537, num, &settings::parmline537},
    {538, notN, &settings::parmline538},
    {539, Y, &settings::parmline539},
    {540, longint, &settings::nextordernumber},
    {541, Y, &settings::parmline541},
    {542, Y, &settings::parmline542},
    {543, Y, &settings::parmline543},
    {544, Y, &settings::parmline544},
    {545, Y, &settings::linlabel},
    {546, Y, &settings::parmline546},
    {547, num, &settings::parmline547},
    {548, Y, &settings::parmline548},
    {549, Y, &settings::stiffenerzonetext},
    {550, Y, &settings::placinglineranges},
    {551, utext, &settings::parmline551},
    {552, num, &settings::parmline552},
    {553, num, &settings::parmline553},
    {554, utext, &settings::nobarlistsuffix},
    {555, whole, &settings::linesperbarlstscreen},
    {556, Y, &settings::parmline556},
    {557, Y, &settings::parmline557},
    {558, Y, &settings::parmline558},
    {559, Y, &settings::parmline559},
    {560, utext, &settings::panelautomark},
    {561, longint, &settings::beamnotesmode},
    {562, Y, &settings::parmline562},
    {563, Y, &settings::printinblack},
    {564, Y, &settings::parmline564},
    {565, notN, &settings::parmline565},
    {566, whole, &settings::linesperjobscreen},
    {567, parmline567rule},
    {568, Y, &settings::parmline568},
    {569, Y, &settings::parmline569},
    {570, Y, &settings::parmline570},
    {571, text, &settings::pdfreaderfile},
    {572, Y, &settings::rsreleases},
    {574, Y, &settings::parmline574},
    {575, Y, &settings::parmline575},
    {576, Y, &settings::parmline576},
    {577, utext, &settings::relmatcodedefault},
    {578, Y, &settings::parmline578},
    {579, utext, &settings::printbarshapes},
    {580, utext, &settings::printrelcolumn},
    {581, Y, &settings::commentstopscopy},
    {582, longint, &settings::parmline582},
    {583, Y, &settings::parmline583},
    {584, num, &settings::tagpicturescale},
    {585, notN, &settings::placingtotalsbreakout},
    {586, Y, &settings::asktagstyle},
    {587, Y, &settings::parmline587},
    {588, num, &settings::parmline588},
    {589, num, &settings::parmline589},
    {590, Y, &settings::parmline590},
    {591, Y, &settings::parmline591},
    {592, text, &settings::estcsvfolder},
    {593, num, &settings::parmline593},
    {594, Y, &settings::parmline594},
    {595, Y, &settings::parmline595},
    {596, Y, &settings::parmline596},
    {597, backgroundrule},
    {598, gridcolourrule},
    {599, Y, &settings::parmline599},
    {600, Y, &settings::parmline600},
    {601, Y, &settings::zipstoreon},
    {602, workfolderrule},
    {603, utext, &settings::acadcopyfolder},
    {604, first, &settings::parmline604},
    {605, notN, &settings::parmline605},
    {606, N, &settings::tagzerowarnoff},
    {607, Y, &settings::parmline607},
    {608, Y, &settings::parmline608},
    {609, utext, &settings::parmline609},
    {610, Y, &settings::shortbarlength},
    {611, first, &settings::parmline611},
    {612, Y, &settings::parmline612},
    {613, rowhighlightrule},
    {614, longint, &settings::parmline614},
    {615, Y, &settings::parmline615},
    {616, text, &settings::parmline616},
    {617, N, &settings::hookwarnoff},
    {618, notN, &settings::parmline618},
    {651, text, &settings::tag39phone3901},
    {652, text, &settings::tag39phoneother},
    {480, jobtrackergroup},
};

} // namespace

std::span<const prefrow> preflines_426_618() {
    return rows;
}

} // namespace tlv
