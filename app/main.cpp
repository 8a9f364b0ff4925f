#include "app/commandline.h"
#include "app/startup.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    if (const std::optional<int> exitCode = talvero::answerWithoutWindow(argc, argv))
        return *exitCode;

    // Qt takes its own options out of argc and argv here; the rest are the program's.
    QApplication application(argc, argv);
    const talvero::Startup startup(talvero::commandLineArguments(argc, argv));
    if (const std::optional<int> exitCode = startup.exitCode())
        return *exitCode;
    return QApplication::exec();
}
