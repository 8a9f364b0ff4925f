#include "engine/systemcalls.h"

#include <atomic>

namespace talvero {

namespace {

std::atomic<SystemCalls*> replacement {nullptr};

} // namespace

SystemCalls& systemCalls()
{
    SystemCalls* calls = replacement.load(std::memory_order_acquire);
    return calls ? *calls : nativeSystemCalls();
}

void useSystemCalls(SystemCalls* calls)
{
    replacement.store(calls, std::memory_order_release);
}

} // namespace talvero
