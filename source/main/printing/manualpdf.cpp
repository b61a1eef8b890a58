// The getting-started guide: layout on the print document, the PDF file.
#include "printing/manualpdf.h"

#include "common/text.h"
#include "platform/ansi.h"
#include "platform/printers.h"
#include "store/wholefile.h"

#include <QFile>
#include <QHashFunctions>
#include <QImage>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <vector>

namespace tlv {

namespace {

constexpr double pagewidth = 12240, pageheight = 15840; // Letter, twips
constexpr double margin = 1080;                         // 0.75 inch
constexpr double footertop = pageheight - 720;
constexpr double itemindent = 360;
constexpr double screenpixels = 1024; // the width of the screen the pictures were grabbed on
constexpr const char* fixeddate = "20261201000000"; // the creation date every copy carries

class layout {
public:
    explicit layout(printdoc& doc) : doc_(doc) {}

    void title(std::string_view t) {
        font("Arial", 20, true);
        line(t, margin);
        y_ += 240;
        rule();
        y_ += 240;
    }
    void heading(std::string_view t) {
        font("Arial", 14, true);
        if (y_ + 3 * doc_.textheight() > footertop - 360) newpage(); // not alone at a page's foot
        y_ += 200;
        line(t, margin);
        y_ += 80;
    }
    void paragraph(std::string_view t, double indent = 0, std::string_view lead = {}) {
        font("Arial", 11, false);
        const double left = margin + indent;
        const std::vector<std::string> lines = wrap(t, pagewidth - margin - left);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (i == 0 && !lead.empty()) {
                room();
                doc_.set_currentx(margin + indent - itemindent);
                doc_.set_currenty(y_);
                doc_.text(lead);
            }
            line(lines[i], left);
        }
        y_ += 100;
    }
    // A picture at one scale for all (a screen's 1024 pixels across the text's width; a wider
    // one the text's width, a taller one a page's text height), its aspect kept and centred,
    // the caption under it; on a new page when both do not fit.
    void picture(const QImage& image, std::string_view caption) {
        font("Arial", 10, false);
        doc_.set_fontitalic(true);
        const double textwidth = pagewidth - 2 * margin;
        const std::vector<std::string> lines = wrap(caption, textwidth);
        const double captionheight = 80 + static_cast<double>(lines.size()) * doc_.textheight();
        const double tallest = footertop - 240 - margin - captionheight; // a page of its own
        double width = std::min(textwidth, image.width() * textwidth / screenpixels);
        double height = width * image.height() / image.width();
        if (height > tallest) {
            width = width * tallest / height;
            height = tallest;
        }
        y_ += 120;
        if (y_ + height + captionheight > footertop - 240) newpage();
        doc_.drawpicture(image, margin + (textwidth - width) / 2, y_, width, height);
        y_ += height + 80;
        for (const std::string& l : lines) {
            doc_.set_currentx(margin + (textwidth - doc_.textwidth(l)) / 2);
            doc_.set_currenty(y_);
            doc_.text(l);
            y_ += doc_.textheight();
        }
        doc_.set_fontitalic(false);
        y_ += 100;
    }
    void fixed(std::string_view t) {
        font("courier", 10, false);
        line(t, margin + itemindent);
    }
    void finish() {
        footer();
        doc_.enddoc();
    }
    void start(std::string_view title) {
        title_ = title;
        doc_.set_title(title); // the PDF's own Title
        doc_.set_preview(true);
        doc_.set_orientation(0);
        doc_.set_papersize(paper_letter);
        doc_.set_marginleft(0);
        doc_.set_margintop(0);
        doc_.startdoc();
        y_ = margin;
    }

private:
    void font(const char* name, double points, bool bold) {
        doc_.set_fontname(name);
        doc_.set_fontsize(points);
        doc_.set_fontbold(bold);
    }
    // A new page when the next line would reach the footer.
    void room() {
        if (y_ + doc_.textheight() > footertop - 240) newpage();
    }
    void line(std::string_view t, double left) {
        room();
        doc_.set_currentx(left);
        doc_.set_currenty(y_);
        if (!t.empty()) doc_.text(t);
        y_ += doc_.textheight();
    }
    void rule() {
        doc_.set_penwidth(15);
        doc_.drawline(margin, y_, pagewidth - margin, y_);
    }
    void newpage() {
        footer();
        doc_.newpage();
        y_ = margin;
    }
    void footer() {
        const std::string name = doc_.fontname();
        const double size = doc_.fontsize();
        const bool bold = doc_.fontbold();
        font("Arial", 8, false);
        const std::string page = "Page " + std::to_string(doc_.pagecount());
        doc_.set_currentx(margin);
        doc_.set_currenty(footertop);
        doc_.text(title_);
        doc_.set_currentx(pagewidth - margin - doc_.textwidth(page));
        doc_.set_currenty(footertop);
        doc_.text(page);
        doc_.set_fontname(name);
        doc_.set_fontsize(size);
        doc_.set_fontbold(bold);
    }
    // The text in lines no wider than `width`, broken at blanks (a word wider than the line
    // stands alone).
    std::vector<std::string> wrap(std::string_view t, double width) const {
        std::vector<std::string> out;
        std::string cur;
        std::size_t i = 0;
        while (i < t.size()) {
            while (i < t.size() && t[i] == ' ') ++i;
            const std::size_t end = std::min(t.find(' ', i), t.size());
            if (end == i) break;
            const std::string word(t.substr(i, end - i));
            i = end;
            const std::string tried = cur.empty() ? word : cur + " " + word;
            if (!cur.empty() && doc_.textwidth(tried) > width) {
                out.push_back(cur);
                cur = word;
            } else {
                cur = tried;
            }
        }
        if (!cur.empty()) out.push_back(cur);
        return out;
    }

    printdoc& doc_;
    std::string title_;
    double y_ = 0;
};

// The item mark of a line ("- " or "12. "), empty when it is none.
std::string itemlead(std::string_view l) {
    if (l.starts_with("- ")) return "-";
    std::size_t d = 0;
    while (d < l.size() && l[d] >= '0' && l[d] <= '9') ++d;
    if (d > 0 && d + 1 < l.size() && l[d] == '.' && l[d + 1] == ' ') return std::string(l.substr(0, d + 1));
    return {};
}

struct manualpicture {
    std::string file, caption;
};

// A picture line, "![Caption](file)" and nothing else; none for any other line.
std::optional<manualpicture> picturelinein(std::string_view l) {
    while (!l.empty() && l.back() == ' ') l.remove_suffix(1);
    if (!l.starts_with("![") || !l.ends_with(")")) return std::nullopt;
    const std::size_t mid = l.find("](");
    if (mid == std::string_view::npos) return std::nullopt;
    manualpicture p{std::string(l.substr(mid + 2, l.size() - mid - 3)), std::string(l.substr(2, mid - 2))};
    if (p.file.empty()) return std::nullopt;
    return p;
}

// The creation date is written in UTC while the file is made, so the date's text has one
// length whatever the computer's time zone; the date itself is then set to the fixed one.
class utc_while_writing {
public:
    utc_while_writing() {
        if (const char* tz = std::getenv("TZ")) saved_ = tz;
        setenv("TZ", "UTC", 1);
        tzset();
    }
    ~utc_while_writing() {
        if (saved_) setenv("TZ", saved_->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }
    utc_while_writing(const utc_while_writing&) = delete;
    utc_while_writing& operator=(const utc_while_writing&) = delete;

private:
    std::optional<std::string> saved_;
};

} // namespace

std::string manualpicturemissing(std::string_view file, std::string_view caption) {
    return "[Picture missing: " + std::string(file) + " - " + std::string(caption) + "]";
}

void laymanualpages(printdoc& doc, std::string_view text, const std::filesystem::path& folder) {
    layout l(doc);
    const std::vector<std::string> lines = split_file_lines(text);
    std::size_t i = 0;
    while (i < lines.size() && lines[i].find_first_not_of(' ') == std::string::npos) ++i;
    const std::string title = i < lines.size() ? lines[i++] : std::string();
    l.start(title);
    l.title(title);
    for (; i < lines.size(); ++i) {
        const std::string& s = lines[i];
        if (s.find_first_not_of(' ') == std::string::npos) continue;
        if (s.starts_with("    ")) {
            l.fixed(s.substr(4));
        } else if (const std::optional<manualpicture> p = picturelinein(s)) {
            // Opaque: a picture with an alpha channel would go into the PDF with a mask of its own.
            const QString file = folder.empty() ? ansi_to_qstring(p->file)
                                                : QString::fromStdString(folder.string()) + u'/' + ansi_to_qstring(p->file);
            const QImage image = QImage(file).convertToFormat(QImage::Format_RGB32);
            if (image.isNull() || image.width() <= 0) l.paragraph(manualpicturemissing(p->file, p->caption));
            else l.picture(image, p->caption);
        } else if (s.starts_with("# ")) {
            l.heading(s.substr(2));
        } else if (const std::string lead = itemlead(s); !lead.empty()) {
            const std::size_t body = lead == "-" ? 2 : lead.size() + 1;
            l.paragraph(s.substr(body), itemindent, lead);
        } else {
            l.paragraph(s);
        }
    }
    l.finish();
}

store_result writemanualpdf(const std::string& winpath, std::string_view text, const std::filesystem::path& folder) {
    printdoc doc;
    laymanualpages(doc, text, folder);
    QTemporaryDir dir;
    if (!dir.isValid()) return store_result::failure("No temporary folder for " + winpath);
    const std::filesystem::path work = dir.filePath("manual.pdf").toStdString();
    print_job job;
    job.doc = &doc;
    for (int p = 1; p <= doc.pagecount(); ++p) job.pages.push_back(p);
    {
        // The writer keeps its fonts in a hash: a fixed seed while it works puts them in the
        // file in the same order on every run.
        utc_while_writing utc;
        QHashSeed::setDeterministicGlobalSeed();
        const bool written = write_pdf(work, job);
        QHashSeed::resetRandomGlobalSeed();
        if (!written) return store_result::failure("The manual could not be written: " + winpath);
    }
    QFile f(QString::fromStdString(work.string()));
    if (!f.open(QIODevice::ReadOnly)) return store_result::failure("The manual could not be read back: " + winpath);
    std::string bytes = f.readAll().toStdString();
    const std::string key = "/CreationDate (D:";
    const std::size_t at = bytes.find(key);
    if (at != std::string::npos && at + key.size() + 14 <= bytes.size())
        bytes.replace(at + key.size(), 14, fixeddate);
    return replace_file(winpath, bytes, write_gate::always);
}

} // namespace tlv
