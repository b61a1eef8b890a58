// talvern_setpassword: the administrator's step that sets a password.
//   talvern_setpassword           writes the start-up password file of drive C: (the drive
//                                 map of this user), c:\talvern\system\misc\tlvsys
//   talvern_setpassword --hash    prints the hash text to keep for a user of the SQL store
//   talvern_setpassword --materials
//                                 writes the materials password file of drive C:,
//                                 c:\talvern\system\misc\tlvsysm (the materials screen
//                                 opens locked while it exists)
//   talvern_setpassword --admin   writes the administrator password of the SQL login,
//                                 c:\talvern\system\misc\tlvsysadm
// The password is read from standard input twice (not echoed on a terminal); a blank one is
// refused.
#include "app/startuppassword.h"
#include "common/passwordhash.h"
#include "common/text.h"
#include "platform/ansi.h"
#include "platform/drives.h"
#include "setup/materiallock.h"

#include <QCoreApplication>

#include <cstdio>
#include <iostream>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace {

std::string askpassword(const char* prompt) {
    const bool tty = isatty(STDIN_FILENO);
    termios saved{};
    if (tty) {
        std::fprintf(stderr, "%s", prompt);
        tcgetattr(STDIN_FILENO, &saved);
        termios quiet = saved;
        quiet.c_lflag &= static_cast<tcflag_t>(~ECHO);
        tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    std::string line;
    std::getline(std::cin, line);
    if (tty) {
        tcsetattr(STDIN_FILENO, TCSANOW, &saved);
        std::fprintf(stderr, "\n");
    }
    return tlv::utf8_to_ansi(line);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication qapp(argc, argv);
    const bool hashonly = argc == 2 && std::string(argv[1]) == "--hash";
    const bool materials = argc == 2 && std::string(argv[1]) == "--materials";
    const bool admin = argc == 2 && std::string(argv[1]) == "--admin";
    if (argc > 2 || (argc == 2 && !hashonly && !materials && !admin)) {
        std::fprintf(stderr, "usage: %s [--hash | --materials | --admin]\n", argv[0]);
        return 2;
    }
    const std::string password = askpassword("New password: ");
    if (askpassword("Once more: ") != password) {
        std::fprintf(stderr, "%s: the two passwords differ; nothing was changed\n", argv[0]);
        return 1;
    }
    if (hashonly) {
        // Kept in the form the SQL login compares: trimmed and upper-cased.
        const std::string hash = tlv::hashpassword(tlv::ucase(tlv::trimvalue(password)));
        if (hash.empty()) {
            std::fprintf(stderr, "%s: a blank password cannot be set\n", argv[0]);
            return 1;
        }
        std::printf("%s\n", hash.c_str());
        return 0;
    }
    tlv::load_drive_map();
    const tlv::store_result r = materials ? tlv::writematerialpassword(password)
                                : admin     ? tlv::writeadminpassword(password)
                                            : tlv::writestartuppassword(password);
    if (!r) {
        std::fprintf(stderr, "%s: %s\n", argv[0], r.error.c_str());
        return 1;
    }
    return 0;
}
