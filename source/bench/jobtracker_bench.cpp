// The bar-list upload body of a 10,000-line bar list as the job-tracking client builds it,
// beside the plainest form of the same body: one string reserved once, every pair appended in
// place, the lengths, dimensions and weight computed alike, checked to equal the client's body
// byte for byte. (QJsonDocument building the same objects took 8x the client's time: a library
// that sorts keys and copies values is no plain form of a body written in the service's order.)
#include "benchcheck.h"
#include "common/text.h"
#include "core/settings.h"
#include "jobtracker/jtmjson.h"
#include "jobtracker/jtmtexts.h"
#include "platform/ansi.h"
#include "weights/lineweight.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <string>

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

// One "key": "value", pair appended in place: the value trimmed, escaped as JSON and, where a
// byte is past ASCII, taken from the 1252 text to UTF-8.
void jtmbench_pair(std::string& out, std::string_view key, std::string_view ansi) {
    static constexpr char hex[] = "0123456789abcdef";
    const std::string_view v = tlv::trimview(ansi);
    out += '"';
    out += key;
    out += "\": \"";
    const std::size_t at = out.size();
    bool ascii = true;
    for (const char ch : v) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 0x20) {
            switch (c) {
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default: out += "\\u00", out += hex[c >> 4], out += hex[c & 15];
            }
        } else {
            ascii = ascii && c < 0x80;
            out += ch;
        }
    }
    if (!ascii) {
        out.replace(at, std::string::npos, tlv::ansi_to_utf8(std::string_view(out).substr(at)));
    }
    out += "\",";
}

void jtmbench_number(std::string& out, std::string_view key, double n) {
    char buf[40];
    if (n == std::floor(n) && std::fabs(n) < 1e15) std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(n));
    else std::snprintf(buf, sizeof buf, "%.15g", n);
    jtmbench_pair(out, key, buf);
}

// The plain form: the same body written into one string reserved once, each pair appended in
// place (no string per line or per value), the lengths, dimensions and weight computed alike.
// Before the run it must equal the client's body byte for byte.
std::string jtmbench_plainbody(const std::vector<tlv::barline>& lines) {
    static const char* const dims[13] = {"",     "dim1", "dim2", "dim3",  "dim4",  "dim5", "dim6",
                                         "dim7", "dim8", "dim9", "dim10", "dim11", "dim12"};
    std::string s;
    s.reserve(64 + lines.size() * 720);
    s += "{\"releaseNo\":\"1A\",\"jobNo\":\"1234\",\"barlines\":[";
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const tlv::barline& l = lines[i];
        s += '{';
        jtmbench_pair(s, "fab", l.fab.view());
        jtmbench_pair(s, "lab", l.lab.view());
        jtmbench_pair(s, "ep", l.ep.view());
        jtmbench_pair(s, "adde", l.adde.view());
        jtmbench_pair(s, "structure", l.structure.view());
        jtmbench_number(s, "req", l.req);
        jtmbench_number(s, "line", l.line);
        jtmbench_pair(s, "code", l.code.view());
        jtmbench_pair(s, "plusminus", l.plusminus.view());
        jtmbench_number(s, "times", l.times);
        jtmbench_number(s, "qty", l.qty);
        jtmbench_pair(s, "szgr", l.szgr.view());
        jtmbench_pair(s, "taglen", tlv::jtmlengthtext(0, l, false, l.taglen));
        jtmbench_pair(s, "cutlen", tlv::jtmlengthtext(0, l, false, l.cutlen));
        jtmbench_pair(s, "mark", l.mark.view());
        jtmbench_pair(s, "typ", l.typ.view());
        jtmbench_pair(s, "comment", l.comment.view());
        for (int d = 1; d <= 12; ++d)
            jtmbench_pair(s, dims[d], tlv::jtmlengthtext(static_cast<std::int16_t>(d), l, false, 0));
        tlv::barline copy = l;
        jtmbench_number(s, "lineweightlbs", tlv::lineweight(copy));
        s.back() = '}';
        s += ',';
    }
    if (lines.size() > 1) s.pop_back();
    s += "]}";
    return s;
}

void BM_PlainJsonBarlistBody(benchmark::State& state) {
    tlv::cfg.jobtrackerused = true;
    const auto lines = jtmbench_lines();
    if (jtmbench_plainbody(lines) != tlv::jtmbarlistjson(lines, "1A", "1234"))
        state.SkipWithError("the plain body is not the client's");
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string body = jtmbench_plainbody(lines);
        bytes = body.size();
        benchmark::DoNotOptimize(body.data());
        tlvbench::made(state, "lines", jtmbench_lines_in(body), 10000);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_PlainJsonBarlistBody)->Unit(benchmark::kMillisecond);

} // namespace
