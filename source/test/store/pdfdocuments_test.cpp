// Opening PDF documents: the reader of acrobatpathfile.txt, the desktop's program, a missing
// document and a reader that cannot be started.
#include "store/pdfdocuments.h"

#include "core/settings.h"
#include "platform/dialogs.h"
#include "support/recording_launcher.h"
#include "support/recording_sound.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

namespace tlv {
namespace {

constexpr const char* manual = "C:\\TALVERN\\TlvManual.pdf";

// The error sound is a real file on the temporary drive, so a failing case can count one played
// sound and the others none. The drive is declared below the constructor but is built before its
// body runs, so the body can write to it.
class OpenPdf : public ::testing::Test {
protected:
    OpenPdf() { cfg.errorsoundfile = "C:\\TALVERN\\error.wav"; drive.write_file(cfg.errorsoundfile, "RIFF"); }
    temp_drive drive;
    recording_launcher launcher;
    recording_sound sound;
    scripted_dialogs dialogs;
};

TEST_F(OpenPdf, AMissingDocumentIsNotFound) {
    dialogs.expect_message("File NOT FOUND: C:\\TALVERN\\gone.pdf", vbOK, "View Manual", vbCritical);
    openpdffile("C:\\TALVERN\\gone.pdf", "View Manual");
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"File NOT FOUND: C:\\TALVERN\\gone.pdf"});
    EXPECT_EQ(sound.played.size(), 1u);
    // Neither route to a viewer is tried: a missing document ends the call with its message and
    // sound.
    EXPECT_TRUE(launcher.opened.empty());
    EXPECT_TRUE(launcher.starts.empty());
}

TEST_F(OpenPdf, ThePresentDocumentGoesToTheDesktopsProgram) {
    drive.write_file(manual, "%PDF-1.4");
    openpdffile(manual, "View Manual");
    // ASSERT stops the test when nothing was opened, since indexing an empty vector on the next
    // line is undefined.
    ASSERT_EQ(launcher.opened.size(), 1u);
    EXPECT_EQ(launcher.opened[0], drive.path(manual));
    EXPECT_TRUE(launcher.starts.empty());
    EXPECT_TRUE(sound.played.empty());
}

TEST_F(OpenPdf, TheCachedReaderWhenItExists) {
    drive.write_file(manual, "%PDF-1.4");
    drive.write_file("C:\\readers\\viewer", "#!/bin/sh\n");
    // The file is written under a lower-case path and found through the upper-case miscfolder. The
    // line ending has to be dropped from the reader's path, or the started program would not
    // match.
    drive.write_file("c:\\talvern\\system\\misc\\acrobatpathfile.txt", "C:\\readers\\viewer\r\n");
    cfg.miscfolder = "C:\\TALVERN\\SYSTEM\\MISC\\";
    openpdffile(manual, "View Manual");
    ASSERT_EQ(launcher.starts.size(), 1u);
    EXPECT_EQ(launcher.starts[0].program, drive.path("C:\\readers\\viewer"));
    EXPECT_EQ(launcher.starts[0].args, std::vector<std::string>{drive.path(manual).string()});
    EXPECT_TRUE(launcher.opened.empty());

    // A named reader that is not there: the desktop's program.
    drive.write_file("c:\\talvern\\system\\misc\\acrobatpathfile.txt", "C:\\readers\\gone\r\n");
    openpdffile(manual, "View Manual");
    // The launcher still holds the first call's start, so one start in total means that this call
    // started nothing; the one opened document is new.
    EXPECT_EQ(launcher.starts.size(), 1u);
    EXPECT_EQ(launcher.opened.size(), 1u);
}

TEST_F(OpenPdf, NoProgramOpensIt) {
    drive.write_file(manual, "%PDF-1.4");
    launcher.succeed = false;
    // The message names the file and that any viewer opens it, and neither a reader to fetch
    // nor a dealer to call.
    dialogs.expect_message("No PDF viewer was found on this computer.\r\n\r\nThe file is " + std::string(manual) + " (" +
                               drive.path(manual).string() + "): any PDF viewer opens it.",
                           vbOK, "PDF Reader Not Found", vbInformation);
    openpdffile(manual, "View Manual");
    EXPECT_EQ(sound.played.size(), 1u);
    for (const char* word : {"Adobe", "dealer", "download"})
        EXPECT_EQ(dialogs.messages().back().find(word), std::string::npos) << word;
    // A third argument replaces the paragraph that names the file, while the first sentence stays.
    dialogs.expect_message("No PDF viewer was found on this computer.\r\n\r\nThe manual is the file X", vbOK);
    openpdffile(manual, "View Manual", "The manual is the file X");
}

} // namespace
} // namespace tlv
