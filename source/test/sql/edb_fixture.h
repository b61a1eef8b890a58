// The shared fixture of the SQL store tests: a data drive, scripted dialogs, the SQL store's
// twin switched on, and a database of one of three kinds: the embedded SQLite file, a
// throw-away PostgreSQL cluster through libpq, or the same cluster through ODBC. Helpers run
// raw statements beside the twin, fill every text field of a record, and make fixture lists.
#pragma once

#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "records/barline.h"
#include "records/jobline.h"
#include "records/matline.h"
#include "sql/edbcolumns.h"
#include "sql/edbconnect.h"
#include "sql/edbtwin.h"
#include "support/pg_cluster.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drive.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace tlv::test {

enum class edb_backend { sqlite, postgres, odbc };

inline std::ostream& operator<<(std::ostream& os, edb_backend b) {
    return os << (b == edb_backend::sqlite ? "SQLite" : b == edb_backend::postgres ? "PostgreSQL" : "ODBC");
}

inline std::string edb_backend_name(const ::testing::TestParamInfo<edb_backend>& info) {
    std::ostringstream os;
    os << info.param;
    return os.str();
}

// Every text field of a record set to blanks, as a record that went through a screen holds.
template <class R>
void blank_texts(R& record) {
    for (const field_desc& f : record_layout<R>::fields())
        if (f.kind == field_kind::text)
            for (int k = 0; k < f.count; ++k) std::memset(element_ptr(&record, f, k), ' ', static_cast<std::size_t>(f.width));
}

// A record as the SQL store gives it back: every text as a row stores it (up to its first NUL,
// padded with blanks); every other field as written.
template <class R>
R as_stored(R record) {
    for (const field_desc& f : record_layout<R>::fields())
        if (f.kind == field_kind::text)
            for (int k = 0; k < f.count; ++k) {
                char* p = static_cast<char*>(element_ptr(&record, f, k));
                const std::string kept = edb_stored_text(std::string_view(p, static_cast<std::size_t>(f.width)));
                std::memset(p, ' ', static_cast<std::size_t>(f.width));
                std::memcpy(p, kept.data(), kept.size());
            }
    return record;
}

class edb_test {
  public:
    temp_drive drive{"CX"};
    scripted_dialogs dialogs;
    edb_twin twin;
    std::unique_ptr<pg_cluster> pg;
    edb_backend backend = edb_backend::sqlite;
    std::string skip; // why the backend cannot be had here

    edb_test() {
        cfg.datadrive = "X:";
        cfg.miscfolder = "C:\\TALVERN\\SYSTEM\\misc\\";
        std::filesystem::create_directories(drive.path("C:\\TALVERN\\SYSTEM\\misc"));
        std::filesystem::create_directories(drive.path("X:\\TALVERN\\DATA\\BARLISTS"));
        cfg.sqlstore = true;
        cfg.sqlonetimecreate = false;
        install_sql_twin(&twin);
    }
    ~edb_test() { install_sql_twin(nullptr); }

    // Brings up the database of a backend with the four tables.
    void use(edb_backend b) {
        backend = b;
        if (b == edb_backend::sqlite) return; // the embedded file makes its tables
        pg = std::make_unique<pg_cluster>();
        if (!pg->ok()) {
            skip = pg->why();
            return;
        }
        if (b == edb_backend::postgres) {
            set_connect_text(pg->connect_text());
        } else {
            if (!pg->write_odbc_ini(std::string(edb_dsn))) {
                skip = "the PostgreSQL ODBC driver is not installed";
                return;
            }
            // The port again in the text: the driver manager keeps what it read of odbc.ini
            // for the rest of the process, and each test has a cluster of its own.
            set_connect_text("ODBC;Port=" + std::to_string(pg->port()));
        }
        make_tables();
    }

    void set_connect_text(const std::string& text) {
        drive.write_file("C:\\TALVERN\\SYSTEM\\misc\\EDBconnectstring.txt", text + "\r\n");
    }

    void make_tables() {
        for (const std::string& s : edb_schema(backend == edb_backend::sqlite ? sql_engine::sqlite : sql_engine::postgres))
            exec(s);
    }
    // Drops the four tables and makes them anew (after a test changed their columns).
    void remake_tables() {
        for (const char* t : {"Jobs", "Releases", "Barlines", "Materials"}) exec(std::string("DROP TABLE ") + t);
        make_tables();
    }

    // Runs a statement on a connection of its own, with positional values.
    void exec(const std::string& statement, const std::vector<QVariant>& values = {}) {
        sql_connection c;
        std::string error;
        ASSERT_TRUE(EDBopenconnection(c, error)) << error;
        QSqlQuery q(c.db());
        // Statements without values (the schema, triggers) run as they stand: they cannot be
        // prepared on every server.
        bool ok = false;
        if (values.empty()) {
            ok = q.exec(QString::fromStdString(statement));
        } else {
            ok = q.prepare(QString::fromStdString(statement));
            for (std::size_t i = 0; i < values.size(); ++i) q.bindValue(static_cast<int>(i), values[i]);
            ok = ok && q.exec();
        }
        ASSERT_TRUE(ok) << statement << ": " << q.lastError().text().toStdString();
    }
    // Runs one statement for each row of values on one connection.
    void exec_rows(const std::string& statement, const std::vector<std::vector<QVariant>>& rows) {
        sql_connection c;
        std::string error;
        ASSERT_TRUE(EDBopenconnection(c, error)) << error;
        ASSERT_TRUE(c.begin(error)) << error;
        QSqlQuery q(c.db());
        ASSERT_TRUE(q.prepare(QString::fromStdString(statement))) << q.lastError().text().toStdString();
        for (const auto& values : rows) {
            for (std::size_t i = 0; i < values.size(); ++i) q.bindValue(static_cast<int>(i), values[i]);
            ASSERT_TRUE(q.exec()) << statement << ": " << q.lastError().text().toStdString();
        }
        ASSERT_TRUE(c.commit(error)) << error;
    }
    QVariant scalar(const std::string& statement) {
        sql_connection c;
        std::string error;
        if (!EDBopenconnection(c, error)) return {};
        QSqlQuery q(c.db());
        if (!q.exec(QString::fromStdString(statement)) || !q.next()) return {};
        return q.value(0);
    }
};

// A bar list of `n` lines whose marks name `tag`; element 0 unused.
inline std::vector<barline> numbered_list(int n, const std::string& tag) {
    std::vector<barline> lines(static_cast<std::size_t>(n) + 1);
    for (int i = 1; i <= n; ++i) {
        barline& l = lines[static_cast<std::size_t>(i)];
        blank_texts(l);
        l.line = i;
        l.qty = i;
        l.szgr = "#5";
        l.mark = tag;
        l.comment = tag + "/" + std::to_string(i);
    }
    return lines;
}

} // namespace tlv::test
