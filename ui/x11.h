// SPDX-License-Identifier: MIT
// What the windows ask of an X11 server and window manager past Qt: the program's only
// X11 code. It is compiled with libxcb only when Qt itself was built with xcb; there,
// and on every other platform plugin at run time, each answer is "nothing".
#pragma once

#include <QMargins>

#include <optional>

class QByteArray;
class QWidget;

namespace wendova {

// The frame an X11 window manager will put around `window` once it is mapped, asked for
// before the map (_NET_REQUEST_FRAME_EXTENTS, answered in _NET_FRAME_EXTENTS), so that
// the window can be sized and placed for it and appear where it stays. Creates the
// window's native window. Nothing when the platform is not X11, no window manager
// offers the answer, or none comes within half a second.
std::optional<QMargins> AnnouncedFrame(QWidget& window);

// The frame an X11 window manager states on the shown `window` now (_NET_FRAME_EXTENTS),
// in the window manager's pixels. Qt keeps the frame of the last configure event, which
// may come before the frame is stated.
std::optional<QMargins> StatedFrame(const QWidget& window);

// Whether a native event (QWidget::nativeEvent's type and message) is an X11 property
// change, such as a window manager stating a new frame.
bool IsPropertyChange(const QByteArray& type, const void* message);

// Sends an unmap of `window` to the X server, after everything sent before it, and
// waits for nothing: a watcher that sees the unmap knows the earlier requests arrived.
void SendUnmap(QWidget& window);

} // namespace wendova
