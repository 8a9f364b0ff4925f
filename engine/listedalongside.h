#pragma once

#include "engine/passingmemory.h"
#include "engine/renameengine.h"

#include <QList>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace talvero {

// Keeps the listed files in step with a large batch while another thread makes its moves, so
// that the thread making them spends its time on the system's calls rather than on a set of
// every listed file. Before the first move, it finds (on a thread of its own) the requests
// whose new name no listed file holds and no other request of the batch is to get: such a
// move can never be refused for a listed name, and is written into the listed files behind
// the moves. Any other move first waits until the listed files have caught up, then goes
// through the engine's own check.
class ListedAlongside final
{
public:
    // Starts looking at the requests at once, and makes the listed files the batch's own copy
    // where they are shared: nothing else may touch them until the batch is over, and the
    // requests' paths and folders must not change while this runs.
    ListedAlongside(RenameEngine& engine, const QList<RenameRequest>& requests);
    ~ListedAlongside();
    ListedAlongside(const ListedAlongside&) = delete;
    ListedAlongside& operator=(const ListedAlongside&) = delete;

    // On the thread that keeps the listed files: writes the renames told into them as they
    // come, until the moves have ended and every one is written.
    void keepUp();

    // On the thread making the moves:
    // Whether no listed file holds the request's new name, nor can until its move. Waits, the
    // first time, until every request was looked at.
    bool isFree(qsizetype request);
    // A free request's file got its new name.
    void renamed(qsizetype request);
    // Waits until every request was looked at and every rename told has been written into the
    // listed files: the engine may then read and write them itself.
    void catchUp();
    // Nothing more is told.
    void movesEnded();

private:
    void findFreeNames();

    RenameEngine& engine;
    const RenameRequest* const requests;
    const qsizetype count;
    PassingVector<char> free; // by request, once lookedAt
    // Renames told and not yet written, in the order they were made: a ring that the thread
    // making the moves fills and this one empties. The two counts are read without the lock,
    // so that a move costs no lock of its own; a thread that waits for one to change takes it.
    std::vector<qsizetype> told;
    std::atomic<qsizetype> toldCount = 0;
    std::atomic<qsizetype> keptCount = 0;
    std::atomic_bool lookedAt = false;
    bool moving = true;
    std::mutex mutex;
    std::condition_variable changed;
    std::thread lookingAt;
};

} // namespace talvero
