/*
 * Drives item views, combo boxes, tabs, menus and value widgets, and tells what they hold as JSON.
 * Views are read through their model, recursively for trees, while clicks go as mouse events to
 * the viewport at the place where the view shows the index. Combo boxes, tabs, spin boxes and
 * sliders are set through their own methods instead. Functions that act on a named thing return
 * false when it is not there or the widget is of another kind, so the caller can answer with an
 * error.
 */
#include "automation_hook/impl/WidgetGestures.h"

#include "automation_hook/impl/PointerGestures.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QHash>
#include <QListView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTableView>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTreeView>
#include <QVariant>

#include <functional>

namespace automation_hook_impl {

namespace widget_gestures_cpp {

    // Bounds the size of an answer; the limit holds for the whole tree, not for each level.
    constexpr int kMostRows = 2000;

    // The view decides which of the model's columns are seen. A list view shows its one model
    // column, and a view that is none of the three kinds is taken to show column 0.
    bool isColumnShown(const QAbstractItemView *view, int column)
    {
        if (const auto *tree = qobject_cast<const QTreeView *>(view))
            return !tree->isColumnHidden(column);
        if (const auto *table = qobject_cast<const QTableView *>(view))
            return !table->isColumnHidden(column);
        if (const auto *list = qobject_cast<const QListView *>(view))
            return column == list->modelColumn();
        return column == 0;
    }

    // The values of the model's own named roles (from Qt::UserRole on) at index
    // that read as text, by role name: what a delegate draws beside the display text.
    QJsonObject namedRoleTexts(const QModelIndex &index, const QHash<int, QByteArray> &roleNames)
    {
        QJsonObject texts;
        for (auto it = roleNames.cbegin(); it != roleNames.cend(); ++it) {
            // Roles below Qt::UserRole are Qt's own, such as the display text that the entry
            // already holds.
            if (it.key() < Qt::UserRole)
                continue;
            const QVariant value = index.data(it.key());
            // A number passes as text, 100 becoming "100", while an image cannot be converted and
            // is left out.
            if (value.isValid() && value.canConvert<QString>())
                texts.insert(QString::fromUtf8(it.value()), value.toString());
        }
        return texts;
    }

    // Goes depth first, adding a row before its children. The path is passed by value, so each
    // level extends its own copy; the rows are shared by reference, so the limit checked in the
    // loop counts what deeper calls have added.
    void appendRows(QAbstractItemView *view, const QModelIndex &parent, QJsonArray path, QJsonArray &rows)
    {
        const QAbstractItemModel *model = view->model();
        const auto *tree = qobject_cast<const QTreeView *>(view);
        const QHash<int, QByteArray> roleNames = model->roleNames();
        for (int row = 0; row < model->rowCount(parent) && rows.size() < kMostRows; ++row) {
            QJsonArray texts;
            for (int column = 0; column < model->columnCount(parent); ++column) {
                if (isColumnShown(view, column))
                    texts.append(model->index(row, column, parent).data(Qt::DisplayRole).toString());
            }
            QJsonArray rowPath = path;
            rowPath.append(row);
            // Children and named roles are taken from column 0, whether or not the view shows that
            // column.
            const QModelIndex index = model->index(row, 0, parent);
            QJsonObject entry{{"path", rowPath}, {"texts", texts}};
            const QJsonObject roles = namedRoleTexts(index, roleNames);
            if (!roles.isEmpty())
                entry.insert(QStringLiteral("roles"), roles);
            rows.append(entry);
            // Tables and lists show one level, so they are not followed deeper. For a tree the
            // model is asked, not the view, so the rows of a collapsed branch are listed too.
            if (tree && model->hasChildren(index))
                appendRows(view, index, rowPath, rows);
        }
    }

    QString withoutMarks(QString text)
    {
        // Both sides of a comparison must go through this: "&General" and "General" then match.
        return text.remove(QLatin1Char('&'));
    }

} // namespace widget_gestures_cpp

QJsonObject rowsOf(QAbstractItemView *view)
{
    using namespace widget_gestures_cpp;
    QJsonArray rows;
    if (view->model())
        appendRows(view, view->rootIndex(), {}, rows);
    QJsonArray current;
    // Climbs from the current index to the top and puts each row in front, so the second child of
    // the first row gives [0, 1]. Without a current index the list stays empty.
    for (QModelIndex index = view->currentIndex(); index.isValid(); index = index.parent())
        current.prepend(index.row());
    return {{"rows", rows}, {"current", current}};
}

QModelIndex indexNamed(QAbstractItemView *view, const QJsonObject &request)
{
    if (!view->model())
        return {};
    const int column = request.value(QLatin1String("column")).toInt(0);
    QJsonArray path = request.value(QLatin1String("path")).toArray();
    // "row" is a shorthand for a path of one step and counts only when no path is given.
    if (path.isEmpty() && request.contains(QLatin1String("row")))
        path.append(request.value(QLatin1String("row")));
    QModelIndex index = view->rootIndex();
    // The column applies to the last step alone, since the parents are reached through column 0.
    // Path [0, 0] with column 2 goes to index(0, 0) and from there to index(0, 2). A step that is
    // not a number becomes -1, which names no row.
    for (qsizetype i = 0; i < path.size(); ++i)
        index = view->model()->index(path.at(i).toInt(-1), i + 1 == path.size() ? column : 0, index);
    return index;
}

bool clickIndex(QAbstractItemView *view, const QModelIndex &index, bool twice, bool rightButton)
{
    if (!index.isValid())
        return false;
    // This must come before visualRect(), whose rectangle is in viewport coordinates and moves
    // with the scrolling.
    view->scrollTo(index);
    const QPoint pos = view->visualRect(index).center();
    // An item view handles its mouse events on the viewport, and the position is in the viewport's
    // coordinates too.
    QWidget *target = view->viewport();
    const Qt::MouseButton button = rightButton ? Qt::RightButton : Qt::LeftButton;
    sendMouseEvent(target, QEvent::MouseButtonPress, pos, button);
    sendMouseEvent(target, QEvent::MouseButtonRelease, pos, button);
    // The order is that of a real double click: press, release, double click in place of the
    // second press, release.
    if (twice) {
        sendMouseEvent(target, QEvent::MouseButtonDblClick, pos, button);
        sendMouseEvent(target, QEvent::MouseButtonRelease, pos, button);
    }
    // Qt makes the context menu event from the window system's mouse input, not from a press sent
    // straight to a widget, so it has to be asked for here.
    if (rightButton)
        requestContextMenu(target, pos);
    return true;
}

bool chooseEntry(QWidget *widget, const QString &text)
{
    using namespace widget_gestures_cpp;
    if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        const int index = combo->findText(text);
        if (index < 0)
            return false;
        combo->setCurrentIndex(index);
        // setCurrentIndex() does not emit these signals, which stand for a choice made by the
        // user; handlers connected to them would otherwise not run.
        emit combo->activated(index);
        emit combo->textActivated(combo->itemText(index));
        return true;
    }
    QTabBar *bar = qobject_cast<QTabBar *>(widget);
    // A tab widget is not a tab bar itself, so the bar it contains is used.
    if (auto *tabs = qobject_cast<QTabWidget *>(widget))
        bar = tabs->tabBar();
    if (!bar)
        return false;
    for (int index = 0; index < bar->count(); ++index) {
        // Where two tabs bear the same text, the first one is chosen.
        if (withoutMarks(bar->tabText(index)) == withoutMarks(text)) {
            bar->setCurrentIndex(index);
            return true;
        }
    }
    return false;
}

bool chooseMenuItem(QMenu *menu, const QString &text)
{
    using namespace widget_gestures_cpp;
    for (QAction *action : menu->actions()) {
        if (action->isSeparator() || withoutMarks(action->text()) != withoutMarks(text))
            continue;
        // The geometry is in the menu's own coordinates, and the menu itself takes the mouse
        // events for its items.
        const QPoint pos = menu->actionGeometry(action).center();
        sendMouseEvent(menu, QEvent::MouseButtonPress, pos, Qt::LeftButton);
        sendMouseEvent(menu, QEvent::MouseButtonRelease, pos, Qt::LeftButton);
        return true;
    }
    return false;
}

void requestContextMenu(QWidget *widget, const QPoint &pos)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, widget->mapToGlobal(pos));
    QCoreApplication::sendEvent(widget, &event);
}

QPoint contextMenuPoint(QWidget *widget, const QJsonObject &request)
{
    // A text position goes before "x"/"y". On a widget that is not a text edit it is passed over
    // and the other ways are tried.
    if (request.contains(QLatin1String("textPosition"))) {
        const int position = request.value(QLatin1String("textPosition")).toInt();
        if (auto *edit = qobject_cast<QTextEdit *>(widget)) {
            QTextCursor cursor(edit->document());
            // characterCount() includes the closing paragraph mark, so the last place a cursor can
            // stand is one less. A text of 20 characters counts 21 and allows 0 to 20; a position
            // beyond is drawn back to the nearest end.
            cursor.setPosition(qBound(0, position, edit->document()->characterCount() - 1));
            // cursorRect() is in viewport coordinates, and mapTo() adds the offset of the viewport
            // inside the edit.
            return edit->viewport()->mapTo(edit, edit->cursorRect(cursor).center());
        }
        if (auto *edit = qobject_cast<QPlainTextEdit *>(widget)) {
            QTextCursor cursor(edit->document());
            cursor.setPosition(qBound(0, position, edit->document()->characterCount() - 1));
            return edit->viewport()->mapTo(edit, edit->cursorRect(cursor).center());
        }
    }
    if (request.contains(QLatin1String("x")))
        return {request.value(QLatin1String("x")).toInt(), request.value(QLatin1String("y")).toInt()};
    return widget->rect().center();
}

// Integer widgets get the value rounded, 2.6 becoming 3. The widgets hold it within their own
// range, so true means that the kind of widget fits, not that the exact value was taken.
bool setValue(QWidget *widget, double value)
{
    if (auto *spin = qobject_cast<QSpinBox *>(widget))
        spin->setValue(qRound(value));
    else if (auto *spin = qobject_cast<QDoubleSpinBox *>(widget))
        spin->setValue(value);
    else if (auto *slider = qobject_cast<QAbstractSlider *>(widget))
        slider->setValue(qRound(value));
    else
        return false;
    return true;
}

// The caller supplies the ids, so this function keeps no record of actions. Disabled items are
// listed and marked as such; separators and invisible ones are left out.
QJsonArray menuItems(QMenu *menu, const std::function<QString(QObject *)> &idOf)
{
    QJsonArray items;
    for (QAction *action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        items.append(QJsonObject{{"id", idOf(action)},
                                 {"text", action->text()},
                                 {"enabled", action->isEnabled()},
                                 {"checked", action->isChecked()},
                                 {"submenu", action->menu() != nullptr}});
    }
    return items;
}

} // namespace automation_hook_impl
