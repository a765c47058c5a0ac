/*
 * Reads idle time and screen-saver state through libX11 and libXss, resolved at run time so that
 * the program starts without them. The constructor makes a single attempt to load the libraries
 * and open a display; if it fails, m_api stays null and every later query returns false. Queries
 * share one connection and one result buffer, guarded by a mutex.
 */
#include "qtaux_core/misc/impl/X11ScreenSaverInfo.h"

#include <QLibrary>
#include <QMutex>

#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

// Holds the libraries, the resolved functions, the display connection and the result buffer, so
// that one pointer tells whether all of it is ready.
struct X11ScreenSaverInfo::Api
{
    using OpenDisplay = Display* (*)(const char*);
    using CloseDisplay = int (*)(Display*);
    using DefaultRoot = Window (*)(Display*);
    using Free = int (*)(void*);
    using QueryExtension = Bool (*)(Display*, int*, int*);
    using AllocInfo = XScreenSaverInfo* (*)();
    using QueryInfo = Status (*)(Display*, Drawable, XScreenSaverInfo*);

    // The number is the library's major version, so libX11.so.6 is found without the development
    // package's unversioned link.
    QLibrary x11{QStringLiteral("X11"), 6};
    QLibrary xss{QStringLiteral("Xss"), 1};
    CloseDisplay closeDisplay = nullptr;
    Free free = nullptr;
    QueryInfo queryInfo = nullptr;
    Display* display = nullptr;
    Window root = 0;
    XScreenSaverInfo* info = nullptr;
    QMutex mutex;

    bool load()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY") || !x11.load() || !xss.load())
            return false;
        auto openDisplay = reinterpret_cast<OpenDisplay>(x11.resolve("XOpenDisplay"));
        auto defaultRoot = reinterpret_cast<DefaultRoot>(x11.resolve("XDefaultRootWindow"));
        closeDisplay = reinterpret_cast<CloseDisplay>(x11.resolve("XCloseDisplay"));
        free = reinterpret_cast<Free>(x11.resolve("XFree"));
        auto queryExtension = reinterpret_cast<QueryExtension>(xss.resolve("XScreenSaverQueryExtension"));
        auto allocInfo = reinterpret_cast<AllocInfo>(xss.resolve("XScreenSaverAllocInfo"));
        queryInfo = reinterpret_cast<QueryInfo>(xss.resolve("XScreenSaverQueryInfo"));
        // All or nothing: later code calls these pointers without checking them again.
        if (!openDisplay || !defaultRoot || !closeDisplay || !free || !queryExtension || !allocInfo || !queryInfo)
            return false;
        // Null selects the display named by DISPLAY.
        display = openDisplay(nullptr);
        if (!display)
            return false;
        int eventBase = 0, errorBase = 0;
        // The buffer is allocated only once the extension is known to be there.
        if (!queryExtension(display, &eventBase, &errorBase) || !(info = allocInfo())) {
            closeDisplay(display);
            // Reset so that the destructor does not close the connection a second time.
            display = nullptr;
            return false;
        }
        root = defaultRoot(display);
        return true;
    }

    ~Api()
    {
        // Freed while the display is still open, before the connection goes.
        if (info)
            free(info);
        if (display)
            closeDisplay(display);
    }
};

X11ScreenSaverInfo& X11ScreenSaverInfo::instance()
{
    static X11ScreenSaverInfo info;
    return info;
}

X11ScreenSaverInfo::X11ScreenSaverInfo()
    : m_api(new Api)
{
    if (!m_api->load()) {
        delete m_api;
        m_api = nullptr;
    }
}

X11ScreenSaverInfo::~X11ScreenSaverInfo()
{
    // The connection is left open for the end of the process to close. This
    // runs among the static objects' destructors, after much of the program
    // is gone; closing a connection whose server went away there (a desktop
    // logout, a lost display) runs the X library's error handlers, which log
    // and exit once more.
}

bool X11ScreenSaverInfo::query(qint64* idleMs, bool* screenSaverOn)
{
    if (!m_api)
        return false;
    // Held until the outputs are copied, since another thread's query would overwrite the shared
    // buffer.
    QMutexLocker lock(&m_api->mutex);
    if (!m_api->queryInfo(m_api->display, m_api->root, m_api->info))
        return false;
    if (idleMs)
        *idleMs = qint64(m_api->info->idle);
    // Both the off and the disabled state give false.
    if (screenSaverOn)
        *screenSaverOn = m_api->info->state == ScreenSaverOn;
    return true;
}
