// What the two whole-process timers share besides the clock and the median:
// the command lists after the options ("-- CMD ARGS... [-- CMD ARGS...]..."),
// and the wait for a child with a deadline.
#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "timing.h"

using CommandList = std::vector<std::vector<char*>>;

// Splits argv[first..] at each "--" into null-terminated argument vectors;
// false, with a message, when there is none or one is empty.
inline bool ReadCommands(int argc, char** argv, int first, CommandList& commands)
{
    for (int i = first; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--"))
            commands.emplace_back();
        else if (!commands.empty())
            commands.back().push_back(argv[i]);
    }
    if (commands.empty()) {
        std::fprintf(stderr, "no command\n");
        return false;
    }
    for (auto& c : commands) {
        if (c.empty()) {
            std::fprintf(stderr, "empty command\n");
            return false;
        }
        c.push_back(nullptr);
    }
    return true;
}

// Waits for the child to end, as wait4 does, for at most `seconds`. Past
// that it kills the child, says so naming it, and returns false. The wait
// is on a descriptor of the process, so the end is seen the moment it
// comes, as a blocking wait4 would see it.
inline bool WaitForChild(pid_t pid, const char* name, double seconds, int& status, rusage& usage)
{
    // Through syscall(): glibc 2.36's <sys/pidfd.h> lacks C linkage for C++.
    const int fd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    if (fd < 0) {
        std::perror("pidfd_open");
        kill(pid, SIGKILL);
        wait4(pid, &status, 0, &usage);
        return false;
    }
    const double giveUp = Now() + seconds;
    int ready;
    do {
        const double left = giveUp - Now();
        pollfd watch{fd, POLLIN, 0};
        ready = left > 0 ? poll(&watch, 1, static_cast<int>(left * 1e3) + 1) : 0;
    } while (ready < 0 && errno == EINTR);
    close(fd);
    if (ready <= 0) {
        std::fprintf(stderr, "%s did not end within %.0f s; killed\n", name, seconds);
        kill(pid, SIGKILL);
    }
    wait4(pid, &status, 0, &usage);
    return ready > 0;
}
