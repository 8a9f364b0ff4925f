#pragma once

#include <memory>
#include <thread>

// Lets go of what a long work held, on a thread of its own: a batch of a million files is a
// million small pieces of memory, and the window should not wait while they are freed. One
// release at a time; the next one, and the end of this, wait for the one before.
class LateRelease final
{
public:
    LateRelease() = default;
    ~LateRelease();
    LateRelease(const LateRelease&) = delete;
    LateRelease& operator=(const LateRelease&) = delete;

    // The last holder of what held points to hands it over here.
    void release(std::shared_ptr<void> held);

private:
    void wait();

    std::thread releasing;
};
