// The shared fixture of the tag-run tests: drive C: (empty or the default installation) and
// the data drive X: on temporary folders, scripted dialogs, a test clock, a recorded error
// sound, and bar lists written with a job and release of the test's choosing.
#pragma once

#include "common/datapaths.h"
#include "common/files.h"
#include "core/settings.h"
#include "records/barline.h"
#include "records/jobline.h"
#include "store/barlistfile.h"
#include "support/recording_sound.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drive.h"
#include "support/test_clock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tlv::test {

// The job and release a fixture bar list is written with.
struct listheader {
    std::string lenim = "I";
    std::string jobname = "NORTH HALL";
    std::string customer = "RIVER CONCRETE";
    std::string mtr;
    std::string matcode;
    std::string jobnumber = "1234";
    std::string materialusage = "FOOTINGS"; // the release's
    std::string szish;                      // the job's bar-size mode, blank as a new job has it
    std::string grade;                      // the release's grade, blank: each size's own
};

class tagrun_test_base : public ::testing::Test {
protected:
    temp_drive drive;
    test_clock clock;
    recording_sound sound;
    scripted_dialogs dialogs;

    // Drive C: empty, or with the default installation copied to it.
    explicit tagrun_test_base(temp_drive::fill c = temp_drive::fill::empty) : drive("CX", c) {
        cfg.datadrive = "X:";
        cfg.portmapsuffix = "X:";
        for (const char* folder : {"C:\\TALVERN\\SYSTEM\\misc", "X:\\TALVERN\\DATA\\BARLISTS",
                                   "X:\\TALVERN\\DATA\\SHIPPER\\SHIPFILS", "X:\\TALVERN\\SYSTEM\\misc"})
            std::filesystem::create_directories(drive.path(folder));
        drive.write_file("C:\\err.wav", "RIFF");
        cfg.errorsoundfile = "C:\\ERR.WAV";
    }

    int errorsounds() const { return static_cast<int>(sound.played.size()); }

    // A bar list of the lines given (1-based: element 0 is not written).
    static void writebarlistlines(const std::string& name, const std::vector<barline>& lines,
                                  const listheader& header = {}) {
        const jobline savedjob = curjobline;
        const relline savedrel = currelline;
        curjobline = jobline{};
        currelline = relline{};
        curjobline.Jobnumber = header.jobnumber;
        curjobline.Jobname = header.jobname;
        curjobline.customer = header.customer;
        curjobline.lenim = header.lenim;
        curjobline.mtrrequired = header.mtr;
        curjobline.szish = header.szish;
        currelline.Releasenumber = name;
        currelline.Materialusage = header.materialusage;
        currelline.Matcode = header.matcode;
        currelline.grade = header.grade;
        ASSERT_TRUE(fputahbarlstwithheader(barlistfilepath(name), lines).ok) << name;
        curjobline = savedjob;
        currelline = savedrel;
    }

    // A bar list of `fabs.size()` lines (quantity 1, size 4), each line's F field as given.
    // Its job carries the name, customer, length unit and MTR field given.
    static void writebarlist(const std::string& name, const std::vector<std::string>& fabs,
                             const std::string& lenim = "I", const std::string& jobname = "NORTH HALL",
                             const std::string& customer = "RIVER CONCRETE", const std::string& mtr = "") {
        std::vector<barline> lines(1);
        for (const std::string& f : fabs) {
            barline l{};
            l.qty = 1;
            l.szgr = "4";
            l.taglen = 480;
            l.fab = f;
            lines.push_back(l);
        }
        listheader header;
        header.lenim = lenim;
        header.jobname = jobname;
        header.customer = customer;
        header.mtr = mtr;
        writebarlistlines(name, lines, header);
    }
};

} // namespace tlv::test
