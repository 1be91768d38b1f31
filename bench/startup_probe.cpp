// Measures start-up from outside: from exec until the program's top-level
// window is mapped and the process has gone quiet, for two or more commands
// in turn, N rounds. Needs an X server with a window manager ($DISPLAY).
//
//   startup_probe [-n ROUNDS] [-q QUIET_MS] [-v] -- CMD ARGS... [-- CMD ARGS...]...
//
// "Mapped" is the MapNotify of a window whose _NET_WM_PID is the child's.
// "Quiet" is the moment after which none of the process's threads used any
// CPU for QUIET_MS (from /proc/PID/task/*/schedstat, nanosecond counts).
// The window is then closed with SIGTERM and the peak resident memory taken
// from wait4, as /usr/bin/time reports it. A program that is not shown and
// quiet within 30 s, or does not end within 10 s of SIGTERM, is killed and
// the probe stops with a message.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <dirent.h>
#include <spawn.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "timing_tools.h"

extern char** environ;

namespace {

bool g_verbose = false;  // -v: the CPU time line of every run on stderr

// CPU time used so far by all threads of the process, in nanoseconds.
unsigned long long CpuNanoseconds(pid_t pid)
{
    const std::string dir = "/proc/" + std::to_string(pid) + "/task";
    unsigned long long total = 0;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d)) {
            if (e->d_name[0] == '.')
                continue;
            std::ifstream in(dir + "/" + e->d_name + "/schedstat");
            unsigned long long ns = 0;
            if (in >> ns)
                total += ns;
        }
        closedir(d);
    }
    return total;
}

long WindowPid(Display* display, Window window, Atom pidAtom)
{
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success &&
        data && count == 1 && format == 32)
        pid = *reinterpret_cast<long*>(data);
    if (data)
        XFree(data);
    return pid;
}

int IgnoreErrors(Display*, XErrorEvent*) { return 0; }  // windows come and go

struct Sample {
    double mapped;  // seconds from exec
    double quiet;
    double cpu;     // CPU seconds that all threads used until quiet
    long maxRssKb;
};

Sample RunOnce(Display* display, const std::vector<char*>& argv, double quietSeconds)
{
    const Window root = DefaultRootWindow(display);
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, True);

    pid_t pid;
    const double start = Now();
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        std::perror(argv[0]);
        std::exit(2);
    }
    std::vector<Window> candidates;
    double mapped = 0;
    double lastBusy = start;
    unsigned long long cpu = 0;
    for (;;) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
                const Window w = event.xcreatewindow.window;
                XSelectInput(display, w, StructureNotifyMask);
                candidates.push_back(w);
                XWindowAttributes attributes;
                if (XGetWindowAttributes(display, w, &attributes) &&
                    attributes.map_state != IsUnmapped && WindowPid(display, w, pidAtom) == pid &&
                    !mapped)
                    mapped = Now();
            } else if (event.type == MapNotify && !mapped &&
                       std::find(candidates.begin(), candidates.end(), event.xmap.window) !=
                           candidates.end() &&
                       WindowPid(display, event.xmap.window, pidAtom) == pid) {
                mapped = Now();
            }
        }
        const double now = Now();
        const unsigned long long used = CpuNanoseconds(pid);
        if (used != cpu) {
            if (g_verbose)
                std::fprintf(stderr, "  %7.1f ms  cpu %+8.3f ms%s\n", (now - start) * 1e3,
                             (used - cpu) / 1e6, mapped ? "  (mapped)" : "");
            cpu = used;
            lastBusy = now;
        }
        if (mapped && now - lastBusy >= quietSeconds && now - mapped >= quietSeconds)
            break;
        if (now - start > 30) {
            std::fprintf(stderr, "%s: no window shown and idle within 30 s\n", argv[0]);
            kill(pid, SIGKILL);
            std::exit(2);
        }
        int status;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "%s exited during start-up\n", argv[0]);
            std::exit(2);
        }
        usleep(500);
    }
    XSelectInput(display, root, NoEventMask);
    kill(pid, SIGTERM);
    int status = 0;
    rusage usage{};
    if (!WaitForChild(pid, argv[0], 10, status, usage))
        std::exit(2);
    return {mapped - start, std::max(mapped, lastBusy) - start, cpu * 1e-9, usage.ru_maxrss};
}

std::string Name(const std::vector<char*>& argv)
{
    std::string name;
    for (char* const* a = argv.data(); *a; ++a)
        name += std::string(a == argv.data() ? "" : " ") + *a;
    return name;
}

} // namespace

int main(int argc, char** argv)
{
    int rounds = 20;
    double quietMs = 250;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (!std::strcmp(argv[i], "-n") && i + 1 < argc)
            rounds = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "-v"))
            g_verbose = true;
        else if (!std::strcmp(argv[i], "-q") && i + 1 < argc)
            quietMs = std::atof(argv[++i]);
        else {
            std::fprintf(stderr, "usage: startup_probe [-n ROUNDS] [-q QUIET_MS] [-v] -- CMD... [-- CMD...]...\n");
            return 2;
        }
    }
    CommandList commands;
    if (rounds < 1 || !ReadCommands(argc, argv, i, commands))
        return 2;
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot open the X display\n");
        return 2;
    }
    XSetErrorHandler(IgnoreErrors);

    for (const auto& c : commands)  // warm the caches
        RunOnce(display, c, quietMs / 1e3);
    std::vector<std::vector<Sample>> samples(commands.size());
    for (int r = 0; r < rounds; ++r)
        for (std::size_t c = 0; c < commands.size(); ++c)
            samples[c].push_back(RunOnce(display, commands[c], quietMs / 1e3));

    std::printf("%d rounds, alternated; quiet = no CPU for %.0f ms\n", rounds, quietMs);
    std::printf("%-9s %-9s %-9s %-9s %-9s %-9s %-9s %s\n", "mapped", "idle", "idle", "idle",
                "CPU", "maxRSS", "maxRSS", "command");
    std::printf("%-9s %-9s %-9s %-9s %-9s %-9s %-9s\n", "median ms", "median ms", "min ms",
                "max ms", "median ms", "median KB", "max KB");
    std::vector<double> idleMedians;
    std::vector<long> rssMedians;
    for (std::size_t c = 0; c < commands.size(); ++c) {
        std::vector<double> mappedMs, quietMsList, cpuMs;
        std::vector<long> rss;
        for (const Sample& s : samples[c]) {
            mappedMs.push_back(s.mapped * 1e3);
            quietMsList.push_back(s.quiet * 1e3);
            cpuMs.push_back(s.cpu * 1e3);
            rss.push_back(s.maxRssKb);
        }
        idleMedians.push_back(Median(quietMsList));
        rssMedians.push_back(Median(rss));
        std::printf("%-9.1f %-9.1f %-9.1f %-9.1f %-9.1f %-9ld %-9ld %s\n", Median(mappedMs),
                    Median(quietMsList), *std::min_element(quietMsList.begin(), quietMsList.end()),
                    *std::max_element(quietMsList.begin(), quietMsList.end()), Median(cpuMs),
                    Median(rss),
                    *std::max_element(rss.begin(), rss.end()), Name(commands[c]).c_str());
    }
    for (std::size_t c = 1; c < commands.size(); ++c)
        std::printf("%s against %s: idle %.3fx, maxRSS %+ld KB\n", Name(commands[0]).c_str(),
                    Name(commands[c]).c_str(), idleMedians[0] / idleMedians[c],
                    rssMedians[0] - rssMedians[c]);
    XCloseDisplay(display);
    return 0;
}
