/*
 * Defines talvero.preview with info and above on by default, so its debug lines are off.
 */
#include "table/previewlog.h"

Q_LOGGING_CATEGORY(previewLog, "talvero.preview", QtInfoMsg)
