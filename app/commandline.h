#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>

namespace talvero {

// What the command line asks of the program: "talvero [FILE|FOLDER]...", or one of its options.
struct CommandLine
{
    Q_DECLARE_TR_FUNCTIONS(talvero::CommandLine)

public:
    enum class Request {
        ShowWindow,
        Help,
        Version,
        Mistake,
    };

    Request request = Request::ShowWindow;
    // The files and folders to list, in the order given, as the system's bytes: a file name
    // need not be valid text in the system's encoding.
    QList<QByteArray> paths;
    // What the program prints instead of showing its window: the help, the version line, or
    // what was wrong with the command line.
    QString text;
};

// The command line's arguments, the program's name first, as the system gave them. On Linux
// they are the bytes of argv; elsewhere the application's arguments in the system's encoding,
// so there an application object must exist.
QList<QByteArray> commandLineArguments(int argc, const char* const* argv);
// Reads the arguments (program name first). Texts come in the language of the installed
// catalogues. An empty list asks for the window alone.
CommandLine parseCommandLine(const QList<QByteArray>& arguments);

// Prints the text of a request that shows no window (help and version on the standard output,
// a mistake on the standard error) and returns the program's exit code for it.
int answerCommandLine(const CommandLine& commandLine);

} // namespace talvero
