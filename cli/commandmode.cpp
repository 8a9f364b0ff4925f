/*
 * Dispatches the windowless commands: runCommand takes the command from the second argument and
 * answers --help or -h itself with the usage text. Otherwise it hands the command's own options,
 * with the program's name put back in front, to the matching rename, undo, redo, history or
 * recover function, and returns that function's exit code. isCommand and runCommand share one list
 * of names. runCommand expects isCommand to have accepted the argument first, because any name it
 * does not match goes to recover.
 */
#include "cli/commandmode.h"

#include "cli/commandoutput.h"
#include "cli/commandtexts.h"
#include "cli/exitcode.h"
#include "cli/historycommands.h"
#include "cli/recovercommand.h"
#include "cli/renamecommand.h"

#include <QStringList>

namespace talvero {

namespace {

// The names are compared as raw bytes, case included, so "Rename" is not a command.
const QList<QByteArray> commands {"rename", "undo", "redo", "history", "recover"};

QString commandsHelp()
{
    // The usage text is translated in the CommandTexts context and printed on the standard output
    // with exit code 0, so it can be piped or paged.
    return CommandTexts::tr(
        "Usage: talvero COMMAND [OPTIONS] [--] [PATH]...\n"
        "Renames files from a script, with the same plan, record and history as the window.\n"
        "\n"
        "Commands:\n"
        "  rename    rename the files and folders named (a folder brings every file below it,\n"
        "            hidden ones left out; - reads NUL-separated paths from the standard input)\n"
        "  undo      take back the newest rename of the history the window shares\n"
        "  redo      repeat the rename taken back last\n"
        "  history   list the history, newest first\n"
        "  recover   settle a rename that was cut short: --list, --finish or --take-back\n"
        "\n"
        "Options of rename:\n"
        "  --recipe FILE                      the steps of a recipe file (as the window exports it)\n"
        "  --insert TEXT --prefix|--suffix|--at N\n"
        "  --replace FIND WITH [--regex]      --regex reads FIND as a regular expression\n"
        "  --delete TEXT\n"
        "  --delete-range FROM COUNT|end      characters from position FROM (counted from 0)\n"
        "  --case upper|lower|capitalize|invert\n"
        "  --number START INCREMENT --prefix|--suffix|--at N [--digits N|auto] [--per-folder]\n"
        "  --fields                           read {field} in the text of --insert or --replace as what\n"
        "                                     each file holds: {taken:yyyy-MM-dd}, {artist}, {track:2}...\n"
        "  --dry-run                          print what would be done (the window's preview), touch nothing\n"
        "  --json                             one JSON object per file and one for the summary\n"
        "\n"
        "Examples:\n"
        "  talvero rename --replace _ \" \" --dry-run ~/Scans\n"
        "  talvero rename --number 1 1 --prefix --digits 3 --per-folder ~/Photos/2025\n"
        "  find . -name '*.JPG' -print0 | talvero rename --case lower -\n"
        "  talvero rename --recipe invoices.json ~/Scans && talvero undo\n"
        "\n"
        "Exit codes: 0 every file renamed (or nothing to do), 1 some refused, 2 bad usage or a bad\n"
        "recipe (nothing touched), 3 interrupted, 4 a rename cut short waits to be settled.\n");
}

} // namespace

bool isCommand(const QByteArray& argument)
{
    return commands.contains(argument);
}

int runCommand(const QList<QByteArray>& arguments, const QString& recordsFolder)
{
    const QByteArray command = arguments.value(1);
    // The command's own arguments, after a program's name as the parsers expect it.
    QList<QByteArray> rest = arguments.mid(2);
    // Help counts only before a "--": in "rename -- --help" end is 0 and help is 1, so "--help"
    // stays a path to rename.
    if (rest.contains("--help") || rest.contains("-h")) {
        const qsizetype end = rest.indexOf("--");
        // indexOf gives -1 for an option that was not given, so the maximum is the place of the
        // one that was given.
        const qsizetype help = std::max(rest.indexOf("--help"), rest.indexOf("-h"));
        if (end < 0 || help < end) {
            CommandOutput::print(commandsHelp());
            return int(ExitCode::Done);
        }
    }
    // QCommandLineParser takes its first argument as the program's name, so the name goes back in
    // front; without it the first option would be taken as that name and dropped.
    rest.prepend(arguments.value(0));
    if (command == "rename")
        return renameCommand(rest, recordsFolder);
    if (command == "undo")
        return undoCommand(rest, recordsFolder);
    if (command == "redo")
        return redoCommand(rest, recordsFolder);
    if (command == "history")
        return historyCommand(rest, recordsFolder);
    // This line is reached for "recover" and for any name not matched above.
    return recoverCommand(rest, recordsFolder);
}

} // namespace talvero
