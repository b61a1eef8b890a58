// A player of Windows metafiles (.wmf), the vector pictures of custom bend shapes and of the
// pictures that callers name. It knows the records that line pictures are made of: the
// placeable header, window origin and extent, map mode, pens, brushes and fonts, select and
// delete object, move and line, polyline, polygon, poly-polygon, rectangle, ellipse, arc,
// text out, text colour and alignment, fill mode, save and restore. Any other record is
// skipped by its size.
//
// Every size, count and object index is checked against the bytes and the object table; the
// first record that does not fit (cut short, longer than the file or than the header's
// largest record, too few parameters, a bad object or saved-state index, an extent of 0)
// ends the picture: the records before it are drawn, the rest is not.
#pragma once

#include <QRectF>

#include <cstdint>
#include <string>
#include <string_view>

class QPainter;

namespace tlv {

class wmf_picture {
public:
    // Reads the header and checks every record. Never fails: a picture that is not a
    // metafile reads as not valid.
    explicit wmf_picture(std::string_view bytes);

    // The header is that of a metafile and the picture has a frame to scale from.
    bool valid() const { return valid_; }
    // "" when every record was read whole; otherwise what ended the picture.
    const std::string& error() const { return error_; }
    // The records that are drawn (the end record not counted).
    int records() const { return records_; }
    // The picture's frame in its own logical units: the placeable header's box, else the
    // window set before the first drawing record, else the box of the points drawn.
    QRectF frame() const { return frame_; }
    bool placeable() const { return placeable_; }
    // The bytes as given.
    const std::string& bytes() const { return bytes_; }

    // Draws the picture scaled from its frame into `target` (painter units; an isotropic map
    // mode keeps the aspect and centres). Nothing when the picture is not valid.
    void play(QPainter& painter, const QRectF& target) const;

private:
    std::string bytes_;
    std::size_t first_record_ = 0;
    std::uint16_t objects_ = 0;
    std::uint32_t max_record_ = 0;
    bool valid_ = false;
    bool placeable_ = false;
    int records_ = 0;
    std::string error_;
    QRectF frame_;

    friend class wmf_run;
};

// True when the bytes begin like a metafile (a placeable header or a metafile header).
bool looks_like_wmf(std::string_view bytes);

} // namespace tlv
