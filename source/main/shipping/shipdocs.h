// The bill of lading, the loading report and the invoice per release: the state one document
// run shares between its blocks, and the blocks that print every page's heading.
//
// Rows are eighths of an inch (shipdocline), columns tenths of an inch, as in shipdocprint.h.
#pragma once

#include "records/shiprec.h"
#include "shipping/shipperrules.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// What the document driver sets before it prints a page: the title, up to two very large
// heading characters and their colour names, the left margin and the page width (tenths).
struct shipdocrun {
    std::string doctitle;
    std::string bigchar1, bigchar2;
    std::string bigcolour1, bigcolour2;
    double leftmargin = 3;
    double pagewidth = 75;
    // The release table: its columns (7 loading report, 8 bill of lading), the slots shown,
    // kilograms in place of pounds, weights left out.
    int tablecolumns = 8;
    int releasecount = 0;
    bool metric = false;
    bool hideweights = false;
    // Kept while one release body prints: the weights shown (converted) and in pounds, the
    // epoxy-coated pounds, whether every release is named after the job, whether any has epoxy.
    double tableweight = 0;
    double rawweight = 0;
    std::int32_t epoxylbs = 0;
    bool allsamejob = true;
    bool anyepoxy = false;
    // The size chart: print in the other unit system than the shipper's, the shipper's lengths
    // are imperial; the page break routine of the driver (a footer, a new page and the heading).
    bool switchunits = false;
    bool shipperimperial = true;
    void (*pagebreak)(const shiprec&) = nullptr;
    // Pages per release: the caller's record, whose chart rows hold the heats; for each row of
    // the release's chart the row of the caller's chart with the same size (0 none); and the
    // longest bars of the release itself in place of the shipper's (cfg.shippertable).
    const shiprec* heatrecord = nullptr;
    std::array<int, 36> sizerowmap{};
    bool ownlongest = false;
    std::array<std::array<std::int32_t, 13>, 101> longest{};
    // The texts of the size chart row being printed, cells 0 to 10.
    std::array<std::string, 11> chartcells{};
    // The default letterhead, read by the page heading (line 4 is the firm's telephone line of
    // the first footer variant).
    std::array<std::string, 6> company{};
    // The texts of the table row being printed, cells 1 to 8.
    std::array<std::string, 9> rowcells{};
    // The releases of a locked shipper that changed since its bill of lading (shippedchanges).
    std::vector<shippedchange> changes;
};
extern shipdocrun shipdoc;

// A label at the left margin and ": value" twelve tenths further on the current line (a
// quarter tenth after a wider label); the column of the value.
double shipdocleftpair(std::string_view label, std::string_view value);
// A label right-aligned at the page width less 11 and the value at the page width less 10.
void shipdocrightpair(std::string_view label, std::string_view value);

// The heading of every page: letterhead or logo with the title, the large characters, the
// shipper and job lines and the fields of the document kind. Leaves shipdocline on the first
// free row below it (22 or 24 on the bill of lading, 33 on the other two).
void pageheaderblock(const shiprec& rec);
// The bill of lading's address, colour, detailer or P/S number and contact lines.
void boladdressblock(const shiprec& rec);
// The loading report's and invoice's delivery, release, tested-job and fab-date lines.
void deliveryinfoblock(const shiprec& rec);
// The two accessory and the two special-instruction lines.
void accessoriesblock(const shiprec& rec);

// The release table: allsamejob and anyepoxy from the release slots (the weights are cleared),
// the bold heading row, one row per slot, the totals row with the epoxy and uncoated lines.
void releasetablestart(const shiprec& rec);
void releasetableheadingblock();
void releaserowblock(const shiprec& rec, int slot);
void releasetotalsblock(const shiprec& rec);
// Under the release table: a note for each line of the releases in the table whose length
// cannot be worked out ("?? " and unworkedreleasetext), so that none is missing from the
// weights unsaid.
void unworkednotesblock(const shiprec& rec);
// The change since the bill of lading of a release of the run's shipper (shipdoc.changes);
// nullptr when it has none.
const shippedchange* shippedchangeof(std::string_view release);
// Under the release table (or the invoice lines): a note for each release of the record's
// slots that changed since the shipper's bill of lading, then `what` (what the paper shows of
// them) when there was one.
void shippedchangesblock(const shiprec& rec, std::string_view what);
// The non-blank cells of rowcells on the current line at the columns of the document.
void releaserowprintblock();
// The x (tenths) and right alignment of table column k of the current document.
double releasecolumnx(int k, bool& rightalign);

// The bill of lading's closing block: accessories, pick-up, trailer, delivery and receipt lines,
// then the footer variant of preference line 166 (or the one received-by line of customer
// switch 22, near the end of the page body).
void signatureblock(const shiprec& rec);
// The loading report's test-bar lines (twelve rows) for a shipment to the default Deliver To.
void testbarsblock();
// The delivery line of the signature block, before upper-casing.
std::string signaturedeliveryline(const shiprec& rec);

// The loading report's size chart: the foreign/domestic mark, the heading row, the size rows in
// stored order and the TOTALS row (row 1) last, breaking the page where it must.
void sizechartblock(const shiprec& rec);
// The number of chart rows in use: the last row whose size text is not blank.
int sizechartcount(const shiprec& rec);
// The cells of chart row k (1 the totals row), without printing.
std::array<std::string, 11> sizechartcells(const shiprec& rec, int k);
// The x (tenths) and right alignment of chart column c.
double sizechartcolumnx(int c, bool& rightalign);
// The size text of a chart row in the other unit system, for the unit switch: an imperial
// shipper printed metric (job size mode "I") gets the soft metric number and grade 420 for 60,
// a metric one printed imperial "#" and the imperial bar number, grade 60 for 420 and 400; the
// rest of the text (grade, coating suffix) is kept. With customer switch 5 a size with a dash
// converts the number before it. False when the text has no bar number to convert.
bool sizechartconvertedsize(const shiprec& rec, std::string_view stored, std::string& out);
// For pages per release: sizerowmap from the release's chart to the caller's.
void sizechartmaprows(const shiprec& release, const shiprec& caller);

} // namespace tlv
