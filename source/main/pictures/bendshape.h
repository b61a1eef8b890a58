// The picture of a bar's bend type on the print document: the type's dot picture (a .PCS
// file), an empty frame when the type has none, or a metafile for custom shapes and for
// pictures a caller names, with the dimension values, the type label and the coupler words
// placed on it (pictures/dimplacement.h).
//
// The picture box is 160 columns by 11 rows: a column is 24 s twips wide, a row 160 s twips
// high (s the scale); row 0 stays free and the dots fill rows 1 to 10, 8 dot rows of 20 s
// twips each.
#pragma once

#include "pictures/bendfields.h"
#include "pictures/dimplacement.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tlv {

// Draws the picture of the bend type in slot 12 of `fields` with its top-left corner at (x, y)
// twips at `scale` on the current print document. With `printvalues` the values and labels
// are printed. A `picturepath` that is not blank names a picture file (an accessory picture)
// drawn in place of the type's own, small and without values. The document's fill colour,
// fill style, italic and bold are as before the call afterwards. Slots 1 to 11 of `fields`
// hold the picture texts afterwards. `reserved` is false for every caller.
//
// A bend-type code reaches a file name only when it passes the data path check
// (is_safe_file_name): a refused code draws the frame (dot pictures) or no picture
// (metafiles); its values are placed as for a missing picture.
void drawbendshape(bendfieldset& fields, std::int32_t x, std::int32_t y, double scale, bool reserved,
                   bool printvalues, std::string_view picturepath);
// Full scale, values printed, no picture path.
void drawbendshapedefault(bendfieldset& fields, std::int32_t x, std::int32_t y);

// Reads the 10 rows of a dot picture file (1600 bytes, row 1 first, a byte per column) into
// `rows`; a shorter file leaves the rest as it was, a missing one all of it. False when the
// file was not read.
bool readbendpicture(std::string_view path, picturerows& rows);
// The same from the file's bytes (only the first 1600 are read).
void bendpicturefrombytes(std::string_view bytes, picturerows& rows);

// Draws one row of dots (row number j, 1 to 10) of a picture at (X, Y) and scale s: bit 7 of
// column c is the dot at X + 24 s c, Y + 20 s (8 j + 1); a dot is a black square of side
// 2 w, w the dot size of preference line 27 (10 when not above 0, which is then kept in
// memory). The row is taken as given: a byte 32 is a row of dots, not a blank.
void drawpicturerow(std::string_view row, int j, double x, double y, double scale);

// The box the dots of a dot picture cover, in twips from the picture's corner at `scale`:
// the type's own picture, or the frame of a type without one (a straight bar). None for a
// custom shape's metafile or when no picture file is read.
struct picturedotbox {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
std::optional<picturedotbox> bendpicturedotbox(std::string_view bendtype, double scale);

// The folder and name of the dot picture of a bend type, and of the frame, and of the
// metafile of a custom shape; "" when the code cannot stand in a file name.
std::string bendpcsfile(std::string_view bendtype);
std::string bendframefile();
std::string customshapemetafile(std::string_view bendtype);

} // namespace tlv
