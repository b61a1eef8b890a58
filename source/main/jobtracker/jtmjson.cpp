// The JSON bodies of the job-tracking client.
#include "jobtracker/jtmjson.h"

#include "common/lengthconv.h"
#include "common/text.h"
#include "core/settings.h"
#include "jobtracker/jtmtexts.h"
#include "platform/ansi.h"
#include "weights/lineweight.h"

#include <cmath>
#include <cstdio>
#include <cstdint>
#include <limits>
#include <optional>

namespace tlv {

namespace jtmjson_detail {

// A 4-byte sum of pounds, or nothing on overflow (the pair is then left out).
std::optional<std::int32_t> sum32(std::int64_t a, std::int64_t b, std::int64_t c = 0, std::int64_t d = 0) {
    const std::int64_t s = a + b + c + d;
    if (s > std::numeric_limits<std::int32_t>::max() || s < std::numeric_limits<std::int32_t>::min()) return {};
    return static_cast<std::int32_t>(s);
}

// The tons text of a weight: that of its absolute value, a negative one with "-" after it.
void tonspair(std::string& out, std::string_view key, std::optional<std::int32_t> pounds) {
    if (!pounds) return;
    if (*pounds >= 0) jtmappendpair(out, key, weighttotons(*pounds));
    else if (*pounds != std::numeric_limits<std::int32_t>::min()) jtmappendpair(out, key, weighttotons(-*pounds) + "-");
}

void intpair(std::string& out, std::string_view key, std::int64_t n) { jtmappendpair(out, key, std::to_string(n)); }

// The weight as a plain decimal number: whole numbers without a point, others with up to 15
// significant digits.
std::string weighttext(double w) {
    if (!std::isfinite(w)) return "";
    if (w == std::floor(w) && std::fabs(w) < 1e15) return std::to_string(static_cast<long long>(w));
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.15g", w);
    return buf;
}

} // namespace jtmjson_detail

std::string jtmjsonescape(std::string_view ansi) {
    std::string esc;
    esc.reserve(ansi.size() + 8);
    static constexpr char hex[] = "0123456789abcdef";
    for (char ch : ansi) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"': esc += "\\\""; break;
        case '\\': esc += "\\\\"; break;
        case '\b': esc += "\\b"; break;
        case '\f': esc += "\\f"; break;
        case '\n': esc += "\\n"; break;
        case '\r': esc += "\\r"; break;
        case '\t': esc += "\\t"; break;
        default:
            if (c < 0x20) {
                esc += "\\u00";
                esc += hex[c >> 4];
                esc += hex[c & 15];
            } else {
                esc += ch;
            }
        }
    }
    bool ascii = true;
    for (char ch : esc) ascii = ascii && static_cast<unsigned char>(ch) < 0x80;
    return ascii ? esc : ansi_to_utf8(esc);
}

std::string jtmvalue(std::string_view ansi) { return jtmjsonescape(trimvalue(ansi)); }

void jtmappendpair(std::string& out, std::string_view key, std::string_view ansi) {
    out += '"';
    out += key;
    out += "\": \"";
    out += jtmvalue(ansi);
    out += "\",";
}

std::string jtmcloseobject(std::string text) {
    if (!text.empty() && text.back() == ',') text.pop_back();
    return "{" + text + "}";
}

std::string jtmjobjson(const jobline& job) {
    using namespace jtmjson_detail;
    const auto& t = job.jobtotals;
    std::string s;
    s.reserve(900);
    jtmappendpair(s, "jobNo", trimvalue(job.Jobnumber.view()));
    jtmappendpair(s, "jobName", job.Jobname.view());
    jtmappendpair(s, "contractor", job.customer.view());
    jtmappendpair(s, "sz", job.szish.view());
    jtmappendpair(s, "ln", job.lenim.view());
    intpair(s, "ctons", job.contracttons);
    tonspair(s, "shpd", sum32(t(20, 1), t(20, 2)));
    tonspair(s, "unsh", sum32(t(20, 3), t(20, 4)));
    jtmappendpair(s, "startDate", job.startdate.view());
    jtmappendpair(s, "location1", job.location1.view());
    jtmappendpair(s, "location2", job.location2.view());
    jtmappendpair(s, "cityStZip", job.Citystzip.view());
    jtmappendpair(s, "poNo", job.pojobno.view());
    jtmappendpair(s, "phoneNo", job.phoneno.view());
    jtmappendpair(s, "dot", job.dot.view());
    jtmappendpair(s, "idNo", job.idno.view());
    jtmappendpair(s, "inspectedBy", job.inspectedby.view());
    jtmappendpair(s, "contact", job.contact.view());
    jtmappendpair(s, "fabricationUnion", job.fabrule.view());
    jtmappendpair(s, "customerJobNo", job.customerjobno.view());
    intpair(s, "loadNo", job.highestloadnumber);
    intpair(s, "co", job.companyindex);
    jtmappendpair(s, "jobColor", job.jobcolor.view());
    jtmappendpair(s, "muSwitch", job.muswitch.view());
    jtmappendpair(s, "mtr", job.mtrrequired.view());
    jtmappendpair(s, "scrap", job.jobscrap.view());
    jtmappendpair(s, "qtr", job.roundtaglenroundcu.view());
    jtmappendpair(s, "estCompar", job.jobcomparetothises.view());
    return jtmcloseobject(std::move(s));
}

std::string jtmreljson(const relline& rel, std::string_view jobno) {
    using namespace jtmjson_detail;
    const auto& t = rel.reltotals;
    std::string s;
    s.reserve(900);
    jtmappendpair(s, "materialUsage", rel.Materialusage.view());
    jtmappendpair(s, "mat", rel.Matcode.view());
    jtmappendpair(s, "grd", rel.grade.view());
    jtmappendpair(s, "ordDate", rel.dateordered.view());
    jtmappendpair(s, "tagDate", rel.datetagged.view());
    tonspair(s, "tons", sum32(t(20, 1), t(20, 2), t(20, 3), t(20, 4)));
    tonspair(s, "shpd", sum32(t(20, 1), t(20, 2)));
    tonspair(s, "unsh", sum32(t(20, 3), t(20, 4)));
    jtmappendpair(s, "dwgno", rel.dwgno.view());
    jtmappendpair(s, "revision", rel.revision.view());
    jtmappendpair(s, "orderNo", rel.orderno.view());
    jtmappendpair(s, "fabLocation", rel.fablocation.view());
    jtmappendpair(s, "fabInformation", rel.fabinfo.view());
    jtmappendpair(s, "by", rel.inputby.view());
    std::string notes;
    for (int n = 1; n <= 10; ++n) notes += "\"" + jtmvalue(rel.notes[n].view()) + "\",";
    notes.pop_back();
    s += "\"notes\": [" + notes + "],";
    jtmappendpair(s, "shipperNo", rel.shipperno.view());
    jtmappendpair(s, "relColor", rel.relcolor.view());
    jtmappendpair(s, "loadNo", rel.shipperloadno.view());
    intpair(s, "epoxyTotalLbs", rel.epoxytotallbs);
    for (int c = 1; c <= 4; ++c) intpair(s, "totals20" + std::to_string(c), t(20, c));
    intpair(s, "lightBentTotalLbs", rel.lightbenttotallbs);
    jtmappendpair(s, "jobNo", jobno);
    jtmappendpair(s, "releaseNo", rel.Releasenumber.view());
    jtmappendpair(s, "deliveryDate", rel.datetodeliver.view());
    jtmappendpair(s, "fabDate", rel.datetofab.view());
    jtmappendpair(s, "relsymbol", rel.relsymbol.view());
    jtmappendpair(s, "relBidItem", rel.relbiditem.view());
    return jtmcloseobject(std::move(s));
}

std::string jtmbarlinejson(const barline& line) {
    using namespace jtmjson_detail;
    if (!cfg.jobtrackerused) return "";
    std::string s;
    s.reserve(700);
    jtmappendpair(s, "fab", line.fab.view());
    jtmappendpair(s, "lab", line.lab.view());
    jtmappendpair(s, "ep", line.ep.view());
    jtmappendpair(s, "adde", line.adde.view());
    jtmappendpair(s, "structure", line.structure.view());
    intpair(s, "req", line.req);
    intpair(s, "line", line.line);
    jtmappendpair(s, "code", line.code.view());
    jtmappendpair(s, "plusminus", line.plusminus.view());
    intpair(s, "times", line.times);
    intpair(s, "qty", line.qty);
    jtmappendpair(s, "szgr", line.szgr.view());
    jtmappendpair(s, "taglen", jtmlengthtext(0, line, false, line.taglen));
    jtmappendpair(s, "cutlen", jtmlengthtext(0, line, false, line.cutlen));
    jtmappendpair(s, "mark", line.mark.view());
    jtmappendpair(s, "typ", line.typ.view());
    jtmappendpair(s, "comment", line.comment.view());
    for (int d = 1; d <= 12; ++d)
        jtmappendpair(s, "dim" + std::to_string(d), jtmlengthtext(static_cast<std::int16_t>(d), line, false, 0));
    barline copy = line;
    jtmappendpair(s, "lineweightlbs", weighttext(lineweight(copy)));
    return jtmcloseobject(std::move(s));
}

std::string jtmbarlistjson(const std::vector<barline>& lines, std::string_view releaseno, std::string_view jobno) {
    std::string s;
    s.reserve(64 + lines.size() * 720);
    s += "{\"releaseNo\":\"" + jtmjsonescape(trimvalue(releaseno)) + "\",\"jobNo\":\"" +
         jtmjsonescape(trimvalue(jobno)) + "\",\"barlines\":[";
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (i > 1) s += ',';
        s += jtmbarlinejson(lines[i]);
    }
    s += "]}";
    return s;
}

} // namespace tlv
