// The open bar-list file to and from a removable drive or a folder: the entry's forms, the
// refused letters, folders made, the hyphen looked for as an underscore, and a drive that is
// not there.
#include "blockops/drivecopy.h"

#include "blockops/blockcommands_fixture.h"
#include "platform/dialogs.h"

namespace tlv {
namespace {

using test::numberedlines;

// Copies the open list out to a drive or folder and back again through copytofromfloppyask, whose
// last argument is true for copying out. A second temporary drive F stands beside the data drive,
// so the bytes on both sides can be compared. Each test opens the screen first, since the
// release's file path in dat is set there, and then scripts the dialogs in the order they are to
// appear.
class drivecopy_test : public test::blockcommands_screen_test {
  protected:
    temp_drive usb{"F"};
};

TEST_F(drivecopy_test, ALetterEntryCopiesToTheDrivesRoot) {
    open(numberedlines(3));
    scripted_dialogs dialogs;
    dialogs.expect_message("Insert USB Flash Drive into Drive F", vbOK, std::string("Copy To USB Flash Drive"));
    dialogs.expect_message("File has been succesfully copied to USB Flash Drive/path.", vbOK,
                           std::string("File Copied To USB Flash Drive/Path"));
    // The entry is rewritten in place: the colon goes and the letter is raised, so the caller gets
    // back F.
    std::string entry = "f:";
    copytofromfloppyask(*screen, entry, true);
    EXPECT_EQ(entry, "F");
    // No backslash follows the drive letter, yet the copy is found in the root of F, as the next
    // check shows.
    EXPECT_EQ(drivecopypath(entry, dat), "F:1234-1.DAT");
    EXPECT_EQ(usb.read_file("F:\\1234-1.DAT"), drive.drive.read_file(dat));
}

TEST_F(drivecopy_test, RefusedLetters) {
    open(numberedlines(1));
    // C is refused with or without its colon and in either case, and so is a digit; the message
    // names the cleaned letter, so c: is reported as C.
    for (const char* entry : {"C", "1", "c:"}) {
        scripted_dialogs dialogs;
        const std::string letter = ucase(replaceall(entry, ":", ""));
        dialogs.expect_message(letter + " is an Invalid Drive. Must cancel.", vbOK);
        std::string e = entry;
        copytofromfloppyask(*screen, e, true);
    }
}

TEST_F(drivecopy_test, APathIsMadeAndNeedsNoInsertNotice) {
    open(numberedlines(2));
    scripted_dialogs dialogs;
    dialogs.expect_message("File has been succesfully copied to USB Flash Drive/path.", vbOK);
    // Drive C is accepted once a folder is given, though the bare letter is refused. The folder is
    // not made by the test, and the entry comes back with a closing backslash.
    std::string entry = "C:\\TEMP";
    copytofromfloppyask(*screen, entry, true);
    EXPECT_EQ(entry, "C:\\TEMP\\");
    EXPECT_TRUE(fileexists("C:\\TEMP\\1234-1.DAT"));
}

TEST_F(drivecopy_test, ADriveThatIsNotThereOffersRetryAndCancel) {
    open(numberedlines(2));
    scripted_dialogs dialogs;
    // The test makes no drive G, so the copy fails; Retry runs it again and brings the same
    // question back, and Cancel ends it.
    dialogs.expect_message("Insert USB Flash Drive into Drive G", vbOK);
    dialogs.expect_message("Error during file copy - maybe USB Flash Drive is full?", vbRetry,
                           std::string("File Copy Error - Please check USB Flash Drive"), vbRetryCancel);
    dialogs.expect_message("Error during file copy - maybe USB Flash Drive is full?", vbCancel);
    std::string entry = "G";
    copytofromfloppyask(*screen, entry, true);
    EXPECT_EQ(cursorline(), 1);
}

TEST_F(drivecopy_test, CopyingBackFindsTheUnderscoreNameAndReplacesTheListWhole) {
    currelline.Releasenumber = "12-34";
    open(numberedlines(2));
    // The drive's copy has five lines and another job name.
    jobline job = curjobline;
    job.Jobname = "FROM THE DRIVE";
    const jobline kept = curjobline;
    // The list's header is written from the job record in memory, so the record is swapped for the
    // write and put back afterwards.
    curjobline = job;
    fputahbarlstwithheader("F:\\12_34.DAT", numberedlines(5), true);
    curjobline = kept;
    const std::string drivebytes = usb.read_file("F:\\12_34.DAT");
    scripted_dialogs dialogs;
    dialogs.expect_message("Insert USB Flash Drive into Drive F", vbOK, std::string("Copy From USB Flash Drive"));
    // No to the first question concerns the job and release records alone; the list itself is
    // still copied after the two confirmations.
    dialogs.expect_message("Job: FROM THE DRIVE", vbNo, std::string("Copy FROM USB Flash Drive - Job & Release Info (careful)?"));
    dialogs.expect_message("Are you SURE", vbYes, std::string("Copy FROM USB Flash Drive"));
    dialogs.expect_message("Are you SURE you are SURE", vbYes, std::string("Copy From USB Flash Drive"));
    std::string entry = "F";
    copytofromfloppyask(*screen, entry, false);
    // The file is replaced byte for byte, header included, so it holds the drive's job name while
    // the record in memory keeps the old one.
    EXPECT_EQ(drive.drive.read_file(dat), drivebytes);
    EXPECT_EQ(screen->linecount(), 5);
    EXPECT_EQ(trimvalue(curjobline.Jobname), trimvalue(kept.Jobname)) << "No keeps the records in memory";
}

TEST_F(drivecopy_test, CopyingBackWithoutTheFileSaysSo) {
    open(numberedlines(2));
    const std::string before = drive.drive.read_file(dat);
    scripted_dialogs dialogs;
    dialogs.expect_message("Insert USB Flash Drive into Drive F", vbOK);
    // The search ends before the questions about replacing the list, so none of them is scripted.
    dialogs.expect_message("1234-1 File Not Found On Drive F", vbOK, std::string("Copy From USB Flash Drive"));
    std::string entry = "F";
    copytofromfloppyask(*screen, entry, false);
    EXPECT_EQ(drive.drive.read_file(dat), before);
}

} // namespace
} // namespace tlv
