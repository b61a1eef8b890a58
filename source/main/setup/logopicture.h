// The program's logo picture (tlvlogo.bmp of the default installation): the name TALVERN in
// large letters over a bent bar, drawn here pixel by pixel, so the picture is the same bytes
// on every machine.
#pragma once

#include <string>

namespace tlv {

// Width and height of the logo picture in pixels.
inline constexpr int logo_width = 784;
inline constexpr int logo_height = 544;

// The logo as the bytes of a Windows bitmap file: 8 bits a pixel with a palette,
// run-length encoded (RLE8), rows from the bottom up.
std::string logopicture();

} // namespace tlv
