// Bend-shape pictures on the print document.
#include "pictures/bendshape.h"

#include "bending/bendtypecodes.h"
#include "common/bendpicturefiles.h"
#include "common/datapaths.h"
#include "common/files.h"
#include "common/printprims.h"
#include "common/text.h"
#include "core/settings.h"
#include "platform/drives.h"
#include "platform/picture.h"
#include "platform/printdoc.h"
#include "records/shaperec.h"
#include "store/shapetable.h"

#include <algorithm>
#include <fstream>

namespace tlv {

namespace {

// Page coordinates are in twips, 1440 to the inch, so 0.01 * inch is 14.4 twips.
constexpr double inch = 1440;

// The document values a picture changes and puts back.
class keptdocvalues {
public:
    // The object reads the document's values when it is made and its destructor writes them back,
    // so the document must outlive it. Font name, size and pen are not among the values kept.
    explicit keptdocvalues(printdoc& d)
        : d_(d), colour_(d.brushcolor()), style_(d.brushstyle()), italic_(d.fontitalic()), bold_(d.fontbold()) {}
    ~keptdocvalues() {
        d_.set_brushcolor(colour_);
        d_.set_brushstyle(style_);
        d_.set_fontitalic(italic_);
        d_.set_fontbold(bold_);
    }
    // A copy would write the same values back a second time, at the end of its own life.
    keptdocvalues(const keptdocvalues&) = delete;
    keptdocvalues& operator=(const keptdocvalues&) = delete;

private:
    printdoc& d_;
    printcolour colour_;
    std::int16_t style_;
    bool italic_, bold_;
};

// A custom shape's metafile: its box and, unless small or named by the caller, its values.
void drawmetafile(bendfieldset& fields, std::int32_t x, std::int32_t y, double scale, bool reserved,
                  bool printvalues, std::string_view picturepath, std::int32_t shapeindex) {
    printdoc& doc = VSPrinter();
    // Index 0 means no custom shape, and an index past the table also gives null, so each later
    // use of shape tests it first.
    shaperec* shape = shapeindex > 0 && static_cast<std::size_t>(shapeindex) < shapetable.size()
                          ? &shapetable[static_cast<std::size_t>(shapeindex)]
                          : nullptr;
    const bool named = !isblank(picturepath);
    const std::string file = named ? std::string(picturepath) : customshapemetafile(fields[12]);

    // A file that is missing or does not load skips only the picture; the values further down are
    // still placed.
    if (!file.empty() && fileexists(file)) {
        double left, top, width, height;
        // The first match decides the box. Only this one follows the scale: 0.25 gives 0.4 by
        // 0.225 inch. The others have fixed sizes.
        if (scale <= 0.25 || named) {
            left = x + 0.01 * inch, top = y + 0.01 * inch, width = 1.6 * scale * inch, height = 0.9 * scale * inch;
        } else if (shape && !isblank(customshapetemplate(*shape))) {
            left = x + 0.3 * inch, top = y + 0.2 * inch, width = 2.4 * inch, height = 1.0 * inch;
        } else if (cfg.installcode == 36) {
            left = x - 0.5 * inch, top = y, width = 2.2 * inch, height = 0.85 * inch;
        } else if (shape && trimvalue(shape->shapex12.view()).size() < 7) {
            // Up to six letters make one list column in dimensionlist. From the seventh on, a
            // second column starts 1008 twips (0.7 inch) from x at full scale, so the last branch
            // moves the picture to 1.4 inches.
            left = x + 0.7 * inch, top = y + 0.2 * inch, width = 2.2 * inch, height = 0.9 * inch;
        } else {
            left = x + 1.4 * inch, top = y + 0.2 * inch, width = 1.6 * inch, height = 0.9 * inch;
        }
        const picture pic = loadpicture(file);
        if (!pic.empty()) doc.drawpicture(pic, left, top, width, height);
    }
    // Small pictures and pictures named by the caller carry no values.
    if (scale <= 0.25 || named) return;
    if (cfg.installcode == 36 || !shape) return;

    picturerows rows = emptypicturerows();
    // placebenddimensions takes the letters as a std::string by reference, so the record's field
    // goes through this copy and back.
    std::string letters = shape->shapex12.str();
    placebenddimensions(fields, false, rows, x, y, true, shape, letters, scale, printvalues, reserved);
    shape->shapex12 = letters;
}

} // namespace

std::string bendpcsfile(std::string_view bendtype) {
    // Blanks round the code are dropped from the name: " 17 " gives T17.PCS in the type's folder.
    const std::string t = trimvalue(bendtype);
    if (t.empty() || !is_safe_file_name(bendtype)) return {};
    return bendpcspath(t) + "T" + t + ".PCS";
}

std::string bendframefile() { return cfg.systemdrive + "\\TALVERN\\SYSTEM\\pix\\TBOX.PCS"; }

std::string customshapemetafile(std::string_view bendtype) {
    const std::string t = ucase(trimvalue(bendtype));
    if (t.empty() || !is_safe_file_name(bendtype)) return {};
    const std::string name = t + ".wmf";
    // The first folder that holds the file wins. The path returned after the loop is not tested,
    // so the caller must check that it exists, as drawmetafile does.
    for (const char* folder : {"bendswmx\\", "bendswmf\\"})
        if (fileexists(cfg.miscfolder + folder + name)) return cfg.miscfolder + folder + name;
    return cfg.miscfolder + "bendswmf\\new\\" + name;
}

void bendpicturefrombytes(std::string_view bytes, picturerows& rows) {
    for (std::size_t j = 1; j <= 10; ++j) {
        std::string& row = rows[j];
        if (row.size() < picturecolumns) row.resize(picturecolumns, '\0');
        // Row j starts at byte (j - 1) * 160, so row 3 starts at 320. With 200 bytes, row 1 is
        // filled, row 2 gets 40 columns and the rest keep what they held.
        const std::size_t from = (j - 1) * picturecolumns;
        for (std::size_t c = 0; c < picturecolumns && from + c < bytes.size(); ++c) row[c] = bytes[from + c];
    }
}

bool readbendpicture(std::string_view path, picturerows& rows) {
    // The path is resolved once, for the file's opening: a file that is not there does not open.
    // A name with a wildcard is read only when a file matches it, as fileexists has it.
    if (trimview(path).empty() || (path.find('*') != std::string_view::npos && !fileexists(path))) return false;
    const native_path np = resolve_path(path);
    if (!np.ok) return false;
    // Binary mode matters because the bytes are dots: text mode on Windows would change line-end
    // pairs and stop at a byte 26.
    std::ifstream in(np.path, std::ios::binary);
    if (!in) return false;
    char bytes[10 * picturecolumns];
    // A short file sets the stream's fail state, but gcount still gives the bytes that were read,
    // so it counts as read.
    in.read(bytes, sizeof bytes);
    bendpicturefrombytes(std::string_view(bytes, static_cast<std::size_t>(in.gcount())), rows);
    return true;
}

void drawpicturerow(std::string_view row, int j, double x, double y, double scale) {
    printdoc& doc = VSPrinter();
    const double cw = 24 * scale, dh = 20 * scale;
    doc.set_brushcolor(0);
    doc.set_brushstyle(0);
    if (!(cfg.parmline27 > 0)) cfg.parmline27 = 10;
    const double w = cfg.parmline27;
    for (std::size_t c = 1; c <= row.size(); ++c) {
        const unsigned v = static_cast<unsigned char>(row[c - 1]);
        if (v == 0) continue;
        const double dx = x + static_cast<double>(c) * cw;
        for (int k = 7; k >= 0; --k) {
            if (!(v & (1u << k))) continue;
            // At scale 1, row 1 runs from 180 twips (bit 7) to 320 (bit 0) and row 2 starts at
            // 340, so the dots go on evenly from row to row.
            const double dy = y + (8 * j + 8 - k) * dh;
            doc.drawrectangle(dx - w, dy - w, dx + w, dy + w);
        }
    }
}

void drawbendshape(bendfieldset& fields, std::int32_t x, std::int32_t y, double scale, bool reserved,
                   bool printvalues, std::string_view picturepath) {
    if (fields.size() < bendfieldcount) fields.resize(bendfieldcount);
    fields[12] = trimvalue(fields[12]);
    printdoc& doc = VSPrinter();
    // It needs a name: an unnamed temporary would put the values back at once. As a local it does
    // so on both ways out.
    const keptdocvalues kept(doc);

    const std::int32_t shape = findcustomshape(ucase(fields[12]));
    // Custom shapes and named pictures are settled first, so a custom shape wins over a .PCS file
    // of the same code.
    if (!isblank(picturepath) || shape > 0) {
        drawmetafile(fields, x, y, scale, reserved, printvalues, picturepath, shape);
        return;
    }

    picturerows rows = emptypicturerows();
    const std::string pcs = bendpcsfile(fields[12]);
    const bool found = !pcs.empty() && readbendpicture(pcs, rows);
    // found stays false when the frame is read, which makes placebenddimensions leave out the
    // templates and write the type label inside the frame. If the frame is not read either, the
    // rows stay NUL and no dots are drawn.
    if (!found) readbendpicture(bendframefile(), rows);
    std::string letters;
    // This must run before the dots are drawn: it clears from rows the dots of blank dimensions
    // and those under texts that found no clear place. Dots already on the page could not be taken
    // back.
    placebenddimensions(fields, found, rows, x, y, false, nullptr, letters, scale, printvalues, reserved);

    for (int j = 1; j <= 10; ++j) {
        // Trailing NUL bytes end a row; a byte 32 is dots.
        std::string_view row = rows[static_cast<std::size_t>(j)];
        while (!row.empty() && row.back() == '\0') row.remove_suffix(1);
        drawpicturerow(row, j, x, y, scale);
        resetprintfont();
        doc.set_currentx(x);
        // The cursor moves down 160 twips a row whatever the scale, and ends at x, y + 1600.
        doc.set_currenty(y + j * inch / 9);
    }
}

std::optional<picturedotbox> bendpicturedotbox(std::string_view bendtype, double scale) {
    const std::string type = trimvalue(bendtype);
    if (findcustomshape(ucase(type)) > 0) return std::nullopt;
    // The rows come fresh from the file, without the clearing placebenddimensions does, so the box
    // can be larger than the dots a drawn picture shows.
    picturerows rows = emptypicturerows();
    const std::string pcs = bendpcsfile(type);
    if (!(!pcs.empty() && readbendpicture(pcs, rows)) && !readbendpicture(bendframefile(), rows)) return std::nullopt;
    const double w = cfg.parmline27 > 0 ? cfg.parmline27 : 10;
    std::optional<picturedotbox> box;
    for (int j = 1; j <= 10; ++j) {
        const std::string& row = rows[static_cast<std::size_t>(j)];
        for (std::size_t c = 1; c <= row.size(); ++c) {
            const unsigned v = static_cast<unsigned char>(row[c - 1]);
            for (int k = 7; k >= 0; --k) {
                if (!(v & (1u << k))) continue;
                const double dx = static_cast<double>(c) * 24 * scale, dy = (8 * j + 8 - k) * 20 * scale;
                // The first dot starts the box, so the corner (0, 0) is not drawn into it; a
                // picture without dots gives none. At scale 1 and w 10, bit 7 of column 1 in row 1
                // gives (14, 170) to (34, 190).
                if (!box) box = picturedotbox{dx - w, dy - w, dx + w, dy + w};
                box->x1 = std::min(box->x1, dx - w);
                box->y1 = std::min(box->y1, dy - w);
                box->x2 = std::max(box->x2, dx + w);
                box->y2 = std::max(box->y2, dy + w);
            }
        }
    }
    return box;
}

void drawbendshapedefault(bendfieldset& fields, std::int32_t x, std::int32_t y) {
    drawbendshape(fields, x, y, 1.0, false, true, "");
}

} // namespace tlv
