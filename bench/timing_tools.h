// What the two whole-process timers share besides the clock and the median:
// the command lists after the options ("-- CMD ARGS... [-- CMD ARGS...]...").
#pragma once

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
