/*
 * Sets a text property on an X11 window that names the dark or light variant for its frame.
 * setDark() checks the platform, takes Qt's own xcb connection, gets the two atoms from a cache
 * kept for that connection, and sends the change. A false result means nothing was sent; true
 * means the request went out, not that the window manager follows it.
 */
#include "qtaux_widgets_base/widget_util/impl/linux/WindowFrameTheme.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>

namespace widget_util_impl {

namespace window_frame_theme_cpp {

    // Waits for the server's answer. The reply is allocated by xcb and must be freed here; a
    // failed request gives XCB_ATOM_NONE.
    xcb_atom_t atomFrom(xcb_connection_t* connection, xcb_intern_atom_cookie_t cookie)
    {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
        if (!reply)
            return XCB_ATOM_NONE;
        const xcb_atom_t atom = reply->atom;
        std::free(reply);
        return atom;
    }

    // Only sends the question. The 0 makes the server create the atom if it does not exist yet.
    xcb_intern_atom_cookie_t askForAtom(xcb_connection_t* connection, const QByteArray& name)
    {
        return xcb_intern_atom(connection, 0, uint16_t(name.size()), name.constData());
    }

    // The property's atoms, asked of the X server once per connection (both
    // questions in one round trip): the property is set whenever a window
    // is shown, and an atom never changes while the server runs.
    struct Atoms
    {
        xcb_connection_t* connection = nullptr;
        xcb_atom_t property = XCB_ATOM_NONE;
        xcb_atom_t utf8 = XCB_ATOM_NONE;
    };

    const Atoms& atomsOf(xcb_connection_t* connection)
    {
        static Atoms atoms;
        // A missing atom also counts as not cached, so a failed request is tried again on the next
        // call.
        if (atoms.connection != connection || atoms.property == XCB_ATOM_NONE || atoms.utf8 == XCB_ATOM_NONE) {
            const xcb_intern_atom_cookie_t property = askForAtom(connection, QByteArrayLiteral("_GTK_THEME_VARIANT"));
            const xcb_intern_atom_cookie_t utf8 = askForAtom(connection, QByteArrayLiteral("UTF8_STRING"));
            atoms.connection = connection;
            atoms.property = atomFrom(connection, property);
            atoms.utf8 = atomFrom(connection, utf8);
        }
        return atoms;
    }

} // namespace window_frame_theme_cpp

bool WindowFrameTheme::isX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

bool WindowFrameTheme::setDark(QWindow* window, bool dark)
{
    if (!window || !isX11())
        return false;
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return false;
    const window_frame_theme_cpp::Atoms& atoms = window_frame_theme_cpp::atomsOf(connection);
    const xcb_atom_t property = atoms.property;
    const xcb_atom_t utf8 = atoms.utf8;
    if (property == XCB_ATOM_NONE || utf8 == XCB_ATOM_NONE)
        return false;
    const QByteArray value = dark ? QByteArrayLiteral("dark") : QByteArrayLiteral("light");
    // winId() creates the native window if there is none yet. The 8 is the bits per element, so
    // the length counts bytes: 4 for dark, 5 for light.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()), property, utf8, 8,
                        uint32_t(value.size()), value.constData());
    // xcb buffers requests; without the flush the change could wait until something else is sent.
    xcb_flush(connection);
    return true;
}

} // namespace widget_util_impl
