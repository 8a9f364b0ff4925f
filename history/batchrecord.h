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
// that finishes it can move the history's index as the undo or redo would have; a recovery
// names the record of the batch it settles, so that a recovery cut short in its turn is
// offered as part of that batch, not as a rename of its own.
enum class RecordPurpose : quint8 {
    NewStep,
    Replay,
    Undo,
    Redo,
    Recovery,
};

// A move a batch told its record of, or a name it was about to make.
struct RecordedMove
{
    qsizetype request;
    BatchStep step;
    int temporaryNumber;
    NameRole role = NameRole::New; // of a name being made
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
    QString replayedStep; // the record of the step an undo or a redo replays, or a recovery settles
    QList<RenameRequest> requests; // the plan, each with the identity of its file where known
    QList<RecordedMove> moves; // as the batch made them
    bool ended = false;
    bool stopped = false;

    // The files that hold their new names as the moves tell, in the order they got them.
    RenameRecord renamed() const;
};

// The record of one batch, written to a file as the batch runs: the plan at once, the
// identities the batch noted and the moves as they are made, and at last that the batch is
// over. A record that was never ended is a batch cut short. Everything written is
// checksummed, so that a record torn by a crash is read up to its last whole move, and one
// that cannot be read at all is known as such.
class BatchRecordFile final : public BatchJournal
{
public:
    BatchRecordFile(const QString& path,
                    RecordPurpose purpose,
                    OperationKind kind,
                    const QString& replayedStep = QString());
    ~BatchRecordFile() override;

    QString path() const { return file.fileName(); }
    // False when the plan could not be written: the record is gone then, and a batch without
    // temporary names runs all the same, unrecorded.
    bool isWritten() const { return written; }
    // Written, and never told that its batch ended: a file of the batch may be under a
    // temporary name that only this record knows, so the record stays for a later run.
    bool isLeftUnfinished() const { return written && !endTold; }
    // Why the plan could not be written, in the system's words; empty while it could.
    QString failure() const { return failureReason; }

    bool planned(const QList<RenameRequest>& requests, const QString& temporaryPrefix, bool durable) override;
    void moved(qsizetype request, BatchStep step, int temporaryNumber = 0) override;
    void making(qsizetype request, MadeNames::Kind kind, NameRole role, int temporaryNumber = 0) override;
    void identified(qsizetype request, const FileIdentity& file, qint64 size) override;
    bool writtenThrough(bool durable) override;
    void ended(bool stopped) override;

    // A step the history holds that no batch of this run recorded (a name typed into the list,
    // a part of a step split by a cancel): written whole, its files at their new names.
    static bool writeStep(const QString& path, OperationKind kind, const RenameRecord& files);

private:
    void append(quint32 request, quint8 step, quint32 number, quint8 role = 0);
    void flush();

    QFile file;
    const RecordPurpose purpose;
    const OperationKind kind;
    const QString replayedStep;
    QByteArray pending;
    QString failureReason;
    bool written = false;
    bool movesTold = false;
    bool endTold = false;
};

// The record at the path; nothing when it is not a record this version can read in full.
std::optional<RecordedBatch> readBatchRecord(const QString& path);

// What can be read of a record that cannot be read whole.
struct PlanStart
{
    // Every byte of the file reads as the start of a plan, and the file ends before the plan
    // does: the batch was killed while it wrote its plan, before it moved any file, as it
    // writes the whole plan first.
    bool cutWhileWritten = false;
    // As far as the plan got: the batch's temporary names begin with the prefix, and its files
    // are in the folders.
    QString temporaryPrefix;
    QStringList folders;
};

PlanStart readPlanStart(const QString& path);

// Whether the record says, in its last move, that its batch is over; reads only that move.
bool batchRecordEnded(const QString& path);

// Makes what was written to the file, and the file's name in its folder, outlast a power cut.
bool makeDurable(QFile& file);

} // namespace talvero
