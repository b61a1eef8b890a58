/*
 * Keeps one printer port and one open-label flag for the whole program, and turns field data into
 * the printer's byte commands. A label start ends whatever label is still open, the fields follow,
 * and the end command clears the flag. Every write goes through writelabelport, which throws on
 * failure; closelabelport catches that and reports it as false with a reason.
 */
#include "tags/satocommands.h"

#include "core/settings.h"
#include "core/state.h"
#include "platform/printerport.h"

#include <cmath>
#include <memory>

namespace tlv {

bool satolabelopen = false;

namespace {

// Made on first use, so it exists whenever the reset hook or a caller needs it.
printerport& port() {
    static printerport p;
    return p;
}

const bool satocommands_reset_registered = register_state_reset([] {
    port().close();
    satolabelopen = false;
});

} // namespace

bool openlabelport(std::string_view portname, std::string& error) {
    std::string ignored;
    // Trouble in closing the earlier port goes into `ignored` and does not stop the new one from
    // opening.
    closelabelport(ignored);
    if (port().open(portname)) return true;
    error = port().error();
    return false;
}

bool labelportopen() { return port().isopen(); }

void writelabelport(std::string_view bytes) {
    if (!port().write(bytes)) throw labelport_error(port().error());
}

bool closelabelport(std::string& error) {
    if (!port().isopen()) {
        // A flag left set would make a later satoendlabel write to a closed port and throw.
        satolabelopen = false;
        return true;
    }
    bool ok = true;
    // The exception is held here so that the port is still closed after a failed label end.
    try {
        satoendlabel();
    } catch (const labelport_error& e) {
        error = e.what();
        ok = false;
    }
    // satoendlabel clears the flag only after a successful write, so a failed one needs this.
    satolabelopen = false;
    if (!port().close()) {
        // The first reason is kept; a close failure does not replace it.
        if (ok) error = port().error();
        ok = false;
    }
    return ok;
}

std::string satodotdigits(double dots) {
    double v = std::floor(dots);
    if (!(v >= 0)) v = 0; // negative, and not a number
    // More than four digits would make the zero count below wrap round.
    if (v > 9999) v = 9999;
    std::string s = std::to_string(static_cast<int>(v));
    return std::string(4 - s.size(), '0') + s;
}

// For example x 0 gives 203.2 dots, "0203", and y 1 gives 25.4 dots, "0025".
std::string satohorizontal(double x) { return satodotdigits((x + 10) * 203.2 / 10); }
std::string satovertical(double y) { return satodotdigits((y + 0.25) * 203.2 / 10); }

std::string satodatatext(std::string_view data) {
    std::string out;
    out.reserve(data.size());
    for (char c : data) {
        // Without the unsigned value, bytes from 128 up could be negative and be dropped as
        // control bytes.
        const unsigned char u = static_cast<unsigned char>(c);
        if (u >= 32 && u != 127) out.push_back(c);
    }
    return out;
}

std::string satofieldbytes(std::string_view data, std::string_view charcmds, std::string_view fontcmd, double x,
                           double y, bool vonly) {
    std::string out;
    if (!vonly) {
        out += satoesc;
        out += 'H';
        out += satohorizontal(x);
    }
    out += satoesc;
    out += 'V';
    out += satovertical(y);
    out += charcmds;
    out += fontcmd;
    out += satodatatext(data);
    return out;
}

void satofieldat(std::string_view data, std::string_view charcmds, std::string_view fontcmd, double x, double y,
                 bool vonly) {
    writelabelport(satofieldbytes(data, charcmds, fontcmd, x, y, vonly));
}

void satolabelstart(const std::vector<std::string>& setuplines) {
    satoendlabel(); // a label left open is ended, never run into the next one
    // Set before the write, so a start that fails halfway still counts as an open label.
    satolabelopen = true;
    std::string out;
    for (const std::string& line : setuplines) out += line + "\r\n";
    out += satoesc;
    out += 'A';
    writelabelport(out);
}

void satoendlabel() {
    if (!satolabelopen) return;
    writelabelport(std::string{satoesc} + "Q1" + satoesc + "Z");
    satolabelopen = false;
}

std::string altlengthtext(const std::string& lengthtext, const std::string& othertext) {
    return cfg.parmline53 ? othertext : lengthtext;
}

} // namespace tlv
