#include "qtaux_widgets_base/widget_util/impl/linux/WindowFrameTheme.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>

namespace widget_util_impl {

namespace window_frame_theme_cpp {

    xcb_atom_t internAtom(xcb_connection_t* connection, const QByteArray& name)
    {
        const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, uint16_t(name.size()), name.constData());
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
        if (!reply)
            return XCB_ATOM_NONE;
        const xcb_atom_t atom = reply->atom;
        std::free(reply);
        return atom;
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
    const xcb_atom_t property = window_frame_theme_cpp::internAtom(connection, "_GTK_THEME_VARIANT");
    const xcb_atom_t utf8 = window_frame_theme_cpp::internAtom(connection, "UTF8_STRING");
    if (property == XCB_ATOM_NONE || utf8 == XCB_ATOM_NONE)
        return false;
    const QByteArray value = dark ? QByteArrayLiteral("dark") : QByteArrayLiteral("light");
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()), property, utf8, 8,
                        uint32_t(value.size()), value.constData());
    xcb_flush(connection);
    return true;
}

} // namespace widget_util_impl
