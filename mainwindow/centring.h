#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace talvero {

// Top-left corner that puts a window of the given size in the middle of the screen rectangle.
// The arithmetic works on inclusive pixel coordinates (right = left + width - 1), so on a
// 1920 x 1080 screen a 750 x 505 window lands at 585, 287.
QPoint centredPosition(const QRect& screen, const QSize& window);

// The window's designed size, cut down to what the screen's area for windows holds with the
// window manager's frame around it: on a small screen, or a large scale factor, the whole window,
// title bar included, stays on the screen.
QSize fittedSize(const QSize& designed, const QRect& available, const QMargins& frame = QMargins());

} // namespace talvero
