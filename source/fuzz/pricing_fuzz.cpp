// Fuzz target of the pricing files and the pricing run (libFuzzer).
//
// The input is split into a list's pricing file (.PRI), the pricing parameters (pricparm.TXT)
// and the bend unit prices (bupS.TXT), as another workstation may have left them: the first
// two bytes give the length of the .PRI part, the next two that of the parameters, the rest
// is the bend unit prices. The values, parameters and prices are then priced over a short list
// whose notes carry bend unit codes, in every bend extra mode, and the report is built. Every
// value must stay 10 characters, and the pricing file written back must be 500 bytes.
//
// Main path: pricingreportlines
#include "pricing/pricingcalc.h"
#include "pricing/pricingreport.h"
#include "store/barlistfile.h"
#include "store/pricingfiles.h"

#include "fuzz_files.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzfiles::start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) return 0;
    const std::size_t prilen = std::min<std::size_t>(data[0] | (data[1] << 8), size - 4);
    const std::size_t parmlen = std::min<std::size_t>(data[2] | (data[3] << 8), size - 4 - prilen);
    const char* bytes = reinterpret_cast<const char*>(data) + 4;
    fuzzfiles::fresh();
    fuzzfiles::put("TALVERN/DATA/ESTIMATE/E1.PRI", std::string_view(bytes, prilen));
    fuzzfiles::put("TALVERN/SYSTEM/pricparm.TXT", std::string_view(bytes + prilen, parmlen));
    fuzzfiles::put("TALVERN/SYSTEM/bupS.TXT", std::string_view(bytes + prilen + parmlen, size - 4 - prilen - parmlen));
    tlv::fgetpricparm();
    tlv::fgetbupfile();
    std::vector<std::string> values;
    tlv::fgetbarlstpri("C:\\TALVERN\\DATA\\ESTIMATE\\E1.PRI", values);
    for (const char* mode : {"", "U", "N"}) {
        tlv::pricing_state s;
        for (int n = 1; n <= 50 && static_cast<std::size_t>(n) < values.size(); ++n)
            s.settext(n, values[static_cast<std::size_t>(n)]);
        s.settext(tlv::pvix::bendextramode, mode);
        for (const char* note : {"AB]", "OTHER]", "x]", "]"}) {
            tlv::barline l;
            l.qty = 7;
            l.taglen = 960;
            l.comment = note;
            s.lines.push_back(l);
        }
        tlv::fillinpp(s);
        s.rebarlbs = 2500;
        s.rebartons = 1.25;
        s.alltons = 1.5;
        tlv::allpvcalculate(s);
        for (int n = 1; n <= 50; ++n)
            if (s.pv[static_cast<std::size_t>(n)].size() != 10) std::abort();
        bool comments = false;
        tlv::pricingreportlines(s, {}, comments);
        tlv::bendunitpricereportlines(s);
        std::vector<std::string> out(s.pv.begin(), s.pv.end());
        if (tlv::fputbarlstpri("C:\\TALVERN\\DATA\\ESTIMATE\\E2.PRI", out).ok &&
            fuzzfiles::get("TALVERN/DATA/ESTIMATE/E2.PRI").size() != 500)
            std::abort();
    }
    return 0;
}
