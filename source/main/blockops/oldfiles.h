// Readers of the earlier product's release files, pure over their bytes: the bar-list file
// (.DAT, 64-byte records) and the detailing file (.DET, 160-byte records), each record one bar
// line of the insert buffer. Lengths are taken over as stored (the same length unit); no
// length is recomputed.
#pragma once

#include "convert/importer.h"

#include <cstddef>
#include <string_view>

namespace tlv {

// The record sizes of the two files.
inline constexpr std::size_t oldbarlist_record_bytes = 64;
inline constexpr std::size_t olddetail_record_bytes = 160;

// Extra facts of a read for the user: the bytes after the last whole record (left out).
struct oldfile_read {
    import_output out;
    std::size_t partbytes = 0;
};

// The bar-list file: quantity, size-grade (altsizeinfo), tag length, twice the half cut length
// (0 for a straight bar), shipped quantity, mark, bend type, dimensions, mark flag, varying
// group, R/I code and shop length; mesh lines keep their lengths 0. At most
// import_buffer_lines records are read (`cut` says when more were there).
oldfile_read readoldbarlistbytes(std::string_view bytes);

// The detailing file: comment records ("C", either case) become comment lines with the 42
// characters of the note as long comment, note records ("N") carry the first 30 characters
// as note, any other record a bar line as in the bar-list file but with twice the half cut
// length also for a straight bar and the note's first 30 characters; with `reqthus` the
// REQ/THUS multiplier of the group above goes into req (1 is stored as 0).
oldfile_read readolddetailbytes(std::string_view bytes, bool reqthus);

} // namespace tlv
