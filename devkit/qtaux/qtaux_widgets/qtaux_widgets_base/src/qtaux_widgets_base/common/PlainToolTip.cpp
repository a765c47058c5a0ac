#include "qtaux_widgets_base/common/PlainToolTip.h"

#include "qtaux_core/prime/StringUtil.h"

#include <QAbstractItemView>
#include <QAction>
#include <QHelpEvent>
#include <QTextDocument>
#include <QToolTip>

namespace PlainToolTip {

namespace plain_tool_tip_cpp {

    // More than a tip window shows on any screen; a text of megabytes from
    // outside would be laid out whole each time the tip shows.
    QString shown(const QString& text)
    {
        constexpr qsizetype kToolTipLength = 2000;
        return StringUtil::cutForDisplay(text, kToolTipLength, u"\u2026");
    }

} // namespace plain_tool_tip_cpp

QString wrapped(const QString& text)
{
    if (text.isEmpty())
        return QString();
    QString escaped = plain_tool_tip_cpp::shown(text).toHtmlEscaped();
    escaped.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
    escaped.replace(QLatin1Char('\r'), QStringLiteral("<br>"));
    escaped.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return QStringLiteral("<p style=\"white-space:pre-wrap\">") + escaped + QStringLiteral("</p>");
}

QString of(const QString& text)
{
    const QString shown = plain_tool_tip_cpp::shown(text);
    return Qt::mightBeRichText(shown) ? wrapped(shown) : shown;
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
