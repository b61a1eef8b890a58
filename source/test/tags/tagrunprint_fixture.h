// The tag run of the master menu's TAGGING, answered as a first start's installation asks it:
// the tag inputs and the printer box with Okay, the starting line and tag number 1, the alignment
// question No, then the messages the test expects (each answered OK) and TAGS PRINTED. The run's
// two documents (the first tags before the alignment question, then the rest, when any are
// left) are each previewed and printed to a PDF of their own.
#pragma once

#include "core/printstate.h"
#include "platform/printdoc.h"
#include "platform/printers.h"
#include "support/preview_print.h"
#include "support/modal_driver.h"
#include "support/scripted_dialogs.h"
#include "tags/tagrun.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tlv::test {

struct printeddocument {
    std::vector<print_page> pages;
    std::filesystem::path pdf;
};

// The documents of printtagrun(true, file); `messages` are parts of the texts of the messages
// expected between the alignment question and TAGS PRINTED, in order; `rest`: tags are left
// after the first tag for a second document.
inline std::vector<printeddocument> printtagsasasked(modal_driver& driver, scripted_dialogs& dialogs,
                                                     const QTemporaryDir& dir, const std::string& file,
                                                     const std::vector<std::string>& messages = {},
                                                     bool rest = true) {
    std::vector<printeddocument> documents;
    auto preview = [&](form& f) {
        printeddocument d{VSPrinter().pages(),
                          dir.filePath(QString::number(documents.size()) + ".pdf").toStdString()};
        std::vector<int> all;
        for (int p = 1; p <= VSPrinter().pagecount(); ++p) all.push_back(p);
        EXPECT_TRUE(write_pdf(d.pdf, print_job{&VSPrinter(), all, 1, true, 2}));
        documents.push_back(std::move(d));
        printeverypage(f);
        f.close();
    };
    driver.expect("frmztagsinputs", [](form& f) { f.button("cmdOkay")->click(); });
    driver.expect("frmPrinterdialogbox", [](form& f) { f.button("cmdOkay")->click(); });
    driver.expect("FVSP", preview);
    if (rest) driver.expect("FVSP", preview);
    dialogs.expect_input("Enter starting Line Number", "1", std::string("Tag Printing"));
    dialogs.expect_input("Enter starting tag number", "1", std::string("Tag Printing"));
    dialogs.expect_message("Do you need to re-print the first", vbNo, std::string("Tag Alignment"));
    for (const std::string& m : messages) dialogs.expect_message(m, vbOK, std::string("Tag Printing"));
    dialogs.expect_message("TAGS PRINTED", vbOK, std::string("Tag Printing"));
    printtagrun(true, file);
    EXPECT_EQ(dialogs.remaining(), 0u);
    return documents;
}

// The texts of the documents' pages, one a line.
inline std::string printedtexts(const std::vector<printeddocument>& documents) {
    std::string texts;
    for (const printeddocument& d : documents)
        for (const print_page& page : d.pages)
            for (const auto& it : page.items)
                if (it.kind == item_kind::text) texts += it.text + "\n";
    return texts;
}

} // namespace tlv::test
