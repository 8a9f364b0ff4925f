#pragma once

namespace talvero {

// What a command of the mode without a window tells the shell when it ends.
enum class ExitCode : int {
    Done = 0, // every file renamed, or nothing to do
    SomeRefused = 1, // some files were refused, or left out; the others were renamed
    BadUsage = 2, // the command line or the recipe could not be used: nothing was touched
    Interrupted = 3, // stopped by a signal between two files, as Cancel stops the window's work
    UnfinishedBatch = 4, // a rename cut short waits to be settled: nothing was touched
};

} // namespace talvero
