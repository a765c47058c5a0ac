#include "widget_util/TextEditHtml.h"

#include <QEvent>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>

namespace TextEditHtml {

namespace text_edit_html_cpp {

const QString& layoutOnShowName()
{
    static const QString name = QStringLiteral("TextEditHtml.layoutOnShow");
    return name;
}

// Lays a text edit's document out when the edit is shown, if it was filled
// while hidden. A document with a null page size is never laid out; the
// edit gives it its width again in its own relayout, which setting the wrap
// width (even to the same value) runs. A resize on showing may have done
// that already.
class LayoutOnShow : public QObject
{
public:
    explicit LayoutOnShow(QTextEdit* textEdit)
        : QObject(textEdit)
    {
        setObjectName(layoutOnShowName());
        textEdit->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            auto* textEdit = static_cast<QTextEdit*>(watched);
            if (textEdit->document()->pageSize().isNull())
                textEdit->setLineWrapColumnOrWidth(textEdit->lineWrapColumnOrWidth());
        }
        return false;
    }
};

void replaceHidden(QTextEdit* textEdit, const QString& html)
{
    if (!textEdit->findChild<QObject*>(layoutOnShowName(), Qt::FindDirectChildrenOnly))
        new LayoutOnShow(textEdit);
    textEdit->document()->setPageSize(QSizeF(0, 0));
    textEdit->setHtml(html);
}

} // namespace text_edit_html_cpp

void replace(QTextEdit* textEdit, const QString& html)
{
    if (!textEdit->isVisible()) {
        text_edit_html_cpp::replaceHidden(textEdit, html);
        return;
    }
    const Qt::ScrollBarPolicy policy = textEdit->verticalScrollBarPolicy();
    const bool pinBar = policy == Qt::ScrollBarAsNeeded && textEdit->verticalScrollBar()->isVisible();
    if (pinBar)
        textEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    textEdit->setHtml(html);
    if (pinBar)
        textEdit->setVerticalScrollBarPolicy(policy);
}

} // namespace TextEditHtml
