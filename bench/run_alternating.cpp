// Runs two or more commands in turn, N rounds, and prints for each the
// median, lowest and highest wall time and peak resident memory.
//
//   run_alternating [-n ROUNDS] [-w WARMUP] [-t SECONDS] -- CMD ARGS... [-- CMD ARGS...]...
//
// Each command's standard output goes to /dev/null; its exit status must be
// 0, and it must end within SECONDS (60 by default). Alternating the
// commands spreads drifts of the machine over all of them.
#include <fcntl.h>
#include <spawn.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "timing_tools.h"

extern char** environ;

namespace {

struct Sample {
    double seconds;
    long maxRssKb;
};

double g_deadline = 60;  // -t: seconds that one run may take

Sample RunOnce(const std::vector<char*>& argv)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid;
    const double start = Now();
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        std::perror(argv[0]);
        std::exit(2);
    }
    int status = 0;
    rusage usage{};
    const bool ended = WaitForChild(pid, argv[0], g_deadline, status, usage);
    const double end = Now();
    posix_spawn_file_actions_destroy(&actions);
    if (!ended)
        std::exit(2);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed (status %d)\n", argv[0], status);
        std::exit(2);
    }
    return {end - start, usage.ru_maxrss};
}

} // namespace

int main(int argc, char** argv)
{
    int rounds = 20;
    int warmup = 2;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (!std::strcmp(argv[i], "-n") && i + 1 < argc)
            rounds = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "-w") && i + 1 < argc)
            warmup = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "-t") && i + 1 < argc)
            g_deadline = std::atof(argv[++i]);
        else {
            std::fprintf(stderr, "usage: run_alternating [-n ROUNDS] [-w WARMUP] [-t SECONDS] -- CMD... [-- CMD...]...\n");
            return 2;
        }
    }
    CommandList commands;
    if (rounds < 1 || !ReadCommands(argc, argv, i, commands))
        return 2;

    for (int w = 0; w < warmup; ++w)
        for (const auto& c : commands)
            RunOnce(c);
    std::vector<std::vector<Sample>> samples(commands.size());
    for (int r = 0; r < rounds; ++r)
        for (std::size_t c = 0; c < commands.size(); ++c)
            samples[c].push_back(RunOnce(commands[c]));

    std::printf("%d rounds, alternated\n", rounds);
    std::printf("%-10s %-10s %-10s %-10s %s\n", "median ms", "min ms", "max ms", "maxRSS KB", "command");
    for (std::size_t c = 0; c < commands.size(); ++c) {
        std::vector<double> t;
        std::vector<long> rss;
        for (const Sample& s : samples[c]) {
            t.push_back(s.seconds * 1e3);
            rss.push_back(s.maxRssKb);
        }
        std::string name;
        for (char* const* a = commands[c].data(); *a; ++a)
            name += std::string(a == commands[c].data() ? "" : " ") + *a;
        std::printf("%-10.1f %-10.1f %-10.1f %-10ld %s\n", Median(t),
                    *std::min_element(t.begin(), t.end()), *std::max_element(t.begin(), t.end()),
                    Median(rss), name.c_str());
    }
    return 0;
}
