// Company letterheads: the table of up to 200 five-line letterheads (companyx.TXT), the
// default letterhead (comp.TXT), the five lines of a company with or without the site option
// that may end line 5 ("!" and an installation code), and the company index put into file
// names that carry a "*".
#pragma once

#include "store/storeresult.h"

#include <array>
#include <string>
#include <string_view>

namespace tlv {

// Five letterhead lines, elements 1 to 5 (element 0 is not used). Line 1 is the company name.
using letterhead = std::array<std::string, 6>;

// The letterhead table: companies 1 to 200 (element 0 is not used), all lines empty before
// loading.
struct letterhead_table {
    std::array<letterhead, 201> companies;
    std::string& operator()(int company, int line) { return companies.at(company).at(line); }
    const std::string& operator()(int company, int line) const {
        return companies.at(company).at(line);
    }
};
extern letterhead_table comptable;

// Loads comptable from \TALVERN\DATA\MISC\companyx.TXT on the data drive, else companyx.TXT
// in `miscfolder`: company n takes lines 5(n - 1) + 1 to 5n, what the file lacks stays empty.
// With neither file, company 1 gets the default letterhead. Failing reads are retried.
void fgetcompanyfile();

// The letterhead of company n (1 to 200) from comptable; any other n reads the default
// letterhead (comp.TXT), leaving the lines as passed when that is missing. Without
// `keepoption`, line 5 is cut before its first "!".
void getletterhead(letterhead& lines, int company, bool keepoption);

// Sets `installcode` from the option of the current job's letterhead (curjobline
// .companyindex): the leading number after the first "!" of line 5, rounded (0 when none).
// Without a "!" installcode is not changed.
void getletterheadoption();

// The default letterhead comp.TXT in `miscfolder`: up to 5 lines into lines 1 to 5 (lines it
// lacks keep their values); nothing changes when it is missing. Failing reads are retried.
void fgetcompfile(letterhead& lines);
// Writes lines 1 to 5 to comp.TXT, replacing it.
store_result fputcompfile(const letterhead& lines);

// The text with every "*" replaced by the current job's company index in digits
// ("LOGO*.BMP" with company 3 gives "LOGO3.BMP"); unchanged without a "*".
std::string putcompanyindexinname(std::string_view text);

} // namespace tlv
