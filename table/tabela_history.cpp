#include "names/nameparts.h"
#include "table/renamehistory.h"
#include "table/tabela.h"

#include <QHash>
#include <QUndoStack>

namespace {

// The files of a step that a cancelled undo or redo did not reach, and those it did, each in the
// step's order. The replay asked for them in reverse when it went backwards.
std::pair<QList<RenamedFile>, QList<RenamedFile>>
partitionHandled(const QList<RenamedFile>& files, const QList<bool>& decided, bool backwards)
{
    std::pair<QList<RenamedFile>, QList<RenamedFile>> parts;
    for (qsizetype i = 0; i < files.size(); ++i) {
        const qsizetype request = backwards ? files.size() - 1 - i : i;
        (decided.value(request) ? parts.second : parts.first).append(files.at(i));
    }
    return parts;
}

} // namespace

Tabela::RenamesDone Tabela::replayStep(const QList<RenamedFile>& files, bool backwards)
{
    // The rows by the file they stand for, wherever sorting, moving or removing put them.
    QHash<talvero::EntryKey, int> rowOf;
    for (int row = 0; row < rowCount(); ++row)
        rowOf.insert(entryKeyOf(row), row);

    QList<RowRename> renames;
    renames.reserve(files.size());
    for (qsizetype i = 0; i < files.size(); ++i) {
        // Back from the last file: within a step a later file may have taken a name an
        // earlier one freed.
        const RenamedFile& file = files.at(backwards ? files.size() - 1 - i : i);
        const QString& from = backwards ? file.newName : file.oldName;
        const QString& to = backwards ? file.oldName : file.newName;
        const int row
            = rowOf.value(talvero::EntryKey::of(file.folder, talvero::joinDirectory(file.folderPath, from)), -1);
        // A listed file is where its row says: its folder may have moved since the step.
        const QString folderPath = row < 0 ? file.folderPath : talvero::directoryOf(filePaths.at(row));
        renames.append(RowRename {
            row, {talvero::joinDirectory(folderPath, from), talvero::joinDirectory(folderPath, to), file.folder}});
    }
    return runRenames(backwards ? tr("Undoing renames") : tr("Redoing renames"), [renames] { return renames; });
}

void Tabela::undoRename()
{
    if (isBusy() || !history->canUndo())
        return;
    commitOpenEditor();
    const int step = history->index() - 1;
    const auto* command = static_cast<const RenameStep*>(history->command(step));
    const talvero::OperationKind kind = command->kind;
    const QList<RenamedFile> files = command->files;
    const RenamesDone done = replayStep(files, true);
    if (done.handled == files.size()) {
        history->undo();
        return;
    }
    // Cancelled: some files went back, the others did not. The step becomes two.
    const auto [notHandled, handled] = partitionHandled(files, done.decided, true);
    QList<StepRecord> parts {{kind, notHandled}};
    if (!handled.isEmpty())
        parts.append({kind, handled});
    splitStep(*history, step, parts, step + 1);
}

void Tabela::redoRename()
{
    if (isBusy() || !history->canRedo())
        return;
    commitOpenEditor();
    const int step = history->index();
    const auto* command = static_cast<const RenameStep*>(history->command(step));
    const talvero::OperationKind kind = command->kind;
    const QList<RenamedFile> files = command->files;
    const RenamesDone done = replayStep(files, false);
    if (done.handled == files.size()) {
        history->redo();
        return;
    }
    // Cancelled: some files were renamed again, the others not. The step becomes two.
    const auto [notHandled, handled] = partitionHandled(files, done.decided, false);
    QList<StepRecord> parts;
    if (!handled.isEmpty())
        parts.append({kind, handled});
    parts.append({kind, notHandled});
    splitStep(*history, step, parts, step + (handled.isEmpty() ? 0 : 1));
}
