#pragma once

#include "text_message_pane/impl/TextMessageViewState.h"
#include "text_message_pane/impl/TextMessageWidgetData.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QTextCursor>
#include <QWidget>

class MLabel;
class QTextDocument;
class ViewContext;

namespace text_message_pane_impl {

class TextMessageContentWidgetMouseEngine;
class TextMessageContentWidgetResourcesWatcher;

// The body of one message: its plain text or HTML with links, emoticons,
// picture previews and translation, drawn from a text document of its own.
// It wraps to the width its message widget grants and shrinks to the
// longest line of a short message. Its share of a selection across
// messages lives in the message's view state and is painted over the
// document, never written into it.
//
// The widget can be bound to another message later: the document is
// loaded again and the selection and pictures come from the new message's
// state.
class TextMessageContentWidget : public QWidget
{
public:
    // Without a state the widget keeps one of its own.
    TextMessageContentWidget(qint64 roomId, ViewContext* viewContext, const TextMessageWidgetData& data,
                             QWidget* parent, TextMessageViewState* viewState = nullptr);
    ~TextMessageContentWidget() override;

    void bind(qint64 roomId, const TextMessageWidgetData& data, TextMessageViewState* viewState);

    void setAvailableWidth(qreal width);
    // Fits the pictures and applies the text width again.
    void updateLayout();

    // The whole message, also when only its head is shown.
    QString messageText() const;
    // Only the head of the content or of the translation is shown.
    bool isCut() const { return m_isCut; }
    // Shows the whole message over the window.
    void showWholeMessage();
    bool hasSelection() const;
    QString selectedText() const;
    void selectInRect(const QRect& rect);
    void selectAt(const QPoint& point, QTextCursor::SelectionType type);
    void clearSelection();
    QString anchorAt(const QPoint& point) const;
    // The whole picture under the point; null when there is none.
    QImage imageAt(const QPoint& point) const;
    // A picture is shown under the point (cheap: nothing is decoded).
    bool hasImageAt(const QPoint& point) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    qint64 roomId() const { return m_roomId; }
    ViewContext* viewContext() const { return m_viewContext; }
    const TextMessageWidgetData& data() const { return m_data; }
    QTextDocument* document() const { return m_document; }
    TextMessageViewState* viewState() const { return m_viewState; }
    qreal textWidth() const { return m_textWidth; }
    // The selection as painted over the document.
    const QList<QAbstractTextDocumentLayout::Selection>& selections() const { return m_selections; }
    // A picture's size as received, which sizing goes by; the resource's own
    // size while the received size is not known.
    QSize imagePixelSize(const QUrl& url, const QImage& resource) const;
    // The display size of a picture: within the text width and half the
    // viewport's height (no height bound for a null viewport), in
    // device-independent pixels for the ratio.
    static QSize fittedImageSize(const QSize& pixelSize, int textWidth, const QSize& viewportSize, qreal ratio);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool isEmptyDocument() const;
    QString wholeText() const;
    void placeWholeMessageLink();
    void loadContent();
    void applyOfferedWidth();
    void formatLinks();
    void fitImages();
    int widestImageWidth() const;
    void applyTextDirection();
    void applySelection();
    void setSelection(const QTextCursor& cursor);
    QUrl imageUrlAt(const QPoint& point) const;

    qint64 m_roomId;
    ViewContext* m_viewContext;
    TextMessageWidgetData m_data;
    QTextDocument* m_document;
    TextMessageViewState* m_ownViewState = nullptr;
    QPointer<TextMessageViewState> m_viewState;
    TextMessageContentWidgetMouseEngine* m_mouseEngine = nullptr;
    TextMessageContentWidgetResourcesWatcher* m_resourcesWatcher = nullptr;
    qreal m_textWidth = -1.0;
    // The width last granted by the message widget; -1 before the first.
    int m_offeredWidth = -1;
    qreal m_naturalTextWidth = 0.0;
    QList<QAbstractTextDocumentLayout::Selection> m_selections;
    bool m_isCut = false;
    // Below the head of a cut message; null while no message was cut.
    MLabel* m_wholeMessageLink = nullptr;
};

} // namespace text_message_pane_impl
