#pragma once

#include "engine/batchjournal.h"
#include "engine/operations.h"
#include "history/renamerecord.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <optional>

namespace talvero {

// Why a batch ran: a record of a new rename stays as a step of the history once the batch
// is over; the record of any other batch (an undo, a redo, a recovery) is only kept while
// it runs. An undo or a redo names the step of the history it replays, so that a recovery
// that finishes it can move the history's index as the undo or redo would have.
enum class RecordPurpose : quint8 {
    NewStep,
    Replay,
    Undo,
    Redo,
};

// A move a batch told its record of.
struct RecordedMove
{
    qsizetype request;
    BatchStep step;
    int temporaryNumber;
};

} // namespace talvero

Q_DECLARE_TYPEINFO(talvero::RecordedMove, Q_PRIMITIVE_TYPE);

namespace talvero {

// What a record holds, as read back.
struct RecordedBatch
{
    RecordPurpose purpose = RecordPurpose::NewStep;
    OperationKind kind = OperationKind::Insert;
    QString temporaryPrefix;
    QString replayedStep; // the record of the step an undo or a redo replays
    QList<RenameRequest> requests; // the plan, each with the identity of its file where known
    QList<RecordedMove> moves; // as the batch made them
    bool ended = false;
    bool stopped = false;

    // The files that hold their new names as the moves tell, in the order they got them.
    RenameRecord renamed() const;
};

// The record of one batch, written to a file as the batch runs: the plan at once, the moves
// as they are made, and at last that the batch is over. A record that was never ended is a
// batch cut short. Everything written is checksummed, so that a record torn by a crash is
// read up to its last whole move, and one that cannot be read at all is known as such.
class BatchRecordFile final : public BatchJournal
{
public:
    BatchRecordFile(const QString& path,
                    RecordPurpose purpose,
                    OperationKind kind,
                    const QString& replayedStep = QString());
    ~BatchRecordFile() override;

    QString path() const { return file.fileName(); }
    // False when the plan could not be written: the batch runs all the same, unrecorded.
    bool isWritten() const { return written; }

    void planned(const QList<RenameRequest>& requests, const QString& temporaryPrefix, bool durable) override;
    void moved(qsizetype request, BatchStep step, int temporaryNumber = 0) override;
    void ended(bool stopped) override;

    // A step the history holds that no batch of this run recorded (a name typed into the list,
    // a part of a step split by a cancel): written whole, its files at their new names.
    static bool writeStep(const QString& path, OperationKind kind, const RenameRecord& files);

private:
    void append(quint32 request, quint8 step, quint32 number);
    void flush();

    QFile file;
    const RecordPurpose purpose;
    const OperationKind kind;
    const QString replayedStep;
    QByteArray pending;
    bool written = false;
};

// The record at the path; nothing when it is not a record this version can read in full.
std::optional<RecordedBatch> readBatchRecord(const QString& path);

// Whether the record was cut short while its plan was written: the batch was killed before it
// moved any file, as it writes the whole plan before the first move.
bool batchRecordCutBeforePlan(const QString& path);

// Whether the record says, in its last move, that its batch is over; reads only that move.
bool batchRecordEnded(const QString& path);

// Makes what was written to the file, and the file's name in its folder, outlast a power cut.
bool makeDurable(QFile& file);

} // namespace talvero
