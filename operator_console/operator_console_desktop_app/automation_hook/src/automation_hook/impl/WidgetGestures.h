#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QModelIndex>
#include <QString>

class QAbstractItemView;
class QMenu;
class QWidget;

// What the automation hook does to lists, combo boxes, tabs, menus and
// other widgets on the test's behalf, as a person would with the mouse.
namespace automation_hook_impl {

// The rows of a list, table or tree view as its model gives them: one entry
// per row with the display texts of its visible columns and its path from
// the root (trees: children follow their parent), at most 2000 rows.
QJsonObject rowsOf(QAbstractItemView *view);

// The index the test names: "path" (row numbers from the root) or "row",
// and "column" (default 0).
QModelIndex indexNamed(QAbstractItemView *view, const QJsonObject &request);

// Scrolls the index into view and clicks its middle with button (a right
// click also asks the view for its context menu there); twice: double click.
bool clickIndex(QAbstractItemView *view, const QModelIndex &index, bool twice, bool rightButton);

// Chooses the entry with that text in a combo box (as if picked from its
// list), a tab bar or a tab widget. False when the widget has no such entry.
bool chooseEntry(QWidget *widget, const QString &text);

// Clicks the menu's item with that text ("&" marks ignored).
bool chooseMenuItem(QMenu *menu, const QString &text);

// Asks the widget for its context menu at pos (widget coordinates), as a
// right click or the menu key would.
void requestContextMenu(QWidget *widget, const QPoint &pos);

// Where in widget the context menu of a request opens: at the text
// position "textPosition" of a text edit, at "x"/"y", or in the middle.
QPoint contextMenuPoint(QWidget *widget, const QJsonObject &request);

// Sets a spin box's or slider's value as if typed or dragged.
bool setValue(QWidget *widget, double value);

// The menu's items, for the hook's tree.
QJsonArray menuItems(QMenu *menu, const std::function<QString(QObject *)> &idOf);

} // namespace automation_hook_impl
