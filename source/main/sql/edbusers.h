// The user accounts of the SQL store: the account rows (Users) with their salted password
// hashes, the logon and logoff history (Usersloghistory) and the six rights of each account
// (Usersprivileges, read into `userrights`). Outside SQL mode every call returns at once.
// Names are looked up with double quotes removed, trimmed and without regard to case, always
// as bound values; rows that are added take the name as the caller passed it.
#pragma once

#include "platform/sqldb.h"
#include "store/storeresult.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// The characters of a user name the account tables hold (their name columns).
inline constexpr std::size_t edb_user_name_width = 100;

// True when an account of that name exists; `passwordhash` gets its stored hash ("" when it
// has none). A first look-up of ADMIN on a store without its row creates it without a
// password. Always false outside SQL mode.
bool EDBusernameisvalid(std::string_view name, std::string& passwordhash);

// Records a logon (true) or a logoff (false) of the user. `result` is true when it was
// recorded, false when it was refused (No to "already logged in") or failed. Outside SQL mode
// the result is true and nothing is written; with nobody logged in (`username` blank) nothing
// happens and the result stays as it was.
void EDBusernamelogin(bool logon, std::string_view name, bool& result);

// The names of all accounts, trimmed, in name order; empty outside SQL mode or when the
// table cannot be read.
std::vector<std::string> EDBgetuserlist();

// Status of an add or delete: done, the account already exists (add) or does not (delete),
// or an error kept the row from being added or deleted.
inline constexpr std::int32_t edb_account_done = 0;
inline constexpr std::int32_t edb_account_exists_or_missing = 1;
inline constexpr std::int32_t edb_account_failed = 2;

// Adds the account with the hash of the password (an empty password stores none) and its
// rights row, Read Only alone (rows left under the name by an account deleted before go
// first); or deletes it with its rights, its logon history and its preference rows, in one
// transaction. ADMIN's rights are never made here. `status` as above
// (the caller sets it to 0 first); on a failure `error`, when given, names the operation and
// why. Nothing outside SQL mode. A caller that says the failure itself (edb_caller_says_failure)
// gets no box for a store that cannot be reached.
void EDBusernameaddordelete(std::string_view name, std::string_view password, bool add, std::int32_t& status,
                            std::string* error = nullptr);

// The rights row of one account, as the account screen holds it between reading and writing.
struct edb_rights_row {
    std::string key; // the normalised name the row was found by; "" when no row is held
};

// Reads the account's rights into `userrights` (six cleared flags first; a Null counts as not
// granted), creating its row with the defaults when it has none: ADMIN all but read-only, any
// other account read-only alone. Nothing outside SQL mode.
void EDBgetprivilegesrow(edb_rights_row& row, std::string_view name);
void EDBgetprivileges(std::string_view name);
// Writes `userrights` into the row (1 granted, 0 not) with `Name` set to the name; a failure
// names the error (the row is then as it was).
store_result EDBputprivileges(const edb_rights_row& row, std::string_view name);

// Whether the account logged in here (`username`) may still write to the store: false when
// the store holds no account of that name any more (it was deleted while logged in here); the
// operation then ends and the refusal is said once (edb_operation::refuse). ADMIN, and nobody
// logged in, always may. A look-up that fails is the operation's failure.
bool edb_account_writes(class edb_operation& op);

// A password as the store hashes and compares it: trimmed and upper-cased.
std::string sqlpasswordtext(std::string_view typed);

// CREATE TABLE IF NOT EXISTS statements of the account, history, rights, preference and lock
// tables for an engine.
std::vector<std::string> edb_user_schema(sql_engine engine);
// The table of the site's counters (one row a counted preference line, under a unique key),
// part of the schema above: made by a counter operation too where a store made before it
// lacks it.
std::vector<std::string> edb_sitecounters_schema();

} // namespace tlv
