// The comment boxes of a detailing list: each comment line on the page shows its text over
// its row as soon as the screen is shown, not only once the cursor has been on the row.
#include "barlistscreen/lineproc_fixture.h"

#include <QApplication>
#include <QLineEdit>

namespace tlv::test {
namespace {

class commentboxshow_test : public lineproc_screen {};

TEST_F(commentboxshow_test, AReopenedListShowsItsCommentsOverTheirRows) {
    barline note{};
    note.code = "C";
    note.commentexpanded = "TOP MAT NORTH";
    frmBarlst& s = open(2, {barline{}, test::bar("5", 5), note, test::bar("5", 2)});
    s.show();
    QApplication::processEvents();
    const int row = s.gridrowforbarline(2);
    QLineEdit* box = s.txtComment(row);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->text().toStdString(), "TOP MAT NORTH");
    // Over the row from the Code column on: before the fix it was placed before the grid had
    // its size and stayed 1 pixel wide until the cursor came to the row.
    EXPECT_GT(box->width(), 100);
    EXPECT_EQ(box->height(), s.zgrid().row_rect(row).height());
}

} // namespace
} // namespace tlv::test
