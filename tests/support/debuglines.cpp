/*
 * Routes Qt messages through the one living DebugLines, which keeps debug lines and forwards every
 * message onward.
 */
#include "tests/support/debuglines.h"

namespace testsupport {

namespace {

// The collector in force; the static handler reaches it only through here.
DebugLines* current = nullptr;

} // namespace

DebugLines::DebugLines()
{
    current = this;
    previous = qInstallMessageHandler(&DebugLines::handle);
}

DebugLines::~DebugLines()
{
    qInstallMessageHandler(previous);
    current = nullptr;
}

void DebugLines::handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtDebugMsg && current)
        current->lines.append(message);
    if (current && current->previous)
        current->previous(type, context, message);
}

} // namespace testsupport
