// The SQL database creation: the store filled from the flat files (the job masters, the
// releases, the bar lists, detailing lists and estimates, the materials), after an optional
// erase of every table, then the tables written out as CSV files when the export folder exists.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tlv {

// The key word of preference line 3 that turns the creation, for the administrator, into a
// size-number rewrite of the bar-list files (`debugsqlconversion`).
extern std::string sqlconversionkey;

// The whole creation with its questions and closing message.
void EDBcreatedatabase();

// Empties the ten tables of the store. Returns the tables that could not be emptied, each with
// the client's description ("Users: ..."); empty when every table was emptied.
std::vector<std::string> EDBerasealltables();

// Makes the tables and indexes of the store where they are missing: on a PostgreSQL server
// (directly or through ODBC) and in the embedded file. A database of another server is left to
// its administrator. "" when they stand (or the store cannot be reached: the run says so), else
// the server's description of the statement that failed.
std::string EDBmaketables();

// Converts the flat files into the store. `status` (0 on entry) becomes 1 when the user
// cancels. `erased`: the tables were emptied just before, so nothing needs deleting. Each
// job's rows (its job row, its releases and its lists) go in one transaction: a fault or a No
// in the error box rolls that job back.
void EDBconvertflatfiles(std::int32_t& status, bool erased);

// The report of a run: start and end as seconds since midnight, the bar-line rows created.
// A run across midnight keeps a positive duration.
std::string edbcreate_report(double start, double end, std::int32_t barlines);

// Writes the tables Jobs, Releases and Barlines as six CSV files to the folder
// \TALVERN\DATA\SQLTOCSV of the data drive, after asking whether to erase or append.
void EDBexporttocsv();

// One CSV line of a row's values: each value quoted (inner double quotes doubled) and followed
// by a comma, then CR LF.
std::string edbcsv_line(const std::vector<std::string>& values);

} // namespace tlv
