// The bar-list upload body of a 10,000-line bar list as the job-tracking client builds it,
// beside QJsonDocument building the same objects from the same value texts (the lengths,
// dimensions and weight computed alike; QJsonObject sorts its keys, so it cannot give the
// service's order, but it is the plain library form of the same work).
#include "benchcheck.h"
#include "common/text.h"
#include "core/settings.h"
#include "jobtracker/jtmjson.h"
#include "jobtracker/jtmtexts.h"
#include "platform/ansi.h"
#include "weights/lineweight.h"

#include <benchmark/benchmark.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <vector>

namespace {

std::vector<tlv::barline> jtmbench_lines() {
    std::vector<tlv::barline> lines(10001);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        auto& b = lines[i];
        b = tlvbench::bentline("#5", 12, "T1", {{'A', 48 + static_cast<std::int32_t>(i % 100)}, {'B', 96}});
        b.line = static_cast<std::int32_t>(i);
        b.mark = "5A01";
        b.structure = "FOOTING F1";
    }
    return lines;
}

// The bar lines of a body: its "szgr" keys.
double jtmbench_lines_in(const std::string& body) {
    double n = 0;
    for (std::size_t at = body.find("\"szgr\""); at != std::string::npos; at = body.find("\"szgr\"", at + 1)) ++n;
    return n;
}

void BM_JtmBarlistBody(benchmark::State& state) {
    tlv::cfg.jobtrackerused = true;
    const auto lines = jtmbench_lines();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string body = tlv::jtmbarlistjson(lines, "1A", "1234");
        bytes = body.size();
        benchmark::DoNotOptimize(body.data());
        tlvbench::made(state, "lines", jtmbench_lines_in(body), 10000);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_JtmBarlistBody)->Unit(benchmark::kMillisecond);

QString jtmbench_value(std::string_view ansi) {
    std::string s;
    for (char c : ansi)
        if (c != '"') s += c;
    return QString::fromStdString(tlv::ansi_to_utf8(tlv::trimvalue(s)));
}

void BM_QJsonDocumentBarlistBody(benchmark::State& state) {
    tlv::cfg.jobtrackerused = true;
    const auto lines = jtmbench_lines();
    std::size_t bytes = 0;
    for (auto _ : state) {
        QJsonArray array;
        for (std::size_t i = 1; i < lines.size(); ++i) {
            const tlv::barline& l = lines[i];
            QJsonObject o;
            o.insert("fab", jtmbench_value(l.fab.view()));
            o.insert("lab", jtmbench_value(l.lab.view()));
            o.insert("ep", jtmbench_value(l.ep.view()));
            o.insert("adde", jtmbench_value(l.adde.view()));
            o.insert("structure", jtmbench_value(l.structure.view()));
            o.insert("req", QString::number(l.req));
            o.insert("line", QString::number(l.line));
            o.insert("code", jtmbench_value(l.code.view()));
            o.insert("plusminus", jtmbench_value(l.plusminus.view()));
            o.insert("times", QString::number(l.times));
            o.insert("qty", QString::number(l.qty));
            o.insert("szgr", jtmbench_value(l.szgr.view()));
            o.insert("taglen", jtmbench_value(tlv::jtmlengthtext(0, l, false, l.taglen)));
            o.insert("cutlen", jtmbench_value(tlv::jtmlengthtext(0, l, false, l.cutlen)));
            o.insert("mark", jtmbench_value(l.mark.view()));
            o.insert("typ", jtmbench_value(l.typ.view()));
            o.insert("comment", jtmbench_value(l.comment.view()));
            for (int d = 1; d <= 12; ++d)
                o.insert(QString("dim%1").arg(d),
                         jtmbench_value(tlv::jtmlengthtext(static_cast<std::int16_t>(d), l, false, 0)));
            tlv::barline copy = l;
            o.insert("lineweightlbs", QString::number(tlv::lineweight(copy), 'g', 15));
            array.append(o);
        }
        QJsonObject top;
        top.insert("releaseNo", "1A");
        top.insert("jobNo", "1234");
        top.insert("barlines", array);
        const QByteArray body = QJsonDocument(top).toJson(QJsonDocument::Compact);
        bytes = static_cast<std::size_t>(body.size());
        benchmark::DoNotOptimize(body.data());
        tlvbench::made(state, "lines", jtmbench_lines_in(body.toStdString()), 10000);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_QJsonDocumentBarlistBody)->Unit(benchmark::kMillisecond);

} // namespace
