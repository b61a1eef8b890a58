// The "not in use" SQL twin and the twin in use.
#include "store/sqltwin.h"

#include "common/datapaths.h"
#include "common/files.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/dialogs.h"
#include "store/dispatch.h"

namespace tlv {

namespace {

// Decides which SQL twin answers the program's store calls and supplies the one that refuses them.
// Callers ask EDBinuse for the switch and reach the store through sqltwin(), which gives the
// installed twin or, without one, standard_twin, whose methods fail with this one text. A back end
// derives from sql_twin and overrides its methods; one it leaves out keeps the refusal. listkindof
// works out the list kind that goes with a name, and store_reads brackets a run of reads. The
// installed pointer and the "already said" flag are shared by the whole program.
const char* const not_in_use = "The SQL store is not available.";

sql_twin standard_twin;
// Null means standard_twin answers. The pointer is borrowed, so nothing here deletes it.
sql_twin* installed_twin = nullptr;
bool notavailablesaid = false;
// After a state reset the notice can be shown once more. The installed twin is not touched by the
// reset.
const bool said_reset_registered = register_state_reset([] { notavailablesaid = false; });

} // namespace

bool EDBinuse() {
    // Reads the settings at each call and does not look at whether a twin is installed. When it is
    // true without one, calls still go to the refusing twin and fail.
    return cfg.sqlstore && !cfg.sqlonetimecreate;
}

std::int32_t listkindof(std::string_view nameorpath) {
    // Estimating is asked first, so it wins when both modes are set.
    const std::int32_t mode = app.estimatingmode ? edb_estimate_kind : app.detailingmode ? edb_detailing_kind : edb_barlist_kind;
    // Completing the name first gives a bare name its folder and extension. The upper-casing lets
    // the comparisons below use capitals only, whatever case the caller typed.
    const std::string path = ucase(trimvalue(barlistfilepath(nameorpath)));
    const auto endswith = [&](std::string_view tail) {
        // The length check comes first because the unsigned subtraction would wrap for a path
        // shorter than the tail.
        return path.size() >= tail.size() && path.compare(path.size() - tail.size(), tail.size(), tail) == 0;
    };
    if (endswith(".DAT") || endswith(".DET")) {
        if (folderpart(path).ends_with("\\ESTIMATE\\")) return edb_estimate_kind;
        return endswith(".DET") ? edb_detailing_kind : edb_barlist_kind;
    }
    // Reached for any other extension, where the path itself settles nothing.
    return mode;
}

// The caller's vector is left as it was, so only the result tells that nothing was read. The other
// list readers of this twin do the same.
store_result sql_twin::EDBfgetahbarlst(std::string_view, std::vector<barline>&) {
    return store_result::failure(not_in_use);
}
store_result sql_twin::EDBfgetahbarlstheaderonly(std::string_view, jobline&, relline&) {
    return store_result::failure(not_in_use);
}
store_result sql_twin::EDBfputahbarlst(std::string_view, const std::vector<barline>&) {
    return store_result::failure(not_in_use);
}
store_result sql_twin::EDBfputahbarlstheaderonly(std::string_view, const jobline&, const relline&) {
    return store_result::failure(not_in_use);
}
store_result sql_twin::EDBfgetahrellst(std::string_view, std::vector<relline>&) {
    return store_result::failure(not_in_use);
}
store_result sql_twin::EDBfputahrellst(std::string_view, const std::vector<relline>&) {
    return store_result::failure(not_in_use);
}
store_result sql_twin::EDBfgetahjoblst(std::vector<jobline>&) {
    return store_result::failure(not_in_use);
}
store_result sql_twin::EDBfputahjoblst(const std::vector<jobline>&) {
    return store_result::failure(not_in_use);
}
store_result sql_twin::EDBfgetahmaterials() {
    return store_result::failure(not_in_use);
}
store_result sql_twin::EDBfputahmaterials() {
    return store_result::failure(not_in_use);
}
store_result sql_twin::EDBgetparms(std::string_view, std::vector<int>&) {
    return store_result::failure(not_in_use);
}
store_result sql_twin::EDBgetparmsprompts(std::vector<std::string>&) {
    return store_result::failure(not_in_use);
}
store_result sql_twin::EDBputparms(std::string_view) {
    return store_result::failure(not_in_use);
}
store_result sql_twin::EDBputparmlines(std::string_view, const std::vector<int>&) {
    return store_result::failure(not_in_use);
}
// `advance` is never called and `held` stays as passed, so a refused take uses up no counter
// value.
store_result sql_twin::EDBtakesitecounter(int, const std::string&,
                                          const std::function<std::optional<std::string>(const std::string&)>&,
                                          std::string&) {
    return store_result::failure(not_in_use);
}
store_result sql_twin::EDBputsitecounters(const std::vector<int>&) {
    return store_result::failure(not_in_use);
}
store_result sql_twin::EDBgivesiteparms() {
    return store_result::failure(not_in_use);
}
store_result sql_twin::EDBputparmsprompts() {
    return store_result::failure(not_in_use);
}
// The answer is "not held", and both texts keep what the caller put in them; they mean something
// only after true.
bool sql_twin::EDBLocjobmasfileis(std::string&, std::string&) {
    return false;
}
store_result sql_twin::EDBLocjobmasfilenow(bool) {
    return store_result::failure(not_in_use);
}
store_result sql_twin::EDBrelexists(std::string_view, bool& exists) {
    // Cleared before the failure, so a caller that looks at the flag without the result doesn't
    // act on a stale true. The held and count answers below follow the same rule.
    exists = false;
    return store_result::failure(not_in_use);
}
std::string sql_twin::username() {
    return {};
}
// Refusing here tells the caller, before its first write, that no operation has started.
store_result sql_twin::EDBbegin(std::string_view) {
    return store_result::failure(not_in_use);
}
store_result sql_twin::EDBend(bool) {
    return store_result::failure(not_in_use);
}
store_result sql_twin::EDBbarlinesheld(std::string_view, std::int32_t, bool& held) {
    held = false;
    return store_result::failure(not_in_use);
}
store_result sql_twin::EDBbarlinescount(std::string_view, std::int32_t, std::int32_t& count) {
    count = 0;
    return store_result::failure(not_in_use);
}
store_result sql_twin::EDBdeletebarlines(std::string_view, std::int32_t) {
    return store_result::failure(not_in_use);
}
store_result sql_twin::EDBrenamebarlines(std::string_view, std::string_view, std::int32_t) {
    return store_result::failure(not_in_use);
}
store_result sql_twin::EDBjobheld(std::string_view, std::int32_t, bool& held) {
    held = false;
    return store_result::failure(not_in_use);
}
store_result sql_twin::EDBdeletejobrow(std::string_view, std::int32_t) {
    return store_result::failure(not_in_use);
}
store_result sql_twin::EDBrenamejobrow(std::string_view, std::string_view, std::int32_t) {
    return store_result::failure(not_in_use);
}

// The callback is never run, so totals a caller builds in it stay at their starting values; the
// result has to be checked to tell that from an empty store.
store_result sql_twin::EDBeachrellst(const std::function<void(const std::string&, std::vector<relline>&)>&) {
    return store_result::failure(not_in_use);
}
store_result sql_twin::EDBeachbarlst(std::int32_t, const std::function<void(const std::string&, std::vector<barline>&)>&) {
    return store_result::failure(not_in_use);
}
// Empty and not failing, since the pair returns nothing; the reads made in between report the
// refusal themselves.
void sql_twin::EDBbeginreads() {}
void sql_twin::EDBendreads() {}

// The answer is kept in on_, so the destructor ends exactly what was begun even if the settings
// change during the object's life.
store_reads::store_reads() : on_(reads_sql()) {
    if (on_) sqltwin().EDBbeginreads();
}

store_reads::~store_reads() {
    // The twin is looked up again here, so the same one must stay installed as long as a
    // store_reads lives; otherwise the end would reach a twin that never saw the beginning.
    if (on_) sqltwin().EDBendreads();
}

sql_twin& sqltwin() {
    // The reference is good for the call at hand: one kept across install_sql_twin would still
    // point to the earlier twin.
    return installed_twin ? *installed_twin : standard_twin;
}

// The earlier twin is dropped without being destroyed. The installer keeps its object alive until
// it installs another or nullptr.
void install_sql_twin(sql_twin* twin) {
    installed_twin = twin;
}

// Tells only that a twin is installed, not that the settings switch the store on; EDBinuse answers
// that.
bool sqlstoreavailable() {
    return installed_twin != nullptr;
}

void saysqlstorenotavailable() {
    if (notavailablesaid) return;
    // Set before the box opens, so a call made while it is still showing doesn't open a second
    // one.
    notavailablesaid = true;
    msgbox("The SQL store is not available in this version of Talvern yet.\r\n\r\n"
           "Talvern runs on its data files.",
           vbOKOnly + vbInformation, "Talvern SQL Store");
}

} // namespace tlv
