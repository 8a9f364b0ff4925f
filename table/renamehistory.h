#pragma once

#include "engine/operations.h"
#include "history/recordstore.h"
#include "history/renamerecord.h"
#include "history/replay.h"

#include <QCoreApplication>
#include <QList>
#include <QUndoCommand>

class QUndoStack;

// One press of "Rename", or one name typed into the list: the record of the renames that
// worked. The list carries out undo and redo itself (on its worker thread, and cancellable),
// and then moves the history's index; the step only keeps the record.
class RenameStep final : public QUndoCommand
{
    Q_DECLARE_TR_FUNCTIONS(RenameStep)

public:
    RenameStep(talvero::OperationKind kind, talvero::RenameRecord files);

    void undo() override { }
    void redo() override { }

    const talvero::OperationKind kind;
    const talvero::RenameRecord files;
    // Where the step is kept from one run to the next: its record's name in the store.
    QString record;

    // "Insert of 120 files", "Edit of one file".
    static QString describe(talvero::OperationKind kind, qsizetype count);
};

// The steps of a history as plain records, to take apart and put together again.
struct StepRecord
{
    talvero::OperationKind kind;
    talvero::RenameRecord files;
    QString record;
};

// Replaces the step at the index by the parts, in order, and sets the history's index. When
// that makes more steps than the history keeps, the others give way: the parts stay.
void splitStep(QUndoStack& history, int step, const QList<StepRecord>& parts, int index);

// An undo or redo of the step cancelled after some files leaves the part it did and the part
// it did not as two steps, with the history's index between them. Where a store keeps the
// history, each part gets a record of its own.
void splitCancelledStep(QUndoStack& history,
                        int step,
                        talvero::Replay replay,
                        const QList<bool>& handled,
                        talvero::RecordStore* records = nullptr);
