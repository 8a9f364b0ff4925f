/*
 * Defines the list's logging category under the name talvero.list.
 */
#include "table/listlog.h"

Q_LOGGING_CATEGORY(listLog, "talvero.list")
