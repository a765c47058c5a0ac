/*
 * Lets a test drive the running program over a local socket that is named by an environment
 * variable. A request is one line of JSON and is answered by one line: onReadyRead() parses it,
 * handle() picks the command, and describe() and its helpers build the answers. Widgets, actions
 * and tray icons are named by ids that idOf() hands out and objectOf() turns back into objects, so
 * a client first lists or finds an object and then acts on it. Commands that act on an object go
 * through later() and run after the handler has returned. Beside this an event filter and URL
 * handlers keep a log of what happened.
 */
#include "automation_hook/impl/AutomationHook.h"
#include "automation_hook/impl/ColorSpot.h"
#include "automation_hook/impl/EventLoopGapWatcher.h"
#include "automation_hook/impl/PointerGestures.h"
#include "automation_hook/impl/WidgetGestures.h"

#include "qtaux_core/prime/BoundedLines.h"
#include "qtaux_widgets_base/common/MLabel.h"
#include "qtaux_widgets_base/mbutton/MButton.h"
#include "qtaux_widgets_base/mcheck_box/MCheckBox.h"
#include "qtaux_widgets_base/mtext_field/MTextField.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMenu>
#include <QScrollArea>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPixmap>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QSystemTrayIcon>
#include <QTextDocument>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <typeinfo>

namespace automation_hook_cpp {

// The longest stall the hook puts into the loop on request.
constexpr int kLongestStallMillis = 10000;

// Runs while the application object is still being made: the hook starts
// once its event loop runs, when the object is a complete QApplication.
void startHook()
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), &AutomationHook::installIfRequested,
                              Qt::QueuedConnection);
}

// Qt calls the registered function from the application object's construction, so the program
// needs no call of its own to the hook.
Q_COREAPP_STARTUP_FUNCTION(startHook)

QString textOf(QWidget *widget)
{
    // The first class that matches decides. A field whose echo mode hides what is typed gives an
    // empty text, so that a password does not get into a reply or match a "find".
    if (auto *field = qobject_cast<MTextField *>(widget))
        return field->echoMode() == QLineEdit::Normal ? field->text() : QString();
    if (auto *lineEdit = qobject_cast<QLineEdit *>(widget))
        return lineEdit->echoMode() == QLineEdit::Normal ? lineEdit->text() : QString();
    if (auto *label = qobject_cast<MLabel *>(widget))
        return label->text();
    if (auto *checkBox = qobject_cast<MCheckBox *>(widget))
        return checkBox->text();
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return button->text();
    // Long documents are cut to 4000 characters to keep a reply small; a "find" by text compares
    // with the cut text too.
    if (auto *textEdit = qobject_cast<QTextEdit *>(widget))
        return textEdit->toPlainText().left(4000);
    if (auto *combo = qobject_cast<QComboBox *>(widget))
        return combo->currentText();
    if (auto *statusBar = qobject_cast<QStatusBar *>(widget))
        return statusBar->currentMessage();
    // A widget that draws a text document of its own (a chat message's body).
    if (auto *document = widget->findChild<QTextDocument *>(QString(), Qt::FindDirectChildrenOnly))
        return document->toPlainText().left(4000);
    return QString();
}

// The object's own C++ class, also where it declares no meta-object of its own.
QString dynamicTypeName(const QObject *object)
{
    // typeid of the dereferenced pointer gives the run-time class, where className() would name
    // the nearest base that has Q_OBJECT.
    const char *mangled = typeid(*object).name();
    int status = -1;
    char *demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    const QString name = QString::fromLatin1(status == 0 && demangled ? demangled : mangled);
    // __cxa_demangle allocates its result with malloc, so it is released with free(), which also
    // takes the null of a failed call. The name is copied into the QString before that.
    std::free(demangled);
    return name;
}

// The colour that covers most of the widget as it is drawn now, as "#rrggbb"
// (translucent pixels count over black).
QString commonestColor(QWidget *widget)
{
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, qsizetype> counts;
    // The top byte of an RGB32 pixel carries no colour; it is forced to 0xff so that equal colours
    // share one key of the map.
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            ++counts[line[x] | 0xff000000u];
    }
    QRgb commonest = 0;
    qsizetype most = 0;
    // The map runs from the lowest value up and only a higher count replaces the leader, so a tie
    // goes to the lower value: with 50 black and 50 white pixels the answer is "#000000".
    for (const auto &[rgb, count] : counts) {
        if (count > most) {
            commonest = rgb;
            most = count;
        }
    }
    // A widget without an area has no pixels to count and gives an empty string instead of a
    // colour.
    return most == 0 ? QString() : QColor(commonest).name();
}

// The schemes whose pages the desktop hands to a browser, a mail program or
// a file manager: in a driven program nothing leaves it, the hook keeps them.
const QStringList &handedOutSchemes()
{
    static const QStringList schemes{"http", "https", "mailto", "file", "ftp"};
    return schemes;
}

// The texts of a combo box's entries or a tab bar's tabs, for a test to choose from.
QJsonArray entriesOf(QWidget *widget)
{
    QJsonArray entries;
    if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        // At most the first 100 entries are listed, so a missing text in a longer list does not
        // prove that the entry is not there.
        for (int index = 0; index < combo->count() && index < 100; ++index)
            entries.append(combo->itemText(index));
    } else if (auto *bar = qobject_cast<QTabBar *>(widget)) {
        for (int index = 0; index < bar->count() && index < 100; ++index)
            entries.append(bar->tabText(index));
    }
    return entries;
}

// Lists the class names from the object's own class upwards and stops after QWidget, whose bases
// tell a test nothing: a QLineEdit gives ["QLineEdit", "QWidget"]. An object that is no widget is
// followed up to QObject.
QJsonArray classChain(const QObject *object)
{
    QJsonArray chain;
    for (const QMetaObject *meta = object->metaObject(); meta; meta = meta->superClass()) {
        chain.append(QString::fromLatin1(meta->className()));
        if (qstrcmp(meta->className(), "QWidget") == 0)
            break;
    }
    return chain;
}

// The editor that takes the keys of a field.
QWidget *keyTarget(QObject *object)
{
    // The field is a widget around its editor, and keys must go to the inner one. Null when the
    // object is no widget, which callers check.
    if (auto *field = qobject_cast<MTextField *>(object))
        return field->editor();
    return qobject_cast<QWidget *>(object);
}

// Whether typing starts with a Backspace: false for a text field with
// nothing selected, whose text it would cut short.
bool startsByClearingTheSelection(QWidget *editor)
{
    if (auto *lineEdit = qobject_cast<QLineEdit *>(editor))
        return lineEdit->hasSelectedText();
    if (auto *textEdit = qobject_cast<QTextEdit *>(editor))
        return textEdit->textCursor().hasSelection();
    if (auto *plainTextEdit = qobject_cast<QPlainTextEdit *>(editor))
        return plainTextEdit->textCursor().hasSelection();
    // Any other widget has no selection to ask for here and gets the Backspace.
    return true;
}

// Sends a press and its release straight to the widget, and returns once both are handled. The
// events may live on the stack, as sendEvent() takes no ownership.
void sendKey(QWidget *target, int key, const QString &text = QString(),
             Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(target, &release);
}

// Clicks in the way that suits the widget: a Qt button through click(), which does nothing while
// the button is disabled, a check box of the program by flipping its state, and anything else by
// the pointer at its centre.
void clickWidget(QWidget *widget)
{
    if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        button->click();
        return;
    }
    if (auto *checkBox = qobject_cast<MCheckBox *>(widget)) {
        checkBox->setChecked(!checkBox->isChecked());
        return;
    }
    // Scrolled into view, as a hand would, in every scroll area around it.
    for (QWidget *ancestor = widget->parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (auto *area = qobject_cast<QScrollArea *>(ancestor))
            area->ensureWidgetVisible(widget, 0, 0);
    }
    // The pointer comes over the widget first: widgets that take clicks only
    // while the mouse is over them (MouseClickWatcher) learn it from the move.
    automation_hook_impl::clickAt(widget, widget->rect().center());
}

// The part of the screen that the program's visible windows cover, as the
// X server shows it (dialogs over the main window included); where the
// platform cannot grab the screen, the windows drawn in their places.
QImage screenImage()
{
    // The frames of the visible windows are united into one rectangle, which is the part worth
    // grabbing.
    QRect covered;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            covered |= window->frameGeometry();
    }
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QImage();
    // With no visible window the whole screen is taken. Otherwise parts beyond the edge are cut
    // off: on a screen 1920 wide, a window at x 1800 that is 400 wide leaves a strip of 120.
    covered = covered.isEmpty() ? screen->geometry() : covered.intersected(screen->geometry());
    const QPixmap grabbed = screen->grabWindow(0, covered.x(), covered.y(), covered.width(), covered.height());
    if (!grabbed.isNull())
        return grabbed.toImage();
    QImage image(covered.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    for (QWidget *window : QApplication::topLevelWidgets()) {
        // Screen positions become positions in the image: with the covered part starting at (100,
        // 50), a window at (300, 200) is drawn at (200, 150).
        if (window->isVisible())
            painter.drawPixmap(window->frameGeometry().topLeft() - covered.topLeft(), window->grab());
    }
    return image;
}

} // namespace automation_hook_cpp

// Without the variable nothing is created and the program runs as usual. The cast keeps the hook
// out of programs without widgets, where no QApplication exists. The hook belongs to the
// application object and goes with it.
void AutomationHook::installIfRequested()
{
    const QString path = qEnvironmentVariable("OC_AUTOMATION_SOCKET");
    if (path.isEmpty() || !qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    new AutomationHook(path, QCoreApplication::instance());
}

AutomationHook::AutomationHook(const QString &socketPath, QObject *parent)
    : QObject(parent)
    , m_server(new QLocalServer(this))
{
    // Must be set before listen(), which creates the socket with these rights: access for the user
    // who runs the program.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // The path must be free: nothing that is there already is removed.
    if (!m_server->listen(socketPath)) {
        // The object stays but does nothing: with no event filter and no URL handlers set, the
        // program behaves as if no hook were asked for.
        qWarning() << "Automation hook cannot listen:" << m_server->errorString();
        return;
    }
    connect(m_server, &QLocalServer::newConnection, this, &AutomationHook::onNewConnection);
    // A filter on the application object sees the events of the objects in its thread before they
    // do, so no window has to be registered.
    QCoreApplication::instance()->installEventFilter(this);
    // Qt calls the handler by this name at run time, so a renamed slot would still compile and no
    // longer be found.
    for (const QString &scheme : automation_hook_cpp::handedOutSchemes())
        QDesktopServices::setUrlHandler(scheme, this, "keepOpenedUrl");
    qInfo() << "Automation hook listening";
}

AutomationHook::~AutomationHook()
{
    // The handlers point to this object, and QDesktopServices would go on calling it after its
    // end.
    for (const QString &scheme : automation_hook_cpp::handedOutSchemes())
        QDesktopServices::unsetUrlHandler(scheme);
}

void AutomationHook::keepOpenedUrl(const QUrl &url)
{
    // The count goes on when the list is full: after 130 pages it is 130, while the list holds the
    // last 100. A test can so tell a new page from an old one with the same address.
    ++m_openedUrlCount;
    m_openedUrls.append(url.toString());
    if (m_openedUrls.size() > 100)
        m_openedUrls.removeFirst();
    m_log.append(QStringLiteral("url ") + url.toString());
}

bool AutomationHook::eventFilter(QObject *watched, QEvent *event)
{
    // Every event of the program's GUI passes here, so the cheap test of its type comes first.
    if (event->type() != QEvent::Show && event->type() != QEvent::WindowTitleChange)
        return QObject::eventFilter(watched, event);
    // Show events also reach objects that are no widgets, such as a QWindow.
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget)
        return QObject::eventFilter(watched, event);
    const QString className = QString::fromLatin1(widget->metaObject()->className());
    // Windows, and the program's own views that carry a class of their own
    // (namespaced implementation classes): what a test follows over time.
    const bool isView = className.contains(QLatin1String("::"));
    if (widget->isWindow()) {
        m_log.append(QStringLiteral("%1 %2 \"%3\"")
                         .arg(event->type() == QEvent::Show ? QStringLiteral("shown") : QStringLiteral("title"),
                              className, widget->windowTitle()));
    } else if (isView && event->type() == QEvent::Show) {
        m_log.append(QStringLiteral("shown ") + className);
    }
    // Keeps the newest 5000 lines. The lines that keepOpenedUrl() adds are counted here too, with
    // the next event that gets this far.
    if (m_log.size() > 5000)
        m_log.remove(0, m_log.size() - 5000);
    // The hook watches without taking part: each way out passes the event on to the base class,
    // which does not stop it.
    return QObject::eventFilter(watched, event);
}

void AutomationHook::onNewConnection()
{
    // One signal may stand for several waiting connections, so the queue is emptied. The sockets
    // belong to the server, and each is deleted when its client leaves, so that they do not pile
    // up.
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void AutomationHook::onReadyRead(QLocalSocket *socket)
{
    QByteArray line;
    BoundedLines::Next next;
    // One readyRead may bring several requests or a part of one; the loop answers the complete
    // lines in their order and leaves the rest for the next signal.
    while ((next = BoundedLines::take(socket, maxRequestBytes, &line)) == BoundedLines::Next::Line) {
        // A line that is no JSON object becomes an empty object, which handle() answers as an
        // unknown command, so the client still gets its one reply for the line.
        const QJsonObject request = QJsonDocument::fromJson(line).object();
        QJsonObject reply = handle(request);
        // Handlers say "ok" only when they fail; a reply without it counts as a success, and {} is
        // a complete answer.
        if (!reply.contains(QLatin1String("ok")))
            reply.insert(QStringLiteral("ok"), true);
        socket->write(QJsonDocument(reply).toJson(QJsonDocument::Compact) + '\n');
    }
    // The end of an overlong line has not been seen, so there is no place to go on reading from,
    // and the connection is given up.
    if (next == BoundedLines::Next::Overlong) {
        qCritical() << "An automation request is longer than" << maxRequestBytes << "bytes, its connection is closed";
        socket->abort();
        socket->deleteLater();
    }
}

bool AutomationHook::isTrackable(const QObject *object)
{
    // A guard made for an object of another thread races with that thread's
    // deletion of it, and one made while the object is inside its QObject
    // destructor (its class reads as a plain QObject then) holds on to a
    // block that destructor has already freed.
    if (object->thread() != QCoreApplication::instance()->thread())
        return false;
    const QMetaObject *meta = object->metaObject();
    return meta->inherits(&QWidget::staticMetaObject) || meta->inherits(&QAction::staticMetaObject)
        || meta->inherits(&QSystemTrayIcon::staticMetaObject);
}

// The id is the object's address in hex. Asking for it also enters the object in the table, which
// is what makes the id usable in a later request.
QString AutomationHook::idOf(QObject *object)
{
    const QString id = QString::number(quintptr(object), 16);
    // An object the table may not hold gets an id that finds nothing later.
    if (!isTrackable(object))
        return id;
    // Ids of objects that are gone go too, so that the table does not grow
    // over a long session of the program: whenever it doubled.
    if (m_objects.size() >= 2 * m_objectsAfterPruning) {
        m_objects.removeIf([](const auto &entry) { return entry.value().isNull(); });
        m_objectsAfterPruning = std::max<qsizetype>(1024, m_objects.size());
    }
    // Replaces an entry of the same id: a new object may get the address of one that is gone, and
    // the dead guard must give way to it.
    m_objects.insert(id, object);
    return id;
}

QObject *AutomationHook::objectOf(const QJsonObject &request) const
{
    // A missing id, an unknown one and that of a destroyed object all give null, so callers have
    // one case to check.
    return m_objects.value(request.value(QLatin1String("id")).toString()).data();
}

QList<QObject *> AutomationHook::roots()
{
    QList<QObject *> roots;
    for (QWidget *window : QApplication::topLevelWidgets())
        roots.append(window);
    // Comes after the windows and reaches objects that hang on the application instead of a
    // window.
    roots.append(QCoreApplication::instance());
    return roots;
}

// Walks the widget trees depth first with a list as its stack, a parent before its children. With
// withHiddenWindows the windows that are hidden now are entered too.
QList<QWidget *> AutomationHook::visibleWidgets(bool withHiddenWindows)
{
    // Hidden widgets hide their descendants: their subtrees are not entered.
    QList<QWidget *> found;
    QList<QWidget *> pending;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        // The attribute is set once show or hide was called on a window, so windows that were made
        // but never used stay out.
        if (window->isVisible() || (withHiddenWindows && window->testAttribute(Qt::WA_WState_ExplicitShowHide)))
            pending.append(window);
    }
    // The stack is taken from its end, so it is filled backwards: the first window then comes out
    // first.
    std::reverse(pending.begin(), pending.end());
    while (!pending.isEmpty()) {
        QWidget *widget = pending.takeLast();
        found.append(widget);
        const QObjectList &children = widget->children();
        // Backwards for the same reason: of the children A and B, B is pushed first, and A comes
        // out with its whole subtree before B.
        for (auto child = children.crbegin(); child != children.crend(); ++child) {
            if (!(*child)->isWidgetType())
                continue;
            auto *childWidget = static_cast<QWidget *>(*child);
            // Windows among the children are top-level widgets of their own.
            const bool shown = withHiddenWindows ? !childWidget->isHidden() : childWidget->isVisible();
            if (!childWidget->isWindow() && shown)
                pending.append(childWidget);
        }
    }
    return found;
}

// Builds the JSON of one widget, and with withChildren that of its visible subtree by recursion.
// Keys that do not fit the widget, such as "checked" or "items", are left out, so a client has to
// test for them.
QJsonObject AutomationHook::describe(QWidget *widget, bool withChildren)
{
    // Through idOf() the widget enters the table, so whatever a reply describes can be named in
    // the next request.
    QJsonObject node{{"id", idOf(widget)},
                     {"class", QString::fromLatin1(widget->metaObject()->className())},
                     {"inherits", automation_hook_cpp::classChain(widget)},
                     {"cppClass", automation_hook_cpp::dynamicTypeName(widget)},
                     {"objectName", widget->objectName()},
                     {"visible", widget->isVisible()},
                     {"enabled", widget->isEnabled()},
                     {"text", automation_hook_cpp::textOf(widget)},
                     {"width", widget->width()},
                     {"height", widget->height()}};
    if (!widget->toolTip().isEmpty())
        node.insert(QStringLiteral("toolTip"), widget->toolTip());
    if (widget->isWindow()) {
        node.insert(QStringLiteral("title"), widget->windowTitle());
        node.insert(QStringLiteral("active"), widget->isActiveWindow());
        node.insert(QStringLiteral("minimized"), widget->isMinimized());
    }
    if (auto *button = qobject_cast<MButton *>(widget); button && button->action())
        node.insert(QStringLiteral("action"), button->action()->text());
    if (auto *checkBox = qobject_cast<MCheckBox *>(widget))
        node.insert(QStringLiteral("checked"), checkBox->isChecked());
    else if (auto *menu = qobject_cast<QMenu *>(widget))
        node.insert(QStringLiteral("items"),
                    automation_hook_impl::menuItems(menu, [this](QObject *action) { return idOf(action); }));
    else if (auto *button = qobject_cast<QAbstractButton *>(widget); button && button->isCheckable())
        node.insert(QStringLiteral("checked"), button->isChecked());
    if (qobject_cast<QComboBox *>(widget) || qobject_cast<QTabBar *>(widget))
        node.insert(QStringLiteral("entries"), automation_hook_cpp::entriesOf(widget));
    // A spin box gives its text as shown, prefix and suffix included, so "value" is a string there
    // and a number for a slider.
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(widget))
        node.insert(QStringLiteral("value"), spin->text());
    else if (auto *slider = qobject_cast<QAbstractSlider *>(widget))
        node.insert(QStringLiteral("value"), slider->value());
    if (withChildren) {
        QJsonArray children;
        for (QObject *child : widget->children()) {
            // Windows are skipped, as "tree" lists them at the top level and they would show up
            // twice.
            auto *childWidget = qobject_cast<QWidget *>(child);
            if (childWidget && !childWidget->isWindow() && childWidget->isVisible())
                children.append(describe(childWidget, true));
        }
        if (!children.isEmpty())
            node.insert(QStringLiteral("children"), children);
    }
    return node;
}

// Puts an action off to a later turn of the event loop, so that the reply can be written first. An
// action that opens a modal box returns only when the box closes, and a client waiting for its
// reply could not send the click that closes it. The "ok" so means that the object exists, not
// that the action has worked.
QJsonObject AutomationHook::later(QObject *object, const std::function<void(QObject *)> &action)
{
    if (!object)
        return {{"ok", false}, {"error", "no such object"}};
    // The object may be deleted before the timer fires; the action is then dropped.
    QPointer<QObject> guarded(object);
    QTimer::singleShot(0, this, [guarded, action] {
        if (guarded)
            action(guarded.data());
    });
    return {};
}

// Picks the command by its name. Questions are answered from the present state, while actions are
// checked as far as possible at once and handed to later(). A request for a wrong kind of object
// is refused where the command checks it; some actions ignore it and still answer "ok".
QJsonObject AutomationHook::handle(const QJsonObject &request)
{
    using namespace automation_hook_cpp;
    const QString command = request.value(QLatin1String("cmd")).toString();
    if (command == QLatin1String("ping"))
        return {};
    // "windows" lists every top-level widget, hidden ones included, without children; "tree" takes
    // the visible ones with their subtrees.
    if (command == QLatin1String("windows") || command == QLatin1String("tree")) {
        const bool tree = command == QLatin1String("tree");
        QJsonArray windows;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (!tree || window->isVisible())
                windows.append(describe(window, tree));
        }
        return {{"windows", windows}};
    }
    if (command == QLatin1String("actions")) {
        QJsonArray actions;
        for (QAction *action : objectsOfType<QAction>()) {
            actions.append(QJsonObject{{"id", idOf(action)},
                                       {"class", QString::fromLatin1(action->metaObject()->className())},
                                       {"text", action->text()},
                                       {"objectName", action->objectName()},
                                       {"enabled", action->isEnabled()},
                                       {"visible", action->isVisible()},
                                       {"group", QString::fromLatin1(action->actionGroup() ? action->actionGroup()->metaObject()->className() : "")},
                                       {"checked", action->isChecked()},
                                       {"owner", QString::fromLatin1(action->parent() ? action->parent()->metaObject()->className() : "")}});
        }
        return {{"actions", actions}};
    }
    if (command == QLatin1String("find")) {
        // Cheaper than a whole tree when a test looks for a few widgets often.
        const QByteArray className = request.value(QLatin1String("class")).toString().toLatin1();
        // A request without "text" matches any text, while an empty "text" matches just the
        // widgets that have none.
        const QJsonValue text = request.value(QLatin1String("text"));
        QJsonArray widgets;
        for (QWidget *widget : visibleWidgets(request.value(QLatin1String("hidden")).toBool())) {
            // inherits() also accepts subclasses, so "QAbstractButton" finds push buttons and tool
            // buttons alike.
            if (widget->inherits(className.constData()) && (text.isUndefined() || textOf(widget) == text.toString()))
                widgets.append(describe(widget, false));
        }
        return {{"widgets", widgets}};
    }
    if (command == QLatin1String("trayIcons")) {
        QJsonArray icons;
        for (QSystemTrayIcon *icon : objectsOfType<QSystemTrayIcon>()) {
            // The cache key is a 64-bit number and goes out as a string, since JSON numbers are
            // doubles and lose digits above 2^53. A changed key tells a test that the icon was
            // replaced.
            icons.append(QJsonObject{{"id", idOf(icon)},
                                     {"visible", icon->isVisible()},
                                     {"toolTip", icon->toolTip()},
                                     {"iconKey", QString::number(icon->icon().cacheKey())}});
        }
        return {{"trayIcons", icons}, {"trayAvailable", QSystemTrayIcon::isSystemTrayAvailable()}};
    }
    if (command == QLatin1String("log"))
        return {{"log", QJsonArray::fromStringList(m_log)}};
    if (command == QLatin1String("openedUrls"))
        return {{"count", m_openedUrlCount}, {"urls", QJsonArray::fromStringList(m_openedUrls)}};
    if (command == QLatin1String("eventLoopGaps")) {
        const int tick = request.value(QLatin1String("tickMs")).toInt(EventLoopGapWatcher::kDefaultTickMillis);
        const auto probe = request.value(QLatin1String("probe")) == QLatin1String("turns")
            ? EventLoopGapWatcher::Probe::Turns
            : EventLoopGapWatcher::Probe::Ticks;
        // A request that names another probe or tick starts that one instead.
        const bool named = request.contains(QLatin1String("probe")) || request.contains(QLatin1String("tickMs"));
        // The tick is compared after limiting it to 1 to 1000, so a request for 5000 does not
        // replace a watcher that ticks every 1000 ms.
        const bool otherTick = m_gapWatcher && m_gapWatcher->probe() == EventLoopGapWatcher::Probe::Ticks
            && std::clamp(tick, 1, 1000) != m_gapWatcher->tickMillis();
        // A request that names neither probe nor tick reads the running watcher whatever it is.
        // One that names just a tick asks for the Ticks probe, the default above. Replacing the
        // watcher drops its figures.
        if (m_gapWatcher && named && (probe != m_gapWatcher->requestedProbe() || otherTick)) {
            delete m_gapWatcher;
            m_gapWatcher = nullptr;
        }
        if (!m_gapWatcher)
            m_gapWatcher = new EventLoopGapWatcher(probe, tick, this);
        return m_gapWatcher->figures(request.value(QLatin1String("reset")).toBool());
    }
    if (command == QLatin1String("stall")) {
        // A missing or negative "ms" becomes 0, and 20000 becomes 10000, so a request cannot
        // freeze the program for longer.
        const int millis = std::clamp(request.value(QLatin1String("ms")).toInt(), 0, automation_hook_cpp::kLongestStallMillis);
        // Sleeps on the thread of the event loop, which is the point of it, and from a timer, so
        // that the handler returns first.
        QTimer::singleShot(0, this, [millis] { QThread::msleep(millis); });
        return {};
    }
    if (command == QLatin1String("screenshot")) {
        const QString path = request.value(QLatin1String("path")).toString();
        // Saving a null image fails as well, so a program without a screen gets this error too.
        if (!screenImage().save(path, "PNG"))
            return {{"ok", false}, {"error", "cannot save " + path}};
        return {};
    }
    // The commands from here on name an object. It may be null: a command either checks its type
    // first or leaves the null to later().
    QObject *object = objectOf(request);
    if (command == QLatin1String("colors")) {
        auto *widget = qobject_cast<QWidget *>(object);
        if (!widget)
            return {{"ok", false}, {"error", "no such widget"}};
        QJsonObject answer{{"commonest", commonestColor(widget)}};
        if (request.contains(QLatin1String("find"))) {
            // Accepts what QColor does, such as "#ff0000" or "red"; anything else is refused
            // before the widget is drawn again.
            const QColor wanted(request.value(QLatin1String("find")).toString());
            if (!wanted.isValid())
                return {{"ok", false}, {"error", "no such colour"}};
            answer.insert(QStringLiteral("found"), automation_hook_impl::colorSpot(widget->grab().toImage(), wanted));
        }
        return answer;
    }
    if (command == QLatin1String("type")) {
        const QString text = request.value(QLatin1String("text")).toString();
        return later(object, [text](QObject *target) {
            QWidget *editor = keyTarget(target);
            if (!editor)
                return;
            // Focus comes before the selection and the keys, as the handlers a widget runs on
            // getting it may change its selection.
            editor->setFocus(Qt::OtherFocusReason);
            // A line edit is selected as a whole, so the new text replaces the old one. An empty
            // one has no selection afterwards and gets no Backspace.
            if (auto *lineEdit = qobject_cast<QLineEdit *>(editor))
                lineEdit->selectAll();
            // What is selected goes; a text edit without a selection keeps
            // its text, and the typing goes on at its cursor.
            if (startsByClearingTheSelection(editor))
                sendKey(editor, Qt::Key_Backspace);
            // One press and release for each character, so that handlers of single keys run as in
            // real typing. Qt's codes for Latin letters and digits are their upper-case
            // characters: "a" goes out as Key_A with the text "a", and "!" as Key_unknown with the
            // text "!".
            for (const QChar ch : text) {
                const int key = ch == QLatin1Char(' ') ? int(Qt::Key_Space)
                    : ch.isLetterOrNumber()            ? int(ch.toUpper().unicode())
                                                       : int(Qt::Key_unknown);
                sendKey(editor, key, QString(ch));
            }
        });
    }
    if (command == QLatin1String("key")) {
        static const QHash<QString, int> keys{{"Return", Qt::Key_Return}, {"Escape", Qt::Key_Escape}, {"Tab", Qt::Key_Tab}, {"Up", Qt::Key_Up}, {"Down", Qt::Key_Down}, {"Left", Qt::Key_Left}, {"Right", Qt::Key_Right}, {"Home", Qt::Key_Home}, {"End", Qt::Key_End}, {"Delete", Qt::Key_Delete}, {"Backspace", Qt::Key_Backspace}, {"Space", Qt::Key_Space}};
        const QString name = request.value(QLatin1String("key")).toString();
        int key = keys.value(name, Qt::Key_unknown);
        // Names of one letter or digit need no entry in the table: "f" becomes 0x46, which is
        // Key_F.
        if (key == Qt::Key_unknown && name.size() == 1 && name.at(0).isLetterOrNumber())
            key = name.at(0).toUpper().unicode();
        if (key == Qt::Key_unknown)
            return {{"ok", false}, {"error", "unknown key " + name}};
        Qt::KeyboardModifiers modifiers;
        // A modifier with an unknown name adds nothing and is not reported.
        for (const QJsonValue &modifier : request.value(QLatin1String("modifiers")).toArray()) {
            modifiers |= modifier == QLatin1String("ctrl") ? Qt::ControlModifier
                : modifier == QLatin1String("shift")       ? Qt::ShiftModifier
                : modifier == QLatin1String("alt")         ? Qt::AltModifier
                                                           : Qt::NoModifier;
        }
        // The text is what an editor would insert. Space carries " " under any modifiers, "a"
        // alone carries "a", and "a" with ctrl carries none, so that a shortcut does not type its
        // letter.
        const QString text = key == Qt::Key_Space             ? QStringLiteral(" ")
            : modifiers == Qt::NoModifier && name.size() == 1 ? name
                                                              : QString();
        return later(object, [key, text, modifiers](QObject *target) {
            if (QWidget *editor = keyTarget(target))
                sendKey(editor, key, text, modifiers);
        });
    }
    if (command == QLatin1String("grab")) {
        auto *widget = qobject_cast<QWidget *>(object);
        if (!widget)
            return {{"ok", false}, {"error", "no such widget"}};
        // The picture shows the whole window around the widget, not the widget alone.
        QWidget *window = widget->window();
        const QImage image = window->grab().toImage();
        const QString path = request.value(QLatin1String("path")).toString();
        if (!image.save(path, "PNG"))
            return {{"ok", false}, {"error", "cannot save " + path}};
        // The image is measured in device pixels and the window in logical ones: a window of 800
        // by 600 at a ratio of 2 gives 1600 by 1200. A client needs both to find a widget's place
        // in the picture.
        return {{"width", image.width()}, {"height", image.height()}, {"windowWidth", window->width()}, {"windowHeight", window->height()}, {"devicePixelRatio", image.devicePixelRatio()}};
    }
    if (command == QLatin1String("rows")) {
        auto *view = qobject_cast<QAbstractItemView *>(object);
        if (!view)
            return {{"ok", false}, {"error", "no such item view"}};
        return automation_hook_impl::rowsOf(view);
    }
    if (command == QLatin1String("clickRow")) {
        auto *view = qobject_cast<QAbstractItemView *>(object);
        // The row is looked up now so that a wrong one can be refused, and again in the action,
        // since the model may change in between and an index must not be kept across that.
        if (!view || !automation_hook_impl::indexNamed(view, request).isValid())
            return {{"ok", false}, {"error", "no such row"}};
        const bool twice = request.value(QLatin1String("double")).toBool();
        const bool right = request.value(QLatin1String("button")) == QLatin1String("right");
        return later(object, [request, twice, right](QObject *target) {
            // The plain cast relies on the check above: the guard hands over the same object or
            // none.
            auto *itemView = static_cast<QAbstractItemView *>(target);
            automation_hook_impl::clickIndex(itemView, automation_hook_impl::indexNamed(itemView, request), twice,
                                             right);
        });
    }
    if (command == QLatin1String("choose")) {
        const QString text = request.value(QLatin1String("text")).toString();
        auto *widget = qobject_cast<QWidget *>(object);
        auto *combo = qobject_cast<QComboBox *>(object);
        // For a combo box a missing entry is refused here; for another widget the text is not
        // checked before the answer.
        if (!widget || (combo && combo->findText(text) < 0))
            return {{"ok", false}, {"error", "no such entry"}};
        return later(object, [text](QObject *target) {
            automation_hook_impl::chooseEntry(static_cast<QWidget *>(target), text);
        });
    }
    if (command == QLatin1String("chooseMenuItem")) {
        auto *menu = qobject_cast<QMenu *>(object);
        if (!menu)
            return {{"ok", false}, {"error", "no such menu"}};
        const QString text = request.value(QLatin1String("text")).toString();
        return later(object, [text](QObject *target) {
            automation_hook_impl::chooseMenuItem(static_cast<QMenu *>(target), text);
        });
    }
    if (command == QLatin1String("contextMenu")) {
        auto *widget = qobject_cast<QWidget *>(object);
        if (!widget)
            return {{"ok", false}, {"error", "no such widget"}};
        const QPoint pos = automation_hook_impl::contextMenuPoint(widget, request);
        return later(object, [pos](QObject *target) {
            // A scroll area takes a mouse's context menu request through its viewport.
            auto *widget = static_cast<QWidget *>(target);
            QWidget *receiver = widget;
            if (auto *area = qobject_cast<QAbstractScrollArea *>(widget))
                receiver = area->viewport();
            // The point is given in the widget's coordinates and must become the viewport's: with
            // the viewport at (1, 1) inside the widget, (10, 20) becomes (9, 19).
            automation_hook_impl::requestContextMenu(receiver, receiver == widget ? pos : receiver->mapFrom(widget, pos));
        });
    }
    if (command == QLatin1String("setValue")) {
        // A missing value, or one that is no number, counts as 0.
        const double value = request.value(QLatin1String("value")).toDouble();
        if (!qobject_cast<QAbstractSpinBox *>(object) && !qobject_cast<QAbstractSlider *>(object))
            return {{"ok", false}, {"error", "no spin box or slider"}};
        return later(object, [value](QObject *target) {
            automation_hook_impl::setValue(static_cast<QWidget *>(target), value);
        });
    }
    // The gesture is built from the request now, and what comes out runs later on the object.
    if (automation_hook_impl::isPointerCommand(command))
        return later(object, automation_hook_impl::pointerGesture(request));
    if (command == QLatin1String("underlines"))
        return automation_hook_impl::underlinesOf(object);
    if (command == QLatin1String("click")) {
        // An object that is no widget is passed over in silence, after the reply has already said
        // "ok".
        return later(object, [](QObject *target) {
            if (auto *widget = qobject_cast<QWidget *>(target))
                clickWidget(widget);
        });
    }
    if (command == QLatin1String("trigger")) {
        // Takes the ids of actions, as "actions" lists them, as well as those of buttons.
        return later(object, [](QObject *target) {
            if (auto *action = qobject_cast<QAction *>(target))
                action->trigger();
            else if (auto *button = qobject_cast<QAbstractButton *>(target))
                button->click();
        });
    }
    if (command == QLatin1String("activate")) {
        return later(object, [](QObject *target) {
            if (auto *widget = qobject_cast<QWidget *>(target)) {
                widget->window()->raise();
                widget->window()->activateWindow();
            }
        });
    }
    if (command == QLatin1String("close")) {
        // A widget may refuse to close in its close event, and the reply does not tell; a client
        // has to look at the windows again.
        return later(object, [](QObject *target) {
            if (auto *widget = qobject_cast<QWidget *>(target))
                widget->close();
        });
    }
    if (command == QLatin1String("setChecked")) {
        const bool checked = request.value(QLatin1String("checked")).toBool();
        // Sets a state instead of flipping it, so a repeated request changes nothing. A Qt button
        // that is not checkable ignores it, and clicked() is not emitted, unlike with "click".
        return later(object, [checked](QObject *target) {
            if (auto *checkBox = qobject_cast<MCheckBox *>(target))
                checkBox->setChecked(checked);
            else if (auto *button = qobject_cast<QAbstractButton *>(target))
                button->setChecked(checked);
        });
    }
    // Also the answer to a line without "cmd" or one that could not be parsed, with an empty name
    // after the words.
    return {{"ok", false}, {"error", "unknown command " + command}};
}
