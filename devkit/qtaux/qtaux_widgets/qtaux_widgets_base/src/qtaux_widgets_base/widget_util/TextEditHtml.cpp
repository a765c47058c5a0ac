#include "qtaux_widgets_base/widget_util/TextEditHtml.h"

#include "qtaux_widgets_base/widget_util/impl/HtmlCellPatch.h"

#include <QEvent>
#include <QScrollBar>
#include <QTextCursor>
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

    const QString& documentMarkupName()
    {
        static const QString name = QStringLiteral("TextEditHtml.documentMarkup");
        return name;
    }

    // The markup a document was last made from here; forgotten as soon as
    // anything else changes the document.
    class DocumentMarkup : public QObject
    {
    public:
        static DocumentMarkup* of(QTextDocument* document)
        {
            if (QObject* known = document->findChild<QObject*>(documentMarkupName(), Qt::FindDirectChildrenOnly))
                return static_cast<DocumentMarkup*>(known);
            return new DocumentMarkup(document);
        }

        void remember(const HtmlCellPatch::Page& page)
        {
            m_page = page;
            m_isKnown = true;
        }

        // Changes only the cells that differ, when the markup allows it.
        bool patch(QTextDocument* document, const HtmlCellPatch::Page& page)
        {
            if (!m_isKnown)
                return false;
            const bool undoRedo = document->isUndoRedoEnabled();
            document->setUndoRedoEnabled(false);
            m_isPatching = true;
            const bool patched = HtmlCellPatch::apply(document, m_page, page);
            m_isPatching = false;
            document->setUndoRedoEnabled(undoRedo);
            if (patched)
                remember(page);
            return patched;
        }

    private:
        explicit DocumentMarkup(QTextDocument* document)
            : QObject(document)
        {
            setObjectName(documentMarkupName());
            connect(document, &QTextDocument::contentsChange, this, [this] {
                if (!m_isPatching)
                    m_isKnown = false;
            });
        }

        HtmlCellPatch::Page m_page;
        bool m_isKnown = false;
        bool m_isPatching = false;
    };

    // Leaves the edit as a new document would: the cursor at the start, without
    // a selection, and the view at the top.
    void resetView(QTextEdit* textEdit)
    {
        textEdit->setTextCursor(QTextCursor(textEdit->document()));
        textEdit->verticalScrollBar()->setValue(0);
        textEdit->horizontalScrollBar()->setValue(0);
    }

    void setHtml(QTextEdit* textEdit, const QString& html)
    {
        const Qt::ScrollBarPolicy policy = textEdit->verticalScrollBarPolicy();
        const bool pinBar = policy == Qt::ScrollBarAsNeeded && textEdit->verticalScrollBar()->isVisible();
        if (pinBar)
            textEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        textEdit->setHtml(html);
        if (pinBar)
            textEdit->setVerticalScrollBarPolicy(policy);
    }

} // namespace text_edit_html_cpp

void replace(QTextEdit* textEdit, const QString& html)
{
    using namespace text_edit_html_cpp;
    QTextDocument* document = textEdit->document();
    if (!textEdit->isVisible()) {
        if (!textEdit->findChild<QObject*>(layoutOnShowName(), Qt::FindDirectChildrenOnly))
            new LayoutOnShow(textEdit);
        if (!document->pageSize().isNull())
            document->setPageSize(QSizeF(0, 0));
    }
    DocumentMarkup* markup = DocumentMarkup::of(document);
    const HtmlCellPatch::Page page(html);
    if (markup->patch(document, page)) {
        resetView(textEdit);
        return;
    }
    setHtml(textEdit, html);
    markup->remember(page);
}

} // namespace TextEditHtml
