#pragma once

#include "engine/batchjournal.h"

// A program killed in the middle of a batch, for tests of what a later run makes of its
// record: nothing after the crash happens, in the batch or in its record.
namespace testsupport {

struct SimulatedCrash
{ };

// Passes what a batch tells its record on, until the batch has made the given number of
// moves and makes one more: that move is made, but the record never hears of it.
class CrashingJournal final : public talvero::BatchJournal
{
public:
    CrashingJournal(talvero::BatchJournal& record, int movesRecorded) : record(record), movesLeft(movesRecorded) { }

    bool planned(const QList<talvero::RenameRequest>& requests, const QString& prefix, bool durable) override
    {
        return record.planned(requests, prefix, durable);
    }
    void identified(qsizetype request, const talvero::FileIdentity& file, qint64 size) override
    {
        record.identified(request, file, size);
    }
    bool writtenThrough(bool durable) override { return record.writtenThrough(durable); }
    void moved(qsizetype request, talvero::BatchStep step, int number) override
    {
        if (movesLeft-- == 0)
            throw SimulatedCrash();
        record.moved(request, step, number);
    }
    void making(qsizetype request, talvero::MadeNames::Kind kind, talvero::NameRole role, int number) override
    {
        record.making(request, kind, role, number);
    }
    void ended(bool stopped) override { record.ended(stopped); }

private:
    talvero::BatchJournal& record;
    int movesLeft;
};

} // namespace testsupport
