// The pin-size tables and their two files.
#include "bending/pinsizes.h"

#include "core/settings.h"
#include "core/state.h"
#include "common/files.h"
#include "common/lengthtext.h"
#include "common/number.h"
#include "common/prompts.h"
#include "common/text.h"
#include "store/dispatch.h"
#include "store/fileformat.h"
#include "store/loadrefusals.h"
#include "store/retry.h"
#include "store/wholefile.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace tlv {

pindiametertable bdtableint{};
deduct90table bdtablereal{};

namespace {

const bool pinsizes_reset_registered = register_state_reset([] {
    bdtableint = {};
    bdtablereal = {};
});

constexpr std::string_view crlf = "\r\n";

std::string bending_folder() { return trimvalue(cfg.datadrive) + "\\TALVERN\\DATA\\BENDING\\"; }

// The columns the files leave out in the normal size mode.
bool skipped_column(int column) {
    if (app.parmsossizemode) return false;
    return column == 1 || column == 12 || column == 13 || column == 15 || column == 16 || column == 17;
}

// The file to read: the .ALT file, or its .TXT twin when that one is missing.
std::string read_path(std::string_view name) {
    std::string path = pinsizefilepath(name);
    if (app.altbenddatafiles && !fileexists(path))
        path = bending_folder() + std::string(name) + ".TXT";
    return path;
}

// One number of a file and the line it stands on (1-based).
struct filenumber {
    std::string text;
    std::size_t line = 0;
};

// The numbers of a file: separated by line ends, commas, blanks or tabs.
std::vector<filenumber> numbers_of(std::string_view bytes) {
    std::vector<filenumber> out;
    std::string current;
    std::size_t line = 1;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n' || c == ',' || c == ' ' || c == '\t') {
            if (!current.empty()) out.push_back({std::move(current), line});
            current.clear();
            // CR LF, a lone CR and a lone LF each end one line.
            if (c == '\n' || (c == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'))) ++line;
        } else {
            current.push_back(c);
        }
    }
    if (!current.empty()) out.push_back({std::move(current), line});
    return out;
}

// The whole file under the retry policy; nothing when it is missing or cannot be read.
std::optional<std::string> read_numbers_file(const std::string& path) {
    file_bytes in;
    retry_step(file_step_retry, [&] {
        in = read_whole_file(path);
        return in.status != read_status::failed;
    });
    if (in.status != read_status::ok) return std::nullopt;
    return std::move(in.bytes);
}

// What a class is called in a message.
std::string class_name(int cls) {
    return cls == 1 ? "heavy bending" : cls == 2 ? "light bending" : "class 3";
}

// Fills table[1..3][1..18] from the file's numbers; `fault` tells why a number cannot be kept
// in a class ("" when it can), and a refused number is taken as 0 and said with the others.
// `what` names the numbers in the message ("pin diameter").
// A file cut short (fewer than the 36 numbers the normal size mode writes, a last line without
// its end, a NUL byte) is refused: the table stays 0 and the file is never saved
// over until it is whole again.
template <class T, class Fault>
void read_table(std::array<std::array<T, 19>, 4>& table, const std::string& path, const char* what, Fault fault) {
    const auto bytes = read_numbers_file(path);
    if (!bytes) return;
    const std::vector<filenumber> numbers = numbers_of(*bytes);
    std::string why = setupfilecut(*bytes, 0);
    if (why.empty() && numbers.size() < 36)
        why = "it holds " + std::to_string(numbers.size()) + " number" + (numbers.size() == 1 ? "" : "s") +
              ", where it is written with at least 36";
    if (!why.empty()) {
        refusecutfile(path, "bend deduction file " + path, why, "Bend Deduction Files");
        return;
    }
    notereadwhole(path);
    std::size_t next = 0;
    refusedvalues refused;
    for (int cls = 1; cls <= 3; ++cls)
        for (int column = 1; column <= 18; ++column) {
            if (skipped_column(column) || next >= numbers.size()) continue;
            const filenumber& number = numbers[next++];
            // Read whole: a text that is no number (or no whole number where the table holds
            // whole ones) is refused with the numbers the table cannot hold.
            const std::optional<double> read = outsidenumber(number.text);
            const double value = read.value_or(0);
            std::string why = !read ? std::string("not a number")
                              : std::is_integral_v<T> && std::trunc(value) != value ? std::string("not a whole number")
                                                                                     : fault(value, cls);
            if (!why.empty()) {
                refused.add(number.line, number.text,
                            std::string(what) + ", " + class_name(cls) + ", size " + std::to_string(column) + ": " + why);
                continue;
            }
            table[static_cast<std::size_t>(cls)][static_cast<std::size_t>(column)] =
                static_cast<T>(std::is_integral_v<T> ? round_half_even(value) : value);
        }
    refused.say("bend deduction file " + path, "numbers", "Bend Deduction Files");
}

// A number as a print statement writes it: sign place, digits, one blank after.
std::string print_number(double v, bool single) {
    std::string digits = std::fabs(v) < 1e-300 ? "0" : single ? numtextexact(static_cast<float>(v)) : numtext(v, 7);
    std::string sign = " ";
    if (!digits.empty() && digits[0] == '-') {
        sign = "-";
        digits.erase(0, 1);
    }
    if (digits.size() > 1 && digits[0] == '0' && digits[1] == '.') digits.erase(0, 1);
    return sign + digits + " ";
}

template <class T>
std::string table_text(const std::array<std::array<T, 19>, 4>& table) {
    std::string text;
    for (int cls = 1; cls <= 3; ++cls)
        for (int column = 1; column <= 18; ++column) {
            if (skipped_column(column)) continue;
            text += print_number(table[static_cast<std::size_t>(cls)][static_cast<std::size_t>(column)],
                                 std::is_floating_point_v<T>);
            text += crlf;
        }
    return text;
}

store_result write_file(const std::string& path, const std::string& text) {
    store_result result;
    retry_step(file_step_retry, [&] {
        result = replace_file(path, text, gate_for(path));
        // A write that the read-only gate refuses will not change by trying again.
        return result.ok || write_blocked(gate_for(path));
    });
    return result;
}

} // namespace

std::string pinsizefilepath(std::string_view name) {
    return bending_folder() + std::string(name) + "." + pinsizesfileext();
}

std::string pindiameterfault(double value, bool shown) {
    bool fits = false;
    const std::int16_t pin = to_int16(value, &fits);
    if (!fits) return "more than the 16 bits of the table hold";
    if (!shown) return {};
    if (pin < 0) return "a diameter below 0";
    const length_text_options plain{!app.parmsossizemode};
    if (!lengthshownwhole(pin, plain)) return "longer than a length cell shows whole (" + lengthshownlimit(plain) + ")";
    return {};
}

std::string deductionfault(double value) {
    if (!(std::fabs(value) <= std::numeric_limits<float>::max())) return "more than a 4-byte number holds";
    return {};
}

void fgetpinsizes() {
    bdtableint = {};
    read_table(bdtableint, read_path("PINSIZES"), "pin diameter",
               [](double v, int cls) { return pindiameterfault(v, cls <= 2); });
    bdtablereal = {};
    read_table(bdtablereal, read_path("PINSIZ90"), "deduction", [](double v, int) { return deductionfault(v); });
}

store_result fputpinsizes() {
    const store_result pins = write_file(pinsizefilepath("PINSIZES"), table_text(bdtableint));
    const store_result deducts = write_file(pinsizefilepath("PINSIZ90"), table_text(bdtablereal));
    if (pins.ok && deducts.ok) return {};
    std::string why = pins.error;
    if (!deducts.ok) why += (why.empty() ? "" : "; ") + deducts.error;
    return store_result::failure(why);
}

} // namespace tlv
