#include "tests/support/wine.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

namespace testsupport {

bool runsUnderWine()
{
#ifdef Q_OS_WIN
    // Wine's own system library has a call that Windows' lacks.
    const HMODULE system = ::GetModuleHandleW(L"ntdll.dll");
    return system && ::GetProcAddress(system, "wine_get_version") != nullptr;
#else
    return false;
#endif
}

bool changesOnlyLetterCase(const QString& oldName, const QString& newName)
{
    return oldName != newName && oldName.compare(newName, Qt::CaseInsensitive) == 0;
}

} // namespace testsupport
