/*
 * Prints one master bundle tag from the tag fields: a left column of small values, a right-hand
 * block that repeats several of them, a few values in large type, then the boxes and the labels.
 * Values and labels are placed by separate coordinate tables, so moving one means moving its
 * partner too. Text and boxes count from the same origin, one unit in from the tag origin.
 */
#include "common/printprims.h"
#include "common/text.h"
#include "platform/printdoc.h"
#include "tags/cardtags.h"
#include "tags/taghelpers.h"

namespace tlv {

void printmasterbundletag(tagfieldarray& f) {
    cardstep([] { tagpagestep(); });
    const double X0 = 1 + tagoriginx(), Y0 = 1 + tagoriginy();
    // `raw` gives the field as it stands and `t` a trimmed copy. Leading blanks in a field shift
    // the prints that use `raw`.
    auto raw = [&](int i) -> const std::string& { return tagfield(f, static_cast<std::size_t>(i)); };
    auto t = [&](int i) { return trimvalue(raw(i)); };
    auto at = [&](std::string_view text, double x, double y, double points) {
        cardstep([&] { printboldtextat(text, X0 + x, Y0 + y, static_cast<float>(points), 0); });
    };

    cardstep([] { resetprintfont(); });
    // The left column's values.
    struct value {
        int field;
        double y;
    };
    // Each y here has its label at the same y in the label table below: field 5 at 9 stands beside
    // "Job:" at 9.
    static constexpr value left[] = {{1, 1.5},  {3, 3.5},  {4, 5.5},  {5, 9},   {6, 11},  {7, 13},  {8, 16},
                                     {9, 18},   {10, 20},  {11, 22},  {12, 24}, {13, 27}, {14, 29}, {15, 31}};
    for (const value& v : left) at(t(v.field), 5, v.y, 10);
    at(raw(1), 52.25, 30.25, 10);
    at(raw(14), 52.25, 32.25, 10);

    // The right-hand block and the heading row.
    cardstep([] { resetprintfont(); });
    at(t(6), 38, 12.5, 9);
    at(t(5), 38, 5.5, 9);
    at(t(24), 38, 7.5, 9);
    at(t(25), 38, 9.5, 9);
    at(t(11), 38, 18.5, 9);
    at("MASTER BUNDLE", 14, 1, 16);
    at(raw(8), 36, 2, 16);
    at(raw(9), 46, 2, 16);
    at(raw(4), 55, 2, 16);

    // The bundle number, bent or straight, the release description and the control code large.
    cardstep([&] {
        // The untrimmed length picks the place and size: "12" prints at x 16 in 72 points, "123"
        // two units further left in the same size, and "1234" at x 14 in 52 points, one unit
        // lower.
        const std::size_t n = raw(3).size();
        if (n <= 2)
            at(raw(3), 16, 3.5, 72);
        else if (n == 3)
            at(raw(3), 14, 3.5, 72);
        else
            at(raw(3), 14, 4.5, 52);
    });
    at(raw(10), 16, 14.5, 42);
    cardstep([&] { at(raw(29), 14, 21.5, cardfitsize(raw(29), 32, [](double w) { return w >= 43; })); });
    at(raw(7), 16, 26.5, 72);

    // Boxes (tenths from the origin).
    static constexpr double boxes[][4] = {
        {0, 0, 58, 38},  {0, 0, 12, 8},    {0, 0, 12, 33},   {0, 0, 12, 38},   {12, 0, 34, 5},
        {12, 0, 44, 5},  {12, 0, 52, 5},   {12, 0, 58, 5},   {12, 0, 34, 13},  {12, 0, 34, 21},
        {34, 0, 58, 21}, {12, 21, 58, 27}, {12, 27, 49, 38}, {12, 27, 58, 38},
    };
    // Many boxes share a corner, so their far edges draw the inner rules: the boxes ending at (12,
    // 8) and (12, 33) rule the left column at those heights. Corners are divided by 10 here, while
    // the texts use the undivided figures.
    for (const auto& b : boxes) cardstep([&] { tagbox(b[0] / 10, b[1] / 10, b[2] / 10, b[3] / 10, X0, Y0); });

    // Labels, with their leading blanks.
    struct label {
        const char* text;
        double x, y;
    };
    static constexpr label labels[] = {
        {"   Run:", 1, 1.5},   {"   MB:", 1, 3.5},   {"  Tags:", 1, 5.5},   {"    Job:", 1, 9},
        {"    Rel:", 1, 11},   {"    CC:", 1, 13},   {"  Size:", 1, 16},    {"Grade:", 1, 18},
        {"    BC:", 1, 20},    {"  Dwg:", 1, 22},    {"   Lbs:", 1, 24},    {"   List:", 1, 27},
        {"  Stop:", 1, 29},    {"    Bin:", 1, 31},  {"Size", 35, 0.5},     {"Grade", 45, 0.5},
        {"Items", 53, 0.5},    {"Job:", 35, 5.5},    {"Rel:", 35, 12.5},    {"Ref:", 35, 16.5},
        {"Dwg:", 35, 18.5},    {" List:", 49.5, 28.5}, {" Run:", 49.5, 30.5}, {"Stop:", 49.5, 32.5},
        {"  Bin:", 49.5, 34.5},
    };
    // The blanks in front of a label are part of its placement, since the labels of a column start
    // at one x; trimming them would move the words.
    for (const label& l : labels) at(l.text, l.x, l.y, 7);
}

} // namespace tlv
