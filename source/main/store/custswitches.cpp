// Customer switches from the own letterhead's name: the single setters, the chain and the tests.
#include "store/custswitches.h"

#include "core/state.h"
#include "common/text.h"
#include "records/jobline.h"
#include "store/letterheads.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

namespace {

// The forms of letterhead line 1 the keys are looked for in.
enum class nameform { upper, upper_nopoints, packed, packed_nodashes, chain, chain_nodash, chain_noamp, chain_nopoint };

std::string without(std::string_view text, std::string_view chars) {
    std::string out;
    for (char c : text)
        if (chars.find(c) == std::string_view::npos) out += c;
    return out;
}

std::string formof(const std::string& line1, nameform f) {
    switch (f) {
    case nameform::upper: return ucase(line1);
    case nameform::upper_nopoints: return ucase(without(line1, "."));
    case nameform::packed: return ucase(without(line1, " "));
    case nameform::packed_nodashes: return ucase(without(line1, " -"));
    case nameform::chain: return ucase(without(line1, " '"));
    case nameform::chain_nodash: return ucase(without(line1, " '-"));
    case nameform::chain_noamp: return ucase(without(line1, " '&"));
    case nameform::chain_nopoint: return ucase(without(line1, " '."));
    }
    return {};
}

letterhead currentletterhead() {
    letterhead lines;
    getletterhead(lines, curjobline.companyindex, false);
    return lines;
}

// One way a name can match: every key found in one form.
struct keytest {
    nameform form;
    std::vector<std::string_view> allkeys;
};

bool holds(const std::string& line1, const keytest& t) {
    const std::string name = formof(line1, t.form);
    for (std::string_view k : t.allkeys)
        if (name.find(k) == std::string::npos) return false;
    return true;
}

bool holdsany(const std::string& line1, std::initializer_list<keytest> tests) {
    for (const keytest& t : tests)
        if (holds(line1, t)) return true;
    return false;
}

bool setif(bool appstate::*sw, keytest t) {
    if (!holds(currentletterhead()[1], t)) return false;
    app.*sw = true;
    return true;
}

bool testname(keytest t) { return holds(currentletterhead()[1], t); }

using enum nameform;

// The chain, in the order tried: each entry's switch and the ways it matches (any of them).
struct chainentry {
    bool appstate::*sw;
    std::vector<keytest> tests;
};

const std::vector<chainentry>& chainentries() {
    static const std::vector<chainentry> entries = {
        {&appstate::custswitch23, {{chain, {"HALVORNMATERIALS"}}}},
        {&appstate::custswitch25, {{chain, {"TESSALY", "IRON", "WORKS"}}}},
        {&appstate::custswitch26, {{chain, {"KOSTRA", "REBAR", "SERVICES"}}}},
        {&appstate::custswitch27, {{chain, {"OSTRELSTEEL"}}}},
        {&appstate::custswitch28, {{chain, {"VEXARHOLMANTSUPPLY"}}}},
        {&appstate::custswitch29, {{chain, {"HOLMANTSUPPLY"}}}},
        {&appstate::custswitch30, {{chain, {"QUARNELPIP"}}}},
        {&appstate::custswitch31, {{chain, {"STEELVARSUPPLY"}}}},
        {&appstate::custswitch32, {{chain, {"TOVRINMATERIALS"}}}},
        {&appstate::custswitch33, {{chain, {"BRADWYNSTEEL"}}}},
        {&appstate::custswitch34, {{chain, {"KIBTOOL"}}}},
        {&appstate::custswitch35, {{chain, {"DAXMOORCONSTRUCTIONSUPPLY"}}}},
        {&appstate::custswitch36, {{chain, {"VELMARSOUND"}}}},
        {&appstate::custswitch57, {{chain, {"DUNHARTSTEEL"}}}},
        {&appstate::custswitch37, {{chain, {"W&KSTEELSERVICE"}}}},
        {&appstate::custswitch38,
         {{chain, {"WELBROSTEEL"}}, {chain, {"TREVCON"}}, {chain, {"WELBROCONST"}}, {chain, {"K-TROVREBARGROUP"}}}},
        {&appstate::custswitch39, {{chain, {"HARNOCKSTEELFAB"}}}},
        {&appstate::custswitch40, {{chain, {"VELDO"}}}},
        {&appstate::custswitch42, {{chain, {"STEELQUORUM"}}}},
        {&appstate::custswitch41, {{chain, {"STALWICKSUPPLY"}}}},
        {&appstate::custswitch43, {{chain, {"GORSTENBRO"}}}},
        {&appstate::custswitch44, {{chain_nodash, {"TRIVANTERSREBAR"}}}},
        {&appstate::custswitch45, {{chain, {"HALDRICSTEELPLACERS"}}}},
        {&appstate::custswitch46, {{chain, {"REBARTORVEXCOMPANY"}}}},
        {&appstate::custswitch47, {{chain, {"PENSOVALY"}}}},
        {&appstate::custswitch48, {{chain_noamp, {"OLBREINF"}}}},
        {&appstate::custswitch49, {{chain_nopoint, {"TJBRENNIK"}}}},
        {&appstate::custswitch50, {{chain_nodash, {"MIDKORVELREBAR"}}}},
        {&appstate::custswitch51, {{chain_nodash, {"SOUTHBRAXLEYSTEEL"}}}},
        {&appstate::custswitch52,
         {{chain_nodash, {"GARVICPROCESSING"}}, {chain_nodash, {"NOBRELMETALS"}}, {chain_nodash, {"REBARDRAVONICS"}}}},
        {&appstate::custswitch53, {{chain_noamp, {"ZBSTEEL"}}, {chain_nodash, {"ZBSTEEL"}}}},
        {&appstate::custswitch54, {{chain_noamp, {"MIDVANTERSREBAR"}}, {chain_nodash, {"MIDVANTERSREBAR"}}}},
        {&appstate::custswitch55, {{chain_noamp, {"TELBRICABLE"}}, {chain_nodash, {"TELBRICABLE"}}}},
        {&appstate::custswitch56, {{chain_nopoint, {"QORVINSUPPLY"}}, {chain_nodash, {"QORVINSUPPLY"}}}},
        {&appstate::custswitch58, {{chain_nodash, {"VOLTRECO"}}}},
        {&appstate::custswitch59, {{chain_nopoint, {"TORNADESTEEL"}}, {chain_nodash, {"TORNADESTEEL"}}}},
        {&appstate::custswitch60, {{chain_nopoint, {"ORMACOATING"}}, {chain_nodash, {"ORMACOATING"}}}},
        {&appstate::custswitch61,
         {{chain_nopoint, {"CONSTRUCTIONVELANDROS"}}, {chain_nodash, {"CONSTRUCTIONVELANDROS"}}}},
        {&appstate::custswitch62, {{chain_nopoint, {"MORTVALESUPPLY"}}, {chain_nodash, {"MORTVALESUPPLY"}}}},
        {&appstate::custswitch63, {{chain_nopoint, {"STERLANPRECAST"}}, {chain_nodash, {"STERLANPRECAST"}}}},
        {&appstate::custswitch64, {{chain_nopoint, {"VHSTEEL"}}, {chain_nodash, {"VHSTEEL"}}}},
        {&appstate::custswitch65, {{chain_nopoint, {"DOLVRAN"}}}},
        {&appstate::custswitch66, {{chain_nopoint, {"KESWARDSUPPLY"}}, {chain_nodash, {"KESWARDSUPPLY"}}}},
        {&appstate::custswitch67, {{chain_nopoint, {"MERIDONSTEEL"}}, {chain_nodash, {"MERIDONSTEEL"}}}},
        {&appstate::custswitch68, {{chain_nopoint, {"HARNOCKCAGE"}}, {chain_nodash, {"HARNOCKCAGE"}}}},
        {&appstate::custswitch69, {{chain_nopoint, {"GRUNDEL"}}, {chain_nodash, {"GRUNDEL"}}}},
        {&appstate::custswitch70, {{chain_nopoint, {"KOLBENDER"}}, {chain_nodash, {"KOLBENDER"}}}},
        {&appstate::custswitch71,
         {{chain_nopoint, {"LIGHT"}}, {chain_nodash, {"VARNEK"}}, {chain_nodash, {"DROMLIN"}}}},
    };
    return entries;
}

} // namespace

bool setcustswitch01() {
    const std::string line1 = currentletterhead()[1];
    if (!holdsany(line1, {{upper, {"VALMORA BMD"}}, {upper, {"VALMORA RPD"}}})) return false;
    app.custswitch01 = true;
    return true;
}
bool setcustswitch02() { return setif(&appstate::custswitch02, {upper, {"ORLAN", "STATE"}}); }
bool setcustswitch04() { return setif(&appstate::custswitch04, {upper, {"QUILLTOP"}}); }
bool setcustswitch05() { return setif(&appstate::custswitch05, {packed, {"DURNELLREBARFABRICATORS"}}); }
bool setcustswitch06() { return setif(&appstate::custswitch06, {packed, {"MARSTOVREINFORCING"}}); }
bool setcustswitch09() { return setif(&appstate::custswitch09, {packed, {"HOLBREK", "TAVISH"}}); }
bool setcustswitch10() { return setif(&appstate::custswitch10, {packed, {"CORVALE", "STEEL", "WORKERS"}}); }
bool setcustswitch11() { return setif(&appstate::custswitch11, {packed, {"KELDRANSTEEL"}}); }
bool setcustswitch12() { return setif(&appstate::custswitch12, {packed, {"SOUTHMERIDONSTEEL"}}); }
bool setcustswitch13() { return setif(&appstate::custswitch13, {packed_nodashes, {"VELWAYREBAR"}}); }
bool setcustswitch14() { return setif(&appstate::custswitch14, {packed, {"HOLMANTREBAR"}}); }
bool setcustswitch15() { return setif(&appstate::custswitch15, {packed, {"TORVIKCONSTRUCTIONSUPPLY"}}); }
bool setcustswitch16() { return setif(&appstate::custswitch16, {packed, {"PRENDAL", "WEST"}}); }
bool setcustswitch17() { return setif(&appstate::custswitch17, {packed, {"DRELKOR"}}); }
bool setcustswitch18() { return setif(&appstate::custswitch18, {packed, {"BRENLARREBAR"}}); }
bool setcustswitch19() { return setif(&appstate::custswitch19, {packed, {"T&YSTEEL"}}); }
bool setcustswitch20() { return setif(&appstate::custswitch20, {packed, {"DIVIREREZUVIV"}}); }
bool setcustswitch21() { return setif(&appstate::custswitch21, {packed, {"QUENBYREINFORCING"}}); }
bool setcustswitch22() { return setif(&appstate::custswitch22, {packed_nodashes, {"PELLIVANREBAR"}}); }

bool setchaincustswitches() {
    const letterhead lines = currentletterhead();
    for (const chainentry& e : chainentries()) {
        bool match = false;
        for (const keytest& t : e.tests)
            if (holds(lines[1], t)) match = true;
        if (!match) continue;
        app.*e.sw = true;
        if (e.sw == &appstate::custswitch23 && ucase(lines[2]).find("KINNART") != std::string::npos)
            app.custswitch24 = true;
        return true;
    }
    return false;
}

void runcustomerchecks() {
    for (bool (*setter)() :
         {setcustswitch01, setcustswitch02, setcustswitch04, setcustswitch05, setcustswitch06, setcustswitch09,
          setcustswitch10, setcustswitch11, setcustswitch12, setcustswitch13, setcustswitch14, setcustswitch15,
          setcustswitch16, setcustswitch17, setcustswitch18, setcustswitch19, setcustswitch20, setcustswitch21,
          setcustswitch22})
        setter();
    setchaincustswitches();
}

bool iscustomerbruntel() { return testname({upper, {"BRUNTEL"}}); }
bool iscustomermoltaro() {
    return holdsany(currentletterhead()[1], {{upper, {"MOLTARO"}}, {upper, {"TORMELLAS"}}});
}
bool iscustomerqzt() { return testname({upper_nopoints, {"QZT"}}); }
bool iscustomerstrelvan() { return testname({upper, {"STRELVAN", "M6"}}); }
bool iscustomerporlex() { return testname({upper, {"PORLEX", "FABRICATORS"}}); }
bool iscustomerbrantok() { return testname({upper, {"BRANTOK", "SUPPLY"}}); }
bool iscustomeroske() { return testname({upper, {"OSKE"}}); }

bool isvaluebetween(double v, double a, double b) { return (v >= a && v <= b) || (v >= b && v <= a); }

} // namespace tlv
