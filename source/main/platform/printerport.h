// The printer ports (LPT1, LPT2 ...) of label printers. A port is a name in the port table
// ~/.config/talvern/ports.txt (beside the drive table), where each line names a port and
// where its bytes go:
//
//   LPT1: device /dev/usb/lp0     a device file (it must exist; written as it stands)
//   LPT2: queue Shop_Labels       a print queue, fed raw to `lp -d Shop_Labels -o raw`
//   LPT3: file /var/tmp/labels    a file, replaced by each opening of the port
//
// `#` starts a comment; a line with a name only lists the port and sends it nowhere. A port
// that is not in the table, or has no usable route, does not open. Queue names are letters,
// digits, "-" and "_"; `lp` is started with an argument list, never through a shell, and
// gets the bytes on its standard input. Paths are native and absolute.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

struct port_route {
    enum class kind { device, queue, file };
    std::string name;  // the port as the table spells it, without its ":" ("LPT1")
    kind how = kind::file;
    std::string target; // the device or file path (UTF-8), or the queue name
};

// The table's file: ~/.config/talvern/ports.txt ($HOME honoured), unless tests set another
// (an empty path puts the standard one back).
std::filesystem::path port_table_file();
void set_port_table_file(const std::filesystem::path& file);

// The routes of a table's text, in the table's order. Lines that are blank, comments, a name
// only, of an unknown kind, with a relative path or a queue name outside the allowed letters
// are left out.
std::vector<port_route> parse_port_table(std::string_view text);
// The route of a port text ("LPT1", "lpt1:", "LPT1:") in the table file; nothing when the port
// is not there.
std::optional<port_route> find_port_route(std::string_view port);
// True for a queue name of letters, digits, "-" and "_" (at least one character).
bool valid_queue_name(std::string_view name);

// One opened port. Not copyable; closing (or destroying) ends the output: a queue's job is
// handed over when its input closes.
class printerport {
public:
    printerport();
    ~printerport();
    printerport(const printerport&) = delete;
    printerport& operator=(const printerport&) = delete;

    // Opens the port for output; false with a reason in `error()` when it is not in the table
    // or its device, file or queue program cannot be opened. An open port is closed first.
    bool open(std::string_view port);
    bool isopen() const;
    // Writes the bytes as they are; false when the port is not open or the write failed.
    bool write(std::string_view bytes);
    // Ends the output; false when it failed (a queue program that did not end well, or a
    // queue's job the scheduler then holds, stops or aborts: platform/printqueues.h,
    // followjob). Closing a port that is not open does nothing and is true.
    bool close();
    const std::string& error() const { return error_; }

    struct sink;

private:
    std::unique_ptr<sink> sink_;
    std::string error_;
};

} // namespace tlv
