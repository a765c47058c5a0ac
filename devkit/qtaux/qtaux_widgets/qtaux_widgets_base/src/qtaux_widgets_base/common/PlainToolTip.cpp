#include "qtaux_widgets_base/common/PlainToolTip.h"

#include <QAbstractItemView>
#include <QAction>
#include <QHelpEvent>
#include <QTextDocument>
#include <QToolTip>

namespace PlainToolTip {

QString wrapped(const QString& text)
{
    if (text.isEmpty())
        return QString();
    QString escaped = text.toHtmlEscaped();
    escaped.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
    escaped.replace(QLatin1Char('\r'), QStringLiteral("<br>"));
    escaped.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return QStringLiteral("<p style=\"white-space:pre-wrap\">") + escaped + QStringLiteral("</p>");
}

QString of(const QString& text)
{
    return Qt::mightBeRichText(text) ? wrapped(text) : text;
}

QString ofAction(const QAction* action)
{
    if (action == nullptr)
        return QString();
    const QString tip = action->toolTip();
    // Qt keeps no flag for a tip of its own making; an action with the same
    // texts and no tip shows what that tip would be.
    QAction untipped;
    untipped.setText(action->text());
    untipped.setIconText(action->iconText());
    return tip == untipped.toolTip() ? of(tip) : tip;
}

bool showForItem(QHelpEvent* event, QAbstractItemView* view, const QModelIndex& index)
{
    if (event == nullptr || view == nullptr || event->type() != QEvent::ToolTip || !index.isValid())
        return false;
    const QVariant value = index.data(Qt::ToolTipRole);
    if (value.typeId() != QMetaType::QString)
        return false;
    const QString text = value.toString();
    QToolTip::showText(event->globalPos(), of(text), view->viewport(), view->visualRect(index));
    event->setAccepted(!text.isEmpty());
    return true;
}

} // namespace PlainToolTip
