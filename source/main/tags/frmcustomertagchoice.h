// The customer tag choice form zzaskdorwtag: which of the two tag kinds (Talvern tags,
// customer tags) the run prints, and the port and printer of each kind, uncoated and epoxy,
// kept in portmap.TXT. The eight boxes unlock only for the right access code, which is kept
// as a salted slow hash (common/passwordhash.h) and never shown or logged; with none set
// nothing unlocks. OK (and Esc) closes the form as its close box does.
#pragma once

#include "platform/form.h"
#include "store/storeresult.h"

#include <string>
#include <string_view>

class QCloseEvent;
class QKeyEvent;

namespace tlv {

// The port map file: preference line 88 (default "M:") + \TALVERN\SYSTEM\misc\portmap.TXT.
std::string portmappath();
// The port map into `dorwtagportmap`: every port "1" and every name "SATO", then the file's
// lines in order (kind 1 port, kind 1 name, kind 2 port, ...), each taken whole; lines past
// the 8th are not read. A file cut short (fewer than 8 lines, a last line without its end, a
// NUL byte) is said once and leaves the standard ports; it is never saved over.
void dorwtagportmapget();
// `dorwtagportmap` written as the 8 lines of the file.
store_result dorwtagportmapwrite();

// The access code of Remap Ports: the file holding its hash in the system folder of drive C:.
std::string tagportaccesscodepath();
// Stores the hash of a new code ("" removes the code, so nothing unlocks).
store_result settagportaccesscode(std::string_view code);
// True when the typed text (trimmed, any case) is the stored code; false when none is stored.
bool tagportaccessgranted(std::string_view typed);

class zzaskdorwtag : public form {
    Q_OBJECT

public:
    zzaskdorwtag();
    ~zzaskdorwtag() override;

    void Form_Load();
    // The closing steps: the port map written after an unlock, the warning when neither kind
    // is ticked. False keeps the form open.
    bool Form_QueryUnload();
    void Form_Unload();
    void cmdRemapports_Click();
    void dorwtagportmapput();

    bool unlocked() const { return unlocked_; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void lockboxes(bool locked);

    bool unlocked_ = false;
    bool unloaded_ = false;
};

// Shows the form modally; `dorwtagchoice` and `dorwtagportmap` hold the choices afterwards.
void show_zzaskdorwtag();

} // namespace tlv
