#pragma once

#include <QtGlobal>

// Windows-only parts of the host: console output under a debugger, COM for the
// UI thread, and a title bar that follows the user's light or dark theme.
#ifdef Q_OS_WIN

class QWindow;

namespace WinHost {

// When the process has no parent console and runs under a debugger, opens a
// console and sends standard output and error to it.
void attachConsole();

// Initialises COM for the thread as a single-threaded apartment for its lifetime.
class ComApartment
{
public:
    ComApartment();
    ~ComApartment();
    ComApartment(const ComApartment &) = delete;
    ComApartment &operator=(const ComApartment &) = delete;

private:
    bool m_initialised = false;
};

// Dark title bar exactly when "AppsUseLightTheme" is 0; kept in step when the
// user changes the theme. Nothing changes when the value cannot be read.
void followTitleBarTheme(QWindow *window);

} // namespace WinHost

#endif
