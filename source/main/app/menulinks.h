// The master menu's, the setup menu's and the start-up's one way to each neighbour that is
// not built yet: the screens their buttons open, the printouts, the SQL user accounts, the
// QuickBooks session (its standard links call quickbooks/) and the web service. Each call
// goes through `menulinks()`. Until a
// neighbour exists its standard link says so: a screen or printout link tells the user in a
// message box that it is not available yet and answers false; the others do nothing (a
// login link finds no user). When a neighbour lands, its link here is replaced by the real
// call; tests install their own.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tlv {

class menu_links {
public:
    virtual ~menu_links() = default;

    // --- Screens (true when the screen was shown) --------------------------------------
    // The jobs screen frmJobmaster in the mode already set, not modally; it shows the menu
    // again when it closes.
    virtual bool showjobmaster();
    // The shipment screen zzzship, not modally; it shows the menu again when it ends.
    virtual bool showshipment();
    // The setup menu frmSetup, modally.
    virtual bool showsetupmenu();
    // The tag run for tags, the user choosing the bar-list files.
    virtual bool printtagrun();
    // The SQL database creation from the flat files.
    virtual bool EDBcreatedatabase();
    // The web service's first bulk upload, asked interactively.
    virtual bool jtminitialize();
    // The text viewer frmViewfile: the text locked against editing, on the whole screen,
    // modally (printing/frmviewfile.h).
    virtual bool showtextviewer(std::string_view caption, std::string_view text);
    // The text report printer (printing/printtext.h); false when the user said No or
    // cancelled the printer dialog.
    virtual bool printtextreport(bool ruleeveryline, bool drawrules, std::int16_t firstrulerow,
                                 std::string_view path, std::string_view title, std::int16_t pagelimit);
    // The picture on the clipboard printed on one page (printing/printscreen.h).
    virtual bool printclipboardpicture();
    // A PDF document opened in the PDF reader (store/pdfdocuments.h); false when no reader
    // showed it (the not-found box, with `whereelse`, was shown).
    virtual bool openpdffile(std::string_view path, std::string_view title, std::string_view whereelse = "");

    // --- The setup menu's screens, each modally ---------------------------------------
    virtual bool showmaterials();        // the materials screen frmMaterial
    virtual bool showbundling();         // the bundling files editor frmBundling
    virtual bool showbenddeducts();      // the bend deductions editor frmBenddeduct
    virtual bool showcompanypick();      // the company letterheads editor frmCompanypick
    virtual bool showstocklap();         // the stock and lap editor frmStocklap
    virtual bool showbendtypesprint();   // the bend-type picture sheets frmZZprintbendtypes
    virtual bool showunitpricing();      // the unit pricing files screen frmUnitPric
    virtual bool showmacros();           // the macro formulas files editor frmGetmacros
    virtual bool showuseraccountsetup(); // the SQL user account setup zEDBfrmuseraccountsetup

    // --- SQL user accounts -------------------------------------------------------------
    // The stored password hash of a user (true when the user exists).
    virtual bool EDBusernameisvalid(std::string_view user, std::string& storedhash);
    // Records a login (true) or a logoff (false) of the user; `done` tells whether it was
    // recorded.
    virtual void EDBusernamelogin(bool login, std::string_view user, bool& done);
    // Reads the user's six rights into userrights.ALLOWDATAENTRY ... ALLOWREADONLY.
    virtual void EDBgetprivileges(std::string_view user);

    // --- QuickBooks (quickbooks/) -----------------------------------------------------------
    // The group-item list reset to one empty element; the customer list built once; the
    // group items read; the shared session ended; its manager released.
    virtual void resetqbcustomers();
    virtual void contractorlistinit();
    virtual void qbiitemsquery();
    virtual void EndSessionCloseConnection();
    virtual void QBISetQBSessionManagertoNothing();

    // --- Web service ---------------------------------------------------------------------
    // Logs in with app.jobtrackeruser and app.jobtrackerpassword; app.jobtrackerauth gets
    // the token ("" when none), or the user is offered to quit; with a token the jobs left
    // pending by an earlier session are sent.
    virtual void jtmlogin();
    // The periodic step: pending uploads, outdated delivery dates.
    virtual void jtmperiodicsync();
};

// The links in use: the standard ones unless others were installed.
menu_links& menulinks();
// Installs links; nullptr puts the standard ones back. Not owned.
void install_menu_links(menu_links* links);

// The message of a screen that is not built yet: "<what> is not available in this version
// of Talvern yet."
void notavailable(std::string_view what);

} // namespace tlv
