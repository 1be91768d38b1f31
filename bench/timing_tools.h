// What the two whole-process timers share: the clock, the median, and the
// command lists after the options ("-- CMD ARGS... [-- CMD ARGS...]...").
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

inline double Now()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec + ts.tv_nsec * 1e-9;
}

template <typename T>
T Median(std::vector<T> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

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
