// The leg plan of a bent bar and the element writer of its bender code string.
//
// A leg plan lists the legs in bending order (one dimension letter a leg; a letter may stand
// for several legs), and for every bend between two legs its turn ("1" or "2") and its angle
// (a 3-digit text of whole degrees). The writer turns it, with the tag's dimension texts,
// into the bender code string: one 11-character element a leg (letter, 5-character length,
// angle of the bend after it, turn, "@"), the last with "000" and "0", closed by "<XXXX".
// Legs of length 0 at either end are dropped. Elements are always whole: a bend the plan
// holds no angle for is written "000", a missing turn "1".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

struct legplan {
    std::string legs;
    std::int16_t bends = 0;
    // 1-based, one entry a bend; element 0 is not used.
    std::vector<std::string> turns;
    std::vector<std::string> angles;

    // New legs: the bend count is one less than the letters, every turn "1", every angle
    // "000".
    void start(std::string_view letters);
    // The lists made anew for `count` bends (turns "1", angles "000"); the legs stay.
    void makelists(std::int16_t count);

    // The angle or turn of bend n; "" for a bend the lists do not hold.
    std::string angle(int n) const;
    std::string turn(int n) const;
    // Sets the angle or turn of bend n; a bend the lists do not hold is left alone (false).
    bool setangle(int n, std::string_view text);
    bool setturn(int n, std::string_view text);
};

// The bender code string of the plan over the tag fields (1-based; 15 to 26 the dimension
// texts of A B C D E F G H K O J R). A leg's length field is benderlengthfield of its text
// without "FB" and "CR" (the feet-inch digits, or a metric tag's millimetres); a letter with no
// field gives "00000". An angle holding "-" or
// empty is "000", a shorter one is zero-filled and a longer one keeps its last three
// characters. Then the legs of length 0 at the front and at the end are dropped and the new
// last element takes "000" and "0"; when every leg is 0 long the string is "<XXXX".
std::string writebenderelements(const legplan& plan, const std::vector<std::string>& tagfields);

} // namespace tlv
