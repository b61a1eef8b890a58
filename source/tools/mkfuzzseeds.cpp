// talvern_mkfuzzseeds FOLDER: writes the seed files of the store readers' fuzz targets into
// FOLDER/<target>/ (source/fuzz/seeds in the source tree) with the program's own writers, so
// that every fuzz run starts from whole records: bar lists with their header, release files,
// job masters and their pending updates, materials files, preference files, the setup files
// (stock and lap, bundling, bend deductions), a shipper file, the screens' column
// arrangements, custom shapes (KURVATA.DAT), the optimum-shearing run files, company
// letterheads, unit pricing files and the small settings and counter files. A target that
// picks its file (or its unit, company or table size) by the first input byte gets that byte
// in front of the file.
// Run it again after a change to a record layout or a writer.
#include "app/defaultinstall.h"
#include "app/prefapply.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/dialogs.h"
#include "records/barline.h"
#include "records/jobline.h"
#include "records/matline.h"
#include "records/shiprec.h"
#include "records/osrunrec.h"
#include "records/shaperec.h"
#include "bending/pinsizes.h"
#include "common/datapaths.h"
#include "common/dates.h"
#include "store/barlistfile.h"
#include "store/bundling.h"
#include "store/columnarrange.h"
#include "store/columnfiles.h"
#include "store/lastused.h"
#include "store/letterheads.h"
#include "store/jobmasfile.h"
#include "store/materialfile.h"
#include "store/parmsfile.h"
#include "store/parmslines.h"
#include "store/releasefile.h"
#include "store/setuptables.h"
#include "store/shipperfile.h"
#include "store/smallsettings.h"
#include "store/stocklap.h"
#include "store/unitpricing.h"
#include "tags/tagcount.h"
#include "tags/tagrun.h"
#include "store/wholefile.h"

#include "../fuzz/fuzz_files.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The bytes of a file the writers wrote, by its Windows path; "" when there is none.
std::string readback(const std::string& winpath) { return tlv::read_whole_file(winpath).bytes; }

bool seed(const fs::path& folder, const std::string& target, const std::string& name, const std::string& bytes) {
    std::error_code ec;
    fs::create_directories(folder / target, ec);
    std::ofstream out(folder / target / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out || bytes.empty()) {
        std::fprintf(stderr, "talvern_mkfuzzseeds: %s/%s could not be written\n", target.c_str(), name.c_str());
        return false;
    }
    return true;
}

tlv::jobline job(const std::string& number, const std::string& name, const std::string& customer) {
    tlv::jobline j{};
    j.Jobnumber = number;
    j.Jobname = name;
    j.customer = customer;
    j.location1 = "1400 RIVERSIDE INDUSTRIAL PKWY"; // fills its 30 characters
    j.szish = "I";
    j.lenim = "I";
    j.contracttons = 120;
    return j;
}

tlv::relline release(const std::string& number, const std::string& usage) {
    tlv::relline r{};
    r.Releasenumber = number;
    r.Materialusage = usage;
    r.orderno = "PO-88812";
    r.reltotals(20, 1) = 4680;
    return r;
}

// A line of `qty` bars: size, length in quarter inches, mark, bend type and dimensions A, B, G.
tlv::barline bar(const char* size, std::int32_t qty, std::int32_t taglen, const char* mark, const char* type = "",
                 std::int32_t a = 0, std::int32_t b = 0, std::int32_t g = 0) {
    tlv::barline l{};
    l.szgr = size;
    l.qty = qty;
    l.taglen = taglen;
    l.cutlen = type[0] ? taglen - 8 : taglen;
    l.mark = mark;
    l.typ = type;
    l.dim[1] = a;
    l.dim[2] = b;
    l.dim[7] = g;
    l.lineweightlbs = qty * taglen / 48;
    l.ep = "E";
    return l;
}

tlv::barline comment(const char* text) {
    tlv::barline l{};
    l.code = "C";
    l.commentexpanded = text;
    return l;
}

// The bar lists: a short one, a longer one of three sizes bent and straight with a comment
// and marks that fill their field.
bool barlists(const fs::path& folder) {
    tlv::curjobline = job("2468", "RIVERSIDE MALL PARKING GA", "VEXAR HOLMANT CONCRETE CO");
    const std::vector<std::vector<tlv::barline>> lists = {
        {tlv::barline{}, bar("#4", 12, 960, "4A1"), bar("#5", 6, 480, "5B2", "T1", 96, 0, 24),
         bar("#6", 20, 1440, "6C3")},
        {tlv::barline{}, comment("FOOTINGS ALONG GRID LINE A TO F"), bar("#4", 120, 1152, "4F01"),
         bar("#4", 64, 384, "4F02STIR", "T1", 72, 0, 18), bar("#5", 36, 2880, "5F03"),
         bar("#5", 18, 612, "5F04", "17", 120, 96, 0), bar("#6", 8, 1968, "6F05LONG"),
         bar("#6", 44, 720, "6F06", "T2", 144, 60, 30), comment("WALLS W1 TO W4"), bar("#4", 310, 480, "4W01"),
         bar("#5", 92, 1200, "5W02", "T1", 240, 0, 30), bar("#6", 16, 2400, "6W03")},
    };
    int n = 0;
    for (const auto& lines : lists) {
        ++n;
        tlv::currelline = release("2468-" + std::to_string(n), n == 1 ? "SLAB ON GRADE" : "FOOTINGS AND WALLS LEVEL 1");
        if (!tlv::fputahbarlstwithheader(tlv::barlistfilepath("F"), lines)) return false;
        if (!seed(folder, "barlist_fuzz", "list-" + std::to_string(lines.size() - 1) + "-lines.DAT",
                  readback(tlv::barlistfilepath("F"))))
            return false;
    }
    return true;
}

bool releasefiles(const fs::path& folder) {
    for (int count : {3, 12}) {
        std::vector<tlv::relline> rels(1);
        for (int k = 1; k <= count; ++k)
            rels.push_back(release("2468-" + std::to_string(k), k % 2 ? "FOOTINGS AND WALLS LEVEL " + std::to_string(k)
                                                                      : "SLAB"));
        if (!tlv::fputahrellst("J", rels)) return false;
        if (!seed(folder, "releasefile_fuzz", std::to_string(count) + "-releases.REL", readback(tlv::relfilepath("J"))))
            return false;
    }
    return true;
}

// The job master (first byte 1) and its pending updates (first byte 0).
bool jobmasters(const fs::path& folder) {
    std::vector<tlv::jobline> jobs = {tlv::jobline{}, job("2468", "RIVERSIDE MALL PARKING GA", "VEXAR HOLMANT"),
                                      job("2470", "NORTH BRIDGE ABUTMENTS", "CITY OF ORVAL"),
                                      job("98-05", "SCHOOL ADDITION", "KESTREL BUILDERS")};
    if (!tlv::fputahjoblsttodrive(jobs, "C:")) return false;
    if (!seed(folder, "jobmas_fuzz", "jobmas-3-jobs", "\x01" + readback(tlv::jobmasfilepath("C:")))) return false;
    const std::vector<tlv::jobline> pending = {tlv::jobline{}, job("100", "CHANGED ON ANOTHER STATION", "VEXAR"),
                                               job("300", "NEW ON ANOTHER STATION", "ORVAL")};
    if (!tlv::fputjobmasupd(pending, true)) return false;
    return seed(folder, "jobmas_fuzz", "updates-2-jobs", std::string(1, '\0') + readback(tlv::jobmasupdpath(true)));
}

bool materials(const fs::path& folder) {
    tlv::makedefaultmaterials();
    if (!tlv::fputahmaterials()) return false;
    if (!seed(folder, "materials_fuzz", "default-materials.TXT", readback(tlv::materialfilepath())))
        return false;
    tlv::matcount = 4;
    tlv::mattable.resize(5);
    if (!tlv::fputahmaterials()) return false;
    return seed(folder, "materials_fuzz", "four-materials.TXT", readback(tlv::materialfilepath()));
}

// The default preferences (first byte 0: the file alone), and the same with a queue of
// prompt lines after a NUL (first byte 1).
bool preferences(const fs::path& folder) {
    tlv::makedefaultparmslines();
    bool changed = false;
    tlv::applyparmslines(changed);
    if (!tlv::putparms()) return false;
    const std::string parms = readback(tlv::parmsfilepath());
    if (!seed(folder, "parms_fuzz", "default-parms", std::string(1, '\0') + parms)) return false;
    const std::string queue = "Program drive (system folder)\r\nData drive\r\n" + std::string(40, ' ') + "\r\n";
    return seed(folder, "parms_fuzz", "default-parms-with-queue", std::string(1, '\x01') + parms + '\0' + queue);
}

// The setup files, each after the byte that picks it: the shop's stock and lap table (0) and
// the three sets (1), a bundling file (2), the pin diameters (3) and the deductions (4).
bool setupfiles(const fs::path& folder) {
    for (int r = 1; r <= tlv::stocklaprows; ++r) {
        const bool imperial = r <= tlv::stocklapimperialrows;
        tlv::stklaptable(r, 1) = imperial ? (r <= 2 ? 40 : 60) * 48 : 12000;
        tlv::stklaptable(r, 2) = imperial ? (r + 1) * 48 / 2 : 40 * r;
        for (int s = 1; s <= 3; ++s)
            for (int v = 1; v <= 2; ++v) tlv::stkla3table(r, v, s) = tlv::stklaptable(r, v) + (s - 1) * 4;
    }
    if (!tlv::fputstklapfile("") || !tlv::fputstkla3file()) return false;
    if (!seed(folder, "setupfiles_fuzz", "stocklap", std::string(1, '\0') + readback(tlv::cfg.systemfolder + "Stocklap.TXT")) ||
        !seed(folder, "setupfiles_fuzz", "stockla3", "\x01" + readback(tlv::cfg.systemfolder + "Stockla3.TXT")))
        return false;
    tlv::text_table bundling(tlv::bundlingrows, tlv::bundlingvalues);
    for (int r = 1; r <= 12; ++r) {
        bundling(r, 1) = "  100";
        bundling(r, 2) = " 4000";
        bundling(r, 9) = "   20";
        bundling(r, 10) = "40-00";
        bundling(r, 11) = "   10";
        bundling(r, 12) = "60-00";
    }
    std::filesystem::create_directories(fuzzfiles::root() / "C" / "TALVERN/DATA/BUNDLING");
    if (!tlv::fputbundlingfile("default", bundling)) return false;
    if (!seed(folder, "setupfiles_fuzz", "bundling", "\x02" + readback(tlv::bundlingfilepath("default")))) return false;
    for (std::size_t c = 1; c <= 18; ++c) {
        tlv::bdtableint[1][c] = static_cast<std::int16_t>(6 * c);
        tlv::bdtableint[2][c] = static_cast<std::int16_t>(4 * c);
        tlv::bdtablereal[1][c] = 0.5f + 0.3f * static_cast<float>(c);
        tlv::bdtablereal[2][c] = 0.25f * static_cast<float>(c);
    }
    std::filesystem::create_directories(fuzzfiles::root() / "C" / "TALVERN/DATA/BENDING");
    if (!tlv::fputpinsizes()) return false;
    return seed(folder, "setupfiles_fuzz", "pinsizes", "\x03" + readback(tlv::pinsizefilepath("PINSIZES"))) &&
           seed(folder, "setupfiles_fuzz", "pinsiz90", "\x04" + readback(tlv::pinsizefilepath("PINSIZ90")));
}

// A shipper of two releases with a size chart.
bool shippers(const fs::path& folder) {
    tlv::shiprec rec{};
    rec.shipperno = "1234";
    rec.jobno = "2468";
    rec.shiprels(1, 1) = "2468-1";
    rec.shiprels(2, 1) = "2468-2";
    rec.shipsizes[1] = "TOTAL";
    rec.shipsizes[2] = "#4";
    rec.shipsizewts(2, 1) = 1250;
    rec.shipsizewts(1, 1) = 1250;
    if (!tlv::fputshiprec("1234", rec)) return false;
    return seed(folder, "shipperfile_fuzz", "shipper-2-releases", readback(tlv::shipperfilepath("1234")));
}

// Each screen's arrangement file (first byte 0 jobs, 1 releases, 2 estimating jobs) as the
// screen writes it: "Custom", the first two columns swapped, one narrowed and one turned off.
bool columnfiles(const fs::path& folder) {
    tlv::cfg.miscfolder = "C:\\TALVERN\\MISC\\";
    const tlv::remap_screen screens[] = {tlv::remap_screen::jobs, tlv::remap_screen::releases,
                                         tlv::remap_screen::estimating};
    const char* names[] = {"jobs-custom", "releases-custom", "estimating-custom"};
    for (int k = 0; k < 3; ++k) {
        tlv::text_table table = tlv::standardremaptable(screens[k]);
        std::swap(table(1, tlv::remap_newcol), table(2, tlv::remap_newcol));
        const int narrow = std::max(1, std::atoi(table(3, tlv::remap_stdchars).c_str()) - 2);
        table(3, tlv::remap_newchars) = std::to_string(narrow);
        table(4, tlv::remap_newonoff) = "OFF";
        const std::string path = tlv::remapfilepath(screens[k]);
        if (!tlv::fputremapfile(path, table, "Custom")) return false;
        if (!seed(folder, "columnfiles_fuzz", names[k], std::string(1, static_cast<char>(k)) + readback(path)))
            return false;
    }
    tlv::text_table standard = tlv::standardremaptable(tlv::remap_screen::jobs);
    const std::string path = tlv::remapfilepath(tlv::remap_screen::jobs);
    return tlv::fputremapfile(path, standard, "Standard") &&
           seed(folder, "columnfiles_fuzz", "jobs-standard", std::string(1, '\0') + readback(path));
}

tlv::shaperec shape(const char* type, const char* letters, const char* length,
                    std::vector<const char*> legs) {
    tlv::shaperec s{};
    s.shapetype = type;
    s.shapeflag = "L";
    s.shapex12 = letters;
    s.shapeform1 = length;
    for (std::size_t i = 0; i < legs.size(); ++i) s.shapelegs[static_cast<int>(i) + 1] = legs[i];
    s.shapex3[1] = "ABC";
    s.shapenums[1] = 1;
    s.shapenums[2] = 1;
    return s;
}

// KURVATA.DAT of three shapes (a U, a hook of a leg formula carried on with "++", a crank with
// a tail value), first byte 0 for inches and 1 for millimetres.
bool customshapes(const fs::path& folder) {
    const std::vector<tlv::shaperec> shapes = {
        shape("S1", "ABC", "A+B+C", {"AB PI/2", "BC PI/2"}),
        shape("S2", "ABCD", "A+B+C+D", {"AB PI/2++", "", "BC PI*3/4", "CD PI/4"}),
        shape("S3", "ABG", "A+B+G", {"AB PI/6", "BG PI/6", "", "", "", "", "", "", "", "G"}),
    };
    const std::string file = tlv::encode_records(std::span<const tlv::shaperec>(shapes));
    return seed(folder, "customshapes_fuzz", "three-shapes-inches", std::string(1, '\0') + file) &&
           seed(folder, "customshapes_fuzz", "three-shapes-mm", std::string(1, '\1') + file);
}

// A run's id line, then its .INP record (whose bytes are also three bar-line records), and a
// run whose bytes are four whole bar lines.
bool osrunfiles(const fs::path& folder) {
    tlv::osrunrec rec{};
    rec.runtext48 = "RUN 1042 SHEAR LINE 2";
    rec.listnames[1] = "2468-1";
    rec.listnames[2] = "2468-2FOOTIN"; // fills its 12 characters
    rec.listnames[3] = "98-05-3";
    rec.runtext50 = "OPTIMUM SHEARING RUN OF 3 LISTS";
    if (!seed(folder, "osrunfiles_fuzz", "run-record", "RUN1042\n" + tlv::encode_record(rec))) return false;
    const std::vector<tlv::barline> lines = {bar("#4", 120, 1152, "4F01"), bar("#5", 36, 2880, "5F03"),
                                             bar("#5", 18, 612, "5F04", "17", 120, 96, 0),
                                             bar("#6", 44, 720, "6F06", "T2", 144, 60, 30)};
    return seed(folder, "osrunfiles_fuzz", "run-of-4-bar-lines",
                "RUN1043\n" + tlv::encode_records(std::span<const tlv::barline>(lines)));
}

// companyx.TXT of three companies, the second with a tag style option on line 5 (first byte
// 1: company 2 is the current job's).
bool letterheads(const fs::path& folder) {
    tlv::cfg.miscfolder = "C:\\TALVERN\\MISC\\";
    const tlv::letterhead companies[] = {
        {"", "VEXAR HOLMANT CONCRETE REINFORCING", "1400 RIVERSIDE INDUSTRIAL PKWY", "ORVAL, GA 30999",
         "PHONE (555) 010-2000", "FAX (555) 010-2001"},
        {"", "KESTREL STEEL FABRICATORS", "PO BOX 77", "NORTH BRIDGE, TN 37999", "PHONE (555) 010-3000",
         "PLANT 2!14"},
        {"", "CITY OF ORVAL PUBLIC WORKS", "12 MAIN ST", "ORVAL, GA 30999", "", ""},
    };
    std::string file;
    for (const tlv::letterhead& c : companies) {
        if (!tlv::fputcompfile(c)) return false;
        file += readback(tlv::cfg.miscfolder + "comp.TXT");
    }
    return seed(folder, "letterheads_fuzz", "three-companies", std::string(1, '\1') + file) &&
           seed(folder, "letterheads_fuzz", "three-companies-first", std::string(1, '\0') + file);
}

// A unit pricing file of four materials (first byte 3: the target's table of four).
bool unitpricing(const fs::path& folder) {
    std::filesystem::create_directories(fuzzfiles::root() / "C" / "TALVERN/DATA/UNITPRIC");
    tlv::matcount = 4;
    tlv::text_table table(4, tlv::unitpricvalues);
    const char* names[] = {"3", "4", "5", "6"};
    for (int r = 1; r <= 4; ++r) {
        table(r, 1) = names[r - 1];
        for (int v = 2; v <= 9; v += 2) table(r, v) = "ITEM-" + std::to_string(r) + std::to_string(v);
        for (int v = 3; v <= 9; v += 2) table(r, v) = std::to_string(40 + r * 5 + v) + ".2500";
        table(r, 10) = r % 2 ? "CWT" : "TON";
    }
    if (!tlv::fputunitpricfile("1234", table)) return false;
    return seed(folder, "unitpricing_fuzz", "four-materials", std::string(1, '\3') + readback("C:\\TALVERN\\DATA\\UNITPRIC\\1234"));
}

// A line of the preferences layout: the text to column 40, the value from column 41.
std::string prefline(const std::string& text, const std::string& value) {
    std::string line = text;
    line.resize(40, ' ');
    return line + value + "\r\n";
}

// Each small settings or counter file after the byte that picks it: the estimating list
// choices (0), the sort options (1), the callout choices (2), the shipping options (3), the
// size codes (4), the tag counts (5) and the highest shipper number (6).
bool smallsettings(const fs::path& folder) {
    tlv::cfg.systemdrive = "C:";
    tlv::cfg.systemfolder = "C:\\TALVERN\\SYSTEM\\";
    std::filesystem::create_directories(fuzzfiles::root() / "C" / "TALVERN/SYSTEM/MISC");
    std::filesystem::create_directories(fuzzfiles::root() / "C" / "TALVERN/DATA/shipper");
    const std::string target = "smallsettings_fuzz";
    tlv::estchoices = {};
    tlv::estchoices.estexpanded = tlv::estchoices.estsubtotalsbyf = tlv::estchoices.estcompress = true;
    tlv::estchoices.estweightlbs = true;
    if (!tlv::fputparmelis() ||
        !seed(folder, target, "parmelis", std::string(1, '\0') + readback(tlv::cfg.systemfolder + "parmelis.TXT")))
        return false;
    tlv::sortopts = {};
    tlv::sortopts.sortbysize = tlv::sortopts.sortbycutlen = tlv::sortopts.sortmarkedfirst = true;
    if (!tlv::fputparmsort() ||
        !seed(folder, target, "parmsort", "\x01" + readback(tlv::cfg.systemfolder + "parmsort.TXT")))
        return false;
    tlv::calloutopts = {};
    tlv::calloutopts.printkind = 5;
    tlv::calloutopts.printheading = "CALLOUT LIST LEVEL 2 FOOTINGS AND WALLS";
    tlv::calloutopts.calloutimperial = tlv::calloutopts.calloutdrawboxes = tlv::calloutopts.calloutbentbars = true;
    if (!tlv::fputstddetalc() ||
        !seed(folder, target, "stddetalc", "\x02" + readback("C:\\TALVERN\\SYSTEM\\MISC\\stddetalc.txt")))
        return false;
    const std::string bol = prefline("New shipper number must be the next one", "Y") +
                            prefline("Delete Shipper button disabled", "N") +
                            prefline("Lock shippers with a bill of lading date", "N");
    if (!seed(folder, target, "parmsbol", "\x03" + bol)) return false;
    std::string os;
    for (int k = 1; k <= 30; ++k) os += prefline("Optimum shearing line " + std::to_string(k), "");
    os += prefline("Use size codes", "Y");
    const char* codes[] = {"3", "4", "5", "6", "7", "8", "9", "10", "11", "14", "18", "15M"};
    for (const char* code : codes) os += prefline(std::string("Size code ") + code, code);
    if (!seed(folder, target, "parmsos", "\x04" + os)) return false;
    tlv::tagrunstate4 = true;
    tlv::fix_system_date(2026, 12, 1); // the count file's first line is its date: one on every run
    if (!tlv::bumptagcount(1, 120) || !tlv::bumptagcount(3, 44) ||
        !seed(folder, target, "tagcount", "\x05" + readback(tlv::tagcountfilepath)))
        return false;
    tlv::cfg.highestshipperno = "10472";
    return tlv::fputshiphigh() &&
           seed(folder, target, "shiphigh", "\x06" + readback("C:\\TALVERN\\DATA\\shipper\\shiphigh.TXT"));
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication qapp(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    // The fuzz targets' own set-up: a drive C: of its own with the data folders, quiet boxes.
    fuzzfiles::start();
    fuzzfiles::fresh();
    tlv::app.barlistingmode = true;
    const fs::path folder = argv[1];
    const bool ok = barlists(folder) && releasefiles(folder) && jobmasters(folder) && materials(folder) &&
                    preferences(folder) && setupfiles(folder) && shippers(folder) && columnfiles(folder) &&
                    customshapes(folder) && osrunfiles(folder) && letterheads(folder) && unitpricing(folder) &&
                    smallsettings(folder);
    std::error_code ec;
    fs::remove_all(fuzzfiles::root(), ec);
    if (!ok) std::fprintf(stderr, "%s: a seed could not be written\n", argv[0]);
    return ok ? 0 : 1;
}
