#pragma once

#include <QLoggingCategory>

// The preview column's diagnostic lines: one each time its cells are cleared. Off unless
// switched on with QT_LOGGING_RULES="talvero.preview.debug=true", as they come with every
// key typed into the panel.
Q_DECLARE_LOGGING_CATEGORY(previewLog)
