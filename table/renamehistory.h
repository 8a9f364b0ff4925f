#pragma once

#include "engine/operations.h"
#include "engine/systemcalls.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QUndoCommand>

class QUndoStack;

// A file a step renamed: in which folder (by its path then, and by device and inode), from
// which name to which.
struct RenamedFile
{
    QString folderPath;
    talvero::FileIdentity folder;
    QString oldName;
    QString newName;
};
Q_DECLARE_TYPEINFO(RenamedFile, Q_RELOCATABLE_TYPE);

// One press of "Rename", or one name typed into the list: the renames that worked, in the
// order they were made. The list carries out undo and redo itself (on its worker thread, and
// cancellable), and then moves the history's index; the step only keeps the records.
class RenameStep final : public QUndoCommand
{
    Q_DECLARE_TR_FUNCTIONS(RenameStep)

public:
    RenameStep(talvero::OperationKind kind, QList<RenamedFile> files);

    void undo() override { }
    void redo() override { }

    const talvero::OperationKind kind;
    const QList<RenamedFile> files;

    // "Insert of 120 files", "Edit of one file".
    static QString describe(talvero::OperationKind kind, qsizetype count);
};

// The steps of a history as plain records, to take apart and put together again.
struct StepRecord
{
    talvero::OperationKind kind;
    QList<RenamedFile> files;
};

// Replaces the step at the index by the parts, in order, and sets the history's index: an
// undo or redo cancelled halfway leaves the part it did and the part it did not as two steps.
void splitStep(QUndoStack& history, int step, const QList<StepRecord>& parts, int index);

// How many steps the history keeps.
inline constexpr int historyLimit = 50;
