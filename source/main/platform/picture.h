// The picture holder that printouts borrow to put a picture file on the print document: a
// logo, a letterhead, a clipboard picture, the metafile of a bend shape. One call loads a
// file: the pictures Qt reads (BMP, PNG, JPEG, GIF ...) as an image, Windows metafiles
// (.wmf) through the metafile player (platform/wmf.h).
#pragma once

#include <QImage>

#include <memory>
#include <string>
#include <string_view>

namespace tlv {

class wmf_picture;

struct picture {
    QImage image;                             // a picture Qt reads
    std::shared_ptr<const wmf_picture> metafile; // a metafile the player accepted

    bool empty() const { return image.isNull() && !metafile; }
    bool ismetafile() const { return metafile != nullptr; }
    // The metafile's bytes as read ("" for an image).
    const std::string& metafilebytes() const;
};

// The largest picture file loadpicture reads.
inline constexpr std::size_t max_picture_file = 32u << 20;

// The picture in the file at a Windows path (platform/drives.h). A missing or unreadable
// file, one larger than max_picture_file, or one that is neither an image Qt reads nor a
// metafile gives an empty picture. A metafile that ends at a bad record keeps the records
// before it.
picture loadpicture(std::string_view path);
// The same from bytes in memory (the clipboard, tests).
picture picturefrombytes(std::string_view bytes);
picture picturefromimage(const QImage& image);

} // namespace tlv
