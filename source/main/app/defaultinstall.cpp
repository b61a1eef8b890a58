// The default installation: its folder tree, the writing of its files and the first start.
#include "app/defaultinstall.h"
#include "app/startuppassword.h"

#include "app/prefapply.h"
#include "app/upgradenotices.h"
#include "core/settings.h"
#include "core/state.h"
#include "pictures/picturemaker.h"
#include "bending/pinsizes.h"
#include "common/files.h"
#include "platform/dialogs.h"
#include "platform/ansi.h"
#include "platform/drives.h"
#include "printing/manualpdf.h"
#include "setup/logopicture.h"
#include "store/filelocks.h"
#include "store/letterheads.h"
#include "store/macrofile.h"
#include "store/materialfile.h"
#include "store/parmsfile.h"
#include "store/pricingfiles.h"
#include "store/stocklap.h"
#include "store/wholefile.h"

#include <QCoreApplication>
#include <QFile>

#include <array>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>

namespace tlv {

namespace fs = std::filesystem;

namespace {

// Every folder of the tree, on drive C:.
constexpr std::array<std::string_view, 22> folders = {
    "C:\\TALVERN\\SYSTEM\\",
    "C:\\TALVERN\\SYSTEM\\misc\\",
    "C:\\TALVERN\\SYSTEM\\ACAD\\",
    "C:\\TALVERN\\SYSTEM\\pix\\",
    "C:\\TALVERN\\DATA\\",
    "C:\\TALVERN\\DATA\\MATERIAL\\",
    "C:\\TALVERN\\DATA\\BARLISTS\\",
    "C:\\TALVERN\\DATA\\REL\\",
    "C:\\TALVERN\\DATA\\ESTIMATE\\",
    "C:\\TALVERN\\DATA\\BENDING\\",
    "C:\\TALVERN\\DATA\\BENDING\\LISTWMF\\",
    "C:\\TALVERN\\DATA\\MACROS\\",
    "C:\\TALVERN\\DATA\\MISC\\",
    "C:\\TALVERN\\DATA\\STOCKLAP\\",
    "C:\\TALVERN\\DATA\\DELETED\\",
    "C:\\TALVERN\\DATA\\shipper\\",
    "C:\\TALVERN\\DATA\\shipper\\shipfils\\",
    "C:\\TALVERN\\DATA\\shipper\\millcert\\",
    "C:\\TALVERN\\DATA\\BUNDLING\\",
    "C:\\TALVERN\\DATA\\UNITPRIC\\",
    "C:\\TALVERN\\DATA\\osrunid\\",
    "C:\\TALVERN\\DATA\\JOBTRACKER\\",
};

// Feet and metres in the units of the stock-and-lap rows.
constexpr std::int32_t feet(int f) { return f * 48; }

// The stock-and-lap table: 40 ft for #2 and #3, 60 ft for #4 to #18, 12 m for the metric
// sizes. Laps are left for the shop to set.
void makedefaultstocklap() {
    for (int r = 1; r <= stocklaprows; ++r) {
        std::int32_t stock = 12000;
        if (r <= stocklapimperialrows) stock = r <= 2 ? feet(40) : feet(60);
        stklaptable(r, 1) = stock;
        stklaptable(r, 2) = 0;
    }
}

// Pin diameters in quarter inches by the standard bend diameters of ACI 318: 6 bar diameters
// for #3 to #8 (#2 likewise), 8 for #9 to #11, 10 for #14 and #18; stirrups and ties (light
// bending) 4 diameters up to #5 and 6 for #6 to #8. The 90-degree deductions stay 0, so the
// bend count uses its own standard deductions.
void makedefaultpinsizes() {
    bdtableint = {};
    bdtablereal = {};
    for (int n : {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 18}) {
        const int diameters = n <= 8 ? 6 : n <= 11 ? 8 : 10;
        const int heavy = diameters * n / 2; // diameters x n/8 inch, in quarters
        const int light = n <= 5 ? 4 * n / 2 : heavy;
        bdtableint[1][static_cast<size_t>(n)] = static_cast<std::int16_t>(heavy);
        bdtableint[2][static_cast<size_t>(n)] = static_cast<std::int16_t>(light);
        bdtableint[3][static_cast<size_t>(n)] = static_cast<std::int16_t>(heavy);
    }
}

letterhead placeholderfirm() {
    letterhead l;
    l[1] = "Your Company Name";
    l[2] = "Street Address";
    l[3] = "City, State  Zip Code";
    l[4] = "Phone (000) 000-0000";
    l[5] = "";
    return l;
}

void keepfirst(store_result& all, const store_result& r) {
    if (all && !r) all = r;
}

// The getting-started guide, TlvManual.PDF in the program folder, laid out from its text in
// the source tree, with the pictures beside it (docs/pictures).
store_result writemanual() {
    QFile f(QStringLiteral(TALVERN_SOURCE_DIR "/docs/manual.md"));
    if (!f.open(QIODevice::ReadOnly)) return store_result::failure("The manual's text docs/manual.md cannot be read");
    return writemanualpdf(cfg.systemdrive + "\\TALVERN\\TlvManual.PDF", qstring_to_ansi(QString::fromUtf8(f.readAll())),
                          TALVERN_SOURCE_DIR "/docs");
}

} // namespace

void makeinstallfolders() {
    for (std::string_view f : folders) makefolder(f);
}

store_result writedefaultinstall(const fs::path& folder) {
    const std::optional<fs::path> savedc = drive_folder('C');
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return store_result::failure("Cannot make " + folder.string() + ": " + ec.message());
    set_drive('C', folder);
    reset_settings();
    app.altbenddatafiles = false;

    store_result all;
    makeinstallfolders();

    // The preferences, with what the applier repairs written back, so that applying the file
    // changes nothing.
    makedefaultparmslines();
    bool changed = false;
    applyparmslines(changed);
    keepfirst(all, putparms());
    killfilewithretry(cfg.systemfolder + "PARMS.BAK");

    makedefaultmaterials();
    keepfirst(all, fputahmaterials());

    keepfirst(all, fputcompfile(placeholderfirm()));
    createlockfile();
    keepfirst(all, writedeliveredadminpassword());

    makedefaultstocklap();
    keepfirst(all, fputstklapfile(""));

    makedefaultpinsizes();
    keepfirst(all, fputpinsizes());

    fgetmacrosfile("");
    fgetbupfile();
    keepfirst(all, fputpricparm());

    keepfirst(all, replace_file(cfg.systemfolder + "tlvlogo.bmp", logopicture(), write_gate::always));
    writeupgrademarkers();
    keepfirst(all, writeshippedpictures());
    keepfirst(all, writemanual());

    if (savedc) set_drive('C', *savedc);
    else remove_drive('C');
    return all;
}

fs::path defaultinstallsource() {
    std::error_code ec;
    std::vector<fs::path> candidates;
    if (QCoreApplication::instance()) {
        const fs::path exe = QCoreApplication::applicationDirPath().toStdString();
        candidates.push_back(exe / "share" / "install");
        candidates.push_back(exe / ".." / "share" / "talvern" / "install");
    }
    candidates.push_back(fs::path(TALVERN_SOURCE_DIR) / "share" / "install");
    for (const fs::path& c : candidates)
        if (fs::is_directory(c / "TALVERN", ec)) return c;
    return {};
}

store_result laydownmanual(const std::string& target) {
    const fs::path source = defaultinstallsource();
    const fs::path shipped = source.empty() ? fs::path() : source / "TALVERN" / "TlvManual.PDF";
    std::error_code ec;
    if (!shipped.empty() && fs::is_regular_file(shipped, ec)) {
        std::ifstream in(shipped, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.bad() || bytes.empty()) return store_result::failure(shipped.string() + " could not be read");
        return replace_file(target, bytes, write_gate::always);
    }
    if (QFile::exists(QStringLiteral(TALVERN_SOURCE_DIR "/docs/manual.md"))) {
        QFile f(QStringLiteral(TALVERN_SOURCE_DIR "/docs/manual.md"));
        if (!f.open(QIODevice::ReadOnly)) return store_result::failure("The manual's text docs/manual.md cannot be read");
        return writemanualpdf(target, qstring_to_ansi(QString::fromUtf8(f.readAll())), TALVERN_SOURCE_DIR "/docs");
    }
    return store_result::failure("neither the installation's TlvManual.PDF (share/install/TALVERN/) nor the manual's "
                                 "text (docs/manual.md) was found beside this program");
}

bool firststartinstall() {
    if (folderexists("C:\\TALVERN\\SYSTEM\\")) return false;
    const std::optional<fs::path> c = drive_folder('C');
    if (!c) return false;
    const fs::path source = defaultinstallsource();
    std::error_code ec;
    if (!source.empty()) {
        fs::create_directories(*c, ec);
        if (!ec) fs::copy(source, *c, fs::copy_options::recursive | fs::copy_options::skip_existing, ec);
    } else {
        ec = std::make_error_code(std::errc::no_such_file_or_directory);
    }
    makeinstallfolders();
    if (ec)
        msgbox("The default installation could not be copied to drive C: (" + c->string() + "):\r\n" +
                   (source.empty() ? std::string("its folder share/install was not found") : ec.message()),
               vbExclamation, "Talvern Startup");
    return true;
}

} // namespace tlv
