#pragma once

#include "engine/resultqueue.h"

#include <QDeadlineTimer>
#include <QList>

#include <memory>

// What a worker brings back, shown on the list a stretch at a time in the GUI thread's turns.
// A turn ends at its deadline; the work may end only once a turn has shown everything, here
// and in the worker's queue alike, or results that came in late would never reach the list.
template<typename Item>
class ResultsInTurns final
{
public:
    explicit ResultsInTurns(std::shared_ptr<talvero::ResultQueue<Item>> queue) : queue(std::move(queue)) { }

    // Hands the waiting results to showStretch(first, last), at most `stretch` of them at a
    // time, until none wait or the deadline has passed. At least one stretch is shown in each
    // turn that has any, so that the list keeps up however short the turns are. Returns true
    // only when nothing is left waiting, here or in the queue.
    template<typename ShowStretch>
    bool showUntil(const QDeadlineTimer& deadline, qsizetype stretch, ShowStretch&& showStretch)
    {
        for (bool first = true;; first = false) {
            if (next == pending.size()) {
                pending = queue->takeAll();
                next = 0;
                if (pending.isEmpty())
                    return true;
            }
            if (!first && deadline.hasExpired())
                return false;
            const qsizetype end = qMin(pending.size(), next + stretch);
            const Item* const from = pending.constData() + next;
            next = end;
            showStretch(from, pending.constData() + end);
        }
    }

    // Drops what waits: the work is being cancelled, and what it brought back is not shown.
    void dropWaiting()
    {
        pending.clear();
        next = 0;
        queue->takeAll();
    }

private:
    std::shared_ptr<talvero::ResultQueue<Item>> queue;
    QList<Item> pending;
    qsizetype next = 0;
};
