#pragma once
// Settings that long runs of a test take from the environment (seeds, counts, bounds).

#include <cstdlib>

namespace tg {

// The whole non-negative number in the variable `name`, else fallback (unset, empty or not a number).
inline long envNumber(const char* name, long fallback) {
    const char* text = std::getenv(name);
    if (!text || !*text) return fallback;
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    return (end && *end == '\0' && value >= 0) ? value : fallback;
}

} // namespace tg
