// The export of the tables Jobs, Releases and Barlines to CSV files.
#include "sql/edbcreate.h"

#include "common/text.h"
#include "core/settings.h"
#include "platform/ansi.h"
#include "platform/dialogs.h"
#include "platform/drives.h"
#include "platform/sqldb.h"
#include "sql/edbcolumns.h"
#include "sql/edbconnect.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <charconv>
#include <string_view>

namespace tlv {

namespace edbcsv_detail {

struct csvfile {
    const char* name;
    const edb_table& (*table)();
    // Fixed filter and order: no outside value reaches these statements.
    const char* query;
};

const csvfile files[] = {
    {"JOBS.CSV", edb_jobs, "SELECT * FROM Jobs WHERE barest=0 ORDER BY line"},
    {"JOBSEST.CSV", edb_jobs, "SELECT * FROM Jobs WHERE barest=2 ORDER BY line"},
    {"RELEASES.CSV", edb_releases, "SELECT * FROM Releases ORDER BY jobnumber, line"},
    {"BARSBAR.CSV", edb_barlines, "SELECT * FROM Barlines WHERE bardetest=0 ORDER BY releasenumber, place, line"},
    {"BARSDET.CSV", edb_barlines, "SELECT * FROM Barlines WHERE bardetest=1 ORDER BY releasenumber, place, line"},
    {"BARSEST.CSV", edb_barlines, "SELECT * FROM Barlines WHERE bardetest=2 ORDER BY releasenumber, place, line"},
};

// The column of the table a query column stands for; nullptr for one the table lacks.
const edb_column* column_named(const edb_table& t, const QString& name) {
    const std::string n = ucase(qstring_to_ansi(name));
    for (const auto* group : {&t.keys, &t.fields})
        for (const edb_column& c : *group)
            if (ucase(c.name) == n) return &c;
    return nullptr;
}

// A value as plain text: numbers in their shortest decimal form (a float column as the float
// it holds), texts trimmed of blanks and NULs.
std::string value_text(const QVariant& v, const edb_column* c) {
    if (v.isNull()) return "";
    const int type = v.metaType().id();
    if (type == QMetaType::Double || type == QMetaType::Float) {
        char buf[64];
        const double d = v.toDouble();
        const auto r = c && c->kind == edb_kind::float32 ? std::to_chars(buf, buf + sizeof buf, static_cast<float>(d))
                                                         : std::to_chars(buf, buf + sizeof buf, d);
        return std::string(buf, r.ptr);
    }
    return trimvalue(qstring_to_ansi(v.toString()));
}

// Unless errors are skipped, asks whether to go on; false stops the export.
bool goon(const std::string& description) {
    if (sqlskiperrors) return true;
    return msgbox("Error during Export to CSV. Continue anyway? \r\n" + description, vbYesNo + vbDefaultButton2,
                  "File Conversion Error") == vbYes;
}

// Writes one file whole: in append mode the old lines first, then the rows, to a new file
// that takes the old one's place only once it is complete.
bool export_file(const csvfile& f, bool erase, const std::filesystem::path& folder) {
    sql_connection c;
    std::string error;
    if (!EDBopenconnection(c, error)) return goon(error);
    QSqlQuery q(c.db());
    q.setForwardOnly(true);
    if (!q.exec(QString::fromLatin1(f.query))) return goon(sql_error_text(q.lastError()));
    const QString path = QString::fromStdString((folder / f.name).string());
    QByteArray out;
    if (!erase) {
        QFile old(path);
        if (old.exists()) {
            if (!old.open(QIODevice::ReadOnly)) return goon("Cannot read " + std::string(f.name) + ": " + qstring_to_ansi(old.errorString()));
            out = old.readAll();
        }
    }
    const QSqlRecord record = q.record();
    std::vector<const edb_column*> columns;
    for (int i = 0; i < record.count(); ++i) columns.push_back(column_named(f.table(), record.fieldName(i)));
    std::vector<std::string> values;
    while (q.next()) {
        values.clear();
        for (int i = 0; i < record.count(); ++i) values.push_back(value_text(q.value(i), columns[static_cast<std::size_t>(i)]));
        const std::string line = edbcsv_line(values);
        out.append(line.data(), static_cast<qsizetype>(line.size()));
    }
    if (q.lastError().isValid()) return goon(sql_error_text(q.lastError()));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size() || !file.commit())
        return goon("Cannot write " + std::string(f.name) + ": " + qstring_to_ansi(file.errorString()));
    return true;
}

} // namespace edbcsv_detail

std::string edbcsv_line(const std::vector<std::string>& values) {
    std::string line;
    for (const std::string& v : values) {
        line += '"';
        for (char ch : v) {
            if (ch == '"') line += '"';
            line += ch;
        }
        line += "\",";
    }
    line += "\r\n";
    return line;
}

void EDBexporttocsv() {
    using namespace edbcsv_detail;
    const bool erase = msgbox("Do you want to erase the CSV files, or to add (append) to existing lines?\r\n"
                              "If you want to erase, click Yes. To append, click No.",
                              vbYesNo + vbDefaultButton2, "CSV File Conversion") == vbYes;
    const native_path folder = resolve_path(cfg.datadrive + "\\TALVERN\\DATA\\SQLTOCSV\\");
    if (!folder.ok) {
        goon(folder.error);
        return;
    }
    for (const csvfile& f : files)
        if (!export_file(f, erase, folder.path)) return;
}

} // namespace tlv
