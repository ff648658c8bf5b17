#include "support/VirtualDisplay.h"

#include <csignal>
#include <cstdlib>
#include <string>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Error.h"

namespace orrin::test {

VirtualDisplay::VirtualDisplay() {
    int ends[2];
    if (pipe(ends) != 0 || (m_Server = fork()) < 0) {
        throw Error("Cannot start a process.");
    }
    if (m_Server == 0) {
        // A test that crashes must leave no server behind. Without -noreset it would drop SDL's second connection.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        execlp("Xvfb", "Xvfb", "-displayfd", std::to_string(ends[1]).c_str(), "-screen", "0", "640x480x24", "-nolisten",
               "tcp", "-noreset", nullptr);
        _exit(EXIT_FAILURE);
    }
    close(ends[1]);
    // The server picks a free display, and writes its number once it takes connections.
    std::string display = ":";
    for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) {
        display += digit;
    }
    close(ends[0]);
    if (display == ":") {
        throw Error("Xvfb did not start.");
    }
    setenv("DISPLAY", display.c_str(), true);
    // SDL would try to launch a desktop bus for it, and the bus library leaks when that fails.
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", true);
}

VirtualDisplay::~VirtualDisplay() {
    kill(m_Server, SIGTERM);
    waitpid(m_Server, nullptr, 0);
}

} // namespace orrin::test
