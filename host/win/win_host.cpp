/*
 * Connects the process to Windows in three independent ways: a debug console, a COM apartment tied
 * to an object's lifetime, and the theme of the title bar. The host sets up the first two before
 * it creates the application object, while the title bar needs a finished window. The theme is
 * applied once straight away and again from a native event filter, both through applyTheme.
 */
#include "win_host.h"

#ifdef Q_OS_WIN

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QWindow>
#include <cstdio>
#include <iostream>
#include <windows.h>
#include <dwmapi.h>
#include <objbase.h>

#ifndef DWMWA_USE_IMMERSIVE_DARK_MODE
#define DWMWA_USE_IMMERSIVE_DARK_MODE 20
#endif

namespace WinHost {

void attachConsole()
{
    if (!::AttachConsole(ATTACH_PARENT_PROCESS) && ::IsDebuggerPresent()) {
        if (::AllocConsole()) {
            FILE *unused = nullptr;
            freopen_s(&unused, "CONOUT$", "w", stdout);
            freopen_s(&unused, "CONOUT$", "w", stderr);
            std::ios::sync_with_stdio();
        }
    }
}

ComApartment::ComApartment()
{
    // SUCCEEDED also accepts S_FALSE, the answer when COM was already initialised on this thread;
    // that call needs its CoUninitialize as well. A failed call must not be balanced, hence the
    // flag.
    m_initialised = SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
}

ComApartment::~ComApartment()
{
    if (m_initialised)
        ::CoUninitialize();
}

namespace {

void applyTheme(HWND hwnd)
{
    DWORD light = 1;
    DWORD size = sizeof(light);
    const LSTATUS status =
        ::RegGetValueW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
                       L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &light, &size);
    if (status != ERROR_SUCCESS)
        return;
    // The registry value says whether apps are light, the window attribute whether the frame is
    // dark, so 0 turns into TRUE.
    const BOOL dark = light == 0 ? TRUE : FALSE;
    ::DwmSetWindowAttribute(hwnd, DWMWA_USE_IMMERSIVE_DARK_MODE, &dark, sizeof(dark));
}

// Re-applies the theme when Windows announces a colour change.
class ThemeFilter : public QAbstractNativeEventFilter
{
public:
    explicit ThemeFilter(HWND hwnd) : m_hwnd(hwnd) {}
    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type == "windows_generic_MSG") {
            const MSG *msg = static_cast<const MSG *>(message);
            if (msg->hwnd == m_hwnd && msg->message == WM_DWMCOLORIZATIONCOLORCHANGED)
                applyTheme(m_hwnd);
        }
        // False lets Qt go on handling the message; the filter only watches.
        return false;
    }

private:
    HWND m_hwnd;
};

} // namespace

void followTitleBarTheme(QWindow *window)
{
    if (!window)
        return;
    // winId() creates the native window if there is none yet.
    const auto hwnd = reinterpret_cast<HWND>(window->winId());
    applyTheme(hwnd);
    static ThemeFilter *filter = nullptr;
    if (!filter) {
        filter = new ThemeFilter(hwnd);
        QCoreApplication::instance()->installNativeEventFilter(filter);
    }
}

} // namespace WinHost

#endif
