#include "app/startup.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const talvero::Startup startup;
    return QApplication::exec();
}
