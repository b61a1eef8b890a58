// A throw-away PostgreSQL cluster for a test: initdb on a temporary folder, a server on a free
// local port (trust login for the one test user), a database of the given name; stopped and
// removed when it goes away. As root the server runs as the postgres account. An ODBC data
// source for it can be written to a temporary odbc.ini (ODBCINI / ODBCSYSINI point there).
#pragma once

#include "support/early_end.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tlv {

class pg_cluster {
  public:
    explicit pg_cluster(std::string database = "talvernedb");
    ~pg_cluster();
    pg_cluster(const pg_cluster&) = delete;
    pg_cluster& operator=(const pg_cluster&) = delete;

    // False (with why()) when the server programs are missing or the server did not start.
    bool ok() const { return ok_; }
    const std::string& why() const { return why_; }

    int port() const { return port_; }
    const std::string& user() const { return user_; }
    const std::string& database() const { return database_; }
    // "PSQL;host=127.0.0.1;port=...;dbname=...;user=..."
    std::string connect_text() const;
    // Writes odbc.ini and odbcinst.ini naming the data source `dsn` for this server and points
    // the ODBC driver manager at them; false when the PostgreSQL ODBC driver is not installed.
    bool write_odbc_ini(const std::string& dsn);

    // Stops the server at once, as a crash would (pg_ctl -m immediate); start() brings it back.
    bool stop_immediate();
    bool start();
    // Runs one statement through psql; its first output line.
    std::string psql(const std::string& statement) const;

  private:
    bool run(const std::string& program, const std::vector<std::string>& args, std::string* out = nullptr) const;
    std::string bin(const std::string& program) const;
    // Stops a running server and removes the cluster's folder (the destructor, an early end).
    void stop_and_remove();

    std::filesystem::path root_;
    std::filesystem::path bindir_;
    std::string database_;
    std::string user_ = "talvern";
    int port_ = 0;
    bool asroot_ = false;
    bool ok_ = false;
    bool running_ = false;
    std::string why_;
    std::optional<early_end_step> early_;
};

} // namespace tlv
