// Fuzz target of the job-tracking service's answers (libFuzzer).
//
// The input is a login answer: the token read from it is empty or a header-safe text (visible
// ASCII, no blank, no line break). The same bytes taken as a record field (Windows-1252) go
// through the pair rule of the JSON bodies: the job object always parses with QJsonDocument and
// gives the field back trimmed, its double quotes kept.
//
// Main path: jtmjobjson
#include "common/text.h"
#include "jobtracker/jtmclient.h"
#include "jobtracker/jtmjson.h"
#include "platform/ansi.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string token = tlv::jtmtokenfromanswer(bytes);
    for (char c : token)
        if (static_cast<unsigned char>(c) <= 0x20 || static_cast<unsigned char>(c) >= 0x7f)
            std::abort();

    tlv::jobline job;
    job.Jobname = bytes.substr(0, 25);
    const std::string body = tlv::jtmjobjson(job);
    QJsonParseError e{};
    const QJsonDocument d = QJsonDocument::fromJson(QByteArray::fromStdString(body), &e);
    if (e.error != QJsonParseError::NoError || !d.isObject()) std::abort();
    // Double quotes and apostrophes reach the service as typed.
    const std::string expect = tlv::ansi_to_utf8(tlv::trimvalue(job.Jobname.str()));
    if (d.object().value("jobName").toString().toUtf8().toStdString() != expect) std::abort();
    return 0;
}
