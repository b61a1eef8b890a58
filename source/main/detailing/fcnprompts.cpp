// The prompt tables of the function codes, as data: the line functions one row of labels
// each, the structural codes their rows by number with the kinds that are not lengths.
#include "detailing/fcnprompts.h"

#include "barlist/fcnlines.h"
#include "common/text.h"

#include <initializer_list>
#include <utility>

namespace tlv {

namespace fcnprompts_tables {

// Holds the question labels and input kinds of the function codes and hands them out by code
// number. Structural codes have a filler function each, which writes sparse rows into vectors that
// fcnprompttable has already sized; line functions are rows of one static table that is searched
// by number. In both cases the result is a pair of parallel vectors indexed by question number,
// with slot 0 unused. The label texts also carry meaning: the stock and lap questions are found by
// searching them for words, so rewording a label can change which question is returned.
struct linetable {
    // The key that fcnprompttable compares with its code. The numbers are unique in the table, so
    // the first match is the only one.
    std::int16_t number;
    // Number of questions, one more than there are labels in each row of the table. Function 9 has
    // 4 labels and a count of 5, so its question 5 exists with an empty label.
    std::int16_t count;
    // Stored from index 0, while questions count from 1: labels[0] is the text of question 1.
    // Inserting a label shifts all later questions, and the numbers in kinds have to move with
    // them.
    std::vector<const char*> labels;
    // Lists only the exceptions; a question not named here keeps kind 0, as the lengths do.
    // Question numbers count from 1 and must not exceed count, because they are later used as an
    // index without a check.
    std::vector<std::pair<int, std::int16_t>> kinds; // question, kind
};

// Built on the first call and kept for the life of the program, so the reference returned stays
// valid. The rows are not in numeric order (27 stands between 23 and 24), so a search has to be
// linear.
const std::vector<linetable>& linetables() {
    static const std::vector<linetable> t = {
        {2,
         13,
         {"Length", "Span", "Spacing", "Stock", "Lap", "Qty", "Hook #1", "Hook #2", "Clrance",
          "Hk=0to2", "StkRnd", "HkStk=1"},
         {{6, 1}, {10, 1}, {12, 1}}},
        {3,
         13,
         {"Length", "Width", "Spacing", "Stock", "Lap", "LenHk#1", "LenHk#2", "WidHk#1", "WidHk#2",
          "Clrance", "Hk=0to2", "Layers "},
         {{11, 1}, {12, 1}}},
        {4,
         12,
         {"Length1", "Length2", "Span", "Spacing", "Stock", "Lap", "Qty", "Clrance", "Hook #1",
          "Hook #2", "Hk=0to2"},
         {{7, 1}, {11, 1}}},
        {5,
         10,
         {"Radius1", "Radius2", "Spacing", "Stock", "Lap", "Clrance", "Deg<360", "Clr<360",
          "BndALL1"},
         {{7, 1}, {9, 1}}},
        {6,
         11,
         {"Diametr", "Spacing", "Stock", "Lap", "Clrance", "Hook", "Hk=0to2", "E.W.= 2", "Layers ",
          "CtrBar1"},
         {{7, 1}, {8, 1}, {9, 1}, {10, 1}}},
        {7,
         10,
         {"Radius", "Spacing", "Stock", "Lap", "Clrance", "InRad#1", "InRad#2", "InRad#3",
          "Deg<360"},
         {{9, 1}}},
        {8,
         8,
         {"Diametr", "Height", "Pitch", "Turns", "Stock", "Clrance", "+-Turns"},
         {{4, 1}, {7, 3}}},
        {9, 5, {"Length", "Width", "Scrap", "Clrance"}, {{3, 1}}},
        {10,
         11,
         {"Length", "Width", "Span", "Spacing", "Qty", "Clrance", "LS Clr", "RS Clr", "Top Clr",
          "Bot Clr"},
         {{5, 1}}},
        {11,
         11,
         {"Length", "Width", "Span", "Spacing", "Qty", "Clrance", "LS Clr", "RS Clr", "Top Clr",
          "Bot Clr"},
         {{5, 1}}},
        {12, 8, {"Diametr", "Span", "Spacing", "Stock", "Lap", "Qty", "Clrance"}, {{6, 1}}},
        {13, 8, {"Diametr", "Span", "Spacing", "Stock", "Lap", "Qty", "Clrance"}, {{6, 1}}},
        {14, 7, {"Length", "Width", "Span", "Spacing", "Qty", "Clrance"}, {{5, 1}}},
        {15, 7, {"Length", "Width", "Span", "Spacing", "Qty", "Clrance"}, {{5, 1}}},
        {16, 7, {"Length", "Width", "Span", "Spacing", "Qty", "Clrance"}, {{5, 1}}},
        {17, 7, {"Length", "Width", "Span", "Spacing", "Qty", "Clrance"}, {{5, 1}}},
        {18, 8, {"Length", "Span", "Spacing", "Stock", "Lap", "Qty", "Clrance"}, {{6, 1}}},
        {21,
         17,
         {"Length", "Width", "LenSpac", "LenStk", "LenLap", "LenHk#1", "LenHk#2", "WidHk#1",
          "WidHk#2", "WidSize", "WidSpac", "WidStk", "WidLap", "Clrance", "Hk=0to2", "Layers "},
         {{10, 2}, {15, 1}, {16, 1}}},
        {22,
         13,
         {"Span", "Spacing", "Qty", "Len 1", "Len 2", "Len 3", "Len 4", "Len 5", "Len 6", "Clrance",
          "Hook", "L=2,H=3"},
         {{3, 1}, {12, 2}}},
        {23,
         14,
         {"Radi-OR", "LenSide", "Clrance", "Spacing", "Stock", "Lap", "MatLayrs", "EdgSize",
          "EdgLayrs", "EdgLap", "Out-Out", "Typ14=1", "CtrBar1"},
         {{7, 1}, {9, 1}, {12, 1}, {13, 1}, {8, 2}}},
        {27,
         12,
         {"Radi-OR", "LenSide", "Clrance", "Spacing", "Stock", "Lap", "MatLayrs", "EdgSize",
          "EdgLayrs", "EdgLap", "Out-Out"},
         {{7, 1}, {9, 1}, {8, 2}}},
        {24,
         11,
         {"WallHt", "Clr-top", "Span", "Spacing", "Qty", "LiftHt", "Lap", "1or2bar", "TopHook",
          "Hk=0to2"},
         {{5, 1}, {8, 1}, {10, 1}}},
        {25,
         13,
         {"Span", "Spacing", "Qty", "Mac ID", "L1 or ?", "L2 Len", "L3 Len", "L4 Len", "L5 Len",
          "L6 Len", "L7 Len", "L8 Len"},
         {{3, 1}, {4, 3}}},
        {29, 8, {"RadLong", "RadShrt", "Span", "Spacing", "Stock", "Lap", "Clrance"}, {}},
    };
    return t;
}

using rows = std::initializer_list<std::pair<int, const char*>>;
using kindrows = std::initializer_list<std::pair<std::int16_t, std::initializer_list<int>>>;

// Writes only the rows it is given and leaves the others as they were, so a filler can name just
// the questions in use, and a second call can replace some rows of a finished table. The vector
// must already have its full size: a number below 1 or past the end is dropped silently, not
// appended.
void put(std::vector<std::string>& labels, rows r) {
    for (const auto& [q, text] : r)
        if (q >= 1 && q < static_cast<int>(labels.size()))
            labels[static_cast<std::size_t>(q)] = text;
}

// The same range rule as put, but grouped the other way round: each kind is followed by the
// questions that have it. A question listed under two kinds would keep the later one.
void setkinds(std::vector<std::int16_t>& kinds, kindrows k) {
    for (const auto& [kind, qs] : k)
        for (int q : qs)
            if (q >= 1 && q < static_cast<int>(kinds.size()))
                kinds[static_cast<std::size_t>(q)] = kind;
}

// Every row from 1 to the end: the first 19 characters of the label filled out with blanks,
// then ": ".
void pad(std::vector<std::string>& labels) {
    // Each row comes out exactly 21 characters long. The filler "-" becomes a dash, 18 blanks and
    // the colon, and a label that already ends in its colon at position 20, such as "Non-std grade
    // ex 75: ", is cut and completed to the same text again.
    for (std::size_t q = 1; q < labels.size(); ++q) {
        std::string s = labels[q] + std::string(19, ' ');
        labels[q] = s.substr(0, 19) + ": ";
    }
}

// The D-dimension override label: D dim 8, the inch mark, def OVERRIDE.
const char* const ddimlabel = "D dim 8\"def OVERRIDE";

} // namespace fcnprompts_tables

// Fills the FCON questions. The vectors must come in sized, with "-" in the rows, as structural in
// fcnprompttable prepares them; numbers skipped here, such as 5, 10 and 21, keep that dash.
void fconfcnprompts(std::vector<std::int16_t>& kinds, std::vector<std::string>& labels) {
    using namespace fcnprompts_tables;
    // Rows 62 to 73 are lines of explanation rather than inputs. They take up question numbers all
    // the same, so they count towards the 75 and are padded like the rest.
    put(labels, {{1, "Style A,B,C (1,2,3)"},
                 {2, "Footing ID number  "},
                 {3, "Footing Width"},
                 {4, "Footing Depth"},
                 {6, "Top bars Cont  QTY"},
                 {7, "Top bars Cont  SIZE"},
                 {8, "Top bars Cont STOCK"},
                 {9, "Top bars Cont   LAP"},
                 {11, "Bot bars Cont  QTY"},
                 {12, "Bot bars Cont  SIZE"},
                 {13, "Bot bars Cont STOCK"},
                 {14, "Bot bars Cont   LAP"},
                 {15, "Piece off round LEN"},
                 {16, "If Ties, T?  1 or 2"},
                 {17, "Tie or Top Trans SZ"},
                 {18, "Tie or Top Tran SPA"},
                 {19, "Bot bars Trans SIZE"},
                 {20, "Bot bars Trans SPAC"},
                 {22, "Clearance at Top"},
                 {23, "Clearance at Sides"},
                 {24, "Clearance at Bot"},
                 {26, "Dowels 1 face or 2"},
                 {27, "Dowel bars     SIZE"},
                 {28, "Dowel bars     SPAC"},
                 {29, "Dwl hk A dim LENGTH"},
                 {30, "Dwl B dim  OVERRIDE"},
                 {31, "Optional Wall THICK"},
                 {32, "Length of Wall     "},
                 {33, "Length of Footing  "},
                 {34, "Wall Dist from Rt  "},
                 {35, "*A Top of Slab ELEV"},
                 {36, "*A Top of Ftg  ELEV"},
                 {37, "Optional:   Wall HT"},
                 {38, "*B*C dowel Project"},
                 {39, "Dwl hk G dim LENGTH"},
                 {40, "Dwl bnd typ (1,2,8)"},
                 {41, "Standee        SIZE"},
                 {42, "Standee        SPAC"},
                 {43, "25,26,26A   (1,2,3)"},
                 {44, "Type 25 Enter K dim"},
                 {45, "Height     OVERRIDE"},
                 {46, "B,F Dim    OVERRIDE"},
                 {47, ddimlabel},
                 {48, "Non-std grade ex 75: "},
                 {51, "Keyway Dist from Rt"},
                 {52, "Keywy  Depth       "},
                 {53, "Keywy bars Cont QTY"},
                 {54, "Keywy bars Cont  SZ"},
                 {55, "Keywy  Cont   STOCK"},
                 {56, "Keywy  Cont     LAP"},
                 {57, "Keywy  DOWEL bar SZ"},
                 {58, "Keywy  DOWEL   SPAC"},
                 {62, "For the purpose of"},
                 {63, "DRAWING the slab,"},
                 {64, "Top of Slab ELEV &"},
                 {65, "Top of Ftg EL apply"},
                 {66, "to all styles A,B,C"},
                 {69, "*A = for style A"},
                 {70, "*B = for style B"},
                 {71, "*C = for style C"},
                 {73, "See Manl. 6.70-6.72"}});
    // Runs after put, since it rewrites the rows in place; text put in later would lack the
    // padding and the colon.
    pad(labels);
    // Kind 1 goes to quantities and choices, 2 to bar sizes, 3 to the footing ID and the grade.
    // Spacings, stock lengths, laps and clearances are not listed and stay 0.
    setkinds(kinds, {{1, {1, 6, 11, 16, 26, 40, 43, 49, 53}},
                     {2, {7, 12, 17, 19, 27, 41, 54, 57}},
                     {3, {2, 48}}});
}

// Fills the FPAD questions, a table of 50 rather than 75. A row numbered above 50 would be dropped
// by put without any sign of it.
void fpadfcnprompts(std::vector<std::int16_t>& kinds, std::vector<std::string>& labels) {
    using namespace fcnprompts_tables;
    put(labels, {{1, "Name, ex A or F4,0"},
                 {3, "Footing Width"},
                 {4, "Footing Length"},
                 {5, "Footing Depth"},
                 {7, "Top bars       QTY"},
                 {8, "Top bars       SIZE"},
                 {9, "Bot bars       QTY"},
                 {10, "Bot bars       SIZE"},
                 {12, "Top bars       SPAC"},
                 {13, "Bot bars       SPAC"},
                 {14, "1st Mat Bar Clr + ?"},
                 {15, "Top Hk Type= 0 to 2"},
                 {16, "Bot Hk Type= 0 to 2"},
                 {17, "Top hk       LENGTH"},
                 {18, "Bot hk       LENGTH"},
                 {20, "Clearance at Top"},
                 {21, "Clearance at Sides"},
                 {22, "Clearance at Bot"},
                 {26, "Standee        SIZE"},
                 {27, "Standee        SPAC"},
                 {28, "25,26,26A   (1,2,3)"},
                 {29, "Type 25 Enter K dim"},
                 {30, "Height     OVERRIDE"},
                 {31, "B,F Dim    OVERRIDE"},
                 {32, ddimlabel},
                 {34, "Non-std grade ex 75: "}});
    pad(labels);
    // The name in question 1 and the grade in 34 share kind 3. The hook types in 15 and 16 are
    // choices of kind 1, while the hook lengths in 17 and 18 stay 0.
    setkinds(kinds, {{1, {7, 9, 15, 16, 28, 49}}, {2, {8, 10, 26}}, {3, {1, 34}}});
}

// Fills the COLM questions, with the same needs as the other fillers: sized vectors, then put, pad
// and setkinds.
void colmfcnprompts(std::vector<std::int16_t>& kinds, std::vector<std::string>& labels) {
    using namespace fcnprompts_tables;
    // Several rows share a source line here, but the position has no meaning; only the number in
    // front decides where a text lands. The capital and small letters of "Lap" matter:
    // fcnlapquestion stops at question 13, the first row with that spelling.
    put(labels,
        {{1, "Col dimension x"},      {2, "Col dimension y"},      {3, "Tie Clearance"},
         {4, "NEXT col dim x"},       {5, "NEXT col dim y"},       {6, "NEXT col offset RT"},
         {7, "NEXT col offset LT"},   {8, "NEXT col offset TOP"},  {9, "NEXT col offset BOT"},
         {10, "Dist FIN FL-FIN FL"},  {11, "Vert bar #1 SIZE"},    {12, "VB1start abv FIN FL"},
         {13, "VB1 Lap Loc abv NFF"}, {14, "VB1Crnk T below NFF"}, {15, "VB1 LapLen .001=cpl"},
         {16, "NEXT vb #1 bar SIZE"}, {17, "VB placement N*x,N="}, {18, "VB placement M*y,M="},
         {19, "Vert bar #2 QTY"},     {20, "Vert bar #2 SIZE"},    {21, "VB2start abv FIN FL"},
         {22, "VB2 Lap Loc abv NFF"}, {23, "VB2 LapLen .001=cpl"}, {24, "NEXT vb #2 bar SIZE"},
         {25, "NEXT VB, N*x,N="},     {26, "NEXT VB, M*y,M="},     {27, "NEXT vb #2 QTY"},
         {28, "DWL embed below FF"},  {29, "Vert Clearance Top"},  {30, "Vert term. hk 90,91"},
         {31, "Vert Proj ABV FF"},    {32, "V term Bot hk 90,91"}, {33, "Tie Bar SIZE"},
         {34, "Tie Typ/Arrang CODE"}, {35, "First Tie DIST Bot"},  {36, "Tie Spacing Bottom"},
         {37, "T Bottom Distance"},   {38, "T Spacing Remainder"}, {39, "Tie Spa over Lap"},
         {40, "Tie Spa Lap Length"},  {41, "Tie Spa Below Crank"}, {42, "Tie Below Crank QTY"},
         {43, "Tie Spacing Crank"},   {44, "Tie Crank QTY"},       {45, "T Spa Bm/Slab Above"},
         {46, "Bm/Slab Above Depth"}, {47, "Alignment Ties QTY"},  {48, "Non-std grade ex 75: "},
         {51, "W-beam Designation"},  {52, "W-beam VB Clr Dist"},  {53, "     Vert Crank Y/N"},
         {54, "Zone Tie Sp Lap NFF"}, {74, "See Manual 6.60+.61"}});
    pad(labels);
    // Hook angles (30, 32) and the N and M placement counts are kind 1 like quantities. The tie
    // arrangement code in 34 is kind 3 together with the grade, and kind 4 is used for 51, 53 and
    // 54.
    setkinds(kinds, {{1, {17, 18, 19, 25, 26, 27, 30, 32, 42, 44, 47, 49}},
                     {2, {11, 16, 20, 24, 33}},
                     {3, {34, 48}},
                     {4, {51, 53, 54}}});
}

// Fills the DRPR questions. The numbers are tied to the pier branch, which reads dfinputs by the
// same positions, so moving a row here without changing the reader would ask for one value and use
// it as another.
void drprfcnprompts(std::vector<std::int16_t>& kinds, std::vector<std::string>& labels) {
    using namespace fcnprompts_tables;
    // The two vertical groups repeat the same twelve questions, group 1 from 7 and group 2 from
    // 19, and the centre bars do so from 31. Rows 43 to 48 are pairs of spacing and distance
    // running from top to bottom, the reverse of the zone numbers in the pier branch, where zone 2
    // is the bottom and reads 47 and 48.
    put(labels, {{1, "Drilled Pier Length"},
                 {2, "Clearance Top"},
                 {3, "Clearance Bottom"},
                 {4, "Pier Diameter"},
                 {5, "Pier Clearance Side"},
                 {6, "Depth of Pier Cap"},
                 {7, "Vert Bar #1 QTY"},
                 {8, "Vert Bar #1 SIZE"},
                 {9, "VB#1 Dist from Top"},
                 {10, "VB#1 Stock Length"},
                 {11, "VB#1 Lap"},
                 {12, "VB#1 Coupler=1"},
                 {13, "VB#1 Len Override"},
                 {14, "VB#1 Cap Projection"},
                 {15, "VB#1 Top Hook LEN"},
                 {16, "TPhk 90 91 180 181"},
                 {17, "VB#1 Bot Hook LEN"},
                 {18, "BThk 90 91 180 181"},
                 {19, "Vert Bar #2 QTY"},
                 {20, "Vert Bar #2 SIZE"},
                 {21, "VB#2 Dist from Top"},
                 {22, "VB#2 Stock Length"},
                 {23, "VB#2 Lap"},
                 {24, "VB#2 Coupler=1"},
                 {25, "VB#2 Len Override"},
                 {26, "VB#2 Cap Projection"},
                 {27, "VB#2 Top Hook LEN"},
                 {28, "TPhk 90 91 180 181"},
                 {29, "VB#2 Bot Hook LEN"},
                 {30, "BThk 90 91 180 181"},
                 {31, "Center Bar QTY"},
                 {32, "Center Bar SIZE"},
                 {33, "C.B. Dist from Top"},
                 {34, "C.B. Stock Length"},
                 {35, "C.B. Lap"},
                 {36, "C.B. Coupler=1"},
                 {37, "C.B. Len Override"},
                 {38, "C.B. Cap Projection"},
                 {39, "C.B. Top Hook LEN"},
                 {40, "C.B. Top Hk 90 180"},
                 {41, "C.B. Bot Hook LEN"},
                 {42, "C.B. Bot Hk 90 180"},
                 {43, "Ties Spac/Pitch Top"},
                 {44, "T Spa/Pit Top Dist"},
                 {45, "T Spa/Pit Middle"},
                 {46, "T Spa/Pit Mid Dist"},
                 {47, "T Spa/Pit Bottom"},
                 {48, "T Spa/Pit Bot Dist"},
                 {51, "Tie Spa/Pit Cap"},
                 {52, "Ties QTY Cap"},
                 {53, "T: 1-3,3A/B,4,12,99"},
                 {54, "If T2/T12, SETS 1,2"},
                 {55, "Tie Bar SIZE"},
                 {56, "Dowel Bars QTY"},
                 {57, "Dowel Bars SIZE"},
                 {58, "D.B. Total Length"},
                 {59, "D.B. Projection Len"},
                 {60, "D.B. Top Hook Len"},
                 {61, "D.B. Top Hk 90/180"},
                 {62, "D.B. Bot Hook Len"},
                 {63, "D.B. Bot Hk 90/180"},
                 {64, "Alignment Bars QTY"},
                 {65, "Non-std grade ex 75: "},
                 {74, "See Manual 6.50+.51"}});
    pad(labels);
    // The tie type in 53 is kind 4, because answers such as 3A are not plain numbers. Hook angles
    // and coupler flags count as kind 1. Questions 49 and 50 get a kind as well, although their
    // rows keep the dash.
    setkinds(kinds,
             {{1, {7, 12, 16, 18, 19, 24, 28, 30, 31, 36, 40, 42, 49, 50, 52, 54, 56, 61, 63, 64}},
              {2, {8, 20, 32, 55, 57}},
              {3, {65}},
              {4, {53}}});
}

// Questions 63 to 70 have two meanings: four zones of width and distance, or openings 5 and 6 with
// four values each. Both sets cover exactly the same eight rows, so a call on a finished panel
// table switches from one to the other and leaves nothing of the old set behind. No kinds are
// passed in, since all eight stay at kind 0 either way.
void panlzoneopeningprompts(std::vector<std::string>& labels, bool zones) {
    using namespace fcnprompts_tables;
    if (zones)
        put(labels, {{63, "#1 ZONE WIDTH      : "},
                     {64, "Zone Dist from LEFT: "},
                     {65, "#2 ZONE WIDTH      : "},
                     {66, "Zone Dist from LEFT: "},
                     {67, "#3 ZONE WIDTH      : "},
                     {68, "Zone Dist from LEFT: "},
                     {69, "#4 ZONE WIDTH      : "},
                     {70, "Zone Dist from LEFT: "}});
    else
        put(labels, {{63, "#5 Opg. Width      : "},
                     {64, "#5 Opg. Height     : "},
                     {65, "#5 Dist from LEFT  : "},
                     {66, "#5 Dist from Botm  : "},
                     {67, "#6 Opg. Width      : "},
                     {68, "#6 Opg. Height     : "},
                     {69, "#6 Dist from RIGHT : "},
                     {70, "#6 Dist from Botm  : "}});
}

// Fills the PANL questions; zones chooses the meaning of rows 63 to 70. There is no pad call,
// because the texts are already written out to 21 characters with their colon, and unused rows
// therefore stay a bare "-".
void panlfcnprompts(std::vector<std::int16_t>& kinds, std::vector<std::string>& labels,
                    bool zones) {
    using namespace fcnprompts_tables;
    // New texts have to be filled out by hand to 19 characters plus ": ", or the column of colons
    // breaks. Openings 1 to 3 take four rows each, while opening 4 has a fifth, the radius in 46,
    // for a circle.
    put(labels, {{1, "Panel Width        : "},  {2, "Panel Height       : "},
                 {3, "Clearance          : "},  {4, "Edge Bar Size Horz : "},
                 {5, "Edge Bar Size Vert : "},  {6, "Horiz Bar Size     : "},
                 {7, "Vertical Bar Size  : "},  {8, "Horizontal Spacing : "},
                 {9, "Vertical Spacing   : "},  {10, "Crnr Bars per Crnr : "},
                 {11, "Corner Bar Size    : "}, {12, "CB Length (1 Leg)  : "},
                 {13, "#1 Opg. Width      : "}, {14, "#1 Opg. Height     : "},
                 {15, "#1 Dist from LEFT  : "}, {16, "#1 Dist from Botm  : "},
                 {17, "#2 Opg. Width      : "}, {18, "#2 Opg. Height     : "},
                 {19, "#2 Dist from RIGHT : "}, {20, "#2 Dist from Botm  : "},
                 {21, "Minimum Bar Length : "}, {22, "Xtra/Diag Bar Size : "},
                 {23, "Diag Bar Length    : "}, {24, "Xtra/Diag Bars 0-3 : "},
                 {25, "Sym H=1 V=2 both=3 : "}, {26, "CBLeg2 (if Longer) : "},
                 {27, "Crnr Bar Tot if Dif: "}, {28, "Diag Size if Differ: "},
                 {29, "Diag Bar Tot if Dif: "}, {31, "   Edge Bar Layers : "},
                 {32, "    Mat Bar Layers : "}, {33, "1st Mat Bar Clr + ?: "},
                 {34, "H Extnd Xtra 0=Full: "}, {35, "V Extnd Xtra 0=Full: "},
                 {36, "H EdgHk Bot=2 B&T=4: "}, {37, "V Edge    Hooks 0-2: "},
                 {38, "#3 Opg. Width      : "}, {39, "#3 Opg. Height     : "},
                 {40, "#3 Dist from LEFT  : "}, {41, "#3 Dist from Botm  : "},
                 {42, "#4 Wid, 0 if Circle: "}, {43, "#4 Ht., 0 if Circle: "},
                 {44, "#4 Dst/Ctr from RT : "}, {45, "#4 Dst/Ctr from Bot: "},
                 {46, "#4 Radius if Circle: "}, {48, "If Peak,Peak Height: "},
                 {49, "Peak Dist from Left: "}, {51, "Slab Dowels Spacing: "},
                 {52, "Slab Dowel Bar Size: "}, {53, "Dowel Leg Length   : "},
                 {54, "Dowel Hook Length  : "}, {55, "Dowel Dist from Bot: "},
                 {56, "Panel Thickness    : "}, {57, "Knockout opgs ex 23: "},
                 {58, "Panel ID number    : "}, {59, "Non-std grade ex 75: "},
                 {62, "Zones enter 1 or ? : "}});
    panlzoneopeningprompts(labels, zones);
    put(labels, {{74, "See Manual 6.41    : "}});
    // Hook choices, layers and bar counts are kind 1, and so is the zone question 62. The panel ID
    // and the grade are kind 3. Distances, openings and the panel thickness remain 0.
    setkinds(kinds, {{1, {10, 24, 25, 27, 29, 30, 31, 32, 36, 37, 47, 57, 62}},
                     {2, {4, 5, 6, 7, 11, 22, 28, 52}},
                     {3, {58, 59}}});
}

// Fills the BEAM questions, with texts already at full width like those of the panel, so again
// without pad.
void beamfcnprompts(std::vector<std::int16_t>& kinds, std::vector<std::string>& labels) {
    using namespace fcnprompts_tables;
    // From 51 on the rows alternate between support and clear span. The right support of span n is
    // question 2n + 47 and its clear span 2n + 46: span 3 has its clear span in 52 and its support
    // in 53, span 13 in 72 and 73.
    put(labels, {{1, "GB#Style# (Ex. 52) : "},  {2, "End Clr (0=Central): "},
                 {3, "Outer/Cntr Supp Wid: "},  {4, "This Clear Span Wid: "},
                 {5, "Central Support Wid: "},  {6, "Top Bar Lap Length : "},
                 {7, "Bot Lap / Embed Len: "},  {8, "T Len Override Calc: "},
                 {9, "Top Bar SZ 0=None  : "},  {10, "Bottom Bar SIZE    : "},
                 {11, "Hook Len (Optional): "}, {12, "Next Clear Span Wid: "},
                 {13, "Tie Bar SIZE       : "}, {14, "GB Width (Tie Calc): "},
                 {15, "GB Depth (Tie Calc): "}, {16, "L.S. Tie Clearance : "},
                 {17, "R.S. Tie Clearance : "}, {18, "Top  Tie Clearance : "},
                 {19, "Bot. Tie Clearance : "}, {20, "(OUTER) Tie QTY    : "},
                 {21, "(OUTER) Tie Spacing: "}, {22, "NEXT Tie QTY       : "},
                 {23, "NEXT Tie Spacing   : "}, {24, "REMAINING Ties Spac: "},
                 {25, "Xtnd cont max ex 40: "}, {26, ">Span%, Ex 33 or 50: "},
                 {27, "   PRIOR Clear Span: "}, {28, "(Outer RT) Tie QTY : "},
                 {29, "(Outer RT) Tie Spac: "}, {30, "     Beam ID number: "},
                 {31, "  Top Bars QUANTITY: "}, {32, "  Bot Bars QUANTITY: "},
                 {33, "Centr Bar Lap Mid=1: "}, {34, " Hook Bot .001=none: "},
                 {35, "Non-std grade ex 75: "}, {36, "Centr Bars QUANTITY: "},
                 {37, "   Center Bars SIZE: "}, {38, "Center Len Override: "},
                 {39, "Cntr Bar LapLength : "}, {40, "NEXT Tie QTY     RT: "},
                 {41, "NEXT Tie Spacing RT: "}, {42, "Tie QTY over Lt sup: "},
                 {43, "Tie QTY over Rt sup: "}, {44, "Tie Dst Lt sup face: "},
                 {45, "Tie Dst Rt sup face: "}, {46, "1-5: T5 T9 2 1 T17 : "},
                 {47, "Not T2,T? 1,4,6,7,8: "}, {48, "Not T2,S? 1 thru 9 : "},
                 {51, "Span #2 Rt Supp Wid: "}, {52, "Span #3  Clear Span: "},
                 {53, "Span #3 Rt Supp Wid: "}, {54, "Span #4  Clear Span: "},
                 {55, "Span #4 Rt Supp Wid: "}, {56, "Span #5  Clear Span: "},
                 {57, "Span #5 Rt Supp Wid: "}, {58, "Span #6  Clear Span: "},
                 {59, "Span #6 Rt Supp Wid: "}, {60, "Span #7  Clear Span: "},
                 {61, "Span #7 Rt Supp Wid: "}, {62, "Span #8  Clear Span: "},
                 {63, "Span #8 Rt Supp Wid: "}, {64, "Span #9  Clear Span: "},
                 {65, "Span #9 Rt Supp Wid: "}, {66, "Span#10  Clear Span: "},
                 {67, "Span#10 Rt Supp Wid: "}, {68, "Span#11  Clear Span: "},
                 {69, "Span#11 Rt Supp Wid: "}, {70, "Span#12  Clear Span: "},
                 {71, "Span#12 Rt Supp Wid: "}, {72, "Span#13  Clear Span: "},
                 {73, "Span#13 Rt Supp Wid: "}, {74, "See Manual 6.45    : "}});
    // The style number in 1, the percentages in 25 and 26 and the tie type choices in 46 to 48 are
    // kind 1 along with the quantities. Question 49 has a kind but no text of its own.
    setkinds(kinds, {{1, {1, 20, 22, 26, 28, 31, 32, 33, 36, 40, 42, 43, 46, 47, 48, 49}},
                     {2, {9, 10, 13, 37}},
                     {3, {30, 35}}});
}

// Fills the STIF questions, 50 in all. The stiffener branch computes its input positions from the
// same layout, so the steps between the rows must stay as they are.
void stiffcnprompts(std::vector<std::int16_t>& kinds, std::vector<std::string>& labels) {
    using namespace fcnprompts_tables;
    // Two regular patterns: stiffeners start 6 apart at 1, 7, 13 and 19, and tie zones 4 apart at
    // 37, 41 and 45, each with quantity, spacing and distance. The branch reaches them as 6 * k -
    // 5 and 33 + 4 * z. The rows left over between the groups, such as 6 and 40, keep the dash.
    put(labels, {{1, "#1 V QTY bars/layer: "},  {2, "#1 STIF Width      : "},
                 {3, "#1 STIF Height     : "},  {4, "#1 Dist from LEFT  : "},
                 {5, "#1 Dist from Botm  : "},  {7, "#2 V QTY bars/layer: "},
                 {8, "#2 STIF Width      : "},  {9, "#2 STIF Height     : "},
                 {10, "#2 Dist from LEFT  : "}, {11, "#2 Dist from Botm  : "},
                 {13, "#3 V QTY bars/layer: "}, {14, "#3 STIF Width      : "},
                 {15, "#3 STIF Height     : "}, {16, "#3 Dist from LEFT  : "},
                 {17, "#3 Dist from Botm  : "}, {19, "#4 V QTY bars/layer: "},
                 {20, "#4 STIF Width      : "}, {21, "#4 STIF Height     : "},
                 {22, "#4 Dist from LEFT  : "}, {23, "#4 Dist from Botm  : "},
                 {26, "Verticals Bar SIZE : "}, {27, "Vert Layers, def=2 : "},
                 {28, "Vert EDGE SZ if dif: "}, {29, "Tie Bar SIZE       : "},
                 {30, "Non-std grade ex 75: "}, {31, "Typ T?: 1,2,4,6,7,8: "},
                 {32, "Not T, S? 1 thru 9 : "}, {33, "1-5: T5 T9 2 1 T17 : "},
                 {35, "ST Depth (Tie Calc): "}, {37, "BOTTOM Tie QTY     : "},
                 {38, "BOTTOM Tie Spacing : "}, {39, "BOTTOM Tie Distance: "},
                 {41, "MIDDLE Tie QTY     : "}, {42, "MIDDLE Tie Spacing : "},
                 {43, "MIDDLE Tie Distance: "}, {45, "TOP    Tie QTY     : "},
                 {46, "TOP    Tie Spacing : "}, {47, "TOP    Tie Distance: "},
                 {48, "See Manl. 6.75"}});
    // Bars per layer, layers, type choices and tie quantities are kind 1, the three bar sizes kind
    // 2 and the grade kind 3. Widths, heights, spacings and distances stay 0.
    setkinds(kinds,
             {{1, {1, 7, 13, 19, 27, 31, 32, 33, 37, 41, 45, 49}}, {2, {26, 28, 29}}, {3, {30}}});
}

// Replaces all three outputs for a known code. For a number found neither in the switch nor in the
// line table nothing is assigned, so the caller's old values stay; a caller that has to tell the
// two apart must set questioncount beforehand.
void fcnprompttable(std::int16_t zcode, std::int16_t& questioncount,
                    std::vector<std::int16_t>& kinds, std::vector<std::string>& labels) {
    using fcnprompts_tables::linetables;
    // Makes both vectors one longer than the question count so that question n can be used as the
    // index directly. Assigning instead of resizing also clears whatever an earlier code left in
    // them.
    auto size = [&](std::int16_t n) {
        questioncount = n;
        kinds.assign(static_cast<std::size_t>(n) + 1, 0);
        labels.assign(static_cast<std::size_t>(n) + 1, "");
    };
    // Order matters: the vectors get their size first, since put and setkinds drop rows that do
    // not fit, and the dashes go in before fill, or they would wipe out its labels.
    auto structural = [&](std::int16_t n, auto fill) {
        size(n);
        // Stops short of n, so the last question starts with an empty text instead of a dash.
        // Tables that are padded turn it into 19 blanks and a colon.
        for (int q = 1; q < n; ++q)
            labels[static_cast<std::size_t>(q)] = "-";
        fill();
    };
    switch (zcode) {
    case fcnno_beam:
        return structural(75, [&] { beamfcnprompts(kinds, labels); });
    case fcnno_panl:
        // Rows 63 to 70 come out as openings 5 and 6 here; the zone texts need a call with true.
        return structural(75, [&] { panlfcnprompts(kinds, labels, false); });
    case fcnno_drpr:
        return structural(75, [&] { drprfcnprompts(kinds, labels); });
    case fcnno_colm:
        return structural(75, [&] { colmfcnprompts(kinds, labels); });
    case fcnno_fcon:
        return structural(75, [&] { fconfcnprompts(kinds, labels); });
    case fcnno_stif:
        return structural(50, [&] { stiffcnprompts(kinds, labels); });
    case fcnno_fpad:
        return structural(50, [&] { fpadfcnprompts(kinds, labels); });
    default:
        break;
    }
    for (const auto& t : linetables()) {
        if (t.number != zcode) continue;
        // Sizing comes first, as the two loops below write by index without checking it. With
        // count one above the number of labels, i + 1 ends at count - 1 and stays inside.
        size(t.count);
        for (std::size_t i = 0; i < t.labels.size(); ++i)
            labels[i + 1] = t.labels[i];
        for (const auto& [q, kind] : t.kinds)
            kinds[static_cast<std::size_t>(q)] = kind;
        return;
    }
}

// The same lookup for callers that hold the code as text and want the kinds as text too. An
// unknown code leaves all three outputs as they were.
void fcnpromptsbycode(const std::string& code, std::int16_t& questioncount,
                      std::vector<std::string>& kinds, std::vector<std::string>& labels) {
    // The lookup works on a copy, so the caller's string cannot be changed by it.
    std::string c = code;
    std::vector<std::int16_t> k;
    // Starts at 0 because fcnprompttable leaves it alone when nothing matches; the test below
    // depends on that.
    std::int16_t n = 0;
    fcnprompttable(fcnlookup(c), n, k, labels);
    if (n == 0) return;
    questioncount = n;
    // Slot 0 is converted too, so kinds keeps the same numbering as labels. Function 9 gives six
    // entries: 0, 0, 0, 1, 0, 0, where the 1 belongs to question 3.
    kinds.assign(k.size(), "");
    for (std::size_t i = 0; i < k.size(); ++i)
        kinds[i] = std::to_string(k[i]);
}

// Returns the number of the first question whose label has "Stock" or "Stk" in it, or 0 if there
// is none. The search distinguishes capitals: "VB#1 Stock Length" makes it 10 for DRPR, whereas
// the FCON rows spell STOCK and give 0.
int fcnstockquestion(const std::vector<std::string>& labels) {
    for (std::size_t q = 1; q < labels.size(); ++q) {
        const std::string& l = labels[q];
        // This label contains "Stk" as well but is a flag of kind 1, not a stock length. In
        // function 2 the real row, question 4, comes first anyway; the test matters for a list
        // without an earlier match.
        if (sametext(trimvalue(l), "HKSTK=1")) continue;
        // "StkRnd" would match too, so in a row that has both, the stock length must stay ahead of
        // it.
        if (l.find("Stock") != std::string::npos || l.find("Stk") != std::string::npos)
            return static_cast<int>(q);
    }
    return 0;
}

// Works like the stock search, with "Lap" as the only word. The first hit wins: function 23
// returns 6 and not the "EdgLap" in 10, and function 21 returns 5 for "LenLap" ahead of "WidLap".
// The FCON rows write LAP in capitals and so give 0.
int fcnlapquestion(const std::vector<std::string>& labels) {
    for (std::size_t q = 1; q < labels.size(); ++q)
        if (labels[q].find("Lap") != std::string::npos) return static_cast<int>(q);
    // 0 can stand for "not found" because questions start at 1.
    return 0;
}

} // namespace tlv
