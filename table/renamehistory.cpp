#include "table/renamehistory.h"

#include <QLocale>
#include <QUndoStack>

RenameStep::RenameStep(talvero::OperationKind kind, talvero::RenameRecord files)
    : QUndoCommand(describe(kind, files.size())), kind(kind), files(std::move(files))
{ }

QString RenameStep::describe(talvero::OperationKind kind, qsizetype count)
{
    QString operation;
    switch (kind) {
    case talvero::OperationKind::Insert:
        operation = tr("Insert");
        break;
    case talvero::OperationKind::Replace:
        operation = tr("Replace");
        break;
    case talvero::OperationKind::Delete:
        operation = tr("Delete");
        break;
    case talvero::OperationKind::Case:
        operation = tr("Case");
        break;
    case talvero::OperationKind::Serialization:
        operation = tr("Serialization");
        break;
    case talvero::OperationKind::Edit:
        operation = tr("Edit");
        break;
    case talvero::OperationKind::Recipe:
        operation = tr("Recipe");
        break;
    }
    return count == 1 ? tr("%1 of one file").arg(operation)
                      : tr("%1 of %2 files").arg(operation, QLocale().toString(count));
}

void splitStep(QUndoStack& history, int step, const QList<StepRecord>& parts, int index)
{
    QList<StepRecord> records;
    for (int i = 0; i < history.count(); ++i) {
        const auto* command = static_cast<const RenameStep*>(history.command(i));
        if (i == step)
            records.append(parts);
        else
            records.append(StepRecord {command->kind, command->files, command->record});
    }
    int firstPart = step;
    while (records.size() > talvero::historyLimit) {
        const int drop = talvero::stepToDrop(int(records.size()), index, firstPart, firstPart + int(parts.size()) - 1);
        if (drop < 0)
            break;
        records.removeAt(drop);
        if (drop < index)
            --index;
        if (drop < firstPart)
            --firstPart;
    }
    // The steps do nothing themselves, so the history can be built anew.
    history.clear();
    for (const StepRecord& record : std::as_const(records)) {
        auto* command = new RenameStep(record.kind, record.files);
        command->record = record.record;
        history.push(command);
    }
    history.setIndex(index - (int(records.size()) - history.count()));
}

void splitCancelledStep(
    QUndoStack& history, int step, talvero::Replay replay, const QList<bool>& handled, talvero::RecordStore* records)
{
    const auto* command = static_cast<const RenameStep*>(history.command(step));
    const talvero::OperationKind kind = command->kind;
    const talvero::SplitRecord split = talvero::splitAfterCancel(command->files, replay, handled);
    const auto recordOf
        = [&](const talvero::RenameRecord& files) { return records ? records->writeStep(kind, files) : QString(); };
    QList<StepRecord> parts;
    if (!split.done.isEmpty())
        parts.append({kind, split.done, recordOf(split.done)});
    if (!split.undone.isEmpty())
        parts.append({kind, split.undone, recordOf(split.undone)});
    splitStep(history, step, parts, step + (split.done.isEmpty() ? 0 : 1));
}
