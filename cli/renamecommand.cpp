/*
 * Carries out the rename command. It parses the options into one Operation, read either from a
 * recipe file or from a single short-form operation. It then gathers the named files by walking
 * the given paths, and either plans the renames just to print them or runs them as one stored
 * batch. RenameCommand holds the parser, the options and the running counts. run() calls parse(),
 * then findFiles(), then dryRun() or rename(), and every stage after parse() relies on the output
 * and operation it set. Every file refused or left out raises the refused count, which, together
 * with interruption, picks the exit code.
 */
#include "cli/renamecommand.h"

#include "cli/commandoutput.h"
#include "cli/commandtexts.h"
#include "cli/exitcode.h"
#include "cli/interruption.h"
#include "cli/storedrun.h"
#include "engine/batchrun.h"
#include "engine/folderwalk.h"
#include "engine/reasons.h"
#include "engine/renameplan.h"
#include "engine/renamewalk.h"
#include "history/historysteps.h"
#include "names/filenameorder.h"
#include "names/nameparts.h"
#include "recipe/recipefile.h"
#include "recipe/recipetexts.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <numeric>

namespace talvero {

namespace {

// Options that take two values ("--replace FIND WITH") are given to the parser as two options of
// one value each: the second value under a name of its own.
const QList<std::pair<QString, QString>> twoValued {
    {QStringLiteral("--replace"), QStringLiteral("--replace-with")},
    {QStringLiteral("--delete-range"), QStringLiteral("--delete-count")},
    {QStringLiteral("--number"), QStringLiteral("--number-increment")},
};

// Rewrites two-valued options into forms the parser reads. "--replace a b" becomes "--replace a
// --replace-with b", and "--replace=a b" becomes "--replace=a --replace-with b". An option
// followed by too few arguments is copied unchanged, so the parser lacks the second option and the
// command later asks for two values.
QStringList withSecondValuesNamed(const QStringList& arguments)
{
    QStringList named;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        // Everything from "--" on, including the "--" itself, is copied untouched, so paths after
        // it are never rewritten.
        if (argument == QLatin1String("--")) {
            named.append(arguments.mid(i));
            break;
        }
        named.append(argument);
        for (const auto& [option, second] : twoValued) {
            if (argument == option && i + 2 < arguments.size()) {
                named.append(arguments.at(++i));
                named.append(second);
                named.append(arguments.at(++i));
            } else if (argument.startsWith(option + QLatin1Char('=')) && i + 1 < arguments.size()) {
                named.append(second);
                named.append(arguments.at(++i));
            }
        }
    }
    return named;
}

// Paths separated by NUL bytes, as find -print0 writes them.
QList<QByteArray> pathsFromStandardInput()
{
    // A standard input that cannot be opened gives no paths rather than an error.
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly))
        return {};
    QList<QByteArray> paths = input.readAll().split('\0');
    // Drops empty pieces, such as the one after a final NUL, so "a\0b\0" gives exactly two paths.
    paths.removeAll(QByteArray());
    return paths;
}

// Picks the text by which LeftOut counter the walk reports. Any member not named here falls
// through to the last text.
QString leftOutReason(int LeftOut::*reason)
{
    if (reason == &LeftOut::undecodableNames)
        return CommandTexts::tr("the name is not valid text in the system's encoding");
    if (reason == &LeftOut::tooLongPaths)
        return CommandTexts::tr("the path is longer than the system allows");
    if (reason == &LeftOut::unreadableFolders)
        return CommandTexts::tr("the folder cannot be read");
    return CommandTexts::tr("it belongs to one of the system's own file systems, such as /proc");
}

// The places of the files folder by folder, each folder's files in the list's order of names, so
// that numbering is predictable. Each file's sort key is made once, not at every comparison.
QList<int> inListOrder(const QList<FoundFile>& files)
{
    QStringList paths;
    paths.reserve(files.size());
    for (const FoundFile& file : files)
        paths.append(file.path);
    // Sort keys are computed once for all paths and are indexed the same way as the files.
    const FileNameSortKeys keys(paths);
    QList<QStringView> folders;
    folders.reserve(files.size());
    for (const QString& path : std::as_const(paths))
        folders.append(directoryView(path));
    QList<int> order(files.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorts indices rather than files: first by folder text, then by sort key within a folder. The
    // sort is stable, so equal keys keep walk order. For a/x, b/y, a/z the result starts with
    // indices 0 and 2, in key order, and ends with 1.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        if (folders.at(a) != folders.at(b))
            return folders.at(a) < folders.at(b);
        return keys.at(a) < keys.at(b);
    });
    return order;
}

// Holds one invocation of the rename command; renameCommand builds one per call and runs it once.
class RenameCommand
{
public:
    RenameCommand(const QList<QByteArray>& arguments, const QString& recordsFolder)
        : arguments(arguments), recordsFolder(recordsFolder)
    { }

    int run();

private:
    bool parse();
    bool makeOperation();
    bool stepFromShortForm(RecipeStep* step);
    bool number(const QCommandLineOption& option, int low, int high, int* value);
    bool usage(const QString& text);
    void findFiles();
    int dryRun();
    int rename();
    void showRefused(const RenameRequest& request, const RenameOutcome& outcome);
    int exitCode(bool interrupted) const;

    // The raw argument bytes, with the program's name first, kept so that paths can be passed on
    // undecoded.
    const QList<QByteArray> arguments;
    const QString recordsFolder;
    QCommandLineParser parser;
    // The options are members because parse(), makeOperation(), stepFromShortForm() and run() all
    // query the same parser with them.
    const QCommandLineOption recipe {QStringLiteral("recipe"), QString(), QStringLiteral("FILE")};
    const QCommandLineOption dryRunOption {QStringLiteral("dry-run")};
    const QCommandLineOption json {QStringLiteral("json")};
    const QCommandLineOption insert {QStringLiteral("insert"), QString(), QStringLiteral("TEXT")};
    const QCommandLineOption prefix {QStringLiteral("prefix")};
    const QCommandLineOption suffix {QStringLiteral("suffix")};
    const QCommandLineOption at {QStringLiteral("at"), QString(), QStringLiteral("N")};
    const QCommandLineOption replace {QStringLiteral("replace"), QString(), QStringLiteral("FIND")};
    const QCommandLineOption replaceWith {QStringLiteral("replace-with"), QString(), QStringLiteral("WITH")};
    const QCommandLineOption regex {QStringLiteral("regex")};
    const QCommandLineOption deleteText {QStringLiteral("delete"), QString(), QStringLiteral("TEXT")};
    const QCommandLineOption deleteRange {QStringLiteral("delete-range"), QString(), QStringLiteral("FROM")};
    const QCommandLineOption deleteCount {QStringLiteral("delete-count"), QString(), QStringLiteral("COUNT")};
    const QCommandLineOption letterCase {QStringLiteral("case"), QString(), QStringLiteral("MODE")};
    const QCommandLineOption numbering {QStringLiteral("number"), QString(), QStringLiteral("START")};
    const QCommandLineOption increment {QStringLiteral("number-increment"), QString(), QStringLiteral("INCREMENT")};
    const QCommandLineOption digits {QStringLiteral("digits"), QString(), QStringLiteral("N")};
    const QCommandLineOption perFolder {QStringLiteral("per-folder")};
    const QCommandLineOption fields {QStringLiteral("fields")};

    // Both are set during parse(). Every later stage dereferences them, so none of those stages
    // may run if parse() failed.
    std::optional<CommandOutput> output;
    std::optional<Operation> operation;
    // Files to rename, grouped by given path, in list order within each folder and with duplicates
    // dropped. rename() clears it once the files have become requests.
    QList<ListedFile> files;
    // refused counts every left-out path, missing path and refused rename, and renamed counts
    // successes. Together they feed the summary and the exit code.
    qsizetype refused = 0;
    qsizetype renamed = 0;
};

// Prints the error with the command prefix and returns false, so callers can write return
// usage(...).
bool RenameCommand::usage(const QString& text)
{
    CommandOutput::printError(QStringLiteral("talvero rename: ") + text);
    return false;
}

bool RenameCommand::parse()
{
    // Lets single-dash words such as -json act as long options instead of bundles of one-letter
    // options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions({recipe,
                       dryRunOption,
                       json,
                       insert,
                       prefix,
                       suffix,
                       at,
                       replace,
                       replaceWith,
                       regex,
                       deleteText,
                       deleteRange,
                       deleteCount,
                       letterCase,
                       numbering,
                       increment,
                       digits,
                       perFolder,
                       fields});
    QStringList decoded;
    for (const QByteArray& argument : arguments)
        decoded.append(QFile::decodeName(argument));
    // The two-valued options are split before parsing, so the parser sees each second value under
    // its own option.
    if (!parser.parse(withSecondValuesNamed(decoded)))
        return usage(parser.errorText());
    // Set as soon as --json is known, even if makeOperation then fails.
    output.emplace(parser.isSet(json));
    return makeOperation();
}

// Reads the option's value as an int within low to high, both inclusive. For example, --digits 0
// against 1..maximumDigits prints the usage error and returns false, with *value untouched.
bool RenameCommand::number(const QCommandLineOption& option, int low, int high, int* value)
{
    bool isNumber = false;
    const QString text = parser.value(option);
    const int read = text.toInt(&isNumber);
    if (!isNumber || read < low || read > high) {
        return usage(CommandTexts::tr("--%1 takes a whole number from %2 to %3, not %4")
                         .arg(option.names().constFirst())
                         .arg(low)
                         .arg(high)
                         .arg(terminalText(QStringView(text))));
    }
    *value = read;
    return true;
}

// One of the panel's operations, given by its options, as the step of a recipe: the same settings
// and limits as a step the window builds.
bool RenameCommand::stepFromShortForm(RecipeStep* step)
{
    // Exactly one of --prefix, --suffix and --at must be given. The position is read and checked
    // only for --at, so with --prefix or --suffix it keeps its default.
    const auto placement = [&](Placement* where, int* position) {
        const int given = int(parser.isSet(prefix)) + int(parser.isSet(suffix)) + int(parser.isSet(at));
        if (given != 1)
            return usage(CommandTexts::tr("say where to put it: --prefix, --suffix or --at N"));
        *where = parser.isSet(prefix) ? Placement::Prefix
            : parser.isSet(suffix)    ? Placement::Suffix
                                      : Placement::Position;
        return !parser.isSet(at) || number(at, 0, recipeLimits::position, position);
    };
    // The first operation option set wins, in this order; makeOperation has already refused more
    // than one.
    if (parser.isSet(insert)) {
        InsertStep insertion;
        insertion.text = parser.value(insert);
        insertion.fields = parser.isSet(fields);
        if (!placement(&insertion.placement, &insertion.position))
            return false;
        step->settings = insertion;
    } else if (parser.isSet(replace)) {
        // Without --replace-with, the second value was never split off in withSecondValuesNamed,
        // so the find text has no partner.
        if (!parser.isSet(replaceWith))
            return usage(
                CommandTexts::tr("--replace takes two values: the text to find and the text to put in its place"));
        ReplaceStep replacement;
        replacement.search = parser.value(replace);
        replacement.replacement = parser.value(replaceWith);
        replacement.regularExpression = parser.isSet(regex);
        replacement.fields = parser.isSet(fields);
        step->settings = replacement;
    } else if (parser.isSet(deleteText)) {
        DeleteStep deletion;
        deletion.text = parser.value(deleteText);
        step->settings = deletion;
    } else if (parser.isSet(deleteRange)) {
        DeleteStep deletion;
        deletion.byText = false;
        if (!parser.isSet(deleteCount))
            return usage(CommandTexts::tr("--delete-range takes two values: where to start, and how many characters or "
                                          "\"end\""));
        if (!number(deleteRange, 0, recipeLimits::position, &deletion.from))
            return false;
        // The word "end" sets untilEnd and skips reading a count. Any other value must be a whole
        // number from 1 up.
        deletion.untilEnd = parser.value(deleteCount) == QLatin1String("end");
        if (!deletion.untilEnd && !number(deleteCount, 1, recipeLimits::position, &deletion.count))
            return false;
        step->settings = deletion;
    } else if (parser.isSet(letterCase)) {
        // Maps the mode words to CaseChange values. Matching is exact, so "Upper" is refused.
        static const QList<std::pair<QString, CaseChange>> modes {
            {QStringLiteral("upper"), CaseChange::Upper},
            {QStringLiteral("lower"), CaseChange::Lower},
            {QStringLiteral("capitalize"), CaseChange::CapitalizeEveryWord},
            {QStringLiteral("invert"), CaseChange::Invert},
        };
        const QString mode = parser.value(letterCase);
        const auto found
            = std::find_if(modes.cbegin(), modes.cend(), [&](const auto& known) { return known.first == mode; });
        if (found == modes.cend())
            return usage(CommandTexts::tr("--case takes upper, lower, capitalize or invert, not %1")
                             .arg(terminalText(QStringView(mode))));
        step->settings = CaseStep {found->second};
    } else if (parser.isSet(numbering)) {
        SerializationStep serialization;
        if (!parser.isSet(increment))
            return usage(CommandTexts::tr("--number takes two values: the first number and the step between numbers"));
        if (!number(numbering, 0, recipeLimits::start, &serialization.start)
            || !number(increment, 1, recipeLimits::increment, &serialization.increment)
            || !placement(&serialization.placement, &serialization.position))
            return false;
        // --digits is optional. "auto" selects autoDigits, a number must lie in 1..maximumDigits,
        // and without the option the step keeps its default.
        if (parser.isSet(digits)) {
            if (parser.value(digits) == QLatin1String("auto"))
                serialization.digits = autoDigits;
            else if (!number(digits, 1, maximumDigits, &serialization.digits))
                return false;
        }
        serialization.perFolder = parser.isSet(perFolder);
        step->settings = serialization;
    } else {
        return usage(CommandTexts::tr("say how to rename: --recipe FILE, or one of --insert, --replace, --delete, "
                                      "--delete-range, --case and --number"));
    }
    return true;
}

bool RenameCommand::makeOperation()
{
    // The recipe counts as an operation too, so a recipe together with --insert is refused in the
    // same way as two short forms.
    const QList<QCommandLineOption> operations {
        insert, replace, deleteText, deleteRange, letterCase, numbering, recipe};
    if (std::count_if(operations.cbegin(),
                      operations.cend(),
                      [&](const QCommandLineOption& option) { return parser.isSet(option); })
        > 1)
        return usage(CommandTexts::tr("give one operation, or a recipe"));
    // Repeats are refused: "--insert a --insert b" yields two values and stops here.
    for (const QCommandLineOption& option : operations) {
        if (parser.values(option).size() > 1)
            return usage(CommandTexts::tr("--%1 is given more than once").arg(option.names().constFirst()));
    }
    // Only the text of an Insert or a Replace takes fields; a recipe's steps say themselves.
    if (parser.isSet(fields) && !parser.isSet(insert) && !parser.isSet(replace))
        return usage(CommandTexts::tr("--fields goes with --insert or --replace, whose text takes the fields"));
    if (parser.isSet(recipe)) {
        const RecipeReading reading = readRecipeFile(parser.value(recipe));
        if (!reading.recipe)
            return usage(terminalText(QStringView(parser.value(recipe))) + QStringLiteral(": ")
                         + problemText(*reading.problem));
        // A recipe whose steps are all off yields no operation.
        operation = recipeOperation(*reading.recipe);
        if (!operation)
            return usage(CommandTexts::tr("the recipe has no step that is on"));
    } else {
        RecipeStep step;
        if (!stepFromShortForm(&step))
            return false;
        operation = step.operation();
    }
    // Checked for recipes and short forms alike, and reported with the operation's own reason.
    if (operation->renamesNothing())
        return usage(unusableOperationReason(*operation));
    if (parser.positionalArguments().isEmpty()) {
        // "--replace FIND file" took the file for the replacement.
        if (parser.isSet(replace))
            return usage(
                CommandTexts::tr("--replace takes two values: the text to find and the text to put in its place"));
        return usage(
            CommandTexts::tr("name the files or folders to rename, or - to read them from the standard input"));
    }
    return true;
}

void RenameCommand::findFiles()
{
    // The parser gives the paths decoded; each is found again among the arguments, for its bytes.
    QList<QByteArray> chosen;
    // Walks the raw arguments in step with the decoded paths. next starts at 1 because element 0
    // is the program's name, and each match moves past the argument it used, so repeated equal
    // paths each match their own argument.
    const QStringList paths = parser.positionalArguments();
    qsizetype next = 1;
    for (const QString& path : paths) {
        while (next < arguments.size() && QFile::decodeName(arguments.at(next)) != path)
            ++next;
        // A path with no matching raw argument ends the gathering, and no later path is used.
        if (next >= arguments.size())
            break;
        // Compared as bytes, so any argument that is exactly "-" reads standard input, and a file
        // named - must be given as a longer path such as ./-.
        if (arguments.at(next) == "-")
            chosen.append(pathsFromStandardInput());
        else
            chosen.append(arguments.at(next));
        ++next;
    }

    ListedEntries listed;
    FolderWalk walk(systemCalls());
    // The walk watches the flag behind Interruption, so a long walk stops when a stop is asked
    // for.
    walk.setCancelFlag(&Interruption::flag());
    // Each entry the walk leaves out is reported with its reason and counted as refused.
    walk.setLeftOutNote([this](const QByteArray& path, int LeftOut::*reason) {
        output->leftOut(path, leftOutReason(reason));
        ++refused;
    });
    for (const QByteArray& path : std::as_const(chosen)) {
        EntryStatus status;
        // A path the system cannot stat is reported and skipped, and the remaining paths are still
        // walked.
        if (systemCalls().pathStatus(path, &status) != 0) {
            output->leftOut(path, CommandTexts::tr("there is no such file or folder"));
            ++refused;
            continue;
        }
        // Emptied for each path, so the ordering and the duplicate check below see only this
        // path's files.
        walk.files.clear();
        // A walk that returns false ends the gathering at once; run() then checks for an
        // interruption.
        if (!walk.walk({path}))
            return;
        for (const int index : inListOrder(walk.files)) {
            const FoundFile& found = walk.files.at(index);
            const EntryKey key = EntryKey::of(found.folder, found.path);
            // Keyed by folder and path, so a file reached from two given paths is listed and
            // renamed only once. The later sighting only gets a note.
            if (listed.contains(key)) {
                output->note(CommandTexts::tr("%1 is given more than once; it is renamed once")
                                 .arg(terminalText(QStringView(found.path))));
                continue;
            }
            listed.insert(key);
            files.append(ListedFile {found.path, found.folder});
        }
    }
}

void RenameCommand::showRefused(const RenameRequest& request, const RenameOutcome& outcome)
{
    // Counts one refusal and prints its old path, new path and reason.
    ++refused;
    output->refused(request.oldPath, request.newPath, outcomeReason(outcome));
}

int RenameCommand::exitCode(bool interrupted) const
{
    // An interruption takes precedence over refusals.
    if (interrupted)
        return int(ExitCode::Interrupted);
    return int(refused > 0 ? ExitCode::SomeRefused : ExitCode::Done);
}

int RenameCommand::dryRun()
{
    // Built from every listed file and handed to planning by move.
    ListedEntries listed;
    for (const ListedFile& file : std::as_const(files))
        listed.insert(EntryKey::of(file.folder, file.path));
    const auto stop = [] { return Interruption::requested(); };
    // The rule is made from the whole file list and can be cut short by the stop check, in which
    // case there is no rule.
    const std::optional<NameRule> rule = operation->batchRule(files, stop);
    const std::optional<QList<PlannedOutcome>> planned
        = rule ? planRenames(files, *rule, std::move(listed), systemCalls(), stop) : std::nullopt;
    // No rule, or a stopped plan, ends as interrupted with nothing counted as renamed. Refusals
    // already counted by findFiles still appear in the summary.
    if (!planned) {
        output->summary(0, refused, true, true);
        return int(ExitCode::Interrupted);
    }
    // Nothing is renamed here. Each planned outcome is printed as it would happen, and its
    // refusals raise the exit code just as a real run's would.
    for (const PlannedOutcome& outcome : *planned) {
        if (outcome.outcome.renamed()) {
            ++renamed;
            output->renamed(outcome.request.oldPath, outcome.request.newPath);
        } else {
            showRefused(outcome.request, outcome.outcome);
        }
    }
    output->summary(renamed, refused, false, true);
    return exitCode(false);
}

int RenameCommand::rename()
{
    // Opening the store also takes over the saved history, which runBatch extends.
    StoredRun store(recordsFolder, *output);
    // An earlier batch that is still unsettled blocks any new rename and gets its own exit code.
    if (store.hasUnfinishedBatch())
        return int(ExitCode::UnfinishedBatch);

    const auto stop = [] { return Interruption::requested(); };
    const std::optional<NameRule> rule = operation->batchRule(files, stop);
    QList<RefusedRename> refusedByRule;
    // Refusals found while applying the rule are shown before anything is renamed.
    QList<PlannedRename> planned = rule ? renamesOf(files, *rule, &refusedByRule, stop) : QList<PlannedRename>();
    for (const RefusedRename& refusal : std::as_const(refusedByRule))
        showRefused(refusal.request, refusal.outcome());
    // A stop during rule making or planning renames nothing.
    if (!rule || Interruption::requested()) {
        output->summary(0, refused, true, false);
        return int(ExitCode::Interrupted);
    }
    QList<RenameRequest> requests;
    requests.reserve(planned.size());
    // The requests are moved out, and planned and files are cleared, because neither is read
    // again. listed must be built from files before files is cleared.
    for (PlannedRename& rename : planned)
        requests.append(std::move(rename.request));
    planned.clear();

    ListedEntries listed;
    for (const ListedFile& file : std::as_const(files))
        listed.insert(EntryKey::of(file.folder, file.path));
    files.clear();
    // Each outcome is shown as it happens. The batch reports whether it ran to the end, and a run
    // that did not is treated as interrupted.
    const StoredRun::Batch batch = store.runBatch(
        requests, operation->kind, &listed, [this](const RenameRequest& request, const RenameOutcome& outcome) {
            if (outcome.renamed()) {
                ++renamed;
                output->renamed(request.oldPath, request.newPath);
            } else {
                showRefused(request, outcome);
            }
        });
    output->summary(renamed, refused, !batch.completed, false);
    return exitCode(!batch.completed);
}

int RenameCommand::run()
{
    if (!parse())
        return int(ExitCode::BadUsage);
    // Set up only after parsing succeeds, and held until run() returns, across both finding files
    // and renaming.
    const Interruption interruption;
    findFiles();
    // A stop during the walk ends the command before any planning or renaming.
    if (Interruption::requested()) {
        output->summary(0, refused, true, parser.isSet(dryRunOption));
        return int(ExitCode::Interrupted);
    }
    return parser.isSet(dryRunOption) ? dryRun() : rename();
}

} // namespace

int renameCommand(const QList<QByteArray>& arguments, const QString& recordsFolder)
{
    return RenameCommand(arguments, recordsFolder).run();
}

} // namespace talvero
