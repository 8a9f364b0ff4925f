/*
 * Geometry for placing the main window: the middle of a screen rectangle, and a size capped by the
 * screen area less the frame.
 */
#include "mainwindow/centring.h"

namespace talvero {

QPoint centredPosition(const QRect& screen, const QSize& window)
{
    const int x = (screen.left() + screen.right()) / 2 - (window.width() - 1) / 2;
    const int y = (screen.top() + screen.bottom()) / 2 - (window.height() - 1) / 2;
    return {x, y};
}

QSize fittedSize(const QSize& designed, const QRect& available, const QMargins& frame)
{
    // boundedTo keeps the smaller value of each dimension.
    return designed.boundedTo(available.size().shrunkBy(frame));
}

} // namespace talvero
