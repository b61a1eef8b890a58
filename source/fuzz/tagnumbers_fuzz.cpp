// Fuzz target of the job-tracking files another workstation leaves (libFuzzer).
//
// The input taken as a release's tag-number list file: the load lines of the upload body
// always parse as a JSON array with one object of 23 string keys per line. The same bytes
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
