#pragma once

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>

#include <functional>

class QLocalServer;
class QLocalSocket;
class QUrl;
class QWidget;
class EventLoopGapWatcher;

// Lets the end-to-end test look into the running program and drive it
// through its own widgets. It listens on the owner-only local socket named by
// $OC_AUTOMATION_SOCKET and answers one JSON object per line:
//   {"cmd":"windows"}            top-level widgets
//   {"cmd":"tree"}               visible top-level widgets with their visible descendants;
//                                each node names its meta-object class, the classes it
//                                inherits and its own C++ class ("cppClass", also for classes
//                                without a meta-object of their own), its "width" and "height",
//                                its "toolTip" if any; a button that follows an action names
//                                its text ("action"); combo boxes and tab bars list their
//                                "entries"
//   {"cmd":"actions"}            every QAction in the program's object trees: text, object
//                                name, enabled, visible, checked, owner's class, and the
//                                class of its action group ("group", empty when none)
//   {"cmd":"find","class":..,"text":..}  the visible widgets that inherit the class
//                                ("hidden":true: also those of windows hidden since they
//                                were shown, that show when their window does)
//                                (and show the text, when given), as tree nodes without children
//   {"cmd":"trayIcons"}          every tray icon: visible, tool tip, icon key
//   {"cmd":"openedUrls"}         the pages the program asked the desktop to open (http,
//                                https, mailto, file, ftp), which the hook keeps instead:
//                                {"count":..,"urls":[the last 100]}
//   {"cmd":"log"}                windows shown and titles set since the start, and
//                                views of namespaced classes shown (the last 5000)
//   {"cmd":"type","id":..,"text":..}    replaces a field's text key by key
//   {"cmd":"key","id":..,"key":"Return"|"Escape"|"Tab"|"Up"|"Down"|..|"A","modifiers":["ctrl"]}
//   {"cmd":"click","id":..}  {"cmd":"trigger","id":..}  {"cmd":"close","id":..}
//                                (a trigger: an action triggered, a button clicked by its
//                                own click(), as a shortcut does, also in a hidden window)
//                                (a click: the widget scrolled into view, the pointer over its middle, press, release)
//   {"cmd":"activate","id":..}  raises the widget's window and makes it the active one
//   {"cmd":"setChecked","id":..,"checked":true}
//   {"cmd":"screenshot","path":..}     the whole screen as PNG
//   {"cmd":"grab","id":..,"path":..}  the widget's window as drawn, as PNG; answers the
//                                image's and the window's size
//   {"cmd":"rows","id":..}       an item view's rows: {"rows":[{"path":[..],"texts":[..]}],
//                                "current":[..]} (display texts of the shown columns); a row
//                                also has "roles" {name: text} with its first column's values
//                                of the model's own named roles that read as text
//   {"cmd":"clickRow","id":..,"row":..|"path":[..],"column":..,"double":true,"button":"right"}
//                                clicks a row of an item view (right: and asks for its menu)
//   {"cmd":"choose","id":..,"text":..} picks an entry of a combo box, tab bar or tab widget
//   {"cmd":"contextMenu","id":..,"textPosition":..|"x":..,"y":..}  asks a widget for its
//                                context menu (text edits: at a text position)
//   {"cmd":"chooseMenuItem","id":..,"text":..}  clicks an item of an open menu; menus in
//                                the tree list their "items"
//   {"cmd":"setValue","id":..,"value":..}  a spin box's or slider's value
//   {"cmd":"hover","id":..,"x":..,"y":..}    the mouse pointer moves over the widget to x, y
//   {"cmd":"clickAt","id":..,"x":..,"y":..}  moves there and clicks, e.g. a cell of a drawn grid
//   {"cmd":"underlines","id":..} a text edit's underlined stretches as laid out, a spell
//                                checker's marks included: {"underlines":[{"position":..,
//                                "text":..,"wavy":..}]}
//   {"cmd":"colors","id":..}     the colour covering most of a widget as drawn now
//                                ("commonest": "#rrggbb"), e.g. to follow a blinking button;
//                                with "find":"#rrggbb" also where that colour lies ("found":
//                                count, x, y, width, height, imageWidth, imageHeight)
//   {"cmd":"eventLoopGaps","reset":true}  the longest time the GUI thread's event loop went
//                                without a turn since the first such request or the last
//                                reset: {"longestGapMs":..,"gapsOver100Ms":..,"ticks":..,
//                                "measuredMs":..,"tickMs":5,"probe":"ticks","gapHistogram":[..],
//                                "gapHistogramBoundsMs":[16,33,50,100,250,500]} (how many gaps
//                                were at most each bound, and over the last); the first request starts the
//                                watcher (a timer on the loop, of its "tickMs", 5 by default); "reset"
//                                starts anew after answering; "probe":"turns" watches the
//                                loop's waits instead, with no timer ("tickMs" 0; "probe" in
//                                the answer says which one measures); a request naming another
//                                probe or tick starts that one (EventLoopGapWatcher)
//   {"cmd":"stall","ms":..}      holds the event loop that long on its next turn (at most 10 s),
//                                as a slow handler would, to check what the gap probe sees
// Ids are those of earlier answers. Actions that change the program run on
// the next turn of the event loop, after the answer, so that a modal dialog
// they open never holds up the reply. Fields that hide their text (password
// echo) report none; a widget that draws a text document of its own reports
// the document's plain text.
class AutomationHook : public QObject
{
    Q_OBJECT
public:
    // The longest request line, its line end included; a connection that
    // sends a longer one is closed.
    static constexpr qint64 maxRequestBytes = 16 * 1024 * 1024;

    // Starts the hook when $OC_AUTOMATION_SOCKET is set; otherwise does nothing.
    static void installIfRequested();

    explicit AutomationHook(const QString &socketPath, QObject *parent);
    ~AutomationHook() override;

    // Whether later requests may name the object by its id: a widget, an
    // action or a tray icon of the GUI thread that is not being destroyed.
    static bool isTrackable(const QObject *object);

public slots:
    // Where the program would hand a page to the desktop.
    void keepOpenedUrl(const QUrl &url);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onNewConnection();
    void onReadyRead(QLocalSocket *socket);
    QJsonObject handle(const QJsonObject &request);

    QJsonObject describe(QWidget *widget, bool withChildren);
    QString idOf(QObject *object);
    QObject *objectOf(const QJsonObject &request) const;
    // The object trees the hook searches: every top-level widget and the application.
    static QList<QObject *> roots();
    // Every object of type T in those trees, once each.
    template <typename T>
    static QList<T *> objectsOfType()
    {
        QList<T *> found;
        QSet<T *> seen;
        for (QObject *root : roots()) {
            for (T *object : root->findChildren<T *>()) {
                if (!seen.contains(object)) {
                    seen.insert(object);
                    found.append(object);
                }
            }
        }
        return found;
    }
    // The visible widgets, windows first and each followed by its visible
    // descendants, depth first; hidden subtrees are never walked. With
    // hidden windows: also the windows once shown and hidden since (closed
    // to the tray), with the widgets that show when their window shows.
    static QList<QWidget *> visibleWidgets(bool withHiddenWindows = false);
    // Defers an action on object to the next event-loop turn.
    QJsonObject later(QObject *object, const std::function<void(QObject *)> &action);

    QLocalServer *m_server = nullptr;
    QHash<QString, QPointer<QObject>> m_objects;
    qsizetype m_objectsAfterPruning = 1024;
    QStringList m_log;
    QStringList m_openedUrls;
    int m_openedUrlCount = 0;
    EventLoopGapWatcher *m_gapWatcher = nullptr;
};
