// The precast plant import on an SQLite file with the plant's tables: line order by kind,
// pieces cast twice, plates and their rebar, notes, bend codes, piece weights, a failing lookup
// answered No, filters that are bound rather than run, and a source that does not open.
#include "convert/precastdb.h"

#include "common/text.h"
#include "core/state.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drive.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tlv {
namespace {

// Each column starts with its own comma, so the result is appended straight after the last named
// column of a CREATE TABLE. With "Rebar" and "dimension" it begins ", RebarAdimension TEXT"; with
// "StdRebarDim" and an empty second part it begins ", StdRebarDimA TEXT".
std::string dimcolumns(const std::string& before, const std::string& after) {
    std::string s;
    for (const char* l : {"A", "B", "C", "D", "E", "F", "G", "J", "O", "H", "K", "R"}) s += ", " + before + l + after + " TEXT";
    return s;
}

// Every test gets its own plant file on a temporary drive, filled by the constructor and read back
// through run(). A test that needs more rows adds them to that file before it imports.
class precastdb_test : public ::testing::Test {
  protected:
    temp_drive drive{"C"};
    scripted_dialogs dialogs;
    std::string file;

    // The unit mode lives in the global app state, so it is set here for each test and not left to
    // what ran before. The lengths in the tables are feet and inches, and the expected values are
    // quarter inches: 8-00 gives 8 x 48 = 384.
    precastdb_test() {
        app.imperialmode = true;
        app.metricmode = false;
        file = (drive.folder('C') / "plant.sqlite").string();
        {
            // The connection has its own name, which keeps it apart from the one the import opens.
            // The inner block matters: Qt wants every database and query object of a connection
            // gone before removeDatabase is called on its name.
            QSqlDatabase d = QSqlDatabase::addDatabase("QSQLITE", "precast_fixture");
            d.setDatabaseName(QString::fromStdString(file));
            // EXPECT and not ASSERT, because a fatal assertion returns from the function and
            // cannot be used in a constructor.
            EXPECT_TRUE(d.open());
            // The order counts: a table has to exist before rows go into it. The job id 'A12' fits
            // an INTEGER column because SQLite keeps text that does not look like a number as
            // text.
            const std::vector<std::string> sql = {
                "CREATE TABLE PieceItemsScheduling (JobId INTEGER, PieceMark TEXT, BedLocation TEXT, BedNo TEXT, IdNo TEXT)",
                "CREATE TABLE Pourdatescheduling (Bedno TEXT, Idno TEXT, PourDate TEXT)",
                "CREATE TABLE BedInfo (Bedno TEXT, Plant TEXT)",
                "CREATE TABLE Piecemarks (JobId INTEGER, PieceMark TEXT, ProductCode TEXT, PieceWeight TEXT)",
                "CREATE TABLE PiecemarkRebarItems (JobId INTEGER, PieceMark TEXT, RebarQty TEXT, RebarSize TEXT, "
                "RebarLength TEXT, RebarBarMark TEXT, RebarStockTF TEXT, RebarCritical TEXT)",
                "CREATE TABLE PiecemarkRebarBarmarks (JobId INTEGER, RebarBarMark TEXT, RebarBendtype TEXT" +
                    dimcolumns("Rebar", "dimension") + ")",
                "CREATE TABLE PiecemarkStandardRebar (JobId INTEGER, PieceMark TEXT, StdRebarQty TEXT, StdRebarId TEXT)",
                "CREATE TABLE StandardRebarItems (StdRebarId TEXT, StdRebarSize TEXT, StdRebarLength TEXT, "
                "StdRebarBendtype TEXT, StdRebarStockTF TEXT, StdRebarCriticalTF TEXT" + dimcolumns("StdRebarDim", "") + ")",
                "CREATE TABLE PiecemarkSpecialPlates (JobId INTEGER, PieceMark TEXT, SpclPlateQty TEXT, SpclPlateId TEXT)",
                "CREATE TABLE SpecialPlateRebarItems (JobId INTEGER, SpclPlateId TEXT, SpclPLRebarQty TEXT, "
                "SpclPLRebarSize TEXT, SpclPLRebarLength TEXT, SpclPLRebarBendtype TEXT, SpclPLRebarStockTF TEXT, "
                "SpclPLRebarCriticalTF TEXT" + dimcolumns("SpclPlRebarDim", "") + ")",
                "CREATE TABLE SpecialPlates (JobId INTEGER, SpclPlateId TEXT, SpclPLWeldonTF TEXT)",
                "CREATE TABLE PiecemarkStandardPlates (JobId INTEGER, PieceMark TEXT, StdPlateQty TEXT, StdPlateId TEXT, "
                "\"P-117Length\" TEXT)",
                "CREATE TABLE StandardPlates (StdPlateID TEXT, StdPLWeldonTF TEXT)",
                "CREATE TABLE PiecemarkSpecialLiftingDevices (JobId INTEGER, PieceMark TEXT, SpclLiftingDeviceQty TEXT, SpclLiftingDeviceId TEXT)",
                "CREATE TABLE PiecemarkStandardLiftingloops (JobId INTEGER, PieceMark TEXT, StdLiftingLoopQty TEXT, StdLiftingLoopId TEXT)",
                "CREATE TABLE PiecemarkSpecialInserts (JobId INTEGER, PieceMark TEXT, SpclInsertQty TEXT, SpclInsertId TEXT)",
                "CREATE TABLE PiecemarkStandardInserts (JobId INTEGER, PieceMark TEXT, StdInsertQty TEXT, StdInsertId TEXT)",
                // Pour 1047: two pieces, rebar items on the first, a standard shape on the second.
                "INSERT INTO PieceItemsScheduling VALUES (1047, 'P1', 'L1', 'B2', '1047'), (1047, 'P2', 'L2', 'B2', '1047')",
                "INSERT INTO Pourdatescheduling VALUES ('B2', '1047', '03/04/2026')",
                "INSERT INTO BedInfo VALUES ('B2', '  NORTH PLANT OF THE WEST  ')",
                "INSERT INTO Piecemarks VALUES (1047, 'P1', 'WALLPANEL', ' 18250 '), (1047, 'P2', 'COL', '900'), "
                "(1047, 'P3', 'SLAB', '700')",
                "INSERT INTO PiecemarkRebarItems VALUES (1047, 'P1', '2', '5.0', '10-00', '1047-A12', 'True', ''), "
                "(1047, 'P1', '2', '4', '8-00', '', 'no', ' true ')",
                "INSERT INTO PiecemarkRebarBarmarks (JobId, RebarBarMark, RebarBendtype, RebarAdimension, "
                "RebarBdimension, RebarCdimension, RebarDdimension, RebarEdimension, RebarOdimension) VALUES "
                "(1047, '1047-A12', 'sb', '1-00', '2-00', '1-00', '0-06', '0-06', '0-03')",
                "INSERT INTO PiecemarkStandardRebar VALUES (1047, 'P2', '3', 'S1')",
                "INSERT INTO StandardRebarItems (StdRebarId, StdRebarSize, StdRebarLength, StdRebarBendtype, "
                "StdRebarDimA, StdRebarDimB, StdRebarDimC, StdRebarDimD, StdRebarDimE, StdRebarDimO) VALUES "
                "('S1', '6', '5-00', 'SZ', '1-00', '2-00', '1-00', '0-06', '0-06', '0-03')",
                // Pour 2000: one piece cast twice, with a special plate and standard plates.
                "INSERT INTO PieceItemsScheduling VALUES (1047, 'P3', 'L3', 'B2', '2000'), (1047, 'P3', 'L4', 'B2', '2000')",
                "INSERT INTO PiecemarkSpecialPlates VALUES (1047, 'P3', '3', 'PL1')",
                "INSERT INTO SpecialPlateRebarItems (JobId, SpclPlateId, SpclPLRebarQty, SpclPLRebarSize, "
                "SpclPLRebarLength, SpclPLRebarBendtype) VALUES (1047, 'PL1', '4', '5', '3-00', '')",
                "INSERT INTO SpecialPlates VALUES (1047, 'PL1', 'True')",
                "INSERT INTO PiecemarkStandardPlates VALUES (1047, 'P3', '1', 'SPA', '2-06'), (1047, 'P3', '1', 'SPB', ''), "
                "(1047, 'P3', '1', 'SPC', ''), (1047, 'P3', '1', 'SPE', ''), (1047, 'P3', '1', 'SPD', '')",
                "INSERT INTO StandardPlates VALUES ('SPA', 'False'), ('SPB', 'True'), ('SPC', ''), ('SPE', 'yes'), "
                "('SPD', 'FALSE')",
                // Pour 3000: a job id that is not all digits.
                "INSERT INTO PieceItemsScheduling VALUES ('A12', 'P9', 'L9', 'B7', '3000')",
                "INSERT INTO Piecemarks VALUES ('A12', 'P9', 'X', '500')",
            };
            // The SQLite driver of Qt takes one statement per exec, so the script is a list and
            // not one long text.
            for (const std::string& s : sql) {
                QSqlQuery q(d);
                EXPECT_TRUE(q.exec(QString::fromStdString(s))) << s << ": " << q.lastError().text().toStdString();
            }
            d.close();
        }
        // Runs after the block has destroyed the handle d and its queries; inside the block Qt
        // would warn that the connection is still in use.
        QSqlDatabase::removeDatabase("precast_fixture");
    }

    // What one import leaves behind. The bar lines count from index 1, and errors holds how often
    // the import asked whether to go on.
    struct imported {
        std::vector<barline> lines;
        relline release{};
        int errors = 0;
    };

    // Imports one release from the fixture's file. A test passes its own plantdb in through to
    // stand between the import and the data; null means the database opened here. The answer is
    // given to every error question: true goes on, false stops.
    imported run(const std::string& releasenumber, plantdb* through = nullptr, bool answer = true) {
        imported r;
        // Index 0 and one empty line, the state of an empty list. The first piece takes the empty
        // line at index 1, so one piece with one item ends at size 3; with no piece the size stays
        // 2.
        r.lines.assign(2, barline{});
        r.release.Releasenumber = releasenumber;
        qt_plantdb db;
        std::string error;
        // A fatal assertion is not possible in a function that returns a value, so a failed open
        // is reported and the import still runs.
        EXPECT_TRUE(db.open(false, file, "", "", error)) << error;
        importprecastdb(through ? *through : db, r.release, r.lines, [&r, answer](const std::string&) {
            ++r.errors;
            return answer;
        });
        return r;
    }
};

std::string note(const barline& b) { return trimvalue(b.comment.view()); }

// Reduces each line to the first two letters of its note, "PM,1047-P1,L1" to "PM", so a test can
// compare the order of a whole list at once. Index 0 is skipped because it holds no bar line.
std::vector<std::string> kinds(const std::vector<barline>& lines) {
    std::vector<std::string> k;
    for (std::size_t i = 1; i < lines.size(); ++i) k.push_back(note(lines[i]).substr(0, 2));
    return k;
}

// Values past the limits of a bar line (a quantity of 32001 or more, below 0, or past 32 bits;
// a length of 1000 feet or more) are not taken: each item is named with its reason, in one
// message, and the other items come as before.
TEST_F(precastdb_test, ItemsPastTheLimitsOfABarLineAreNamedAndNotTaken) {
    {
        // A second named connection adds a piece P4 in a pour of its own, 4000, so the pours the
        // other tests read keep their lines. The same block rule holds as in the constructor.
        QSqlDatabase d = QSqlDatabase::addDatabase("QSQLITE", "precast_limits");
        d.setDatabaseName(QString::fromStdString(file));
        ASSERT_TRUE(d.open());
        for (const char* sql :
             {"INSERT INTO PieceItemsScheduling VALUES (1047, 'P4', 'L5', 'B2', '4000')",
              "INSERT INTO PiecemarkRebarItems VALUES (1047, 'P4', '99999999', '5', '10-00', 'Q1', '', ''), "
              "(1047, 'P4', '40000', '5', '10-00', 'Q2', '', ''), (1047, 'P4', '-12', '5', '10-00', 'Q3', '', ''), "
              "(1047, 'P4', '3000000000', '5', '10-00', 'Q4', '', ''), (1047, 'P4', '2', '5', '1500-00', 'Q5', '', ''), "
              "(1047, 'P4', '2', '5', '99999-00', 'Q6', '', ''), (1047, 'P4', '32000', '5', '999-11', 'Q7', '', ''), "
              "(1047, 'P4', '2.5', '5', '10-00', 'Q8', '', ''), (1047, 'P4', '2', 'abc', '10-00', 'Q9', '', ''), "
              "(1047, 'P4', '2', '5', '10-6x', 'Q10', '', ''), (1047, 'P4', '2', '5', '', 'Q11', '', '')",
              // Legs each within a field, a tag length that is not.
              "INSERT INTO PiecemarkRebarBarmarks (JobId, RebarBarMark, RebarBendtype, RebarAdimension, "
              "RebarBdimension) VALUES (1047, 'Q11', '17', '900-00', '900-00')"}) {
            QSqlQuery q(d);
            EXPECT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
        }
        d.close();
    }
    QSqlDatabase::removeDatabase("precast_limits");
    // The message is announced before the import runs. Of the eleven items only Q7 is missing from
    // it. Q11 has no length of its own, so its tag length comes from the two legs: 900-00 twice is
    // 1800 feet, and 1800 x 48 = 86400 quarter inches.
    dialogs.expect_message(
        "The precast import did not take every item: 10 lines were not read: RE,1047-P4 (mark Q1): the quantity "
        "99999999 does not fit a bar line; RE,1047-P4 (mark Q2): the quantity 40000 does not fit a bar line; "
        "RE,1047-P4 (mark Q3): the quantity -12 is below 0; RE,1047-P4 (mark Q4): the quantity "
        "3000000000 does not fit a bar line; RE,1047-P4 (mark Q5): the length 1500-00 is longer than a bar line "
        "takes; RE,1047-P4 (mark Q6): the length 99999-00 is longer than a bar line takes; RE,1047-P4 (mark Q8): "
        "the quantity 2.5 is not a whole number; RE,1047-P4 (mark Q9): the size abc is not a number; RE,1047-P4 "
        "(mark Q10): the length 10-6x is not a length; RE,1047-P4 (mark Q11): the tag length 86400 (quarter "
        "inches) is longer than a bar line takes.",
        vbOK, std::string("Precast Import"));
    const imported r = run("B2_4000");
    // Shows that the announced message really came up; without this check an import that said
    // nothing would go unnoticed here.
    EXPECT_EQ(dialogs.remaining(), 0u);
    // Index 0, the piece line of P4 and the one item taken.
    ASSERT_EQ(r.lines.size(), 3u);
    EXPECT_EQ(note(r.lines[1]).substr(0, 3), "PM,");
    EXPECT_EQ(trimvalue(r.lines[2].mark.view()), "Q7");
    EXPECT_EQ(r.lines[2].qty, 32000);
    // Q7 sits just inside both limits: quantity 32000, and 999-11 as 999 feet x 48 plus 11 inches
    // x 4, which is 47996.
    EXPECT_EQ(r.lines[2].taglen, 999 * 48 + 44);
}

TEST_F(precastdb_test, PiecesThenItemsByKindWithNotesMarksAndCodes) {
    const imported r = run("B2_1047");
    EXPECT_EQ(r.errors, 0);
    // Both pieces come before any item, though the rebar items belong to the first piece and the
    // standard shape to the second.
    EXPECT_EQ(kinds(r.lines), (std::vector<std::string>{"PM", "PM", "RE", "RE", "SR"}));
    EXPECT_EQ(note(r.lines[1]), "PM,1047-P1,L1");
    EXPECT_EQ(trimvalue(r.lines[1].accdesc.view()), "18250");
    EXPECT_EQ(trimvalue(r.lines[2].accdesc.view()), "900");
    const barline& re = r.lines[3];
    // The stock flag 'True' adds STK; the empty critical flag adds nothing.
    EXPECT_EQ(note(re), "RE,1047-P1,STK");
    // The table holds 1047-A12; the job number in front is dropped from the mark.
    EXPECT_EQ(trimvalue(re.mark.view()), "A12");
    // Stored as 5.0 in the table, so the size is brought to the form a bar line uses.
    EXPECT_EQ(trimvalue(re.szgr.view()), "5");
    EXPECT_EQ(re.qty, 2);
    EXPECT_EQ(trimvalue(re.typ.view()), "19");
    // The code sb becomes 19 and its dimensions move up one letter: A was 1-00, so B is now 48.
    EXPECT_EQ(re.dim[2], 48) << "B from A";
    EXPECT_EQ(re.dim[9], 0) << "O of a 19 cleared";
    // The product code WALLPANEL is cut to six characters, and view() returns the field at its
    // full width with the blanks behind it.
    EXPECT_EQ(re.structure.view(), "WALLPA         ");
    // A flag of 'no' counts as not set, while ' true ' counts as set in spite of its blanks and
    // small letters. This line is therefore critical and not stock.
    EXPECT_EQ(note(r.lines[4]), "RE,1047-P1,CR");
    EXPECT_EQ(r.lines[4].qty, 2);
    EXPECT_EQ(r.lines[4].taglen, 384);
    const barline& sr = r.lines[5];
    // The item comes from the standard rebar table, whose row leaves both flags null, so the note
    // ends after the piece.
    EXPECT_EQ(note(sr), "SR,1047-P2");
    EXPECT_EQ(trimvalue(sr.typ.view()), "33");
    EXPECT_EQ(sr.dim[9], 0) << "O of a 33 cleared";
    // A standard item has no bar mark of its own in its row; the id of the standard shape serves
    // as the mark.
    EXPECT_EQ(trimvalue(sr.mark.view()), "S1");
    // The year 2026 is shortened to two digits.
    EXPECT_EQ(trimvalue(r.release.datetodeliver.view()), "03/04/26");
    // The plant name loses its leading blanks and is then cut to the 15 characters of the field,
    // which end on the blank after OF.
    EXPECT_EQ(r.release.notes[1].view(), "NORTH PLANT OF ");
}

TEST_F(precastdb_test, APieceCastTwiceWithPlatesAndWeldOn) {
    const imported r = run("B2_2000");
    // Each casting repeats the full set of plates within a kind. That makes 2 pieces, then XP and
    // XR twice, then the five standard plates twice: 16 lines, at index 1 to 16.
    EXPECT_EQ(kinds(r.lines), (std::vector<std::string>{"PM", "PM", "XP", "XR", "XP", "XR", "SP", "SP", "SP", "SP",
                                                        "SP", "SP", "SP", "SP", "SP", "SP"}));
    EXPECT_EQ(note(r.lines[3]), "XP,1047-P3,W_");
    EXPECT_EQ(r.lines[4].qty, 12) << "plate quantity 3 x rebar 4";
    // The rebar of a special plate names its plate behind P_, so it can be told from the rebar of
    // the piece.
    EXPECT_EQ(note(r.lines[4]), "XR,1047-P3,P_PL1");
    // The plates in table order SPA, SPB, SPC, SPE, SPD. Here only the word false, in capitals or
    // not, leaves W_ off: 'True', an empty value and 'yes' all get it. That is the reverse of the
    // stock flag, where 'no' counts as not set. SPA also shows its length 2-06.
    const std::vector<std::string> plates = {"SP,1047-P3,2-06", "SP,1047-P3,W_", "SP,1047-P3,W_", "SP,1047-P3,W_",
                                             "SP,1047-P3"};
    // The first casting has its standard plates at index 7 to 11, the second at 12 to 16, both in
    // the same order.
    for (std::size_t i = 0; i < plates.size(); ++i) {
        EXPECT_EQ(note(r.lines[7 + i]), plates[i]) << i;
        EXPECT_EQ(note(r.lines[12 + i]), plates[i]) << i;
    }
    EXPECT_EQ(r.lines[7].structure.view().substr(0, 6), "SLAB  ");
}

TEST_F(precastdb_test, AJobIdNotAllDigitsGetsNoPieceWeight) {
    // A blank parts bed and pour as an underscore does, and the small b finds bed B7.
    const imported r = run("b7 3000");
    ASSERT_EQ(r.lines.size(), 2u);
    EXPECT_EQ(note(r.lines[1]), "PM,A12-P9,L9");
    // The table does hold a weight of 500 for this piece, so the empty field comes from the job id
    // A12 and not from a missing row.
    EXPECT_EQ(trimvalue(r.lines[1].accdesc.view()), "");
}

// Refuses every select on one named table and passes the others on, so a test can choose the step
// at which the import meets an error.
class failing_plantdb : public plantdb {
  public:
    failing_plantdb(plantdb& inner, std::string table) : inner_(inner), table_(std::move(table)) {}
    bool select(std::string_view table, const std::vector<plantfilter>& filters, std::vector<plantrow>& rows,
                std::string& error) override {
        if (table == table_) {
            error = "lookup refused";
            return false;
        }
        return inner_.select(table, filters, rows, error);
    }

  private:
    // Held by reference and not owned: the wrapped database has to outlive this object, as db does
    // in the test below.
    plantdb& inner_;
    std::string table_;
};

TEST_F(precastdb_test, NoAtTheFirstErrorKeepsTheLinesBefore) {
    qt_plantdb db;
    std::string error;
    ASSERT_TRUE(db.open(false, file, "", "", error));
    // The refused table is read after the pieces and their own rebar items, so there are lines to
    // keep when the error comes.
    failing_plantdb failing(db, "PiecemarkStandardRebar");
    const imported stopped = run("B2_1047", &failing, false);
    EXPECT_EQ(stopped.errors, 1);
    EXPECT_EQ(kinds(stopped.lines), (std::vector<std::string>{"PM", "PM", "RE", "RE"}));
    // With Yes the same lines result, since the only item behind the refused lookup was the
    // standard shape of P2. The piece weight checked below tells that the import went on.
    const imported skipped = run("B2_1047", &failing, true);
    EXPECT_EQ(kinds(skipped.lines), (std::vector<std::string>{"PM", "PM", "RE", "RE"}))
        << "Yes skips the failed lookup; nothing else follows in this pour";
    EXPECT_EQ(trimvalue(skipped.lines[1].accdesc.view()), "18250") << "later steps still ran";
}

TEST_F(precastdb_test, FiltersAreBoundNotRun) {
    // Put into the SQL text, this release number would make the condition true for every row.
    // Bound as a value it is just a pour number that no row has, quotes included, and raises no
    // error.
    const imported r = run("B2_1' OR '1'='1");
    EXPECT_EQ(r.errors, 0);
    ASSERT_EQ(r.lines.size(), 2u) << "no piece: the list keeps its single empty line";
    EXPECT_EQ(r.lines[1], barline{});
    EXPECT_EQ(trimvalue(r.release.datetodeliver.view()), "");
}

TEST_F(precastdb_test, BedPourAndASourceThatDoesNotOpen) {
    // The bed is turned to capitals, a name without a separator gives an empty pour, and several
    // underscores in a row count as one separator.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"B2_1047", "B2", "1047"}, {"b7", "B7", ""}, {"B__1", "B", "1"}};
    for (const auto& [rn, bed, pour] : cases) {
        std::string b, p;
        precastbedandpour(rn, b, p);
        EXPECT_EQ(b, bed) << rn;
        EXPECT_EQ(p, pour) << rn;
    }
    qt_plantdb db;
    std::string error;
    // The folder "missing" does not exist. SQLite can create a file that is not there but not a
    // folder, so this open has to fail.
    EXPECT_FALSE(db.open(false, (drive.folder('C') / "missing" / "none.sqlite").string(), "", "", error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(precasterrortext("gone"), "gone\r\nError during Vuvovoze database conversion. Continue anyway? ");
}

TEST_F(precastdb_test, ThePlantSourceNotOpeningIsSaidOnceAndNothingImported) {
    std::vector<barline> lines(2);
    relline release{};
    release.Releasenumber = "B2_1047";
    // This overload gets neither a database nor an error callback, so it asks the user itself, and
    // both dialogs are announced before the call.
    dialogs.expect_input("User name", "");
    dialogs.expect_message("Error during Vuvovoze database conversion. Continue anyway? ", vbYes,
                           std::string("File Conversion Error"), vbYesNo + vbDefaultButton2);
    importprecastdb(release, lines);
    // Even after Yes the list is unchanged: with no source open there is nothing to go on with.
    EXPECT_EQ(lines, std::vector<barline>(2));
    EXPECT_EQ(trimvalue(release.datetodeliver.view()), "");
}

} // namespace
} // namespace tlv
