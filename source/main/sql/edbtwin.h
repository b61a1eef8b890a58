// The SQL store behind store/sqltwin.h: the record writers and readers of the tables Jobs,
// Releases, Barlines and Materials. Each call opens its own connection and closes it before
// it returns; each writer replaces its group of rows in one transaction, so a failure, a "No"
// in the error box or a lost server leaves the old rows. Every value is a bound parameter.
// The preferences, prompts, user accounts and job-file lock rows are not here yet: those
// calls keep the "not in use" answers of the standard twin.
#pragma once

#include "store/sqltwin.h"

namespace tlv {

class edb_twin : public sql_twin {
  public:
    store_result EDBfgetahbarlst(std::string_view name, std::vector<barline>& lines) override;
    store_result EDBfgetahbarlstheaderonly(std::string_view path, jobline& job, relline& rel) override;
    store_result EDBfputahbarlst(std::string_view name, const std::vector<barline>& lines) override;
    store_result EDBfputahbarlstheaderonly(std::string_view path, const jobline& job,
                                           const relline& rel) override;
    store_result EDBfgetahrellst(std::string_view job, std::vector<relline>& list) override;
    store_result EDBfputahrellst(std::string_view job, const std::vector<relline>& list) override;
    store_result EDBfgetahjoblst(std::vector<jobline>& list) override;
    store_result EDBfputahjoblst(const std::vector<jobline>& list) override;
    store_result EDBfgetahmaterials() override;
    store_result EDBfputahmaterials() override;
    bool EDBrelexists(std::string_view name) override;
};

// Installs the SQL store's twin for the run of the program.
void install_edb_twin();

} // namespace tlv
