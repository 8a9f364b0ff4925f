#include "app/qtarguments.h"
#include "app/startup.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    talvero::QtArguments arguments(argc, argv);
    if (const std::optional<int> exitCode = talvero::answerWithoutWindow(arguments))
        return *exitCode;

    // Qt takes its own options out of its part of the command line here; the rest are the
    // program's.
    QApplication application(arguments.argc(), arguments.argv());
    const talvero::Startup startup(arguments.programArguments());
    if (const std::optional<int> exitCode = startup.exitCode())
        return *exitCode;
    return QApplication::exec();
}
