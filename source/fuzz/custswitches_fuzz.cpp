// Fuzz target of the customer switches (libFuzzer): the variants turned on from the own
// company's letterhead name. The input's bytes make letterhead names of the keys' words in any
// case, with blanks, points, dashes and apostrophes between them, written as the default
// letterhead comp.TXT (import_oracle.h: line ends); the switches set are those of the name
// whatever the case of its letters (every key is looked for upper-cased), the chain sets at
// most one of its switches (and 24 only beside 23), and a second run sets the same. The input
// read as the letterhead file itself holds to the same.
//
// Main path: setchaincustswitches
#include "core/state.h"
#include "records/jobline.h"
#include "store/custswitches.h"
#include "store/letterheads.h"

#include "fuzz_files.h"
#include "import_oracle.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// Runs once, before the first input. start() makes the temporary folder root() names; without it
// root() is empty, and fresh() would empty and fill a folder "C" below the current directory.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzfiles::start();
    return 0;
}

namespace {

// Switches 01 to 71 without 07 and 08. The order fixes what each position in the result of
// switchesof stands for, so a switch left out here is not compared between runs.
constexpr std::array switches = {
    &tlv::appstate::custswitch01, &tlv::appstate::custswitch02, &tlv::appstate::custswitch03, &tlv::appstate::custswitch04,
    &tlv::appstate::custswitch05, &tlv::appstate::custswitch06, &tlv::appstate::custswitch09, &tlv::appstate::custswitch10,
    &tlv::appstate::custswitch11, &tlv::appstate::custswitch12, &tlv::appstate::custswitch13, &tlv::appstate::custswitch14,
    &tlv::appstate::custswitch15, &tlv::appstate::custswitch16, &tlv::appstate::custswitch17, &tlv::appstate::custswitch18,
    &tlv::appstate::custswitch19, &tlv::appstate::custswitch20, &tlv::appstate::custswitch21, &tlv::appstate::custswitch22,
    &tlv::appstate::custswitch23, &tlv::appstate::custswitch24, &tlv::appstate::custswitch25, &tlv::appstate::custswitch26,
    &tlv::appstate::custswitch27, &tlv::appstate::custswitch28, &tlv::appstate::custswitch29, &tlv::appstate::custswitch30,
    &tlv::appstate::custswitch31, &tlv::appstate::custswitch32, &tlv::appstate::custswitch33, &tlv::appstate::custswitch34,
    &tlv::appstate::custswitch35, &tlv::appstate::custswitch36, &tlv::appstate::custswitch37, &tlv::appstate::custswitch38,
    &tlv::appstate::custswitch39, &tlv::appstate::custswitch40, &tlv::appstate::custswitch41, &tlv::appstate::custswitch42,
    &tlv::appstate::custswitch43, &tlv::appstate::custswitch44, &tlv::appstate::custswitch45, &tlv::appstate::custswitch46,
    &tlv::appstate::custswitch47, &tlv::appstate::custswitch48, &tlv::appstate::custswitch49, &tlv::appstate::custswitch50,
    &tlv::appstate::custswitch51, &tlv::appstate::custswitch52, &tlv::appstate::custswitch53, &tlv::appstate::custswitch54,
    &tlv::appstate::custswitch55, &tlv::appstate::custswitch56, &tlv::appstate::custswitch57, &tlv::appstate::custswitch58,
    &tlv::appstate::custswitch59, &tlv::appstate::custswitch60, &tlv::appstate::custswitch61, &tlv::appstate::custswitch62,
    &tlv::appstate::custswitch63, &tlv::appstate::custswitch64, &tlv::appstate::custswitch65, &tlv::appstate::custswitch66,
    &tlv::appstate::custswitch67, &tlv::appstate::custswitch68, &tlv::appstate::custswitch69, &tlv::appstate::custswitch70,
    &tlv::appstate::custswitch71};
// The switches that exclude one another: 23 and 25 to 71. 24 is left out because it may stand
// beside 23, and counting it would make that allowed pair look like two.
constexpr std::array chain = {
    &tlv::appstate::custswitch23, &tlv::appstate::custswitch25, &tlv::appstate::custswitch26, &tlv::appstate::custswitch27, &tlv::appstate::custswitch28, &tlv::appstate::custswitch29, &tlv::appstate::custswitch30, &tlv::appstate::custswitch31, &tlv::appstate::custswitch32, &tlv::appstate::custswitch33, &tlv::appstate::custswitch34, &tlv::appstate::custswitch35, &tlv::appstate::custswitch36, &tlv::appstate::custswitch37, &tlv::appstate::custswitch38, &tlv::appstate::custswitch39, &tlv::appstate::custswitch40, &tlv::appstate::custswitch41, &tlv::appstate::custswitch42, &tlv::appstate::custswitch43, &tlv::appstate::custswitch44, &tlv::appstate::custswitch45, &tlv::appstate::custswitch46, &tlv::appstate::custswitch47, &tlv::appstate::custswitch48, &tlv::appstate::custswitch49, &tlv::appstate::custswitch50, &tlv::appstate::custswitch51, &tlv::appstate::custswitch52, &tlv::appstate::custswitch53, &tlv::appstate::custswitch54, &tlv::appstate::custswitch55, &tlv::appstate::custswitch56, &tlv::appstate::custswitch57, &tlv::appstate::custswitch58, &tlv::appstate::custswitch59, &tlv::appstate::custswitch60, &tlv::appstate::custswitch61, &tlv::appstate::custswitch62, &tlv::appstate::custswitch63, &tlv::appstate::custswitch64, &tlv::appstate::custswitch65, &tlv::appstate::custswitch66, &tlv::appstate::custswitch67, &tlv::appstate::custswitch68, &tlv::appstate::custswitch69, &tlv::appstate::custswitch70, &tlv::appstate::custswitch71};

// The switches the letterhead of the file's bytes sets, from a clean state.
std::vector<bool> switchesof(std::string_view bytes) {
    // Has to come before the file is written: it empties the drive folder and makes TALVERN/MISC
    // again, and it clears the state, so no switch of the run before is still on.
    fuzzfiles::fresh();
    tlv::cfg.miscfolder = "C:\\TALVERN\\MISC\\";
    // The same folder as miscfolder above, since fresh() maps C: to the folder "C" below root(),
    // where put() writes.
    fuzzfiles::put("TALVERN/MISC/comp.TXT", bytes);
    tlv::curjobline.companyindex = 0;
    tlv::runcustomerchecks();
    std::vector<bool> on;
    for (const auto sw : switches) on.push_back(tlv::app.*sw);
    std::size_t inchain = 0;
    for (const auto sw : chain) inchain += tlv::app.*sw ? 1 : 0;
    // With 23 and 24 on, the count is 1 and the run passes; 23 with 40 counts 2 and aborts. 24
    // alone counts 0, so it needs the second condition.
    if (inchain > 1 || (tlv::app.custswitch24 && !tlv::app.custswitch23)) {
        std::fprintf(stderr, "the chain set %zu switches\n", inchain);
        std::abort();
    }
    return on;
}

// Changes the ASCII letters A to Z alone, whatever the locale: "Z.B." becomes "z.b.", and bytes
// from 0x80 up stay as they are. The length stays the same.
std::string lower(std::string_view text) {
    std::string t(text);
    for (char& c : t)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return t;
}

void expectsame(std::string_view bytes) {
    const std::vector<bool> first = switchesof(bytes);
    // The same bytes again: a difference here means that something outlived fresh() or that the
    // result does not hang on the file alone.
    if (switchesof(bytes) != first) std::abort();
    if (switchesof(lower(bytes)) != first) {
        // The view need not end in a NUL, so its length is passed; printing still stops at a 0
        // byte inside the bytes.
        std::fprintf(stderr, "the switches depend on the case of the name\n%.*s\n", static_cast<int>(bytes.size()), bytes.data());
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // Past its end the source gives 0, so even one byte makes a whole file: the byte 0 gives
    // "Halvorn" over "Main Street" and "x", with CR LF ends.
    importoracle::bytesource in(data, size);
    // Takes one byte. Just the line end is used here; the unit, mark, quoting and padding it also
    // picks have no effect on the text.
    const importoracle::writing w = importoracle::choosewriting(in);
    // A byte picks a word by its remainder, so adding or moving words changes the names that saved
    // inputs make.
    static const char* const words[] = {"Halvorn", "Materials", "Tessaly", "Iron", "Works", "Velmar", "Sound", "W&K",
                                         "Steel", "Service", "Z.B.", "Trivanters", "Rebar", "Quilltop", "Orlan", "State",
                                         "Durnell", "Fabricators", "Pellivan", "T&Y", "Light", "Dromlin", "Grundel",
                                         "Supply", "Valmora", "BMD", "Kolbender", "O'Brien"};
    static const char* const joins[] = {" ", "", "-", ".", "'", "  "};
    std::string name;
    const std::size_t count = 1 + in.next() % 5;
    // The first word takes two bytes, each later one three, its join first. The bytes 0, 1, 2, 0,
    // 0, 3 give CR LF, two words, "Tessaly", its case kept, a blank and "Iron": "Tessaly Iron".
    for (std::size_t k = 0; k < count; ++k) {
        if (k) name += joins[in.next() % std::size(joins)];
        std::string word = words[in.next() % std::size(words)];
        if (in.next() % 2) word = lower(word);
        name += word;
    }
    const std::string text = name + w.eol + (in.next() % 2 ? "Kinnart Yard" : "Main Street") + w.eol + "x" + w.eol;
    expectsame(text);
    // The whole input again, with the bytes already used for the name, so the file may have no
    // line end, hold 0 bytes or be one long line.
    expectsame(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
