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
    // Starts a program detached; false when it could not be started.
    virtual bool start(const std::filesystem::path& program, const std::vector<std::string>& args) = 0;
    // Opens a document with the default program; false when nothing could open it.
    virtual bool open_document(const std::filesystem::path& document) = 0;
};

launcher& launch();
// nullptr puts the real launcher back. Not owned.
void install_launcher(launcher* l);

} // namespace tlv
