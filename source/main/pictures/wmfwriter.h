// A writer of placeable Windows metafiles for line pictures: a frame of logical units with its
// size in inches, pens and polylines. The bend pictures the installation ships are
// written with it; the metafile player (platform/wmf.h) reads them back.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tlv {

class wmfwriter {
public:
    // A picture `width` x `height` logical units, `unitsperinch` of them to the inch.
    wmfwriter(std::int16_t width, std::int16_t height, std::uint16_t unitsperinch);

    // A solid pen `width` units wide in the colour 0x00BBGGRR; it draws what follows.
    void pen(std::int16_t width, std::uint32_t colour = 0);
    // A line through the points (at least two; fewer are ignored).
    void polyline(const std::vector<std::pair<std::int16_t, std::int16_t>>& points);

    // The whole file: the placeable header, the metafile header, the records and the end.
    std::string bytes() const;

private:
    void record(std::uint16_t function, const std::vector<std::uint16_t>& params);

    std::int16_t width_, height_;
    std::uint16_t inch_;
    std::vector<std::uint16_t> words_; // the records, in 16-bit words
    std::uint32_t maxrecord_ = 0;
    std::uint16_t objects_ = 0;
    bool haspen_ = false;
};

} // namespace tlv
