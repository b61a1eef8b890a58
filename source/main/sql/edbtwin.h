// The SQL store behind store/sqltwin.h: the record writers and readers of the tables Jobs,
// Releases, Barlines and Materials. Each call opens its own connection and closes it before
// it returns; each writer replaces its group of rows in one transaction, so a failure, a "No"
// in the error box or a lost server leaves the old rows. Every value is a bound parameter.
// Also the setup preferences of each user with their shared labels, the site's counters (the
// preference lines that count, one row each for the whole site in SiteCounters), and the
// job-master lock row (sql/edbusers.h holds the accounts themselves).
#pragma once

#include "sql/edbconnect.h"
#include "store/sqltwin.h"

#include <memory>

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
    store_result EDBrelexists(std::string_view name, bool& exists) override;
    store_result EDBgetparms(std::string_view user, std::vector<int>& missing) override;
    store_result EDBgetparmsprompts(std::vector<std::string>& prompts) override;
    store_result EDBputparms(std::string_view user) override;
    store_result EDBputparmlines(std::string_view user, const std::vector<int>& lines) override;
    store_result EDBtakesitecounter(int n, const std::string& seed,
                                    const std::function<std::optional<std::string>(const std::string&)>& advance,
                                    std::string& held) override;
    store_result EDBputsitecounters(const std::vector<int>& lines) override;
    store_result EDBgivesiteparms() override;
    store_result EDBputparmsprompts() override;
    // The lock is one insert under a unique key: of two users taking it at once exactly one
    // holds it; the other's call fails. A clear the store could not take (the server gone) is
    // tried again before the next lock call.
    bool EDBLocjobmasfileis(std::string& name, std::string& timeset) override;
    store_result EDBLocjobmasfilenow(bool set) override;
    std::string username() override;
    store_result EDBbegin(std::string_view operation) override;
    store_result EDBend(bool commit) override;
    store_result EDBbarlinesheld(std::string_view name, std::int32_t kind, bool& held) override;
    store_result EDBbarlinescount(std::string_view name, std::int32_t kind, std::int32_t& count) override;
    store_result EDBdeletebarlines(std::string_view name, std::int32_t kind) override;
    store_result EDBrenamebarlines(std::string_view from, std::string_view to, std::int32_t kind) override;
    store_result EDBjobheld(std::string_view job, std::int32_t kind, bool& held) override;
    store_result EDBdeletejobrow(std::string_view job, std::int32_t kind) override;
    store_result EDBrenamejobrow(std::string_view from, std::string_view to, std::int32_t kind) override;
    store_result EDBeachrellst(const std::function<void(const std::string& job, std::vector<relline>& rels)>& each) override;
    store_result EDBeachbarlst(std::int32_t kind,
                               const std::function<void(const std::string& list, std::vector<barline>& lines)>& each) override;
    void EDBbeginreads() override;
    void EDBendreads() override;

  private:
    // The store operation under way between EDBbegin and EDBend.
    std::unique_ptr<edb_transaction> operation_;
    // The reads sharing one connection between EDBbeginreads and EDBendreads, and how deep.
    std::unique_ptr<edb_read_session> reads_;
    int readsdepth_ = 0;
};

// Installs the SQL store's twin for the run of the program.
void install_edb_twin();

} // namespace tlv
