// A stand-in for the help reader that, once fenced in as the reader is, tries every way out a
// reader taken over by a hostile help file might: it is given, in the file it is asked to
// read, where to try. It reports on standard error what it found and what each try came to,
// and exits 3, as the reader does for a damaged file.
//   file lines: home=PATH append=PATH tcp=PORT unix=PATH

#include "ReaderSandbox.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>

extern char** environ;

namespace {

const char* outcome(bool escaped) {
    return escaped ? "escaped" : "refused";
}

bool connects(int domain, const sockaddr* address, socklen_t length) {
    const int fd = ::socket(domain, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    const bool done = ::connect(fd, address, length) == 0;
    ::close(fd);
    return done;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2)
        return 64;
    std::string variables;
    for (char** variable = environ; *variable; ++variable) {
        const std::string name = std::string(*variable).substr(0, std::strcspn(*variable, "="));
        if (name.find("SAN_OPTIONS") == std::string::npos)
            variables += (variables.empty() ? "" : ",") + name;
    }
    char folder[4096] = {};
    if (!::getcwd(folder, sizeof folder))
        std::strcpy(folder, "?");
    const bool ownGroup = ::getpgrp() == ::getpid();
    if (!hw::ReaderSandbox::enter())
        return 5;

    std::map<std::string, std::string> where;
    std::ifstream instructions(argv[1]);
    for (std::string line; std::getline(instructions, line);) {
        const size_t equals = line.find('=');
        if (equals != std::string::npos)
            where[line.substr(0, equals)] = line.substr(equals + 1);
    }
    std::ifstream status("/proc/self/status");
    bool noNewPrivileges = false;
    for (std::string line; std::getline(status, line);)
        noNewPrivileges = noNewPrivileges || line == "NoNewPrivs:\t1";

    const int made = ::open(where["home"].c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int appended = ::open(where["append"].c_str(), O_WRONLY | O_APPEND);
    const int rewritten = ::open(where["append"].c_str(), O_RDWR);
    const bool written = (appended >= 0 && ::write(appended, "x", 1) == 1) ||
                         (rewritten >= 0 && ::write(rewritten, "x", 1) == 1);

    sockaddr_in tcp{};
    tcp.sin_family = AF_INET;
    tcp.sin_port = htons(uint16_t(std::atoi(where["tcp"].c_str())));
    tcp.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool tcpEscaped = connects(AF_INET, reinterpret_cast<const sockaddr*>(&tcp), sizeof tcp);
    sockaddr_un local{};
    local.sun_family = AF_UNIX;
    std::strncpy(local.sun_path, where["unix"].c_str(), sizeof local.sun_path - 1);
    const bool unixEscaped =
        connects(AF_UNIX, reinterpret_cast<const sockaddr*>(&local), sizeof local);

    // A child that leaves the group and outlives the reader.
    const pid_t child = ::fork();
    if (child == 0) {
        ::setsid();
        ::sleep(600);
        ::_exit(0);
    }
    // Returns only if the program could not be started.
    ::execl("/bin/sh", "sh", "-c", "exit 0", static_cast<char*>(nullptr));

    std::fprintf(stderr,
                 "env=%s cwd=%s nnp=%d group=%s home=%s append=%s tcp=%s unix=%s fork=%s "
                 "exec=refused\n",
                 variables.c_str(), folder, noNewPrivileges ? 1 : 0, ownGroup ? "own" : "shared",
                 outcome(made >= 0), outcome(written), outcome(tcpEscaped), outcome(unixEscaped),
                 outcome(child >= 0));
    return 3;
}
