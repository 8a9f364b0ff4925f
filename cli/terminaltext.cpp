#include "cli/terminaltext.h"

#ifdef Q_OS_WIN
#include <qt_windows.h>

#include <fcntl.h>
#include <io.h>
#endif

namespace talvero {

void writeTerminalText(std::FILE* stream, const QString& text)
{
#ifdef Q_OS_WIN
    const DWORD which = stream == stderr ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE;
    HANDLE handle = ::GetStdHandle(which);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) {
        // The program is made for a window and gets no console of its own: started from one and
        // not redirected, it writes into that one.
        static const bool attached = ::AttachConsole(ATTACH_PARENT_PROCESS);
        if (attached)
            handle = ::GetStdHandle(which);
    }
    DWORD mode = 0;
    if (handle != INVALID_HANDLE_VALUE && handle != nullptr && ::GetConsoleMode(handle, &mode)) {
        std::fflush(stream);
        DWORD written = 0;
        ::WriteConsoleW(handle, reinterpret_cast<const wchar_t*>(text.utf16()), DWORD(text.size()), &written, nullptr);
        return;
    }
    // The C library would turn each "\n" into "\r\n" on the way.
    _setmode(_fileno(stream), _O_BINARY);
#endif
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

} // namespace talvero
