// Starting other programs and opening documents with the desktop's default program.
// Arguments are passed as a list, never through a shell. Tests install a recorder.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tlv {

class launcher {
public:
    virtual ~launcher() = default;
    // Starts a program (a native path, or a name looked up on PATH) detached, with the
    // arguments (1252 texts) passed as they are; false when it could not be started.
    virtual bool start(const std::filesystem::path& program, const std::vector<std::string>& args) = 0;
    // Opens a document (a native path) with the desktop's default program; false when nothing
    // could open it or there is no Qt application.
    virtual bool open_document(const std::filesystem::path& document) = 0;
};

launcher& launch();
// nullptr puts the real launcher back. Not owned.
void install_launcher(launcher* l);

} // namespace tlv
