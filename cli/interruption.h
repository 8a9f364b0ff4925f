#pragma once

#include <atomic>

namespace talvero {

// SIGINT and SIGTERM ask a command to stop, as Cancel asks the window's work: between two files,
// never inside a cycle of a batch, so that its record stays whole. Asking again changes nothing.
class Interruption final
{
public:
    Interruption();
    ~Interruption();
    Interruption(const Interruption&) = delete;
    Interruption& operator=(const Interruption&) = delete;

    static bool requested();
    static const std::atomic_bool& flag();
};

} // namespace talvero
