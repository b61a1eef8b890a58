// The pin-size tables and their two files.
#include "bending/pinsizes.h"

#include "core/settings.h"
#include "core/state.h"
#include "common/files.h"
#include "common/number.h"
#include "common/prompts.h"
#include "common/text.h"
#include "store/dispatch.h"
#include "store/retry.h"
#include "store/wholefile.h"

#include <cmath>
#include <optional>
#include <string>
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

// The numbers of a file: separated by line ends, commas, blanks or tabs.
std::vector<std::string> numbers_of(std::string_view bytes) {
    std::vector<std::string> out;
    std::string current;
    for (char c : bytes) {
        if (c == '\r' || c == '\n' || c == ',' || c == ' ' || c == '\t') {
            if (!current.empty()) out.push_back(std::move(current));
            current.clear();
        } else {
            current.push_back(c);
        }
    }
    if (!current.empty()) out.push_back(std::move(current));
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

// Fills table[1..3][1..18] from the file's numbers; `fits` converts one number and tells
// whether it fits the table.
template <class T, class Fit>
void read_table(std::array<std::array<T, 19>, 4>& table, const std::string& path, Fit fits) {
    const auto bytes = read_numbers_file(path);
    if (!bytes) return;
    const std::vector<std::string> numbers = numbers_of(*bytes);
    std::size_t next = 0;
    for (int cls = 1; cls <= 3; ++cls)
        for (int column = 1; column <= 18; ++column) {
            if (skipped_column(column) || next >= numbers.size()) continue;
            T value{};
            if (!fits(val(numbers[next++]), value)) return;
            table[static_cast<std::size_t>(cls)][static_cast<std::size_t>(column)] = value;
        }
}

// A number as a print statement writes it: sign place, digits, one blank after.
std::string print_number(double v) {
    std::string digits = numtext(std::fabs(v) < 1e-300 ? 0.0 : v, 7);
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
            text += print_number(table[static_cast<std::size_t>(cls)][static_cast<std::size_t>(column)]);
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

void fgetpinsizes() {
    bdtableint = {};
    read_table(bdtableint, read_path("PINSIZES"), [](double v, std::int16_t& out) {
        bool ok = false;
        out = to_int16(v, &ok);
        return ok;
    });
    bdtablereal = {};
    read_table(bdtablereal, read_path("PINSIZ90"), [](double v, float& out) {
        out = static_cast<float>(v);
        return std::isfinite(out);
    });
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
