// The document-loading service loop on the test clock: with no document it waits silently;
// a document is loaded, deleted and printed; trace mode shows every step; a document that
// cannot be loaded is set aside and reported, and the loop goes on.
#include "tags/tagrun.h"

#include "core/printstate.h"
#include "core/state.h"
#include "platform/form.h"
#include "platform/printdoc.h"
#include "store/parmslines.h"
#include "support/fake_printers.h"
#include "tags/tagrun_fixture.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace tlv::test {
namespace {

constexpr const char* docfile = "X:\\HANDOVER\\TAGDOC.TMP";

class tagsloaddoc_test : public tagrun_test_base {
protected:
    fake_printers printers;
    std::string status; // the waiting window's last report

    tagsloaddoc_test() {
        app.custswitch04 = true;
        cfg.tagdocmode = std::string("TAGSLOADDOC ") + docfile;
        clock.set_step(0.25);
        std::filesystem::create_directories(drive.path("X:\\HANDOVER"));
    }

    // A saved tag document of two pages.
    static std::string saveddocument() {
        printdoc doc;
        doc.startdoc();
        doc.text("TAG 1");
        doc.newpage();
        doc.text("TAG 2");
        return doc.saved_bytes(1, 2);
    }

    static form* waitingwindow() {
        for (form* f : loaded_forms())
            if (f->name() == "frmTagsloaddoc") return f;
        return nullptr;
    }
    // Runs the loop; `round` runs at every round of events with the seconds since the start
    // and stops the loop when it answers true.
    void runloop(std::function<bool(double)> round) {
        const double start = clock.now();
        clock.on_events = [this, start, round] {
            form* w = waitingwindow();
            if (!w) return;
            status = w->label("lblStatus")->text().toStdString();
            if (round(clock.now() - start)) w->button("cmdStop")->click();
        };
        printtagrun(true, "");
        clock.on_events = nullptr;
    }
};

TEST_F(tagsloaddoc_test, WithoutADocumentItWaitsSilently) {
    runloop([](double seconds) { return seconds > 60; });
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_TRUE(printers.jobs.empty());
    EXPECT_EQ(waitingwindow(), nullptr); // Stop closed it
}

TEST_F(tagsloaddoc_test, ADocumentIsLoadedDeletedAndPrinted) {
    runloop([this](double seconds) {
        if (seconds > 7 && seconds < 8 && !drive.exists(docfile)) drive.write_file(docfile, saveddocument());
        return !printers.jobs.empty() || seconds > 60;
    });
    ASSERT_EQ(printers.jobs.size(), 1u);
    EXPECT_EQ(printers.jobs[0].pages, (std::vector<int>{1, 2}));
    EXPECT_EQ(printers.jobs[0].copies, 1);
    EXPECT_FALSE(drive.exists(docfile));
    EXPECT_NE(status.find("Printed the tag document"), std::string::npos) << status;
}

TEST_F(tagsloaddoc_test, TraceModeShowsEveryStepInTurn) {
    parmslines.setvalue(3, "tagsloaddoctrace");
    drive.write_file(docfile, saveddocument());
    const std::string file = docfile;
    for (const std::string& text :
         {file + " File exists", std::string("loaddoc starts now"), std::string("loaddoc just completed"),
          file + " File just deleted", std::string("tag printing starts now"),
          std::string("tag printing statement completed"),
          std::string("TALVERN program will loop now, waiting for next file . . .")})
        dialogs.expect_message(text, vbOK);
    runloop([this](double) { return !printers.jobs.empty(); });
    EXPECT_EQ(printers.jobs.size(), 1u);
}

TEST_F(tagsloaddoc_test, ADocumentThatCannotBeLoadedIsSetAsideAndReported) {
    drive.write_file(docfile, "not a tag document");
    runloop([this](double seconds) {
        if (seconds > 12 && !drive.exists(docfile) && drive.exists(std::string(docfile) + ".BAD") && printers.jobs.empty())
            drive.write_file(docfile, saveddocument());
        return !printers.jobs.empty() || seconds > 60;
    });
    EXPECT_EQ(drive.read_file(std::string(docfile) + ".BAD"), "not a tag document");
    ASSERT_EQ(printers.jobs.size(), 1u); // the next document still prints
    EXPECT_FALSE(drive.exists(docfile));
}

TEST_F(tagsloaddoc_test, AFailingPrintIsTriedThreeTimesThenReported) {
    printers.succeed = false;
    drive.write_file(docfile, saveddocument());
    std::string seen;
    runloop([&](double seconds) {
        if (status.find("could not be printed") != std::string::npos) seen = status;
        return !seen.empty() || seconds > 60;
    });
    EXPECT_EQ(printers.jobs.size(), 3u);
    EXPECT_NE(seen.find("could not be printed"), std::string::npos);
}

} // namespace
} // namespace tlv::test
