// The administrator's screen of the SQL store's accounts, zEDBfrmuseraccountsetup: it walks
// through the accounts one at a time (Next Account), shows the six rights of the account in a
// grid where a click on column 1 grants or takes a right (written at once), and adds or
// deletes accounts. Read Only excludes the other five rights. While it is open `userrights`
// holds the rights of the account shown. Space on column 1 acts as a click on the active cell.
#pragma once

#include "platform/form.h"
#include "platform/spreadgrid.h"
#include "sql/edbusers.h"

#include <string>
#include <vector>

namespace tlv {

class zEDBfrmuseraccountsetup : public form {
    Q_OBJECT

  public:
    zEDBfrmuseraccountsetup();

    void Form_Load();
    // The next account of the list (after the last: a beep, "No more User Accounts! Starting
    // Over." and the first again).
    void nextUser();
    // Reads the account's rights (creating its row with the defaults) and fills the grid.
    void datatogrid();
    // A click on the cell in column `col`, row `row`.
    void zgrid_Click(int col, int row);
    void cmdAddnewuseraccount_Click();
    void cmdDeleteaccount_Click();

    spreadgrid& grid() { return *grid_; }
    const std::string& accountname() const { return accountname_; }
    int accountno() const { return accountno_; }
    int accountcount() const { return static_cast<int>(accountlist_.size()); }

  private:
    struct grid_events : spreadgrid_listener {
        zEDBfrmuseraccountsetup* form = nullptr;
        void on_click(spreadgrid& grid, int col, int row) override;
        void on_key_down(spreadgrid& grid, int& keycode, int shift) override;
    };

    void setupgrid();
    void lockorunlockgrid(bool lock);

    spreadgrid* grid_ = nullptr;
    grid_events events_;
    std::vector<std::string> accountlist_;
    edb_rights_row accountrightsrow_;
    std::string accountname_;
    int accountno_ = 0;
};

// Loads the screen, shows it modally and unloads it.
void show_zEDBfrmuseraccountsetup();

} // namespace tlv
