#include "widget_util/TextEditHtml.h"

#include <QScrollBar>
#include <QTextEdit>

namespace TextEditHtml {

void replace(QTextEdit* textEdit, const QString& html)
{
    const Qt::ScrollBarPolicy policy = textEdit->verticalScrollBarPolicy();
    const bool pinBar = policy == Qt::ScrollBarAsNeeded && textEdit->verticalScrollBar()->isVisible();
    if (pinBar)
        textEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    textEdit->setHtml(html);
    if (pinBar)
        textEdit->setVerticalScrollBarPolicy(policy);
}

} // namespace TextEditHtml
