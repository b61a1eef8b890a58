// The printer ports of label printers: the port table's lines, and bytes reaching a file, a
// device file (a FIFO here) and a print queue (a stand-in `lp` on PATH that records its
// arguments and its input); ports outside the table and unsafe queue names do not open.
#include "platform/printerport.h"

#include "support/fake_queues.h"
#include "support/test_clock.h"

#include "support/temp_ports.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <future>
#include <thread>

using namespace tlv;
namespace fs = std::filesystem;

namespace {

// Every byte value once, control bytes and ESC included: the port passes them all.
std::string allbytes() {
    std::string s;
    for (int i = 0; i < 256; ++i) s.push_back(static_cast<char>(i));
    return s;
}

// Puts a folder in front of PATH while it lives.
struct path_in_front {
    std::string saved;
    bool had = false;
    explicit path_in_front(const fs::path& dir) {
        const char* p = std::getenv("PATH");
        had = p != nullptr;
        if (p) saved = p;
        setenv("PATH", (dir.string() + ":" + saved).c_str(), 1);
    }
    ~path_in_front() {
        if (had) setenv("PATH", saved.c_str(), 1);
        else unsetenv("PATH");
    }
};

} // namespace

TEST(PrinterPortTable, LinesGiveRoutesOrAreLeftOut) {
    const std::vector<port_route> r = parse_port_table("# label printers\n"
                                                      "LPT1: device /dev/usb/lp0\r\n"
                                                      "lpt2 QUEUE Shop_Labels-2\n"
                                                      "LPT3: file /var/tmp/labels out.txt\n"
                                                      "LPT4:\n"                       // a name only
                                                      "LPT5: file relative/labels\n"  // not absolute
                                                      "LPT6: queue bad;name\n"        // not a queue name
                                                      "LPT7: queue -o\n"
                                                      "LPT8: printer x\n"             // unknown kind
                                                      "\n"
                                                      "LPT9: queue Q");               // no line end
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[0].name, "LPT1");
    EXPECT_EQ(r[0].how, port_route::kind::device);
    EXPECT_EQ(r[0].target, "/dev/usb/lp0");
    EXPECT_EQ(r[1].name, "LPT2");
    EXPECT_EQ(r[1].how, port_route::kind::queue);
    EXPECT_EQ(r[1].target, "Shop_Labels-2");
    EXPECT_EQ(r[2].how, port_route::kind::file);
    EXPECT_EQ(r[2].target, "/var/tmp/labels out.txt");
    EXPECT_EQ(r[3].name, "LPT7"); // "-" is one of the allowed characters; lp gets it as the -d value
    EXPECT_EQ(r[4].name, "LPT9");
}

TEST(PrinterPortTable, ALineEndBeforeTheColonIsNoPartOfTheName) {
    temp_ports ports;
    ports.set_table("LPT1\r: queue S\n");
    const std::vector<port_route> r = parse_port_table("LPT1\r: queue S\n");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].name, "LPT1");
    for (const char* port : {"LPT1", "lpt1:", "LPT1\r:"}) {
        const std::optional<port_route> found = find_port_route(port);
        ASSERT_TRUE(found) << port;
        EXPECT_EQ(found->target, "S") << port;
    }
}

TEST(PrinterPortTable, QueueNames) {
    struct { const char* name; bool ok; } cases[] = {
        {"SATO", true},        {"Shop_Labels-2", true}, {"", false},         {"a b", false},
        {"a;rm -rf x", false}, {"$(id)", false},        {"q/../x", false},   {"lab\xE9l", false},
    };
    for (const auto& c : cases) EXPECT_EQ(valid_queue_name(c.name), c.ok) << c.name;
}

TEST(PrinterPort, FileGetsTheBytesUnchangedAndIsReplacedOnTheNextOpen) {
    temp_ports ports;
    const fs::path out = ports.route_to_file("LPT1:");
    printerport p;
    for (const char* name : {"LPT1:", "lpt1", "LPT1"}) {
        ASSERT_TRUE(p.open(name)) << name << ": " << p.error();
        EXPECT_TRUE(p.write(allbytes()));
        EXPECT_TRUE(p.write("end"));
        EXPECT_TRUE(p.close());
        EXPECT_EQ(temp_ports::read(out), allbytes() + "end") << name;
    }
}

TEST(PrinterPort, APortOutsideTheTableDoesNotOpen) {
    temp_ports ports;
    ports.set_table("LPT1: file " + (ports.folder() / "one").string() + "\nLPT2:\n");
    printerport p;
    for (const char* name : {"LPT2:", "LPT3", "", "COM1"}) {
        EXPECT_FALSE(p.open(name)) << name;
        EXPECT_FALSE(p.isopen());
        EXPECT_NE(p.error().find("not in the port table"), std::string::npos) << p.error();
        EXPECT_FALSE(p.write("x"));
    }
    EXPECT_TRUE(p.close()); // nothing open: nothing to do
}

TEST(PrinterPort, AMissingDeviceDoesNotOpenAndIsNotCreated) {
    temp_ports ports;
    const fs::path dev = ports.folder() / "lp0";
    ports.set_table("LPT1: device " + dev.string() + "\n");
    printerport p;
    EXPECT_FALSE(p.open("LPT1:"));
    EXPECT_NE(p.error().find("could not be opened"), std::string::npos) << p.error();
    EXPECT_FALSE(fs::exists(dev));
}

TEST(PrinterPort, DeviceFileGetsTheBytesUnchanged) {
    temp_ports ports;
    const fs::path fifo = ports.folder() / "lp0";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    ports.set_table("LPT2: device " + fifo.string() + "\n");
    // The reader stands for the printer: it reads until the port closes.
    std::future<std::string> printer = std::async(std::launch::async, [&] { return temp_ports::read(fifo); });
    printerport p;
    ASSERT_TRUE(p.open("LPT2:")) << p.error();
    EXPECT_TRUE(p.write(allbytes()));
    EXPECT_TRUE(p.close());
    EXPECT_EQ(printer.get(), allbytes());
}

TEST(PrinterPort, QueueFeedsLpWithAnArgumentListAndTheBytesOnItsInput) {
    temp_ports ports;
    const fs::path bin = ports.folder() / "bin";
    fs::create_directories(bin);
    const fs::path args = ports.folder() / "args", input = ports.folder() / "input";
    {
        std::ofstream lp(bin / "lp");
        lp << "#!/bin/sh\n"
           << "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << args.string() << "'\n"
           << "cat > '" << input.string() << "'\n"
           << "echo 'request id is Shop_Labels-12 (1 file(s))'\n";
    }
    fs::permissions(bin / "lp", fs::perms::owner_all);
    path_in_front path(bin);
    ports.set_table("LPT1: queue Shop_Labels\n");
    fake_queues scheduler;

    printerport p;
    ASSERT_TRUE(p.open("LPT1:")) << p.error();
    EXPECT_TRUE(p.write(allbytes()));
    EXPECT_TRUE(p.close()) << p.error();
    EXPECT_EQ(temp_ports::read(args), "-d\nShop_Labels\n-o\nraw\n");
    EXPECT_EQ(temp_ports::read(input), allbytes());
    EXPECT_EQ(scheduler.polls.count(12), 1u) << "the job lp named is followed";
}

// lp put the labels in the queue, and the scheduler then holds the job (its backend failed as
// it took it), or the queue is stopped, or lp named no job: the close fails with the reason,
// and a job that waits is taken out of the queue.
TEST(PrinterPort, LabelsTheSchedulerDoesNotPrintFailTheClose) {
    temp_ports ports;
    const fs::path bin = ports.folder() / "bin";
    fs::create_directories(bin);
    path_in_front path(bin);
    ports.set_table("LPT1: queue Shop_Labels\n");
    const struct {
        const char* name;
        const char* said; // lp's standard output
        std::vector<queue_job_state> states;
        bool stopped;
        const char* error;
        bool cancelled;
    } cases[] = {
        {"held", "request id is Shop_Labels-31 (1 file(s))",
         {queue_job_state::processing, queue_job_state::held}, false,
         "did not print the labels (job 31): the print queue holds the job (the label printer is out of order).", true},
        {"stopped queue", "request id is Shop_Labels-32 (1 file(s))", {queue_job_state::pending}, true,
         "did not print the labels (job 32): the print queue is stopped", true},
        {"aborted", "request id is Shop_Labels-33 (1 file(s))", {queue_job_state::aborted}, false,
         "the print system aborted the job", false},
        {"no job number", "", {}, false, "gave no job number for the labels", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(bin / "lp") << "#!/bin/sh\ncat > /dev/null\necho '" << c.said << "'\n";
        fs::permissions(bin / "lp", fs::perms::owner_all);
        test_clock clock{1000.0, 0.05};
        fake_queues scheduler;
        scheduler.jobreason = "the label printer is out of order";
        scheduler.states["Shop_Labels"] = c.states;
        if (c.stopped) scheduler.stopped.insert("Shop_Labels");
        printerport p;
        ASSERT_TRUE(p.open("LPT1:")) << p.error();
        EXPECT_TRUE(p.write("labels"));
        EXPECT_FALSE(p.close());
        EXPECT_NE(p.error().find(c.error), std::string::npos) << p.error();
        EXPECT_EQ(scheduler.cancelled.size(), c.cancelled ? 1u : 0u);
    }
}

TEST(PrinterPort, AQueueThatRefusesTheJobFailsTheClose) {
    temp_ports ports;
    const fs::path bin = ports.folder() / "bin";
    fs::create_directories(bin);
    std::ofstream(bin / "lp") << "#!/bin/sh\ncat > /dev/null\necho 'lp: The printer or class does not exist.' >&2\nexit 1\n";
    fs::permissions(bin / "lp", fs::perms::owner_all);
    path_in_front path(bin);
    ports.set_table("LPT1: queue Gone\n");

    printerport p;
    ASSERT_TRUE(p.open("LPT1:")) << p.error();
    EXPECT_TRUE(p.write("labels"));
    EXPECT_FALSE(p.close());
    EXPECT_NE(p.error().find("refused"), std::string::npos) << p.error();
}
