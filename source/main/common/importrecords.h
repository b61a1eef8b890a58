// The record layer under every reader of another system's text file: its bytes split into
// the records (lines) the file holds, a byte-order mark passed over and the text it marks
// decoded to Windows-1252, nothing inside a record dropped, moved or changed; and a
// comma-separated record split into its fields.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// The lines of a text file's bytes, split on CR LF, CR or LF; the bytes are not changed. A last
// line without an end counts; an empty input gives no line.
std::vector<std::string_view> splitimportlines(std::string_view bytes);

// The record layer under every reader of another system's text file: the records (lines) of
// the file's bytes as the file holds them, one character a byte. A byte-order mark at the start
// is passed over, and the text it marks is decoded to Windows-1252: UTF-8 (EF BB BF) and UTF-16
// in either byte order (FF FE, FE FF), a character the code page cannot hold (and a sequence
// that is none) written as one DEL (0x7F: one character, so fixed columns stay where they are,
// and none a field reads as part of a number, where a "?" would be a lost three-quarter sign),
// a UTF-16 file's odd last byte one DEL.
// Bytes without a mark are taken as they stand. Nothing inside a record is dropped, moved or
// changed otherwise; the lines split as splitimportlines splits them. Without a mark no byte is
// copied: the lines are views into `bytes`, which must outlive the records; with one they are
// views into the records' own decoded text. Not copied or moved, so that the views stay valid.
class import_records {
public:
    explicit import_records(std::string_view bytes);
    import_records(const import_records&) = delete;
    import_records& operator=(const import_records&) = delete;

    // The text after the mark (decoded when there was one).
    std::string_view text() const { return text_; }
    // Its lines, the first one the file's first record.
    const std::vector<std::string_view>& lines() const { return lines_; }
    // The mark the file began with: "" for none, "UTF-8", "UTF-16LE", "UTF-16BE".
    const char* mark() const { return mark_; }

private:
    std::string decoded_;
    std::string_view text_;
    std::vector<std::string_view> lines_;
    const char* mark_ = "";
};

// The fields of one comma-separated line, split in one pass into `fields` (cleared first). A
// field whose first character after blanks is a double quote is quoted: it runs to its closing
// quote, commas kept inside it and a doubled quote read as one quote; text after the closing
// quote is kept as it stands. In an unquoted field a run of double quotes is one quote (an inch
// mark). Every other character (a tab, a NUL) is a character of its field, where it stands. A
// line enclosed whole in one pair of quotes is read as the line inside them. False when a
// quoted field is not closed by the end of the line.
bool splitimportfields(std::string_view line, std::vector<std::string>& fields);

// The fields of splitimportfields as views, for a reader that looks at them in place: a line
// without a double quote is split at its commas, the fields views into `line` (no quoting
// applies to it, so these are the fields splitimportfields gives); any other line is split by
// splitimportfields into `store`, and the views are of its strings. The views stay valid while
// `line` and `store` do. False as splitimportfields (`fields` empty then).
bool splitimportviews(std::string_view line, std::vector<std::string_view>& fields, std::vector<std::string>& store);

// True when every split field is empty once the blanks, tabs and NULs around it are taken off
// (",,,", two quoted empty fields, a line of blanks and a tab): a row that holds no value, passed over.
bool importblankfields(const std::vector<std::string>& fields);

} // namespace tlv
