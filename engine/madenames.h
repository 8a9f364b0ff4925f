#pragma once

#include <QByteArray>

namespace talvero {

// Names the engine gives a file of its own accord on the way to the name asked for: a second
// name through which a drive without a rename that never replaces renames (a hard link, the old
// name dropped once the new one is in place), an empty placeholder that holds the new name on a
// drive that has neither, and a hidden name that a change of letter case passes through on a
// drive that ignores letter case. Whoever keeps a record of the rename is told of each before it
// comes to be, so that after a crash the names the program made can be told from the user's own.
class MadeNames
{
public:
    enum class Kind : quint8 {
        SecondName,
        Placeholder,
    };

    virtual ~MadeNames() = default;

    // The name is about to be made in the folder of the file being renamed.
    virtual void making(Kind kind, const QByteArray& name) = 0;
    // A hidden name for a change of letter case to pass through, one not given out before; empty
    // where none may be used.
    virtual QByteArray temporaryName() = 0;
};

} // namespace talvero
