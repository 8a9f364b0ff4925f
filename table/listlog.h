#pragma once

#include <QLoggingCategory>

// The list's diagnostic lines: one per sorted path and per failed rename or deletion.
// Silenced with QT_LOGGING_RULES="talvero.list.debug=false".
Q_DECLARE_LOGGING_CATEGORY(listLog)
