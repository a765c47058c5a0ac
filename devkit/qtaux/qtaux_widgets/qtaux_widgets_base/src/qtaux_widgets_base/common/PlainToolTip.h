#pragma once

#include <QString>

class QAbstractItemView;
class QAction;
class QHelpEvent;
class QModelIndex;

// Tool tips that show their text as it stands. Qt shows a tool tip as rich
// text when it looks like markup (Qt::mightBeRichText): a name, title or
// address from outside could then load files and images or spoof the text.
// Every tool tip that holds such text goes through here. A text longer than
// any tip window shows is cut, ending in an ellipsis.
namespace PlainToolTip {

// The tip for a text: unchanged when Qt would show it as plain text anyway;
// otherwise escaped into HTML that keeps its spaces and line breaks, so its
// tags show as typed.
QString of(const QString& text);

// The escaped HTML form in any case, so that Qt wraps a long text into lines
// as it does rich text; an empty text stays empty (no tip).
QString wrapped(const QString& text);

// The tip of a widget that presents an action. A tip set on the action is
// the program's own, made plain by whoever set it, and stands as it is; the
// tip Qt makes up from the action's text when none was set (QAction::toolTip)
// is outside text as often as not (device names, titles) and goes through
// of(). Null gives an empty text.
QString ofAction(const QAction* action);

// Shows an item view's tool tip for a help event over the index as Qt's
// delegates do, but with the model's tool-tip text through of(), and
// returns true; the event is accepted when a tip shows. Returns false and
// does nothing for any other event, or for a tip that is no text (numbers
// and dates, which Qt formats itself and which hold no markup): the
// delegate then hands the event to its base class.
bool showForItem(QHelpEvent* event, QAbstractItemView* view, const QModelIndex& index);

} // namespace PlainToolTip
