#pragma once

#include "engine/operations.h"
#include "table/previewitem.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

class QProgressDialog;
class QThread;

// What the list's preview column keeps between one plan and the next. Only the preview's own
// part of the list reads it; the rest of the list asks for a fresh preview, or for none.
struct PreviewState
{
    // One cell of the column, as a plan gives it, made ready to be put in place.
    struct Cell
    {
        int row = 0;
        std::unique_ptr<PreviewItem> item;
    };
    using Cells = std::vector<Cell>;

    bool shown = false;
    std::optional<talvero::Operation> operation;
    QTimer timer;
    // Every change that makes the preview stale counts up; a plan of an older count is dropped.
    std::atomic<quint64> generation {0};
    QThread* thread = nullptr;
    bool again = false;
    // The cells of the last plan, put in place a batch at a time from next on.
    Cells pending;
    qsizetype next = 0;
    // Whether a cell of the column may show a new name, or all are blank.
    bool cellsShown = false;

    // How far the plan under way got: names worked out, of how many. A plan that takes long (a
    // regular expression that gives up on name after name) shows it in the progress window of
    // long work, whose Cancel drops the plan and leaves the column blank.
    std::shared_ptr<std::atomic<qsizetype>> namesDone;
    qsizetype namesTotal = 0;
    QElapsedTimer planTime;
    QTimer progressTicker;
    QPointer<QProgressDialog> progressWindow;
};
