// The JSON bodies of the job-tracking client: a job, a release, a bar line and a whole bar
// list, written as text in the service's fixed key order and layout ("key": "value", every
// value a string), and the pair rule every body shares. A value loses its blanks and NULs at
// both ends; the rest is escaped as a JSON string (double quotes, backslash and control
// characters) and converted from Windows-1252 to UTF-8, so every body parses and a name
// arrives as the shop typed it (Bridge "N" with its quotes).
#pragma once

#include "records/barline.h"
#include "records/jobline.h"

#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// A text escaped as the inside of a JSON string (no quotes around it), UTF-8.
std::string jtmjsonescape(std::string_view ansi);
// A prepared pair value: trimvalue, escaped.
std::string jtmvalue(std::string_view ansi);
// Appends "key": "value", (value prepared by jtmvalue).
void jtmappendpair(std::string& out, std::string_view key, std::string_view ansi);
// Drops one trailing comma and encloses the text in braces.
std::string jtmcloseobject(std::string text);

// The job object (28 keys). The record is only read.
std::string jtmjobjson(const jobline& job);
// The release object (30 keys, the notes as an array of ten strings), with the job number
// given by the caller.
std::string jtmreljson(const relline& rel, std::string_view jobno);
// The bar-line object (30 keys); "" while the service is not in use. The weight is computed
// on a copy of the line, so the caller's line keeps its code.
std::string jtmbarlinejson(const barline& line);
// The bar-list body: {"releaseNo":..,"jobNo":..,"barlines":[..]} of lines 1..n of a 1-based
// array (element 0 not sent); the numbers trimmed.
std::string jtmbarlistjson(const std::vector<barline>& lines, std::string_view releaseno, std::string_view jobno);

} // namespace tlv
