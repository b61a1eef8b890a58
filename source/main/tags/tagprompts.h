// The tag run's prompts around the Tagging Choices screen: the tag style and variation, the
// bottom characters of each bar list, the company name of sheet tags, the shipper's
// releases as the file list, and three small switches (hidden weights, the custom-bundle
// check, the job's scrap value).
#pragma once

#include <array>
#include <string>

namespace tlv {

// With preference line 586 Y: asks the tag style (1 to 42, asked again with the error sound
// until one is given) and then the variation (0 for an empty answer). Cancel of the style
// keeps the style and the variation.
void asktagstyle();

// The bottom characters of each listed bar list (names 1 to 30, blank ones skipped) into
// `tagrunlist2`, which is emptied first. The default is the initials of the job name and
// the customer (the job number at tag style 41 with customer switch 46). The answers live
// for the run only.
void asktagbottomtexts(const std::array<std::string, 31>& names);
// The same for column 1 of the tag file list.
void asktagbottomtextsoflist();

// Tag styles 32, 38 and 42: the company name printed on the tags, remembered in lasttcn.TXT.
void asktagcompanyname();

// A run for a shipper: column 1 of the tag file list gets the shipper's releases; a missing
// shipper file says "Shipper Not Found" and leaves the list as it is.
void loadshipperfilelist();

// True when weights are hidden in this pass: Hide Weights is ticked, and the pass is a load
// list or the tag style is neither 14 nor 38.
bool hidetagweights(bool tagsrun);

// The custom-bundle bar-code check, which never holds.
bool custombundlebarcodecheck();

// With preference line 252 Y: the job's scrap value becomes the scrap percentage.
void usejobscrap();

} // namespace tlv
