/*
 * Defines the main window's logging category, which log rules select by the name talvero.window.
 */
#include "mainwindow/windowlog.h"

Q_LOGGING_CATEGORY(windowLog, "talvero.window")
