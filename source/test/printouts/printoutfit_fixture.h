// The printouts as a fresh installation prints them: drive C: holds the default installation
// (its preferences applied, its materials read), the job and release carry names that fill
// their fields, and every page drawn is checked for what would keep it from printing well.
#pragma once

#include "app/prefapply.h"
#include "common/formshow.h"
#include "common/barsize.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/printdoc.h"
#include "records/barline.h"
#include "records/jobline.h"
#include "store/materialfile.h"
#include "store/parmsfile.h"
#include "support/fake_printers.h"
#include "support/modal_driver.h"
#include "support/page_boxes.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drive.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tlv::test {

// A bar line of the job: `size` an installed material code, `typ` blank for straight.
inline barline fitbar(std::string_view size, std::int32_t qty, std::int32_t taglen, std::string_view typ = "",
                      std::string_view mark = "") {
    barline l;
    l.szgr = size;
    l.qty = qty;
    l.taglen = taglen;
    l.typ = typ;
    l.mark = mark;
    return l;
}

// The 1-based bar lines of the fixture: #4, #5 and #6 in turn, bent (a hook bar, type 17 of
// A 12-10 1/2 and B 1-00) and straight (40 ft), `count` lines in all.
inline std::vector<barline> fitlines(int count = 4) {
    std::vector<barline> lines{barline{}};
    const char* sizes[] = {"4", "5", "6"};
    for (int k = 0; k < count; ++k) {
        const std::string size = sizes[k % 3];
        const bool bent = k % 2 == 1;
        barline l = fitbar(size, 12 + k, bent ? 618 : 1920, bent ? "17" : "",
                           "W" + size + (bent ? "B" : "S") + std::to_string(k + 1));
        if (bent) {
            l.dim[1] = 618;
            l.dim[2] = 48;
        }
        lines.push_back(l);
    }
    return lines;
}

class printoutfit : public ::testing::Test {
  protected:
    printoutfit() : drive("C", temp_drive::fill::install) {
        install_parms_applier([](bool& changed) { applyparmslines(changed); });
    }
    ~printoutfit() override { install_parms_applier({}); }

    void SetUp() override {
        ASSERT_TRUE(getparms());
        ASSERT_TRUE(fgetahmaterials());
        setsizemode("I");
        app.imperialmode = true;
        app.metricmode = false;
        // Names that fill their fields, of wide capitals.
        job.customer = "WESTMORELAND MASONRY WORK";
        job.Jobname = "MEMORIAL HOSPITAL WEST WING";
        job.location1 = "4400 NORTHWESTERN AVENUE BLDG";
        job.location2 = "WESTMORELAND MASSACHUSETTS";
        job.Citystzip = "WESTMORELAND MA 01234-5678";
        job.Jobnumber = "24-1187";
        rel.Releasenumber = "24-1187-01";
        rel.Materialusage = "MAT FOUNDATION WALLS AND COLUMNS";
        curjobline = job;
        currelline = rel;
    }

    // Every fault of every page of the print document, one line each.
    static std::string faultsof(const printdoc& doc) {
        std::string out;
        for (const std::string& f : print_document_faults(doc)) out += f + "\n";
        return out;
    }

    std::optional<fake_printers> printers{std::in_place};
    temp_drive drive;
    jobline job;
    relline rel;
};

// A printout that asks its print question and shows the printer dialog, with no preview
// window: the pages are read from the print document.
class printedfit : public printoutfit {
  protected:
    void SetUp() override {
        printoutfit::SetUp();
        cfg.parmline168 = false;
        formshowtargets().showviewfilebig = [] {};
    }
    // Yes to the print question, Okay on the printer dialog.
    void answerprint() {
        dialogs.expect_message("Click YES below to proceed with:", vbYes);
        driver.expect("frmPrinterdialogbox",
                      [](form& f) { QTest::mouseClick(f.button("cmdOkay"), Qt::LeftButton); });
    }
    scripted_dialogs dialogs;
    modal_driver driver;
};

} // namespace tlv::test
