#pragma once

class QByteArray;
class QWidget;

namespace corner_notifications_impl {

// Whether a native event of that window is only the X server's answer to a
// move the program made itself: a configure notice of a window out of the
// window manager's hands that tells the geometry the window already has.
// Qt would answer each with two to four round trips to the server (where the
// window is, and its frame), which for a notification sliding in steps of a
// few pixels costs more than the move.
bool isOwnMoveEcho(const QWidget* window, const QByteArray& eventType, const void* message);

} // namespace corner_notifications_impl
