// Tag-number list files, load-line objects, the document upload body and the file upload.
#include "jobtracker/jtmdocuments.h"

#include "barlist/marks.h"
#include "common/datapaths.h"
#include "common/files.h"
#include "common/materials.h"
#include "common/prompts.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "jobtracker/jtmjson.h"
#include "platform/dialogs.h"
#include "store/wholefile.h"

#include <cmath>
#include <cstdint>

namespace tlv {

namespace jtmdocuments_detail {

std::string removeall(std::string_view text, std::string_view sought) { return replaceall(text, sought, ""); }

// The whole number at the start of a text, blanks ignored; 0 when there is none.
std::int64_t wholenumber(std::string_view text) {
    return static_cast<std::int64_t>(std::llround(textvalue(removeall(text, " "))));
}

// A field of a tag-number list line: as it stands, unless it holds a comma or begins with a
// double quote; then between double quotes with each inner one doubled. A line of plain
// fields is written as files of earlier versions hold it.
std::string listfield(std::string_view text) {
    if (text.find(',') == std::string_view::npos && (text.empty() || text.front() != '"')) return std::string(text);
    return '"' + replaceall(text, "\"", "\"\"") + '"';
}

std::string tagline(const loadlisttablerow& row, std::int64_t tagno) {
    std::string line, epoxy, labor;
    for (int col = 1; col <= 21; ++col) {
        std::string text = row[col];
        if (col == 1) {
            text = std::to_string(tagno);
        } else if (col == 3) {
            epoxy.clear();
            if (!text.empty()) {
                const std::string last = text.substr(text.size() - 1);
                const std::string bare = removeall(text.substr(0, text.size() - 1), "#");
                if (!isdigittext(last) && isrebarmaterial(bare)) {
                    if (sametext(last, "E")) epoxy = "E";
                    text = bare;
                }
            }
        } else if (col == 4) {
            text = removeall(text, "_");
        } else if (col == 6) {
            labor.clear();
            const std::size_t open = text.find('(');
            const std::size_t close = open == std::string::npos ? std::string::npos : text.find(')', open + 1);
            if (close != std::string::npos) {
                labor = text.substr(open + 1, close - open - 1);
                text = trimvalue(text.substr(0, open));
            }
            text = removeall(text, "STR");
        }
        line += listfield(trimvalue(text)) + ",";
    }
    line += listfield(trimvalue(epoxy)) + "," + listfield(trimvalue(labor));
    return line;
}

struct loadlinekey {
    const char* key;
    int field;
};
constexpr loadlinekey loadlinekeys[] = {
    {"TAGNO", 1},  {"QTY", 2},   {"SIZE", 3},  {"LENGTH", 4}, {"MARK", 5},  {"TYPE", 6},  {"LBS", 7},   {"GRADE", 8},
    {"DIMA", 10},  {"DIMB", 11}, {"DIMC", 12}, {"DIMD", 13},  {"DIME", 14}, {"DIMF", 15}, {"DIMG", 16}, {"DIMJ", 17},
    {"DIMO", 18},  {"DIMH", 19}, {"DIMK", 20}, {"DIMR", 21},  {"EP", 22},   {"LTHVY", 9}, {"LABOR", 23},
};

// The comma-separated fields of a tag-number list line, as they were written (an apostrophe or
// a double quote of a mark stays). A field that begins with a double quote and closes with a
// lone one before a comma or the line's end is read without the quotes, a doubled one inside
// read as one, when it holds a comma or begins with a quote (what `listfield` quotes). Any
// other field, an unclosed one or one a file of an earlier version wrote (`"5"`), stays as
// it stands up to the next comma.
std::vector<std::string> linefields(std::string_view line) {
    std::vector<std::string> fields;
    std::size_t from = 0;
    for (;;) {
        std::size_t end = std::min(line.find(',', from), line.size());
        std::string field(line.substr(from, end - from));
        if (from < line.size() && line[from] == '"') {
            std::string inner;
            std::size_t i = from + 1;
            bool closed = false;
            while (i < line.size()) {
                if (line[i] != '"') {
                    inner += line[i++];
                } else if (i + 1 < line.size() && line[i + 1] == '"') {
                    inner += '"';
                    i += 2;
                } else {
                    closed = ++i == line.size() || line[i] == ',';
                    break;
                }
            }
            if (closed && (inner.find(',') != std::string::npos || (!inner.empty() && inner.front() == '"'))) {
                field = std::move(inner);
                end = i;
            }
        }
        fields.push_back(std::move(field));
        if (end >= line.size()) return fields;
        from = end + 1;
    }
}

// Field n (from 1) of the split fields; "" past the last.
std::string linefield(const std::vector<std::string>& fields, int n) {
    return n >= 1 && static_cast<std::size_t>(n) <= fields.size() ? fields[static_cast<std::size_t>(n - 1)] : "";
}

std::string tagnumbersfile(std::string_view relno) {
    const std::string name = removeall(ucase(trimvalue(relno)), ".DAT");
    if (name.empty() || !is_safe_file_name(name)) return "";
    return jtmtagnumbersfolder() + name + ".txt";
}

} // namespace jtmdocuments_detail

std::string jtmtagnumbersfolder() {
    return trimvalue(cfg.datadrive) + "\\TALVERN\\DATA\\JOBTRACKER\\PDFLOADLISTS\\TAGNUMBERSLISTPERRELEASE\\";
}

std::vector<std::string> jtmtagnumberslines(const std::vector<loadlisttablerow>& table) {
    using namespace jtmdocuments_detail;
    std::vector<std::string> lines;
    for (std::size_t r = 1; r < table.size(); ++r) {
        const std::string tag = removeall(table[r][1], ",");
        if (wholenumber(tag) == 0) continue;
        std::int64_t first = 0, last = 0;
        const std::size_t dash = tag.size() > 1 ? tag.find('-', 1) : std::string::npos;
        if (dash != std::string::npos) {
            first = wholenumber(tag.substr(0, dash));
            last = wholenumber(tag.substr(dash + 1));
        }
        if (first == 0) first = wholenumber(tag);
        if (last == 0) last = first;
        for (std::int64_t n = first; n <= last; ++n) lines.push_back(tagline(table[r], n));
    }
    return lines;
}

void jtmtagnumberslistwrite(std::string_view relno) {
    if (!cfg.jobtrackerused || isblank(relno)) return;
    const std::string name = trimvalue(relno);
    if (!is_safe_file_name(relno)) return;
    makefolder(jtmtagnumbersfolder());
    std::string bytes;
    for (const std::string& line : jtmtagnumberslines(loadlisttable)) bytes += line + "\r\n";
    (void)replace_file(jtmtagnumbersfolder() + name + ".txt", bytes, write_gate::always);
}

std::string jtmloadlinejson(std::string_view line) {
    using namespace jtmdocuments_detail;
    if (!cfg.jobtrackerused) return "";
    std::string out;
    const std::vector<std::string> fields = linefields(line);
    for (const loadlinekey& k : loadlinekeys) jtmappendpair(out, k.key, linefield(fields, k.field));
    return jtmcloseobject(out);
}

std::string jtmloadlinesarray(const std::vector<std::string>& lines) {
    std::string out = "[";
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (i > 1) out += ",";
        out += jtmloadlinejson(lines[i]);
    }
    return out + "]";
}

std::string jtmdocumentjson(std::string_view relno, std::string_view jobno, std::string_view urlpath,
                            std::string_view documentdata) {
    using namespace jtmdocuments_detail;
    std::string out;
    jtmappendpair(out, "jobNo", jobno);
    jtmappendpair(out, "releaseNo", relno);
    if (ucase(trimvalue(urlpath)).find("LOADLISTS/") != std::string::npos) {
        makefolder(jtmtagnumbersfolder());
        const std::string path = tagnumbersfile(relno);
        // A missing or unreadable list: the load list goes without its lines.
        const file_bytes file = path.empty() ? file_bytes{} : read_whole_file(path);
        if (file.status == read_status::ok) {
            std::vector<std::string> lines = split_file_lines(file.bytes);
            if (!lines.empty() && !isblank(lines.front())) {
                lines.insert(lines.begin(), std::string());
                out += "\"loadlines\":" + jtmloadlinesarray(lines) + ",";
            }
        }
    }
    jtmappendpair(out, "documentData", documentdata);
    return jtmcloseobject(out);
}

jtm_reply jtmputfile(std::string_view path, std::string_view urlpath, std::string_view jobno, std::string_view relno) {
    if (!cfg.jobtrackerused || !fileexists(path)) return {};
    std::string bytes;
    // A file another program still holds is left alone: never an empty document.
    if (!readfilebytes(path, bytes)) return {};
    const std::string data = jtmbase64(bytes);
    const std::string url = cfg.jobtrackerurl + std::string(urlpath);
    const bool needed = urlpath.find("millcerts/") == std::string_view::npos;
    jtmlogin();
    const bool notoken = isblank(app.jobtrackerauth);
    const bool nonumber = needed && (isblank(jobno) || isblank(relno));
    if (notoken || nonumber) {
        jtmprecheck(jobno, false, "", relno, false, "");
        if (!notoken) {
            playerrorsound();
            msgbox("Job number and/or Release number empty\r\n\r\nFilename = " + std::string(path) +
                       "\r\nurlpath$ = " + std::string(urlpath) + "\r\njobno$ = " + std::string(jobno) +
                       "\r\nrelno$ = " + std::string(relno),
                   vbExclamation | vbOKOnly, "Talvern");
            jtm_reply refused;
            refused.refused = true;
            return refused;
        }
        return {};
    }
    // A number made of points only is said by the checks, and nothing is sent.
    if ((jtmpointsonly(jobno) || jtmpointsonly(relno)) && !jtmprecheck(jobno, false, "", relno, false, "")) return {};
    const std::string suffix = url.find("loadlists/") != std::string::npos ? "?tracking=false" : "";
    return jtmcreateorreplace(url, jtmdocumentjson(relno, jobno, urlpath, data), jobno, suffix);
}

} // namespace tlv
