/*
 * Turns SIGINT and SIGTERM into a flag that the work polls between files. The constructor installs
 * askToStop for both signals, and the destructor puts back the earlier handlers on Unix, or the
 * default action elsewhere.
 */
#include "cli/interruption.h"

#include <QtGlobal>

#include <csignal>

namespace talvero {

namespace {

std::atomic_bool stopAsked {false};

extern "C" void askToStop(int)
{
    // The handler only sets the atomic flag, and nothing in this code clears it, so once a stop is
    // asked it stays asked.
    stopAsked.store(true);
}

} // namespace

#ifdef Q_OS_UNIX
namespace {
struct sigaction interruptBefore;
struct sigaction terminateBefore;
} // namespace

Interruption::Interruption()
{
    struct sigaction asking = {};
    asking.sa_handler = askToStop;
    sigemptyset(&asking.sa_mask);
    // A system call the signal comes in is taken up again: the work checks the flag itself.
    asking.sa_flags = SA_RESTART;
    sigaction(SIGINT, &asking, &interruptBefore);
    sigaction(SIGTERM, &asking, &terminateBefore);
}

Interruption::~Interruption()
{
    sigaction(SIGINT, &interruptBefore, nullptr);
    sigaction(SIGTERM, &terminateBefore, nullptr);
}
#else
Interruption::Interruption()
{
    std::signal(SIGINT, askToStop);
    std::signal(SIGTERM, askToStop);
}

Interruption::~Interruption()
{
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
}
#endif

bool Interruption::requested()
{
    return stopAsked.load();
}

const std::atomic_bool& Interruption::flag()
{
    return stopAsked;
}

} // namespace talvero
