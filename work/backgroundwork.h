#pragma once

#include "work/laterelease.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>

class QProgressDialog;
class QThread;
class QWidget;

// One long piece of work of the list. Its file-system calls run on a thread of their own,
// since on a slow drive one call can take seconds; what they bring back is shown on the
// list by the GUI thread, a batch at a time, so that the window repaints and answers all
// along. Work that lasts longer than half a second shows a progress window with Cancel;
// the wait cursor is on until the work ends.
class BackgroundWork final : public QObject
{
    Q_OBJECT

public:
    // Work that ends sooner shows no progress window.
    static constexpr int progressWindowDelay = 500;

    // Progress as the worker counts it: files handled, of how many (0 while not known).
    struct Progress
    {
        std::atomic<qsizetype> done {0};
        std::atomic<qsizetype> total {0};
    };

    struct Task
    {
        // What the progress window says, "N of M" added: "Renaming files".
        QString title;
        // Runs on the worker thread; never touches a widget. It stops at the next file once
        // cancel is set, and returns whether it got to the end.
        std::function<bool(const std::atomic_bool& cancel, Progress& progress)> work;
        // Runs on the GUI thread every few milliseconds: shows what the worker has brought
        // back so far, stopping at the deadline. Returns true when it has shown all of it.
        std::function<bool(const QDeadlineTimer& deadline)> show;
        // Runs on the GUI thread once the worker has stopped and everything is shown, the
        // wait cursor gone.
        std::function<void(bool completed)> finish;
    };

    explicit BackgroundWork(QWidget* window);
    ~BackgroundWork() override;

    // Runs the task and returns once it has ended: the window's event loop runs meanwhile.
    // Returns whether the work got to the end: false when it was cancelled, or when other
    // work was running.
    bool run(Task task);
    bool isRunning() const { return running; }
    bool isCancelling() const { return running && cancelRequested; }

    // Asks the work to stop after the file being handled.
    void cancel();

signals:
    void runningChanged(bool running);

private:
    void tick();
    bool showAndEnd(const QDeadlineTimer& deadline);
    void updateProgressWindow();

    QWidget* const window;
    QTimer ticker;
    QElapsedTimer sinceStart;
    QPointer<QProgressDialog> progressWindow;
    Task task;
    QThread* thread = nullptr;
    std::atomic_bool cancelRequested {false};
    std::atomic_bool workerDone {false};
    bool completed = false;
    Progress progress;
    bool running = false;
    std::function<void()> quitWaiting;
    LateRelease freeing;
};
