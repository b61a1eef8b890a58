// The template keys, the given slot texts and the fill.
#include "pictures/dimtemplatedata.h"

#include "common/text.h"
#include "core/settings.h"
#include "core/tagformatflags.h"

namespace tlv {

namespace {

// Turns a bend type into a slot number and fills the placement tables with the texts of the slots.
// The keys array fixes the numbering: a type's position is its slot, and the given texts, the
// generated table and the placement tables share that index. The fill copies the generated texts
// first and then overwrites the slots whose text depends on a setting or on the bar, so that order
// must stay. A refresh rewrites one erase text and leaves the rest as the last full fill wrote it.
// Inserting a key in the middle would shift the slots behind it away from their texts.
constexpr std::array<std::string_view, dimtemplatecount + 1> keys = {
    "",
    "4", "3", "10", "1", "2", "5", "6", "7", "8", "9", "11", "12",
    "13", "14", "16", "17", "18", "19", "20", "22", "23", "24", "26", "25",
    "S1", "S2", "S3", "S4", "S5", "S6", "S7", "S8", "S9", "S11", "T1", "T2",
    "T4", "T5", "T6", "T7", "T8", "T9", "T3", "S12", "21", "27", "33", "34",
    "35", "36", "37", "S10", "T10", "T11", "T12", "T99", "", "SP", "41", "42",
    "43", "44", "45", "5A", "6A", "7A", "3A", "S9A", "S4A", "12A", "T17", "T7A",
    "T18", "46", "47", "48", "T19", "71", "72", "4A", "13A", "P", "RR", "RL",
    "W", "A", "C", "D", "E", "G", "U", "M", "N", "DA", "AA", "UA",
    "DP", "AP", "UP", "80", "81", "T20", "82", "T22", "T23", "T24", "T21", "T26",
    "74", "S19", "32", "T88", "T30", "DT", "CB", "DAB", "DTB", "NC", "NCB", "NLT",
    "DPB", "DB", "T27", "T3A", "T3B", "26A", "T7B", "T4A", "2A", "2B", "SP1", "T31",
    "DTT", "9A", "15", "T14", "9L", "39", "40", "T15", "49", "T32", "CU", "HJ",
    "SR", "GU", "CX", "UX", "OL", "ST", "T7C", "10A", "6B", "6C", "6D", "T3C",
    "T3D", "T3E", "T3F", "75", "T28", "4B", "74A", "T1A", "33A", "82A", "83", "B1",
    "B2", "B3", "14X", "T33", "B4", "T3G", "74B", "B5", "20A", "48A", "S9B", "12B",
    "1A", "1B", "12C", "S2A", "72A", "T29", "35A", "7B", "S20", "T9A", "T34", "T35",
    "T36", "DTH", "72B", "T5A", "45A", "S9C", "T3H", "T3J", "S9D", "H12", "555", "111",
    "33B", "S21", "T25", "24A", "T37", "S9E", "T89", "36A", "S9F", "B6", "S4B", "S4C",
    "B7", "B8", "B9", "T38", "T39", "T40", "S22", "B10", "22A", "3B", "7C", "2D",
    "2E", "T41", "T42", "T43", "T44", "B11", "S23", "T3K", "72C", "S24", "S25", "S9G",
    "S9H", "35B", "7D", "6E", "S9J", "37A", "37B", "37C", "3C", "T45", "5B", "T87",
    "T1B", "48B", "T7D", "9B", "3D", "80A", "S3B", "S7A", "25B", "26B", "B12", "T3L",
    "T46", "T47", "T13", "48C", "S26", "S27", "S16", "T90", "3E", "B13", "T7E", "S2B",
    "T3M", "4C", "3F", "T48", "9C", "9D", "S9K", "S4D", "46B", "46C", "T7F", "T3N",
    "6F", "S28", "S29", "S2C", "T50", "B5A", "B2A", "T3P", "S5A", "H13", "T51", "RT",
    "TR1", "23A", "H14", "T52", "74C", "74D", "S9M", "S2D", "GT", "S30", "13B", "T5B",
    "S4E", "TR2", "26C", "B14", "S5B", "S9N", "10B", "S31", "13C", "S9P", "S9Q", "H15",
    "B15", "SPR", "84", "9E", "LK9", "LKX", "S5C", "DTF", "S9L", "B16", "S9R", "T53",
    "T91", "B17", "S32", "T54", "10C", "B18", "S33", "T55", "9F", "MT", "S34", "T57",
    "T56", "T9B", "T58", "36B", "LKY", "LKZ", "9G", "9H", "RLX", "T59", "T60", "RLY",
    "T92", "T61", "T62", "T93", "9FX", "GP", "H16", "SPS", "112", "74E", "S7B", "T63",
    "9M", "T64", "T67", "T66", "S9S", "B19", "DTS", "S9T", "S9U", "T7G",
};

// Texts of the given slots. A slot with two texts takes the first when its condition holds.
struct givenslot {
    // The index into the tables, matched by value in findgiven, so the entries need not be dense
    // or sorted.
    int slot;
    // The position in this list is the variant. Slot 18 pairs templates[0] with erase[0], while
    // slot 67 has one template for two erase texts, so the two lists may differ in length.
    std::vector<std::string> templates;
    std::vector<std::string> erase;
};

// Built on the first call and kept until the program ends, so the pointers and references handed
// out by findgiven and byr stay valid. As an example of a text, "  4010306E" is type 4 with slot 1
// at row 3, column 6, letter E; the erase group "0101041006-" clears rows 1 to 10, picture columns
// 24 to 36, when slot 1 is blank.
const std::vector<givenslot>& given() {
    static const std::vector<givenslot> slots = {
        {1,
         {"  4010306E020108R030314S040516S050321E060126D070426E080401T090712S100916S"},
         {"0101041006-0201041009-0201040410-0301041014-1001010128-0401131016-0501161028-0601211028-0701251028-"}},
        {2,
         {"  3010707R020307R030413Q040519E050420C060323R070725R080403E090811R100915S"},
         {"0101021005-0106030807-0201031008-0210011008-1001010328-0302061012-0304080911-0401121016-0501161028-"
          "0601201028-0701241028-0706200828-"}},
        {3, {" 10010808E020113Q030822S100913S000616S"}, {"0108010910-0308100923-"}},
        {4, {"  1010411R021017R070424R110702R"}, {"0101071012-0701221028-0701190628-"}},
        // sitecode101 first.
        {18,
         {" 19020505E030416E040624S060806E080308S100114S090804S",
          " 19020504D030416D040624R060806G080308T090721D100114S110324D"},
         {"0201011008-0401191028-", "0201011008-0401171028-0607011010-1001010128-1001100228-1102150428-"}},
        // altbendnumbers first (template); erase: altbendnumbers, tagrunflag2, otherwise.
        {49,
         {" 35010911S020407E030209S040413E050716E000218S070922S110423S100114S090823S",
          " 35010911S020407E030209S040413E050717E060119S070922S080427E090114S101012S110922S000827E"},
         {"0108011013-0706181028-0710011028-", "0108011013-0201011007-1108201028-0503131020-0710011028-",
          "0108011013-0201011007-0301011011-1108201028-0503131020-"}},
        {50,
         {" 36010710E020916S030528E090124S080705E090109S080518S", " 36010507S020613S030522S080628E090220S"},
         {"0101011013-0301171028-", "0101011011-"}},
        {54,
         {"T11070105E060505E050811S040822S030420E020112S010309S080325S090123S",
          "T11010105E020505E030811S040822S050420E060112S070309S080325S090122C"},
         {"0701010110-0103060610-", "0101010110-0201031006-0308011028-0407191022-0602080618-0702050508-"}},
        // R given first.
        {67,
         {" 3A010601T020303Q030505S040707U050310Q060325Q070628F080620C091020T100214Q110906S"},
         {"0104010401-0105011002-0106011003-0701221028-0702221022-0201011003-0201010404-0601241028-",
          "0104010401-0105011002-0106011003-0704251028-0705241028-0201011003-0201010404-0601241028-"}},
        {69,
         {"S4A010404E020204S030605E040808E050210E060222E070523S100912S110107S"},
         {"0103011003-0104011004-0703191028-", "0103011003-0104011004-0703231028-"}},
        {74,
         {" 46010209S020323E030921E040714S070705S080811E091012S", " 46020215E030323E040921E050613S060405S080711E091012S"},
         {"0101010228-0201211028-0405011013-0705010609-", "0201010228-0301211028-0505011013-0605010609-0408131028-"}},
        // The rows of bend types 80, T88, 6D and SPR that the placement's own description gives.
        {100, {" 80010104S020208S030320S070703S080828E100814E000518E"}, {"0101010303-0201010312-0704011007-"}},
        {112, {"T88010611S020508E030115E040318E050619E060819E071015G080322S090120R080822T091020U"}, {}},
        {135,
         {" 15010701S020303S030505S040707S050309S060325S070728E080616S090915S100214S110907S"},
         {"0105011003-0701211028-", "0105011003-0705251028-"}},
        {155, {" 6D010705E020304U030413R040721P050524Q060227D080408U090711S100913R"}, {}},
        {216,
         {"S4C010805T020604E030612S040405R050808T060628S070826T100214S111007S"},
         {"0108010805-0708230828-0601221028-", "0108010805-0708230828-"}},
        {226,
         {" 3B010203S020404Q030506S040706U050409Q060426C070228E110906S100113Q080527U090924E"},
         {"0102010303-0101011001-0702250328-0701250428-0601221028-", "0102010303-0101011001-0702250328-0701250428-"}},
        {249,
         {" 3C010701U020303R030506G040706S050309R060325R070728U080614R091019S100213R111007S"},
         {"0104010401-0104011002-0106011003-0704251028-0705241028-0201011003-0201010404-0601221028-0602210328-",
          "0104010401-0104011002-0106011003-0704251028-0705241028-0201011003-0201010404-0601241028-0602210328-"}},
        {326, {"SPR031004T051012T071019T100110S080528S090925R"}, {}},
        {382, {"T7G070707T010908Q020605S030308S040618S050912S080728E090218S"}, {}},
    };
    return slots;
}

// Returns null for a slot that has no given text, which is the normal answer for a generated slot;
// the public functions below turn it into an empty list or false.
const givenslot* findgiven(int slot) {
    for (const givenslot& g : given())
        if (g.slot == slot) return &g;
    return nullptr;
}

// Brings a text to exactly 160 characters: a shorter one gets blanks, a longer one would lose its
// tail. That leaves room for 22 template groups of 7 behind the type, or 14 erase groups of 11. An
// empty text becomes 160 blanks, not an empty string.
std::string padded(std::string_view t) {
    std::string s(t);
    s.resize(160, ' ');
    return s;
}

// The erase regions chosen by the bar's R for a slot of its own type.
const std::string& byr(int slot, const bendfieldset& fields) {
    // Dereferenced without a test, so the slot must be in the given table and have two erase
    // texts, as 67, 69, 135, 216, 226 and 249 do.
    const givenslot& g = *findgiven(slot);
    // A bar of another type counts as having no R for this slot. For an S4A bar with R, a blank
    // slot 7 clears from picture column 114 (19 x 6); without R it clears from column 138 (23 x
    // 6).
    const bool rgiven = !isblank(fields[0]) && trimvalue(fields[12]) == keys[static_cast<std::size_t>(slot)];
    return g.erase[rgiven ? 0 : 1];
}

} // namespace

// The view points at a string literal, so the caller may keep it.
std::string_view dimtemplatekey(int slot) {
    if (slot < 1 || slot > dimtemplatecount) return {};
    return keys[static_cast<std::size_t>(slot)];
}

// Compares exactly, without trimming or changing case, so the caller passes "46" and not " 46". An
// empty type is turned away first because it would otherwise match the empty slot 57.
int dimtemplateslot(std::string_view type) {
    if (type.empty()) return 0;
    for (int n = 1; n <= dimtemplatecount; ++n)
        if (keys[static_cast<std::size_t>(n)] == type) return n;
    return 0;
}

// Returns a copy of the list. It is empty for a generated slot, so the caller must know that a
// slot is given before it takes element 0.
std::vector<std::string> givendimtemplates(int slot) {
    const givenslot* g = findgiven(slot);
    return g ? g->templates : std::vector<std::string>{};
}

std::vector<std::string> givenerasetexts(int slot) {
    const givenslot* g = findgiven(slot);
    return g ? g->erase : std::vector<std::string>{};
}

// True for the slots with more than one template or erase text, which are the ones the fill picks
// by condition. A slot that gains a second text here must also be added to the fill, or the fill
// would go on copying its generated text.
bool isvaryingdimslot(int slot) {
    const givenslot* g = findgiven(slot);
    return g && (g->templates.size() > 1 || g->erase.size() > 1);
}

void filldimtemplatedata(dimtemplatetables& tables, const bendfieldset& fields, bool refreshonly) {
    auto put = [&](std::vector<std::string>& table, int slot, std::string_view text) {
        table[static_cast<std::size_t>(slot)] = padded(text);
    };
    if (!refreshonly) {
        // A field set too short to hold slot 12 is taken as a bar without a type.
        const std::string type = fields.size() > 12 ? trimvalue(fields[12]) : std::string();
        for (int n = 1; n <= dimtemplatecount; ++n) {
            if (n == 216 && type != "S4C") {
                // Written only for an S4C bar; otherwise it keeps what it held.
                put(tables.templates, n, givendimtemplates(n)[0]);
                continue;
            }
            // Slots with a single given text, such as 1 or 100, are also written from the
            // generated table; the given list is not consulted for them here.
            const generatedslot& g = generateddimtemplates[static_cast<std::size_t>(n)];
            put(tables.templates, n, g.templ);
            put(tables.erase, n, g.erase);
        }
        const bool site = cfg.sitecode101, alt = cfg.altbendnumbers;
        // Template and erase text must come from the same variant, because the variants give the
        // slot numbers different places in the picture.
        put(tables.templates, 18, givendimtemplates(18)[site ? 0 : 1]);
        put(tables.erase, 18, givenerasetexts(18)[site ? 0 : 1]);
        // The erase text of slot 49 is left to the end of the function, since it is also rewritten
        // on a refresh.
        put(tables.templates, 49, givendimtemplates(49)[alt ? 0 : 1]);
        for (int n : {50, 54, 74}) {
            put(tables.templates, n, givendimtemplates(n)[alt ? 0 : 1]);
            put(tables.erase, n, givenerasetexts(n)[alt ? 0 : 1]);
        }
        // These have one template whatever the bar, and R decides between their erase texts alone.
        for (int n : {67, 69, 135, 226, 249}) {
            put(tables.templates, n, givendimtemplates(n)[0]);
            put(tables.erase, n, byr(n, fields));
        }
        if (type == "S4C") put(tables.erase, 216, byr(216, fields));
    }
    // Runs on a refresh too. The template of slot 49 does not, so after a change of altbendnumbers
    // a full fill is needed to keep the two in step. With altbendnumbers off, tagrunflag2 swaps
    // one region: set, a blank slot 7 clears row 10; not set, a blank slot 3 clears rows 1 to 10
    // up to column 66.
    const std::vector<std::string> e49 = givenerasetexts(49);
    put(tables.erase, 49, cfg.altbendnumbers ? e49[0] : tagrunflag2 ? e49[1] : e49[2]);
}

// The settings and tagrunflag2 are read when the fill runs, not when it is installed, so they may
// still change after this call.
void install_shipped_dimtemplates() { install_dimtemplate_data(filldimtemplatedata); }

} // namespace tlv
