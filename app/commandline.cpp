#include "app/commandline.h"

#include "cli/terminaltext.h"
#include "engine/systemcalls.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

#include <cstdio>

namespace talvero {

namespace {

// Whether an option that takes no value is given one ("--version=2", "-h=x") before a "--"
// ends the options.
bool givesAValueTo(const QStringList& arguments, const QList<QCommandLineOption>& flags)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("--"))
            break;
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        if (!argument.startsWith(QLatin1Char('-')) || equals < 0)
            continue;
        const qsizetype nameStart = argument.startsWith(QLatin1String("--")) ? 2 : 1;
        const QString name = argument.mid(nameStart, equals - nameStart);
        for (const QCommandLineOption& flag : flags) {
            if (flag.names().contains(name))
                return true;
        }
    }
    return false;
}

} // namespace

QList<QByteArray> commandLineArguments(int argc, const char* const* argv)
{
    QList<QByteArray> arguments;
#ifdef Q_OS_LINUX
    for (int i = 0; i < argc; ++i)
        arguments.append(QByteArray(argv[i]));
#else
    // Windows hands the program its arguments as UTF-16, which Qt keeps; argv would have lost
    // what the code page cannot hold.
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    const QStringList decoded = QCoreApplication::arguments();
    for (const QString& argument : decoded)
        arguments.append(talvero::encodedName(argument));
#endif
    return arguments;
}

CommandLine parseCommandLine(const QList<QByteArray>& arguments)
{
    CommandLine commandLine;
    if (arguments.isEmpty())
        return commandLine;

    QCommandLineParser parser;
    // "-reverse" and "-style" are Qt's own options; read as bundles of one-letter options
    // they would hold a "v" or an "h".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        CommandLine::tr("Renames many files at once. The files and folders given are put on the list, as if they were "
                        "dropped on it.\nWithout a window: talvero rename, undo, redo, history or recover (see talvero "
                        "rename --help)."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  CommandLine::tr("Show this help and quit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     CommandLine::tr("Show the version and quit."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addPositionalArgument(
        CommandLine::tr("files"),
        CommandLine::tr("Files and folders to list. A folder brings every file below it, except hidden ones."),
        CommandLine::tr("[FILE|FOLDER]..."));

    QStringList decoded;
    decoded.reserve(arguments.size());
    for (const QByteArray& argument : arguments)
        decoded.append(talvero::decodedName(argument));
    const bool understood = parser.parse(decoded);

    // Help and version are answered even beside an option the parser does not know: before the
    // GUI application exists, an option only its platform plugin reads looks unknown. Given a
    // value, which neither takes, they are a mistake.

    if (!understood && givesAValueTo(decoded, {help, version})) {
        commandLine.request = CommandLine::Request::Mistake;
        commandLine.text
            = QCoreApplication::applicationName() + QStringLiteral(": ") + parser.errorText() + QLatin1Char('\n');
    } else if (parser.isSet(help)) {
        commandLine.request = CommandLine::Request::Help;
        commandLine.text = parser.helpText();
    } else if (parser.isSet(version)) {
        commandLine.request = CommandLine::Request::Version;
        commandLine.text = QCoreApplication::applicationName() + QLatin1Char(' ')
            + QCoreApplication::applicationVersion() + QLatin1Char('\n');
    } else if (!understood) {
        commandLine.request = CommandLine::Request::Mistake;
        commandLine.text
            = QCoreApplication::applicationName() + QStringLiteral(": ") + parser.errorText() + QLatin1Char('\n');
    }
    if (commandLine.request != CommandLine::Request::ShowWindow)
        return commandLine;

    // The parser gives the paths back decoded, and decoding can merge different bytes into the
    // same text, so each path is found again among the arguments to take its bytes. With no
    // option asked for, the only argument that is not a path is a "--" that ends the options.
    const QStringList paths = parser.positionalArguments();
    qsizetype next = 1;
    for (const QString& path : paths) {
        while (next < decoded.size() && decoded.at(next) != path)
            ++next;
        if (next < decoded.size())
            commandLine.paths.append(arguments.at(next++));
    }
    return commandLine;
}

int answerCommandLine(const CommandLine& commandLine)
{
    switch (commandLine.request) {
    case CommandLine::Request::Help:
    case CommandLine::Request::Version:
        writeTerminalText(stdout, commandLine.text);
        std::fflush(stdout);
        return 0;
    case CommandLine::Request::Mistake:
        writeTerminalText(stderr, commandLine.text);
        return 1;
    case CommandLine::Request::ShowWindow:
        break;
    }
    return 0;
}

} // namespace talvero
