#pragma once

#include <QLoggingCategory>

// The main window's diagnostic lines (a dialog finished, and how).
Q_DECLARE_LOGGING_CATEGORY(windowLog)
