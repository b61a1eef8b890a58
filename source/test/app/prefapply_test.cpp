// The preference applier's frame: repaired lines written back, the documented defaults of
// all-blank lines, repeated application, and the data-drive browse with its questions.
#include "app/prefapply_fixture.h"

#include "support/scripted_dialogs.h"

namespace tlv {
namespace {

std::string blanks(size_t n) {
    return std::string(n, ' ');
}

TEST_F(prefapply_test, all_blank_lines_give_the_documented_defaults) {
    EXPECT_TRUE(apply());
    EXPECT_EQ(cfg.systemdrive, "C:");
    EXPECT_EQ(cfg.datadrive, "C:");
    EXPECT_EQ(cfg.systemfolder, "C:\\TALVERN\\SYSTEM\\");
    EXPECT_EQ(cfg.temptxtpath, "C:\\TALVERN\\SYSTEM\\misc\\TEMP.TXT");
    EXPECT_EQ(cfg.tagfontname, "Courier");
    EXPECT_EQ(cfg.tagfontsize, 12);
    EXPECT_EQ(cfg.tagprinterport, "LPT:");
    EXPECT_EQ(cfg.printfontname, "Courier");
    EXPECT_EQ(cfg.printfontsize, 9.75);
    EXPECT_EQ(cfg.parmline66, 80);
    EXPECT_EQ(cfg.parmline69, 5);
    EXPECT_EQ(cfg.portmapsuffix, "M:");
    EXPECT_EQ(cfg.parmline125, 22);
    EXPECT_EQ(cfg.logowidth, 3);
    EXPECT_EQ(cfg.logoheight, 1);
    EXPECT_EQ(cfg.logo2width, 0.75);
    EXPECT_EQ(cfg.logo2height, 0.75);
    EXPECT_EQ(cfg.parmline174, 1);
    EXPECT_EQ(cfg.parmline175, 1);
    EXPECT_EQ(cfg.parmline248, 30);
    EXPECT_EQ(cfg.detprintrows, 24);
    // A length is held as 48 times its first part plus 4 times its second, so the text 7-04 below
    // gives 7 * 48 + 4 * 4 = 352.
    EXPECT_EQ(cfg.parmlen343, 352);
    EXPECT_EQ(cfg.parmlen343text, "7-04");
    EXPECT_EQ(cfg.printcopiesdefault, 1);
    EXPECT_EQ(cfg.parmline582, 1);
    EXPECT_EQ(cfg.qtycalcspacingfraction, 0.5);
    EXPECT_EQ(cfg.jtmqrmodulesize, 0.07);
    EXPECT_EQ(cfg.linesperbarlstscreen, 25);
    EXPECT_EQ(cfg.linesperjobscreen, 25);
    EXPECT_EQ(cfg.tagpicturescale, 0);
    // Colours are packed as red + 256 * green + 65536 * blue; this one has 80 in all three parts.
    EXPECT_EQ(cfg.barlstrowcolour, 80 + 256 * 80 + 65536 * 80);
    EXPECT_EQ(cfg.gridcolour, 0);
    // The trailing notes from here on name the code a line is read by. Under the notN codes a
    // blank line means yes, under Y it means no, which is why blank lines switch some flags on and
    // others off.
    EXPECT_TRUE(cfg.vertdims);
    EXPECT_TRUE(cfg.marksizecheck);    // notN@41
    EXPECT_TRUE(cfg.savedeletedfiles); // notN
    EXPECT_FALSE(cfg.altsizes);        // Y
    EXPECT_FALSE(cfg.workcopyfiles);
    EXPECT_FALSE(cfg.qbenabled);
    EXPECT_EQ(cfg.qbmode, 0);
    EXPECT_FALSE(cfg.jobtrackerused);
    EXPECT_EQ(cfg.jobtrackerurl, "");
    EXPECT_FALSE(cfg.dimletterorderok);
    EXPECT_EQ(cfg.chosendatadrive, "");
}

TEST_F(prefapply_test, repaired_lines_are_written_back_from_column_41) {
    const std::string label = "Tag font size" + blanks(27);
    parmslines.setline(23, label);
    ASSERT_TRUE(apply());
    EXPECT_EQ(parmslines.line(22), blanks(40) + "Courier" + blanks(53));
    EXPECT_EQ(parmslines.line(23), label + " 12" + blanks(57));
    EXPECT_EQ(parmslines.value(69), " 5" + blanks(58));
    EXPECT_EQ(parmslines.value(33), "Courier" + blanks(53));
    EXPECT_EQ(parmslines.value(34), " 9.75" + blanks(55));
    // Defaults of other lines are not written back.
    EXPECT_EQ(parmslines.value(66), blanks(60));
    EXPECT_EQ(parmslines.value(125), blanks(60));
}

TEST_F(prefapply_test, valid_lines_are_left_alone_and_changed_stays_false) {
    line(22, "Arial");
    line(23, "10");
    line(33, "Times");
    line(34, "8");
    line(69, "0");
    EXPECT_TRUE(apply()); // line 69 holding 0 is repaired
    EXPECT_EQ(valueof(69), " 5");
    EXPECT_FALSE(apply());
    EXPECT_EQ(valueof(22), "Arial");
    EXPECT_EQ(cfg.tagfontsize, 10);
    EXPECT_EQ(cfg.printfontsize, 8);
    EXPECT_EQ(cfg.parmline69, 5);

    // The applier never clears a flag the caller set.
    bool changed = true;
    applyparmslines(changed);
    EXPECT_TRUE(changed);
}

TEST_F(prefapply_test, applying_twice_gives_the_same_settings) {
    const std::pair<int, const char*> busy[] = {
        {1, "c:\\"},      {2, "S"},          {3, "DEBUGBARCODE062513"},
        {4, "189"},       {7, "4"},          {14, "N"},
        {25, "2"},        {28, "99999"},     {48, "Y"},
        {85, "Y G=75"},   {102, "Order"},    {205, "e:\\d"},
        {305, "5-12-7"},  {343, "8-0"},      {345, "TEAL,0,128,128"},
        {378, ""},        {416, "Y"},        {418, "41"},
        {442, "0.25"},    {468, "EDBUSING"}, {480, "JTMUSING"},
        {555, "30"},      {567, "L4"},       {597, "B"},
        {598, "0,0,255"}, {602, "S"},        {613, "0,0,255 R-1 JF3"},
    };
    for (const auto& [n, v] : busy)
        line(n, v);
    apply();
    // Settings and lines are both globals that the next application works on in place, so the test
    // needs copies of the two to compare with.
    const settings first = cfg;
    const preference_lines lines = parmslines;
    EXPECT_FALSE(apply());
    EXPECT_TRUE(cfg == first);
    // Lines are numbered from 1 up to and including count. The assertion stops at the first line
    // that differs and prints its number.
    for (int n = 1; n <= preference_lines::count; ++n)
        ASSERT_EQ(parmslines.line(n), lines.line(n)) << n;
    EXPECT_TRUE(cfg.workcopyfiles);
    EXPECT_EQ(cfg.workfolder, "S:");
}

TEST_F(prefapply_test, applyparms_applies_and_drops_the_flag) {
    line(41, "Y");
    applyparms();
    EXPECT_TRUE(cfg.altsizes);
    EXPECT_EQ(valueof(22), "Courier");
}

// The data-drive browse, through the standard links: the folder dialog of the dialogs.
class datadrive_browse_test : public prefapply_test {
  protected:
    datadrive_browse_test() {
        // The base constructor has just installed the test links, so they must be taken out again
        // here; otherwise the browse would take its folder from their queue and never reach the
        // scripted dialogs.
        install_prefapply_links(nullptr);
        // The marker files exist to create TALVERN\DATA on both drives. A chosen drive without
        // that folder is refused, so each test removes what it wants missing.
        drives.write_file("S:\\TALVERN\\DATA\\marker", "");
        drives.write_file("C:\\TALVERN\\DATA\\marker", "");
        std::filesystem::create_directories(drives.folder('S') / "OTHER");
        line(518, "Y");
        line(519, "S:");
    }
    scripted_dialogs dialogs;
};

TEST_F(datadrive_browse_test, no_keeps_line_2_for_the_whole_run) {
    dialogs.expect_message("Browse for DATA DRIVE?", vbNo, std::string("Browse for DATA DRIVE"),
                           vbYesNo + vbDefaultButton2);
    apply();
    EXPECT_EQ(cfg.datadrive, "C:");
    apply(); // asked once a run only
    EXPECT_EQ(cfg.datadrive, "C:");
    EXPECT_EQ(dialogs.shown().size(), 1u);
}

TEST_F(datadrive_browse_test, a_drive_chosen_holds_until_line_518_is_cleared) {
    dialogs.expect_message("Browse for DATA DRIVE?", vbYes)
        .expect_pick_folder("Browse for DATA DRIVE", "S:\\TALVERN")
        .expect_message("For the duration of this Talvern session,\r\n\r\n"
                        "the DATA DRIVE is changed to S:",
                        vbOK, std::string("DATA DRIVE is S:"), vbOKOnly);
    apply();
    EXPECT_EQ(dialogs.shown()[1].text, "S:\\TALVERN\\"); // the start folder
    EXPECT_EQ(cfg.datadrive, "S:");
    EXPECT_EQ(cfg.chosendatadrive, "S:");
    EXPECT_EQ(cfg.systemdrive, "C:");
    EXPECT_TRUE(cfg.workcopyfiles); // line 378 sees the chosen drive

    apply();
    EXPECT_EQ(cfg.datadrive, "S:");
    line(518, "N");
    apply();
    EXPECT_EQ(cfg.datadrive, "C:");
    line(518, "Y");
    apply();
    EXPECT_EQ(cfg.datadrive, "S:");
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_EQ(dialogs.shown().size(), 3u);
}

TEST_F(datadrive_browse_test, a_folder_on_the_usual_drive_offers_a_new_try) {
    // The folder is picked with a small c, yet it counts as the usual drive C:. Answering No to
    // another try ends the browse, and no chosen drive is recorded.
    dialogs.expect_message("Browse for DATA DRIVE?", vbYes)
        .expect_pick_folder("Browse for DATA DRIVE", "c:\\TALVERN\\DATA")
        .expect_message("C: is your usual DATA DRIVE\r\n\r\nTry Again?", vbNo,
                        std::string("C: is your usual DATA DRIVE"), vbYesNo + vbCritical)
        .expect_message("DATA DRIVE reverts to the usual drive, namely C:", vbOK,
                        std::string("DATA DRIVE is C:"), vbOKOnly);
    apply();
    EXPECT_EQ(cfg.datadrive, "C:");
    EXPECT_EQ(cfg.chosendatadrive, "");
}

TEST_F(datadrive_browse_test, a_drive_without_a_data_folder_is_invalid) {
    std::filesystem::remove_all(drives.folder('C') / "TALVERN");
    drives.write_file("C:\\ELSEWHERE\\x", "");
    line(519, "C:");
    // The usual drive has to move to S: here. Were it still C:, picking a folder there would bring
    // the usual-drive message instead of the invalid one.
    line(2, "S:");
    // The second browse returns nothing, and the message still names C:, the drive of the first
    // try. An empty answer therefore does not wipe the drive picked before it.
    dialogs.expect_message("Browse for DATA DRIVE?", vbYes)
        .expect_pick_folder("Browse for DATA DRIVE", "C:\\ELSEWHERE")
        .expect_message("C: is an INVALID DATA DRIVE\r\n\r\nTry Again?", vbYes)
        .expect_pick_folder("Browse for DATA DRIVE", "")
        .expect_message("C: is an INVALID DATA DRIVE", vbNo)
        .expect_message("DATA DRIVE reverts to the usual drive, namely S:", vbOK);
    apply();
    EXPECT_EQ(cfg.datadrive, "S:");
}

TEST_F(datadrive_browse_test, another_try_starts_again_at_line_519s_drive) {
    test_links browser;
    install_prefapply_links(&browser);
    browser.folders = {"S:\\OTHER", "S:\\TALVERN\\DATA"};
    // With TALVERN gone from S:, both queued folders lead to an invalid drive, even the second,
    // whose path looks right. The first refusal is answered Yes to get a second browse, the next
    // one No to end it.
    std::filesystem::remove_all(drives.folder('S') / "TALVERN");
    dialogs.expect_message("Browse for DATA DRIVE?", vbYes)
        .expect_message("S: is an INVALID DATA DRIVE", vbYes)
        .expect_message("S: is an INVALID DATA DRIVE", vbNo)
        .expect_message("DATA DRIVE reverts", vbOK);
    apply();
    ASSERT_EQ(browser.browses.size(), 2u);
    for (const auto& b : browser.browses) {
        EXPECT_EQ(b.caption, "Browse for DATA DRIVE");
        EXPECT_EQ(b.pattern, "TALVERN");
        EXPECT_EQ(b.drive, "S:");
        EXPECT_EQ(b.folder, "S:\\TALVERN\\");
    }
    EXPECT_EQ(cfg.datadrive, "C:");
}

TEST_F(datadrive_browse_test, nothing_chosen_names_no_drive) {
    dialogs.expect_message("Browse for DATA DRIVE?", vbYes)
        .expect_pick_folder("Browse for DATA DRIVE", "")
        .expect_message(" is an INVALID DATA DRIVE\r\n\r\nTry Again?", vbNo,
                        std::string(" is an INVALID DATA DRIVE"))
        .expect_message("namely C:", vbOK);
    apply();
    EXPECT_EQ(cfg.datadrive, "C:");
}

} // namespace
} // namespace tlv
