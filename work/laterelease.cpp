#include "work/laterelease.h"

#include "work/freedmemory.h"

LateRelease::~LateRelease()
{
    wait();
}

void LateRelease::release(std::shared_ptr<void> held)
{
    wait();
    releasing = std::thread([held = std::move(held)]() mutable {
        held.reset();
        // What was freed goes back to the system too.
        returnFreedMemory();
    });
}

void LateRelease::wait()
{
    if (releasing.joinable())
        releasing.join();
}
