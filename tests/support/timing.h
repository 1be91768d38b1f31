// The one clock and the one median of the tests and the benchmarks.
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

// Seconds on a monotonic clock.
inline double Now()
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// The middle value; for an even count, the mean of the two middle ones.
template <typename T>
T Median(std::vector<T> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}
