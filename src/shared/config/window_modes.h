#pragma once

#include <QPointer>
#include <QRect>
#include <QWindow>

#include "shared/utils/vantoro_export.h"

// The modes a player puts its window in, and back: full screen, and
// picture-in-picture (a small frameless window on top, in a corner of the
// screen, moved by dragging the picture). Leaving a mode gives the window
// back as it was: maximised stays maximised, a normal window keeps its own
// place and size (never below the window's one minimum size,
// AppWindow::MINIMUM_SIZE).
class VANTORO_EXPORT WindowModes
{
public:
    static constexpr QSize PipSize{350, 220};
    static constexpr QSize PipMinimum{200, 150};
    static constexpr QSize PipMaximum{1200, 800};

    void setWindow(QWindow *window) { m_window = window; }
    [[nodiscard]] QWindow *window() const { return m_window; }

    [[nodiscard]] bool isFullScreen() const;
    void toggleFullScreen();
    // Leaves full screen; false when the window was not in it.
    bool leaveFullScreen();

    // corner: 0 bottom-right, 1 top-right, 2 top-left.
    void enterPictureInPicture(int corner);
    void leavePictureInPicture();

private:
    struct State {
        QWindow::Visibility visibility = QWindow::Windowed;
        QRect geometry;
        Qt::WindowFlags flags;
    };
    void place(int corner);
    void restore(const State &state);

    QPointer<QWindow> m_window;
    State m_beforeFull;
    State m_beforePip;
};
