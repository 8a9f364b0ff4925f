#pragma once

#include <QStringList>
#include <QtGlobal>

namespace testsupport {

// Collects the debug lines written while it lives, and still passes every message on to the
// handler that was in force, so that QTest::ignoreMessage keeps working. For a test that has
// to know that a line came exactly once and no other came with it, which ignoreMessage alone
// cannot tell. One lives at a time.
class DebugLines final
{
public:
    DebugLines();
    ~DebugLines();
    DebugLines(const DebugLines&) = delete;
    DebugLines& operator=(const DebugLines&) = delete;

    QStringList lines;

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message);

    QtMessageHandler previous = nullptr;
};

} // namespace testsupport
