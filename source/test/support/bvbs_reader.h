// A reader of bending records by the rules of the BVBS guideline, written from the guideline's
// text and not from the program's encoder: what a bending machine takes from a record, and every
// rule of the guideline the record breaks.
//
// A record is a type identifier ("BF2D" a flat bar, "BF3D" a bar bent in space, "BFWE" a spiral)
// and its blocks, each field ended by "@" and the record by CR LF. A block begins with its
// capital identifier; its fields are a small key letter and a value. The header block "H" comes
// first; the geometry block "G" describes the bar; the check block "C" comes last and holds
// 96 less the sum of the character codes of the record up to and including that "C", taken
// modulo 32.
//
// Geometry of a flat bar: elements in bending order, each a length field and an angle field. "l"
// is a straight leg and its "w" the bend after it, -180 to 180 degrees (positive to the left);
// the last straight leg has w0. "r" is an arc of that radius and its "w" the angle the arc turns
// through, not 0 and at most a full turn. A spiral: "r" its radius, "w360", then pairs of "n" (a
// whole number of turns, at least 1) and "g" (their pitch). A bar in space: x, y and z of each
// leg.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tlv::test {

struct bvbsfield {
    char key = 0;
    std::string value;
};

struct bvbsblock {
    char id = 0;
    std::vector<bvbsfield> fields;
};

struct bvbsread {
    std::string type; // BF2D, BF3D or BFWE
    std::vector<bvbsblock> blocks;
    std::vector<std::string> faults; // every rule broken, in reading order
    bool ok() const { return faults.empty(); }
    // The value of a header key ("" when it is not there), and whether it is there.
    std::string header(char key) const;
    bool hasheader(char key) const;
    const bvbsblock* block(char id) const;
};

bvbsread readbvbs(std::string_view record);

// One piece of the bar a flat record draws: a straight leg of a length, or an arc of a radius
// turning through `sweep` degrees; `heading` is the direction it starts in, degrees from the
// first piece's direction, 0 to below 360. Legs of length 0 only turn the bar and are not pieces.
struct barpiece {
    bool arc = false;
    double length = 0; // the leg's length, or the arc's radius
    double heading = 0;
    double sweep = 0;
};

// The pieces a BF2D record draws, from its geometry block; empty for a record of another type or
// one without geometry.
std::vector<barpiece> bvbspieces(const bvbsread& read);

// The same pieces of a list of elements: straight legs (arc false) with the bend after each, and
// arcs with their sweep, in bending order.
struct barelement {
    bool arc = false;
    double length = 0;
    double angle = 0;
};
std::vector<barpiece> piecesof(const std::vector<barelement>& elements);

// "l12 h0 | r30 h0 s-180 | l12 h180": pieces as a text, for messages and comparisons.
std::string piecestext(const std::vector<barpiece>& pieces);

} // namespace tlv::test
