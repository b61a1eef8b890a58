// Fuzz target of the job-tracking files another workstation leaves (libFuzzer).
//
// The input taken as a release's tag-number list file: the load lines of the upload body
// always parse as a JSON array with one object of 23 string keys per line. The first line's
// tab-separated pieces taken as columns 2 to 21 of a load-list row: the one line written for
// it reads back with each column that has no rule of its own whole, as the pair rule sends
// the column (commas and quotes kept). The same bytes
// taken as the service's answer of changed delivery dates: at most 1000 entries, each with a
// date of the form MM/DD/YY. Taken as a hand-over file name: a name that passes the file
// name check becomes path segments without a slash.
//
// Main path: jtmloadlinesarray
#include "common/datapaths.h"
#include "common/text.h"
#include "core/settings.h"
#include "jobtracker/jtmclient.h"
#include "jobtracker/jtmdocuments.h"
#include "jobtracker/jtmjson.h"
#include "jobtracker/jtmsync.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    tlv::cfg.jobtrackerused = true;

    std::vector<std::string> lines = tlv::split_file_lines(bytes);
    lines.insert(lines.begin(), std::string());
    const std::string array = tlv::jtmloadlinesarray(lines);
    QJsonParseError e{};
    const QJsonDocument d = QJsonDocument::fromJson(QByteArray::fromStdString(array), &e);
    if (e.error != QJsonParseError::NoError || !d.isArray()) std::abort();
    if (static_cast<std::size_t>(d.array().size()) != lines.size() - 1) std::abort();
    for (const QJsonValue& v : d.array())
        if (!v.isObject() || v.toObject().size() != 23) std::abort();

    {
        tlv::loadlisttablerow row{};
        row[1] = "1";
        const std::vector<std::string> columns =
            tlv::splitbychar(lines.size() > 1 ? lines[1] : std::string(), "\t");
        for (std::size_t col = 2; col <= 21 && col - 2 < columns.size(); ++col) row[col] = columns[col - 2];
        const std::vector<std::string> written = tlv::jtmtagnumberslines({tlv::loadlisttablerow{}, row});
        if (written.size() != 1) std::abort();
        const QJsonObject back =
            QJsonDocument::fromJson(QByteArray::fromStdString(tlv::jtmloadlinejson(written.front()))).object();
        static constexpr struct {
            const char* key;
            std::size_t col;
        } plain[] = {{"QTY", 2},   {"MARK", 5},  {"LBS", 7},   {"GRADE", 8}, {"LTHVY", 9}, {"DIMA", 10}, {"DIMB", 11},
                     {"DIMC", 12}, {"DIMD", 13}, {"DIME", 14}, {"DIMF", 15}, {"DIMG", 16}, {"DIMJ", 17}, {"DIMO", 18},
                     {"DIMH", 19}, {"DIMK", 20}, {"DIMR", 21}};
        for (const auto& p : plain) {
            std::string pair;
            tlv::jtmappendpair(pair, p.key, tlv::trimvalue(row[p.col]));
            const QJsonObject sent =
                QJsonDocument::fromJson(QByteArray::fromStdString(tlv::jtmcloseobject(pair))).object();
            if (back.value(p.key) != sent.value(p.key)) std::abort();
        }
    }

    const auto entries = tlv::jtmoutdatedentries(bytes);
    if (entries.size() > 1000) std::abort();
    for (const auto& en : entries)
        if (en.date.size() != 8 || en.date[2] != '/' || en.date[5] != '/') std::abort();

    const std::string name = bytes.substr(0, 200);
    if (tlv::is_safe_file_name(name)) {
        const std::string segment = tlv::jtmsegment(name);
        if (segment.find('/') != std::string::npos || segment.find('\\') != std::string::npos) std::abort();
    }
    return 0;
}
