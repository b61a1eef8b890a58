// The precast plant's production database as the precast import reads it: rows of one table
// whose filter columns equal given values, every value as text. Behind it Qt SQL: the plant's
// ODBC data source, or an SQLite file with the same tables. Filters always travel as bound
// parameters; table and column names are the import's own and are quoted by the driver.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tlv {

// One filter: column = value; `number` compares the value as a number when it is one.
struct plantfilter {
    std::string column;
    std::string value;
    bool number = false;
};

// One row: (column name, value text) in the table's column order; Null reads "".
using plantrow = std::vector<std::pair<std::string, std::string>>;

// The value of a column of a row, names compared without regard to case; "" when absent.
std::string plantvalue(const plantrow& row, std::string_view column);

class plantdb {
  public:
    virtual ~plantdb() = default;
    // Every column of the rows of `table` matching all filters, in the order the database
    // gives them. False, with the database's description in `error`, when the lookup failed.
    virtual bool select(std::string_view table, const std::vector<plantfilter>& filters, std::vector<plantrow>& rows,
                        std::string& error) = 0;
};

// The Qt SQL form. The data source name of the plant.
inline constexpr const char* plantdb_source = "Quarvolt";

class qt_plantdb : public plantdb {
  public:
    qt_plantdb();
    ~qt_plantdb() override;
    qt_plantdb(const qt_plantdb&) = delete;
    qt_plantdb& operator=(const qt_plantdb&) = delete;

    // Opens read-only: `odbc` the data source of that name, else the SQLite file (native path).
    // The user name and password are passed to the driver only, never kept. False with the
    // driver's description of the failure.
    bool open(bool odbc, const std::string& source, const std::string& user, const std::string& password,
              std::string& error);
    bool select(std::string_view table, const std::vector<plantfilter>& filters, std::vector<plantrow>& rows,
                std::string& error) override;

  private:
    std::string name_;
    bool open_ = false;
};

} // namespace tlv
