#include "work/backgroundwork.h"

#include "work/progresswindow.h"

#include <QApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>

namespace {

// How often the GUI thread shows what the worker brought back, and for how long at most:
// the window answers between two turns.
constexpr int tickInterval = 15;
constexpr int showingTime = 25;

} // namespace

BackgroundWork::BackgroundWork(QWidget* window) : QObject(window), window(window)
{
    ticker.setInterval(tickInterval);
    connect(&ticker, &QTimer::timeout, this, &BackgroundWork::tick);
}

BackgroundWork::~BackgroundWork()
{
    if (thread) {
        cancelRequested = true;
        thread->wait();
        delete thread;
    }
}

bool BackgroundWork::run(Task newTask)
{
    if (running)
        return false;
    task = std::move(newTask);
    running = true;
    completed = false;
    cancelRequested = false;
    workerDone = false;
    progress.done = 0;
    progress.total = 0;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    emit runningChanged(true);

    sinceStart.start();
    thread = QThread::create([this] {
        completed = task.work(cancelRequested, progress);
        workerDone = true;
        // Shown at once, rather than at the next turn of the ticker.
        QMetaObject::invokeMethod(this, &BackgroundWork::tick, Qt::QueuedConnection);
    });
    thread->start();
    ticker.start();

    QEventLoop waiting;
    quitWaiting = [&waiting] { waiting.quit(); };
    waiting.exec();
    quitWaiting = nullptr;
    // The program was told to quit while the work ran: it stops, and what it did is shown.
    if (running) {
        cancel();
        thread->wait();
        showAndEnd(QDeadlineTimer(QDeadlineTimer::Forever));
    }
    // What the work freed goes back to the system on a thread of its own: at 300,000 files that
    // takes 10–20 ms, which the window would otherwise not answer for.
    freeing.release(nullptr);
    return completed;
}

void BackgroundWork::cancel()
{
    cancelRequested = true;
}

void BackgroundWork::tick()
{
    // The worker's last call to tick may arrive after a turn of the ticker ended the work.
    if (!running)
        return;
    showAndEnd(QDeadlineTimer(showingTime));
}

bool BackgroundWork::showAndEnd(const QDeadlineTimer& deadline)
{
    // Read before showing: everything the worker brought back before it stopped is then shown too.
    const bool workerStopped = workerDone;
    const bool allShown = task.show(deadline);
    updateProgressWindow();
    if (!workerStopped || !allShown)
        return false;

    ticker.stop();
    thread->wait();
    delete thread;
    thread = nullptr;
    delete progressWindow;
    QApplication::restoreOverrideCursor();
    running = false;
    emit runningChanged(false);
    const Task ended = std::exchange(task, Task());
    if (ended.finish)
        ended.finish(completed);
    if (quitWaiting)
        quitWaiting();
    return true;
}

void BackgroundWork::updateProgressWindow()
{
    if (!progressWindow) {
        if (sinceStart.elapsed() < progressWindowDelay || workerDone)
            return;
        progressWindow = openProgressWindow(window, task.title);
        connect(progressWindow, &QProgressDialog::canceled, this, &BackgroundWork::cancel);
    }
    if (cancelRequested)
        return;
    showProgress(*progressWindow, task.title, progress.done, progress.total);
}
