#pragma once

#include <QCoreApplication>

namespace talvero {

// The texts of the mode without a window, translated in one context of their own.
struct CommandTexts
{
    Q_DECLARE_TR_FUNCTIONS(CommandMode)
};

} // namespace talvero
