// The precast plant database import.
#include "convert/precastdb.h"

#include "barlist/fabclasses.h"
#include "barlist/marks.h"
#include "bending/linelength.h"
#include "common/dates.h"
#include "common/lengthtext.h"
#include "common/number.h"
#include "common/prompts.h"
#include "common/text.h"
#include "convert/importer.h"
#include "core/state.h"
#include "convert/precastcodes.h"
#include "platform/ansi.h"
#include "platform/dialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>

#include <array>
#include <optional>

namespace tlv {

namespace precastimports {

// Builds bar lines from the precast plant's tables. run::go splits the release number into bed and
// pour, collects the pieces cast there, fills in their weights and product codes, then lets one
// pass per kind of item walk those pieces and append lines. Queries go through lookup, which asks
// onerror on a failure and returns nothing more once told to stop. Values that do not fit are
// noted against the current line by refuse, and takeoutrefused removes those lines after go has
// ended. The outer functions open the data source, ask for a login when needed and show what was
// left out.
struct piece {
    std::string jobid, mark, bedlocation, product, weight;
};

bool sameloose(std::string_view a, std::string_view b) { return ucase(trimvalue(a)) == ucase(trimvalue(b)); }

// A blank flag is off: nothing but "True", in whatever case, sets it.
bool flagset(const std::string& t) { return sameloose(t, "True"); }
// The opposite default to flagset: a blank value counts as welded on, and just an explicit "False"
// turns it off.
bool weldon(const std::string& t) { return !sameloose(t, "False"); }


// The letters of dim 1..12 as the plant's column names spell them.
constexpr std::array<const char*, 12> dimletters{"A", "B", "C", "D", "E", "F", "G", "J", "O", "H", "K", "R"};

// The note is cut at 30 characters after each addition, so what is added last is lost first: a
// note of 28 characters given ",STK" keeps ",S".
void addnote(barline& b, const std::string& add) { b.comment = leftchars(trimvalue(b.comment.view()) + add, 30); }

// Call it once the type, tag length and dimensions are in place and translated, since the cut
// length is worked out from the line as it stands. Types 19 and 33 lose dim 9 after that
// calculation, not before it.
void finish(barline& b) {
    bool bad = false;
    calctagcutlen(b, bad, false, 0);
    const std::string t = trimvalue(ucase(b.typ.view()));
    if (t == "19" || t == "33") b.dim[9] = 0;
}

// The state of one import. It holds references to the caller's objects, so it must not outlive
// them. The lines written are lines[1] to lines[count]; slot 0 is not used.
struct run {
    plantdb& db;
    relline& release;
    std::vector<barline>& lines;
    const std::function<bool(const std::string&)>& onerror;
    std::vector<piece> pieces;
    std::size_t count = 0;
    // Set when onerror answers false and never cleared. The lines written up to then stay.
    bool stopped = false;

    // A failed query that onerror lets pass gives no rows, exactly like one that matched nothing,
    // so callers need just the empty case. Rows read before the failure are dropped, so that no
    // partial answer is used.
    std::vector<plantrow> lookup(std::string_view table, std::vector<plantfilter> filters) {
        std::vector<plantrow> rows;
        if (stopped) return rows;
        std::string error;
        if (db.select(table, filters, rows, error)) return rows;
        rows.clear();
        if (!onerror(error)) stopped = true;
        return rows;
    }
    std::vector<plantrow> ofpiece(std::string_view table, const piece& p) {
        return lookup(table, {{"JobId", p.jobid, true}, {"PieceMark", p.mark}});
    }
    // The lines holding a value past the limits of a bar line (importcountfault,
    // importlengthfault), with the first reason of each: taken out once the import ends.
    std::vector<std::pair<std::size_t, std::string>> refusals;

    // The slot is reset because the caller's vector may already hold a line there. The resize can
    // move the whole vector, so a reference from an earlier append must not be used after this
    // call; keep the index instead.
    barline& append() {
        ++count;
        if (lines.size() < count + 1) lines.resize(count + 1);
        lines[count] = barline{};
        return lines[count];
    }
    void refuse(std::string why) {
        if (refusals.empty() || refusals.back().first != count) refusals.emplace_back(count, std::move(why));
    }
    // The quantity of the line being read: the plant's count, a whole number not below 0, times
    // `times` (the plate's quantity).
    std::int32_t quantity(const std::string& t, double times = 1) {
        std::string why;
        const std::optional<double> n = importcountfield(t, "quantity", why);
        if (!n) {
            refuse(std::move(why));
            return 0;
        }
        const double v = *n * times;
        // The product is checked again because two counts that each pass may multiply to one that
        // does not, and a double too large for 32 bits must not reach the cast below. 4 bars on a
        // plate of quantity 3 give 12.
        if (why = importcountfault(v, "quantity"); !why.empty()) {
            refuse(std::move(why));
            return 0;
        }
        return static_cast<std::int32_t>(v);
    }
    // A text that is no length refuses the line and gives 0, so the caller can go on reading the
    // other fields; the line is taken out at the end.
    std::int32_t lengthof(const std::string& t) {
        std::string why;
        if (const std::optional<std::int32_t> v = importlengthtext(t, t, app.imperialmode, why)) return *v;
        refuse(std::move(why));
        return 0;
    }
    // The size of a rebar item as its shortest number ("5.0" is 5); a text that is no number
    // refuses the line.
    std::string numericsize(const std::string& t) {
        if (const std::optional<double> v = outsidenumber(t)) return numtext(*v);
        refuse("the size " + trimvalue(t) + " is not a number");
        return "0";
    }
    // Column names are put together around the letter: "Rebar" and "dimension" give
    // RebarAdimension for dim 1, "StdRebarDim" and "" give StdRebarDimJ for dim 8. The letters are
    // not in alphabetical order after G, so the position in dimletters decides the dim.
    void readdims(barline& b, const plantrow& row, const std::string& before, const std::string& after) {
        for (int k = 1; k <= 12; ++k)
            b.dim[k] = lengthof(plantvalue(row, before + dimletters[static_cast<std::size_t>(k - 1)] + after));
    }
    // Takes the refused lines out, each named by its note and mark ("RE,1047-P1 (mark A12)"), the
    // others closing up.
    std::vector<std::string> takeoutrefused() {
        std::vector<std::string> said;
        // The limits every import ends in, over what the lines hold once worked out (a tag
        // length of legs each within their field may not be).
        std::vector<std::pair<std::size_t, std::string>> all;
        std::size_t refused = 0;
        for (std::size_t i = 1; i <= count && i < lines.size(); ++i) {
            // A line refused while it was read keeps that first reason and is not tested again.
            // The cursor works because both the refusals and this loop run in rising line order.
            if (refused < refusals.size() && refusals[refused].first == i) {
                all.push_back(std::move(refusals[refused++]));
            } else if (std::string why = importlinefault(lines[i]); !why.empty()) {
                all.emplace_back(i, std::move(why));
            }
        }
        refusals = std::move(all);
        if (refusals.empty()) return said;
        std::size_t next = 0, kept = 0;
        for (std::size_t i = 1; i <= count && i < lines.size(); ++i) {
            if (next < refusals.size() && refusals[next].first == i) {
                const std::string mark = trimvalue(lines[i].mark.view());
                said.push_back(trimvalue(lines[i].comment.view()) + (mark.empty() ? "" : " (mark " + mark + ")") + ": " +
                               refusals[next].second);
                ++next;
                continue;
            }
            lines[++kept] = lines[i];
        }
        count = kept;
        lines.resize(std::max<std::size_t>(count, 1) + 1);
        if (count == 0) lines[1] = barline{};
        return said;
    }
    static std::string pieceref(const piece& p) { return p.jobid + "-" + p.mark; }
    // Writes the first 6 characters of the structure field with the piece's product code, padded
    // with blanks, and keeps the 9 after them with NULs turned to blanks. "DT24" becomes "DT24"
    // and two blanks, so what follows stays in its columns.
    void productcode(barline& b, const piece& p) const {
        for (const piece& q : pieces)
            if (sameloose(q.jobid, p.jobid) && sameloose(q.mark, p.mark)) {
                std::string code = leftchars(q.product, 6);
                code.resize(6, ' ');
                std::string rest(b.structure.view().substr(6, 9));
                for (char& c : rest)
                    if (c == '\0') c = ' ';
                b.structure = code + rest;
                return;
            }
    }

    void rebaritems() {
        // A mark cast twice on the bed stands twice in pieces, so its items are read once for each
        // casting.
        for (const piece& p : pieces)
            for (const plantrow& item : ofpiece("PiecemarkRebarItems", p)) {
                // A stop during an item's shape lookup still lets that item's line be completed;
                // the pass ends at the next item, or when the following lookups return no rows.
                if (stopped) return;
                barline& b = append();
                b.qty = quantity(plantvalue(item, "RebarQty"));
                b.szgr = numericsize(plantvalue(item, "RebarSize"));
                const std::string barmark = plantvalue(item, "RebarBarMark");
                b.mark = markafterdash(barmark);
                b.taglen = lengthof(plantvalue(item, "RebarLength"));
                if (!isblank(barmark)) {
                    // The shape is looked up by the whole bar mark of the item, not by the
                    // shortened one stored in b.mark.
                    const std::vector<plantrow> shape =
                        lookup("PiecemarkRebarBarmarks", {{"JobId", p.jobid, true}, {"RebarBarMark", barmark}});
                    if (!shape.empty()) {
                        // The dimensions and the type must both be in the line before the
                        // translation, which picks the moves by the type and makes them on these
                        // values. Finishing comes later still, so that it works on the translated
                        // shape.
                        readdims(b, shape.front(), "Rebar", "dimension");
                        b.typ = plantvalue(shape.front(), "RebarBendtype");
                        precastbendtypetranslate(b);
                    }
                }
                addnote(b, "RE," + pieceref(p));
                if (flagset(plantvalue(item, "RebarStockTF"))) addnote(b, ",STK");
                if (flagset(plantvalue(item, "RebarCritical"))) addnote(b, ",CR");
                productcode(b, p);
                finish(b);
            }
    }

    void standardrebar() {
        for (const piece& p : pieces)
            for (const plantrow& item : ofpiece("PiecemarkStandardRebar", p)) {
                if (stopped) return;
                barline& b = append();
                b.qty = quantity(plantvalue(item, "StdRebarQty"));
                const std::string id = plantvalue(item, "StdRebarId");
                // Written before the shape is looked up, so a line whose id is blank or unknown
                // still names its kind and piece.
                addnote(b, "SR," + pieceref(p));
                if (!isblank(id)) {
                    // Standard shapes are found by their id alone, without the job id that the
                    // rebar bar marks need.
                    const std::vector<plantrow> shape = lookup("StandardRebarItems", {{"StdRebarId", id}});
                    if (!shape.empty()) {
                        const plantrow& s = shape.front();
                        b.szgr = plantvalue(s, "StdRebarSize");
                        b.mark = id;
                        b.taglen = lengthof(plantvalue(s, "StdRebarLength"));
                        readdims(b, s, "StdRebarDim", "");
                        b.typ = plantvalue(s, "StdRebarBendtype");
                        precastbendtypetranslate(b);
                        if (flagset(plantvalue(s, "StdRebarStockTF"))) addnote(b, ",STK");
                        if (flagset(plantvalue(s, "StdRebarCriticalTF"))) addnote(b, ",CR");
                    }
                }
                finish(b);
            }
    }

    void specialplates() {
        for (const piece& p : pieces)
            for (const plantrow& item : ofpiece("PiecemarkSpecialPlates", p)) {
                if (stopped) return;
                // The index is kept because the rebar appended below can move the vector and leave
                // the plate reference dangling. The quantity is copied out further down for the
                // same reason.
                const std::size_t plateat = count + 1;
                barline& plate = append();
                plate.qty = quantity(plantvalue(item, "SpclPlateQty"));
                const std::string id = plantvalue(item, "SpclPlateId");
                plate.szgr = id;
                addnote(plate, "XP," + pieceref(p));
                const std::int32_t plateqty = plate.qty;
                if (!isblank(id)) {
                    for (const plantrow& r :
                         lookup("SpecialPlateRebarItems", {{"JobId", p.jobid, true}, {"SpclPlateId", id}})) {
                        if (stopped) return;
                        barline& b = append();
                        // The table gives the bars of one plate, so the count is multiplied by the
                        // number of plates.
                        b.qty = quantity(plantvalue(r, "SpclPLRebarQty"), plateqty);
                        b.szgr = numericsize(plantvalue(r, "SpclPLRebarSize"));
                        b.mark = "";
                        b.taglen = lengthof(plantvalue(r, "SpclPLRebarLength"));
                        readdims(b, r, "SpclPlRebarDim", "");
                        b.typ = plantvalue(r, "SpclPLRebarBendtype");
                        precastbendtypetranslate(b);
                        std::string note;
                        if (flagset(plantvalue(r, "SpclPLRebarStockTF"))) note = "STK";
                        if (flagset(plantvalue(r, "SpclPLRebarCriticalTF"))) note += std::string(note.empty() ? "" : ",") + "CR";
                        if (!note.empty()) note += ",";
                        // Here the flags come before the kind, unlike the other rebar notes, so
                        // the cut at 30 falls on the plate id at the end. "STK,CR,XR,1047-A12,P_"
                        // takes 21 characters and leaves 9 for the id.
                        b.comment = leftchars(note, 30);
                        addnote(b, "XR," + pieceref(p));
                        addnote(b, ",P_" + id);
                        finish(b);
                    }
                    const std::vector<plantrow> sp = lookup("SpecialPlates", {{"JobId", p.jobid, true}, {"SpclPlateId", id}});
                    // The weld mark goes on the plate's own line, reached by its index, although
                    // rebar lines may have been added since.
                    if (!sp.empty() && weldon(plantvalue(sp.front(), "SpclPLWeldonTF"))) addnote(lines[plateat], ",W_");
                }
                finish(lines[count]);
            }
    }

    void standardplates() {
        for (const piece& p : pieces)
            for (const plantrow& item : ofpiece("PiecemarkStandardPlates", p)) {
                if (stopped) return;
                barline& b = append();
                b.qty = quantity(plantvalue(item, "StdPlateQty"));
                b.szgr = plantvalue(item, "StdPlateId");
                addnote(b, "SP," + pieceref(p));
                // A length given on the item takes the place of the weld mark; StandardPlates is
                // asked only when it is blank. A welded plate without a length ends as
                // "SP,1047-A12,W_".
                std::string extra = plantvalue(item, "P-117Length");
                const std::string size = trimvalue(b.szgr.view());
                if (isblank(extra) && !size.empty()) {
                    const std::vector<plantrow> sp = lookup("StandardPlates", {{"StdPlateID", size}});
                    if (!sp.empty() && weldon(plantvalue(sp.front(), "StdPLWeldonTF"))) extra = "W_";
                }
                if (!isblank(extra)) addnote(b, "," + extra);
                productcode(b, p);
            }
    }

    // Lifting devices, loops and inserts have no shape, so they carry just a quantity, their id in
    // the size field and the note. kind brings its own comma: "XL," gives "XL,1047-A12".
    void simpleitems(std::string_view table, const char* qtycol, const char* idcol, const char* kind) {
        for (const piece& p : pieces)
            for (const plantrow& item : ofpiece(table, p)) {
                if (stopped) return;
                barline& b = append();
                b.qty = quantity(plantvalue(item, qtycol));
                b.szgr = plantvalue(item, idcol);
                addnote(b, std::string(kind) + pieceref(p));
            }
    }

    // Puts each piece's weight on its "PM," line. The job and mark are taken back out of the note,
    // because the line has no other link to its piece.
    void pieceweights() {
        for (std::size_t i = 1; i <= count && i < lines.size(); ++i) {
            barline& b = lines[i];
            if (!sameloose(leftchars(b.comment.view(), 3), "PM,")) continue;
            const std::string mark = notetextafterdash(b);
            const std::string job = marknumberbeforedash(b.comment.view());
            if (job.empty()) continue;
            for (const piece& p : pieces)
                if (sameloose(p.mark, mark) && sameloose(p.jobid, job)) b.accdesc = trimvalue(p.weight);
        }
    }

    void go() {
        std::string bed, pour;
        precastbedandpour(release.Releasenumber.view(), bed, pour);
        const std::vector<plantrow> rows = lookup("PieceItemsScheduling", {{"BedNo", bed}, {"IdNo", pour}});
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const plantrow& r = rows[i];
            piece p{trimvalue(plantvalue(r, "JobId")), trimvalue(plantvalue(r, "PieceMark")),
                    trimvalue(plantvalue(r, "BedLocation")), "", ""};
            pieces.push_back(p);
            barline& b = append();
            addnote(b, "PM," + pieceref(p) + "," + p.bedlocation);
            // The delivery date and plant are read for the first row only, since all rows share
            // the bed and pour they were selected by. When nothing is found, the release keeps
            // what it had.
            if (i == 0) {
                const std::string bedno = plantvalue(r, "BedNo");
                const std::vector<plantrow> pd = lookup("Pourdatescheduling", {{"Bedno", bedno}, {"Idno", pour}});
                if (!pd.empty()) release.datetodeliver = datetommddyy(plantvalue(pd.front(), "PourDate"));
                const std::vector<plantrow> bi = lookup("BedInfo", {{"Bedno", bedno}});
                if (!bi.empty()) release.notes[1] = leftchars(trimvalue(plantvalue(bi.front(), "Plant")), 15);
            }
            // Tested after the line is appended, so the piece being read at a stop is kept in the
            // list.
            if (stopped) return;
        }
        if (pieces.empty()) return;
        for (const piece& p : pieces) {
            const std::vector<plantrow> d = ofpiece("Piecemarks", p);
            if (stopped) return;
            if (d.empty()) continue;
            // Every casting of the same job and mark gets the weight, not just p. Changing these
            // entries while the outer loop runs over them is sound because the vector does not
            // grow and the job and mark being compared stay as they are.
            for (piece& q : pieces) {
                if (q.jobid != p.jobid || q.mark != p.mark) continue;
                q.weight = plantvalue(d.front(), "PieceWeight");
                if (q.product.empty()) q.product = plantvalue(d.front(), "ProductCode");
            }
        }
        // The passes need the finished list of pieces, as productcode reads the product filled in
        // above. Their order here is the order of the lines in the result, after the piece lines.
        rebaritems();
        standardrebar();
        specialplates();
        standardplates();
        simpleitems("PiecemarkSpecialLiftingDevices", "SpclLiftingDeviceQty", "SpclLiftingDeviceId", "XL,");
        simpleitems("PiecemarkStandardLiftingloops", "StdLiftingLoopQty", "StdLiftingLoopId", "SL,");
        simpleitems("PiecemarkSpecialInserts", "SpclInsertQty", "SpclInsertId", "XI,");
        simpleitems("PiecemarkStandardInserts", "StdInsertQty", "StdInsertId", "SI,");
        if (!stopped) pieceweights();
    }
};

} // namespace precastimports

// "a1_0457" gives bed "A1" and pour "0457"; the pour keeps its case. A release number of 3
// characters or fewer has an empty pour.
void precastbedandpour(std::string_view releasenumber, std::string& bed, std::string& pour) {
    const std::string r = trimvalue(releasenumber);
    bed = striptrailingunderscores(trimvalue(ucase(leftchars(r, 3))));
    pour = r.size() > 3 ? r.substr(3) : "";
}

void importprecastdb(plantdb& db, relline& release, std::vector<barline>& lines,
                     const std::function<bool(const std::string&)>& onerror) {
    if (lines.empty()) lines.resize(1);
    // The values are matched by position, so they must follow the order in which run declares its
    // fields.
    precastimports::run r{db, release, lines, onerror, {}, 0, false, {}};
    r.go();
    import_output refused;
    refused.notread = r.takeoutrefused();
    if (refused.notread.empty()) return;
    playerrorsound();
    msgbox("The precast import did not take every item: " + importproblemstext(refused), vbOKOnly + vbExclamation,
           "Precast Import");
}

std::string precasterrortext(const std::string& description) {
    return description + "\r\n" + "Error during Vuvovoze database conversion. Continue anyway? ";
}

bool askprecasterror(const std::string& description) {
    // The second button is the default, so pressing Enter answers No and ends the import.
    return msgbox(precasterrortext(description), vbYesNo + vbDefaultButton2, "File Conversion Error") == vbYes;
}

void importprecastdb(relline& release, std::vector<barline>& lines) {
    qt_plantdb db;
    std::string error;
    if (db.open(true, plantdb_source, "", "", error)) {
        importprecastdb(db, release, lines, askprecasterror);
        return;
    }
    // The source needs a login: asked now, passed to the driver, never kept.
    const std::string user = trimvalue(inputbox(
        "The data source Quarvolt did not open without a login.\r\n\r\nUser name (leave empty to cancel):",
        "Quarvolt"));
    if (!user.empty()) {
        bool ok = false;
        QString password;
        // The password box needs a widgets application. Without one ok stays false, and the first
        // error is reported as if the box had been cancelled.
        if (qobject_cast<QApplication*>(QCoreApplication::instance()))
            password = QInputDialog::getText(nullptr, QStringLiteral("Quarvolt"), QStringLiteral("Password:"),
                                             QLineEdit::Password, QString(), &ok);
        if (ok) {
            qt_plantdb withlogin;
            std::string again;
            const bool opened = withlogin.open(true, plantdb_source, user, qstring_to_ansi(password), again);
            password.fill(QChar(' '));
            if (opened) {
                importprecastdb(withlogin, release, lines, askprecasterror);
                return;
            }
            error = again;
        }
    }
    // Reached when nothing was imported, so the answer is not used. The error is that of the login
    // attempt if one was made, otherwise that of the first opening.
    askprecasterror(error);
}

} // namespace tlv
