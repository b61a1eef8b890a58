// The real printers: CUPS queues through Qt's printer support, and the built-in PDF printer.
#include "platform/printers.h"

#include "platform/ansi.h"
#include "platform/drives.h"
#include "platform/pdfnotice.h"
#include "platform/printqueues.h"

#include <QBuffer>
#include <QDateTime>
#include <QElapsedTimer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>

#include <fcntl.h>
#include <unistd.h>

namespace tlv {

namespace fs = std::filesystem;

namespace {

// The paper of a page: its standard size when it has one, so a printer picks the right tray.
QPageLayout page_layout(const print_page& page) {
    // Sizes are in 1/1440 inch. A landscape page of 15840 by 12240 is turned to 12240 by 15840,
    // matches Letter, and gets its direction back through the layout's orientation.
    const bool landscape = page.orientation == 1;
    const double w = landscape ? page.height : page.width; // portrait width and height
    const double h = landscape ? page.width : page.height;
    QPageSize size;
    if (page.papersize == paper_letter && w == 12240 && h == 15840)
        size = QPageSize(QPageSize::Letter);
    else if (page.papersize == paper_11x17 && w == 15840 && h == 24480)
        size = QPageSize(QPageSize::Tabloid);
    else if (page.papersize == paper_legal && w == 12240 && h == 20160)
        size = QPageSize(QPageSize::Legal);
    else
        size = QPageSize(QSizeF(w / 1440.0, h / 1440.0), QPageSize::Inch, QString(), QPageSize::ExactMatch);
    // Zero margins put the origin at the corner of the paper, where the page's own coordinates
    // begin.
    return QPageLayout(size, landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Inch);
}

// The pages in the order they come out: all pages per copy when collated, else each page
// `copies` times.
std::vector<int> page_order(const print_job& job) {
    // Pages 1 and 2 in two copies give 1, 2, 1, 2 when collated and 1, 1, 2, 2 otherwise. A copy
    // count below one is taken as one.
    std::vector<int> order;
    const int copies = std::max(job.copies, 1);
    if (job.collate) {
        for (int c = 0; c < copies; ++c) order.insert(order.end(), job.pages.begin(), job.pages.end());
    } else {
        for (int p : job.pages)
            for (int c = 0; c < copies; ++c) order.push_back(p);
    }
    return order;
}

// `n` counts from 1. A number outside the document, or a job without one, gives null, which
// callers must check.
const print_page* page_of(const print_job& job, int n) {
    if (!job.doc || n < 1 || n > job.doc->pagecount()) return nullptr;
    return &job.doc->pages()[static_cast<size_t>(n - 1)];
}

// Draws the pages on a paint device whose page layout is set before each page by `next`.
template <typename Device, typename NextPage>
bool paint_pages(Device& device, const print_job& job, NextPage next) {
    // Page numbers the document does not have are skipped; the job fails only when no page is
    // left.
    std::vector<const print_page*> pages;
    for (int n : page_order(job))
        if (const print_page* p = page_of(job, n)) pages.push_back(p);
    if (pages.empty()) return false;
    // The first layout must be in place before the painter begins, as beginning opens the first
    // page.
    device.setPageLayout(page_layout(*pages.front()));
    QPainter painter;
    if (!painter.begin(&device)) return false;
    for (size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) {
            // Set before the new page is started, because Qt applies a layout to the pages that
            // follow.
            device.setPageLayout(page_layout(*pages[i]));
            if (!next()) return false;
        }
        // Without the reset the scale would multiply from page to page. The scale maps 1/1440 inch
        // to device dots: 1 for the PDF at 1440 dots per inch, about 0.417 for a printer at 600.
        painter.resetTransform();
        const double scale = device.resolution() / 1440.0;
        painter.scale(scale, scale);
        render_page(painter, *pages[i]);
    }
    return painter.end();
}

// Bins 1 to 11 lie one above Qt's values, so 1 becomes Upper (0) and 11 LargeCapacity (10). The
// numbering parts after that, hence the two named cases. Other bins give nothing, and the printer
// keeps its own source.
std::optional<QPrinter::PaperSource> paper_source(std::int16_t bin) {
    // The platform's bin numbers: 1 upper ... 11 large capacity, 14 cassette, 15 form source.
    if (bin >= 1 && bin <= 11) return static_cast<QPrinter::PaperSource>(bin - 1);
    if (bin == 14) return QPrinter::Cassette;
    if (bin == 15) return QPrinter::FormSource;
    return std::nullopt;
}

// The bytes into a temporary file beside `file`, flushed to the disk, then renamed over it:
// the file is there whole or not at all. On failure the temporary file is removed and
// `reason` gets the system's words.
bool write_whole_file(const fs::path& file, const QByteArray& bytes, std::string* reason) {
    static int serial = 0;
    // The temporary file shares the target's folder because rename works only within one file
    // system. Process id and serial number keep the names of several writers apart.
    const fs::path temp = file.parent_path() / ("." + file.filename().string() + "." + std::to_string(::getpid()) + "-" +
                                                std::to_string(++serial) + ".part");
    // Takes the error code as an argument because unlink and close may change errno. `made` is
    // false when the temporary file was not created here, so that another's file is not removed.
    const auto failed = [&](int code, bool made) {
        if (made) ::unlink(temp.c_str());
        if (reason) *reason = std::strerror(code);
        return false;
    };
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return failed(errno, false);
    const char* at = bytes.constData();
    auto left = static_cast<std::size_t>(bytes.size());
    while (left > 0) {
        const ssize_t n = ::write(fd, at, left);
        if (n < 0 && errno == EINTR) continue;
        // A write that takes nothing sets no errno and would repeat forever, so it ends as an I/O
        // error.
        if (n <= 0) {
            const int code = n < 0 ? errno : EIO;
            ::close(fd);
            return failed(code, true);
        }
        at += n;
        left -= static_cast<std::size_t>(n);
    }
    // Flushed before the rename, so that after a crash the final name does not stand for data that
    // never reached the disk.
    if (::fsync(fd) != 0) {
        const int code = errno;
        ::close(fd);
        return failed(code, true);
    }
    if (::close(fd) != 0) return failed(errno, true);
    if (::rename(temp.c_str(), file.c_str()) != 0) return failed(errno, true);
    return true;
}

// Held in a function so that it is constructed at first use, whatever the order of static
// initialisation. An empty path means that no folder was set.
fs::path& pdf_folder_setting() {
    static fs::path folder;
    return folder;
}

fs::path unique_pdf_name(const fs::path& folder) {
    const std::string stamp = QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss").toStdString();
    fs::path p = folder / ("Talvern-" + stamp + ".pdf");
    // Printouts within the same second get "-2", "-3" and so on.
    for (int n = 2; fs::exists(p); ++n) p = folder / ("Talvern-" + stamp + "-" + std::to_string(n) + ".pdf");
    return p;
}

// Only "\r" is handled among line ends, since getline has already removed the "\n".
std::string trim(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.pop_back();
    size_t b = 0;
    while (b < s.size() && (s[b] == ' ' || s[b] == '\t')) ++b;
    return s.substr(b);
}

// The job's pages drawn as a PDF in memory. False, with the reason, when they could not be.
bool draw_pdf(const print_job& job, QByteArray& bytes, std::string* reason) {
    auto fail = [reason](std::string why) {
        if (reason) *reason = std::move(why);
        return false;
    };
    bytes.clear();
    {
        // The inner block ends the writer and then its buffer before `bytes` is looked at; the
        // writer is declared second so that it goes first.
        QBuffer buffer(&bytes);
        if (!buffer.open(QIODevice::WriteOnly)) return fail("The PDF could not be drawn");
        QPdfWriter pdf(&buffer);
        pdf.setResolution(1440);
        pdf.setCreator("Talvern");
        if (job.doc) pdf.setTitle(ansi_to_qstring(job.doc->title()));
        if (!paint_pages(pdf, job, [&] { return pdf.newPage(); })) return fail("The pages could not be drawn");
    }
    if (bytes.isEmpty()) return fail("The PDF could not be drawn");
    return true;
}

// Joins the scheduler's queues with the built-in PDF printer. Both ways of printing draw the same
// PDF through draw_pdf; they differ in where the bytes go.
class real_printers : public printer_system {
public:
    std::vector<std::string> printers() override {
        refresh();
        std::vector<std::string> out = queues_;
        out.emplace_back(talvern_pdf_printer);
        return out;
    }
    std::string default_printer() override {
        refresh();
        return default_.empty() ? std::string(talvern_pdf_printer) : default_;
    }
    // Lists the first word of each line as it is spelled, colon included, and also lines that name
    // a port without a usable route.
    std::vector<std::string> ports() override {
        std::vector<std::string> out;
        const char* home = std::getenv("HOME");
        std::ifstream in(fs::path(home && *home ? home : ".") / ".config" / "talvern" / "ports.txt");
        std::string line;
        while (in && std::getline(in, line)) {
            line = trim(line);
            if (line.empty() || line[0] == '#') continue;
            const size_t sp = line.find_first_of(" \t");
            out.push_back(line.substr(0, sp));
        }
        return out;
    }
    bool supports_paper(std::string_view printer, std::int16_t code) override {
        if (printer == talvern_pdf_printer) return true;
        const QPrinterInfo info = QPrinterInfo::printerInfo(QString::fromUtf8(printer.data(), static_cast<qsizetype>(printer.size())));
        const QList<QPageSize> sizes = info.supportedPageSizes();
        // An unknown printer, or one that reports no sizes, is taken to support the paper, so
        // missing information does not block printing.
        if (info.isNull() || sizes.isEmpty()) return true;
        // Letter is also the answer for codes other than the two below.
        QSizeF want(8.5, 11);
        if (code == paper_11x17) want = QSizeF(11, 17);
        if (code == paper_legal) want = QSizeF(8.5, 14);
        for (const QPageSize& s : sizes) {
            const QSizeF in = s.size(QPageSize::Inch);
            // The tolerance of 0.05 inch absorbs the rounding of sizes given in points or
            // millimetres.
            if (std::fabs(in.width() - want.width()) < 0.05 && std::fabs(in.height() - want.height()) < 0.05) return true;
        }
        return false;
    }
    // Blocks until the outcome is known. On false, failure_ holds the full message for failure();
    // it is cleared at the start, so a success leaves it empty.
    bool print(std::string_view printer, const print_job& job) override {
        failure_.clear();
        if (printer == talvern_pdf_printer) {
            const fs::path folder = pdf_folder();
            std::error_code ec;
            fs::create_directories(folder, ec);
            const fs::path file = unique_pdf_name(folder);
            std::string reason;
            // An error from creating the folder matters only if the folder is not there
            // afterwards.
            if (ec && !fs::is_directory(folder)) reason = ec.message();
            else if (write_pdf(file, job, &reason)) {
                notepdffile(file);
                return true;
            }
            failure_ = "The printout could not be written to the PDF file\r\n\r\n" + pdffilename(file) + "\r\n\r\n" +
                       reason + ". No file was left; nothing of the printout is counted as printed.";
            return false;
        }
        // A queue takes the job as a PDF: a queue that refuses it (not accepting jobs,
        // stopped, gone), or a job it then holds, stops or aborts, is a failed print, said
        // with the scheduler's reason.
        const std::string queue(printer);
        QByteArray bytes;
        std::string reason;
        // Copies and collation are already drawn into these bytes by page_order, so the queue is
        // told no copy count.
        if (!draw_pdf(job, bytes, &reason)) {
            failure_ = "The printout could not be drawn for " + queue + ": " + reason +
                       ".\r\n\r\nNothing of it is counted as printed.";
            return false;
        }
        // The first page's bin goes with the whole job; 0 is passed when there is no such page.
        const print_page* first = job.pages.empty() ? nullptr : page_of(job, job.pages.front());
        const queue_submission sent =
            printonqueue(queue, job.doc ? job.doc->title() : std::string(),
                         std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                         first ? first->paperbin : std::int16_t{0});
        if (sent.ok) return true;
        // Trailing dots go because the message adds its own.
        std::string why = sent.reason;
        while (!why.empty() && (why.back() == '.' || why.back() == ' ')) why.pop_back();
        // A job number means that the queue accepted the printout and failed later; without one it
        // was never taken.
        failure_ = (sent.job > 0 ? "The printer queue " + queue + " did not print the printout (job " +
                                       std::to_string(sent.job) + "): " + why
                                 : "The printer queue " + queue + " did not take the printout: " + why) +
                   ".\r\n\r\nNothing of it is counted as printed.";
        return false;
    }
    std::string failure() override { return failure_; }

private:
    // The queue list, read again when it is older than ten seconds.
    void refresh() {
        // The address is compared too, so that a replaced print_queues object is read at once
        // instead of after the ten seconds.
        if (read_.isValid() && read_.elapsed() < 10000 && &printqueues() == readfrom_) return;
        read_.start();
        readfrom_ = &printqueues();
        queues_ = printqueues().names();
        default_ = printqueues().default_name();
    }
    const print_queues* readfrom_ = nullptr;
    QElapsedTimer read_;
    std::string failure_;
    std::vector<std::string> queues_;
    std::string default_;
};

// Not owned: whoever installs an object must keep it alive until another, or null, is installed.
printer_system* installed = nullptr;

} // namespace

printer_system& qt_printers() {
    static real_printers real;
    return real;
}

// Null brings back the real printers, so callers should ask here each time rather than keep the
// reference.
printer_system& printers() { return installed ? *installed : qt_printers(); }

void install_printer_system(printer_system* p) { installed = p; }

void set_pdf_folder(const fs::path& folder) { pdf_folder_setting() = folder; }

// A folder that was set goes first, then the native path of the C: folder; if that cannot be
// resolved, a folder relative to the working directory.
fs::path pdf_folder() {
    if (!pdf_folder_setting().empty()) return pdf_folder_setting();
    const native_path p = resolve_path("C:\\TALVERN\\PDF");
    return p.ok ? p.path : fs::path("Talvern PDF");
}

bool render_to_printer(QPrinter& printer, const print_job& job) {
    // Puts the origin at the paper's corner rather than at the printable area, in line with the
    // zero margins of page_layout.
    printer.setFullPage(true);
    if (job.doc && !job.doc->title().empty()) printer.setDocName(ansi_to_qstring(job.doc->title()));
    printer.setCopyCount(1); // the copies are drawn here, so every output makes them alike
    printer.setColorMode(QPrinter::Color);
    // The source is chosen before painting starts and comes from the first page for the whole job.
    if (const print_page* first = job.pages.empty() ? nullptr : page_of(job, job.pages.front()))
        if (auto source = paper_source(first->paperbin)) printer.setPaperSource(*source);
    return paint_pages(printer, job, [&] { return printer.newPage(); });
}

// Drawing is finished in memory before the file system is touched, so a drawing failure leaves an
// existing file as it was.
bool write_pdf(const fs::path& file, const print_job& job, std::string* reason) {
    QByteArray bytes;
    if (!draw_pdf(job, bytes, reason)) return false;
    return write_whole_file(file, bytes, reason);
}

} // namespace tlv
