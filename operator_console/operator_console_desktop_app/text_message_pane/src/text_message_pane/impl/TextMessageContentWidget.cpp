/*
 * Loads a message into a text document, sizes it to the width it is given and answers questions
 * about points and selections in it. loadContent builds the document from m_data and measures its
 * unwrapped width; updateLayout then fits the pictures, wraps the text and shrinks the result. A
 * new width or viewport size needs only updateLayout, while a new font or another message goes
 * through loadContent again. Selections are written to the view state first and m_selections is
 * rebuilt from it, so a reload can restore them.
 */
#include "text_message_pane/impl/TextMessageContentWidget.h"

#include "text_message_pane/impl/MessageDisplayHead.h"
#include "text_message_pane/impl/ScrollAreaViewportSizeWatcher.h"
#include "text_message_pane/impl/TextDocumentGlyphs.h"
#include "text_message_pane/impl/TextMessageContentWidgetMouseEngine.h"
#include "text_message_pane/impl/TextMessageContentWidgetResourcesWatcher.h"
#include "text_message_pane/impl/TextMessageHtmlUtil.h"
#include "text_message_pane/impl/TextMessagePanePhrases.h"
#include "text_message_pane/impl/TextMessageViewState.h"
#include "text_message_pane/impl/WholeMessageView.h"

#include "emoticons_gui/EmoticonUtils.h"
#include "qtaux_gui/MPalette.h"
#include "qtaux_core/href_tokenizer/HrefTokenizer.h"
#include "qtaux_gui/DpiInfo.h"
#include "qtaux_widgets_base/common/MLabel.h"
#include "qtaux_widgets_base/overlay_widget/OverlayWidget.h"

#include <QEvent>
#include <QtMath>
#include <QPainter>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextLayout>
#include <QTextOption>

namespace text_message_pane_impl {

TextMessageContentWidget::TextMessageContentWidget(qint64 roomId, ViewContext* viewContext,
                                                   const TextMessageWidgetData& data, QWidget* parent,
                                                   TextMessageViewState* viewState)
    : QWidget(parent)
    , m_roomId(roomId)
    , m_viewContext(viewContext)
    , m_data(data)
    , m_document(new QTextDocument(this))
{
    if (!viewState)
        viewState = m_ownViewState = new TextMessageViewState(this);
    m_viewState = viewState;

    m_mouseEngine = new TextMessageContentWidgetMouseEngine(this);
    m_resourcesWatcher = new TextMessageContentWidgetResourcesWatcher(this);

    m_document->setUndoRedoEnabled(false);
    // No margin, so the document's size, which sizeHint passes on, is that of the text alone.
    m_document->setDocumentMargin(0);
    m_document->setDefaultFont(font());
    registerEmoticonTextObject(m_document, this);

    applyTextDirection();
    loadContent();

    MPalette* palette = MPalette::fromObject(this);
    // Link colours are stored in the document's character formats, so a new palette reaches them
    // only by formatting the links again.
    connect(palette, &MPalette::changed, this, [this] {
        formatLinks();
        update();
    });
    // The highlight brush is copied into m_selections when the selection is applied, so it has to
    // be rebuilt too.
    connect(palette, &MPalette::changed, this, [this] {
        applySelection();
        update();
    });
}

TextMessageContentWidget::~TextMessageContentWidget()
{
    // QWidget's destructor still sends the widget a leave when the pointer
    // rests on it; by then this class is gone and the engine must not see it.
    m_mouseEngine->detach();
}

void TextMessageContentWidget::bind(qint64 roomId, const TextMessageWidgetData& data,
                                    TextMessageViewState* viewState)
{
    if (!viewState) {
        if (!m_ownViewState)
            m_ownViewState = new TextMessageViewState(this);
        viewState = m_ownViewState;
    }
    // Data and state are replaced before loadContent runs, because it reads the texts from m_data
    // and restores the selection from m_viewState.
    m_roomId = roomId;
    m_data = data;
    m_viewState = viewState;
    m_resourcesWatcher->rebind();
    loadContent();
    update();
}

bool TextMessageContentWidget::isEmptyDocument() const
{
    return m_document->isEmpty();
}

// The document is emptied (its pictures kept) before it gets the unwrapped
// width and the new content, so that neither the old content nor a
// half-built new one is laid out; it is laid out unwrapped once for its
// natural width, then at the width granted when one was granted before (a
// widget bound to another message keeps its size).
void TextMessageContentWidget::loadContent()
{
    // -1 means unwrapped. It also differs from every width applyOfferedWidth can compute from a
    // granted width, so the reloaded document is laid out even when the new width equals the old
    // one.
    m_textWidth = -1.0;
    m_document->setPlainText(QString());
    setDocumentTextWidth(m_document, -1);
    const bool isPlain = m_data.m_contentFormat == TextMessageWidgetData::PlainTextContent;
    const QString content =
        isPlain ? MessageDisplayHead::plainHead(m_data.m_content) : MessageDisplayHead::htmlHead(m_data.m_content);
    const QString translation = MessageDisplayHead::plainHead(m_data.m_translatedText);
    // A head that differs in length from its stored text means something was left out; one cut
    // text, content or translation, is enough.
    m_isCut = content.size() != m_data.m_content.size() || translation.size() != m_data.m_translatedText.size();
    if (isPlain)
        m_document->setPlainText(content);
    else
        m_document->setHtml(content);
    fitImages();
    if (!translation.isEmpty()) {
        QTextCursor cursor(m_document);
        cursor.movePosition(QTextCursor::End);
        cursor.insertHtml(TextMessageHtmlUtil::translationBlockHtml(translation));
    }
    // Hides the link left by an earlier cut message, which updateLayout would not do as it places
    // the link only for cut ones. For a cut message this position is provisional until the final
    // height is known.
    placeWholeMessageLink();
    // Comes after the translation is inserted, so that its blocks are covered as well.
    keepShapedGlyphs(m_document);
    // Links are searched for before the emoticons are substituted, while the text still has its
    // original characters.
    formatLinks();
    substituteSymbolicEmoticons(m_document);
    // The extra pixel makes up for later rounding: a width of 120.4 is kept as 121.4 and rounds to
    // 121, which still holds the line, where 120 would wrap it.
    m_naturalTextWidth = m_document->size().width() + 1.0;
    if (m_offeredWidth >= 0)
        applyOfferedWidth();
    else
        updateLayout();
    // Last, because the stored positions are clamped to the length of the finished document.
    applySelection();
}

void TextMessageContentWidget::formatLinks()
{
    if (isEmptyDocument())
        return;
    QTextCharFormat linkFormat;
    linkFormat.setAnchor(true);
    linkFormat.setForeground(QBrush(MPalette::fromObject(this)->link()));
    linkFormat.setFontUnderline(true);

    // One edit block for all links: the document is laid out again once, not
    // once per link.
    QTextCursor cursor(m_document);
    cursor.beginEditBlock();
    // Merging sets only the properties present in linkFormat, so bold text or an existing link
    // target in the range is kept.
    const auto merge = [&cursor, &linkFormat](int start, int end) {
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(linkFormat);
    };

    if (m_data.m_contentFormat == TextMessageWidgetData::PlainTextContent) {
        // The text includes the translation, so its links are found too. Token indexes serve
        // directly as document positions.
        for (const HrefToken& token : HrefTokenizer().tokenize(m_document->toPlainText())) {
            if (token.type() == HrefTokenType::TextNormal)
                continue;
            linkFormat.setAnchorHref(token.toUrl().toString());
            merge(token.startIndex(), token.endIndex());
        }
        cursor.endEditBlock();
        return;
    }
    // The ranges are collected first and merged afterwards, because merging changes the very
    // formats this loop walks over. Format ranges count from their block: in a block at position
    // 50, a range with start 3 and length 10 becomes 53 to 63.
    QList<QPair<int, int>> anchorRanges;
    for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next()) {
        for (const QTextLayout::FormatRange& range : block.textFormats()) {
            if (range.format.isAnchor())
                anchorRanges.append({block.position() + range.start, block.position() + range.start + range.length});
        }
    }
    for (const auto& [start, end] : anchorRanges)
        merge(start, end);
    cursor.endEditBlock();
}

QSize TextMessageContentWidget::imagePixelSize(const QUrl& url, const QImage& resource) const
{
    if (m_viewState) {
        const TextMessageViewState::Preview* preview = m_viewState->preview(url);
        // The document may hold a shrunk preview, so the original size is used to keep the
        // displayed size independent of the preview's resolution.
        if (preview && !preview->m_image.isNull() && preview->m_originalSize.isValid())
            return preview->m_originalSize;
    }
    return resource.size();
}

void TextMessageContentWidget::fitImages()
{
    if (m_data.m_contentFormat != TextMessageWidgetData::HtmlContent || isEmptyDocument())
        return;
    const QList<QTextFragment> fragments = TextMessageContentWidgetResourcesWatcher::imageFragments(m_document);
    if (fragments.isEmpty())
        return;
    ScrollAreaViewportSizeWatcher* viewportWatcher = ScrollAreaViewportSizeWatcher::find(this);
    // Connected only when the watcher is created here; this method runs on every layout, and
    // connecting each time would multiply the calls to updateLayout.
    if (!viewportWatcher) {
        viewportWatcher = ScrollAreaViewportSizeWatcher::findOrCreate(this);
        connect(viewportWatcher, &ScrollAreaViewportSizeWatcher::changed, this, [this] { updateLayout(); });
    }
    const QSize viewportSize = viewportWatcher->viewportSize();
    const qreal ratio = devicePixelRatioF();

    // Keeps the document's own signals quiet while the picture formats are rewritten.
    const QSignalBlocker blocker(m_document);
    for (const QTextFragment& fragment : fragments) {
        QTextImageFormat format = fragment.charFormat().toImageFormat();
        const QUrl url(format.name(), QUrl::TolerantMode);
        const QImage image = m_document->resource(QTextDocument::ImageResource, url).value<QImage>();
        const QSize target = fittedImageSize(imagePixelSize(url, image), qRound(m_textWidth), viewportSize, ratio);
        // A picture that already has its target size is left alone, which spares the document an
        // edit. The property checks matter because an unset width or height reads as 0 and could
        // pass for a target of 0.
        if (qRound(format.width()) == target.width() && qRound(format.height()) == target.height()
            && format.hasProperty(QTextFormat::ImageWidth) && format.hasProperty(QTextFormat::ImageHeight))
            continue;
        // The format is a copy of the fragment's own, so replacing the whole format below changes
        // nothing but the two sizes.
        format.setWidth(target.width());
        format.setHeight(target.height());
        QTextCursor cursor(m_document);
        cursor.setPosition(fragment.position());
        cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
        cursor.setCharFormat(format);
    }
}

QSize TextMessageContentWidget::fittedImageSize(const QSize& pixelSize, int textWidth, const QSize& viewportSize,
                                                qreal ratio)
{
    // Neither bound exceeds the picture's own size, so it is not enlarged. For 1000 x 500 pixels,
    // a text width of 400, a viewport 800 high and a ratio of 2, both bounds are 400; scaling
    // gives 400 x 200, and dividing by the ratio gives 200 x 100.
    const int heightBound =
        viewportSize.isNull() ? pixelSize.height() : qMin(pixelSize.height(), viewportSize.height() / 2);
    const int widthBound = qMin(pixelSize.width(), textWidth);
    return (QSizeF(pixelSize.scaled(widthBound, heightBound, Qt::KeepAspectRatio)) / ratio).toSize();
}

int TextMessageContentWidget::widestImageWidth() const
{
    if (m_data.m_contentFormat != TextMessageWidgetData::HtmlContent || isEmptyDocument())
        return 0;
    int widest = 0;
    for (const QTextFragment& fragment : TextMessageContentWidgetResourcesWatcher::imageFragments(m_document)) {
        const QUrl url(fragment.charFormat().toImageFormat().name(), QUrl::TolerantMode);
        const QImage image = m_document->resource(QTextDocument::ImageResource, url).value<QImage>();
        // A picture without image data yet counts as 0 and reserves no width.
        widest = qMax(widest, image.isNull() ? 0 : imagePixelSize(url, image).width());
    }
    return widest;
}

void TextMessageContentWidget::setAvailableWidth(qreal width)
{
    // Remembered even if the text width stays the same, since loadContent wraps the next message
    // to it.
    m_offeredWidth = qRound(width);
    applyOfferedWidth();
}

void TextMessageContentWidget::applyOfferedWidth()
{
    // During loading the pictures were fitted to a text width of -1, so the natural width leaves
    // them out and the widest one is added here. With a natural width of 180 and a picture 400
    // wide, an offer of 700 gives 580 and an offer of 500 gives 500.
    const qreal textWidth = qMin(qRound(m_naturalTextWidth) + widestImageWidth(), m_offeredWidth);
    // Both values are whole numbers, so an exact comparison works. A short message with a text
    // width of 180 is not laid out again when the offer grows from 500 to 600.
    if (m_textWidth == textWidth)
        return;
    m_textWidth = textWidth;
    updateLayout();
}

// Laid out at the text width, then shrunk to its longest line. Plain text
// that fits unwrapped has the width of its unwrapped lines (it holds no
// picture to fit): it is laid out at that width at once.
void TextMessageContentWidget::updateLayout()
{
    // Picture sizes come first because they take part in the line breaking below.
    fitImages();
    // Takes off the pixel that loadContent added, giving back the exact unwrapped width.
    const qreal unwrapped = m_naturalTextWidth - 1.0;
    if (m_data.m_contentFormat == TextMessageWidgetData::PlainTextContent
        && (m_textWidth < 0 || m_textWidth >= qRound(m_naturalTextWidth)))
        setDocumentTextWidth(m_document, unwrapped);
    else
        setDocumentTextWidth(m_document, m_textWidth);
    // Text wrapped at 300 whose longest line takes 212.5 ends up 212.5 wide. The comparison saves
    // a second layout when the width already fits.
    const qreal idealWidth = m_document->idealWidth();
    if (!qFuzzyCompare(idealWidth, m_document->textWidth()))
        setDocumentTextWidth(m_document, idealWidth);
    // The link hangs below the text, so it is placed only once the final height is settled.
    if (m_isCut)
        placeWholeMessageLink();
    // The size hint follows the document's size, so the parent layout has to ask for it again.
    updateGeometry();
    update();
}

QString TextMessageContentWidget::messageText() const
{
    // The document holds only a head in this case, so the text is taken from the stored data.
    if (m_isCut)
        return wholeText();
    if (isEmptyDocument())
        return QString();
    QTextCursor cursor(m_document);
    cursor.select(QTextCursor::Document);
    return toPlainTextWithSymbolicEmoticons(cursor);
}

// The stored texts themselves, in the shape the document gives a message
// shown whole: the content, the empty line of the rule, the translation.
QString TextMessageContentWidget::wholeText() const
{
    QString text = m_data.m_contentFormat == TextMessageWidgetData::PlainTextContent
        ? m_data.m_content
        : TextMessageHtmlUtil::htmlToPlainText(m_data.m_content);
    if (!m_data.m_translatedText.isEmpty())
        text += QStringLiteral("\n\n") + m_data.m_translatedText;
    return text;
}

void TextMessageContentWidget::showWholeMessage()
{
    auto* view = new WholeMessageView(wholeText());
    view->setPalette(MPalette::fromObject(this)->qPalette());
    OverlayWidget::showOverlay(view, window());
    // The view has an overlay above it only after showOverlay, so the lookup has to follow that
    // call.
    if (OverlayWidget* overlay = OverlayWidget::findAncestor(view))
        overlay->setCloseOnClickOutside(true);
}

// The link sits below the document, so that it is neither laid out with
// the text nor part of what a selection copies.
void TextMessageContentWidget::placeWholeMessageLink()
{
    if (!m_isCut) {
        if (m_wholeMessageLink)
            m_wholeMessageLink->hide();
        return;
    }
    // Created for the first cut message and then reused: later messages only hide it or show it
    // again.
    if (!m_wholeMessageLink) {
        m_wholeMessageLink = new MLabel(this);
        m_wholeMessageLink->setText(TextMessagePanePhrases::showWholeMessage());
        m_wholeMessageLink->setClickable(true);
        connect(m_wholeMessageLink, &MLabel::clicked, this, [this] { showWholeMessage(); });
    }
    const QSize linkSize = m_wholeMessageLink->sizeHint();
    const QSizeF documentSize = m_document->size();
    // At the start of the text's lines: the right edge in a right-to-left
    // layout.
    const int x = isRightToLeft() ? qMax(0, qRound(documentSize.width()) - linkSize.width()) : 0;
    // The height is rounded up so that the link does not touch the last line: 100.3 becomes 101
    // before the scaled gap is added. In a right-to-left layout a document 300 wide and a link 120
    // wide give x = 180; a link wider than the document starts at 0.
    m_wholeMessageLink->setGeometry(
        QRect(QPoint(x, qCeil(documentSize.height()) + DpiInfo(this).scaledY(2)), linkSize));
    m_wholeMessageLink->show();
}

bool TextMessageContentWidget::hasSelection() const
{
    return !m_selections.isEmpty();
}

QString TextMessageContentWidget::selectedText() const
{
    if (m_selections.isEmpty())
        return QString();
    // applySelection stores at most one entry, so the first is the whole selection. The character
    // count includes the closing paragraph separator: a head of "abc" counts 4, and a selection
    // from 0 to 3 covers all of it.
    const QTextCursor& cursor = m_selections.first().cursor;
    // The whole head selected stands for the whole message.
    if (m_isCut && cursor.selectionStart() == 0 && cursor.selectionEnd() >= m_document->characterCount() - 1)
        return wholeText();
    return toPlainTextWithSymbolicEmoticons(cursor);
}

void TextMessageContentWidget::setSelection(const QTextCursor& cursor)
{
    // Anchor and position are stored separately, which keeps the direction of the selection; the
    // painted one is then rebuilt from the state.
    m_viewState->setSelection(cursor.anchor(), cursor.position());
    applySelection();
    update();
}

void TextMessageContentWidget::selectInRect(const QRect& rect)
{
    // The old selection goes first, so that a rectangle that hits no text leaves nothing selected.
    m_viewState->clearSelection();
    m_selections.clear();
    if (isEmptyDocument())
        return;
    QAbstractTextDocumentLayout* layout = m_document->documentLayout();
    // A fuzzy hit takes the nearest text position for a point outside the text, so a rectangle
    // reaching past the last line selects up to the end.
    const int anchor = layout->hitTest(rect.topLeft(), Qt::FuzzyHit);
    const int position = layout->hitTest(rect.bottomRight(), Qt::FuzzyHit);
    if (anchor < 0 || position < 0) {
        update();
        return;
    }
    QTextCursor cursor(m_document);
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    setSelection(cursor);
}

void TextMessageContentWidget::selectAt(const QPoint& point, QTextCursor::SelectionType type)
{
    m_viewState->clearSelection();
    m_selections.clear();
    if (isEmptyDocument())
        return;
    const int position = m_document->documentLayout()->hitTest(point, Qt::FuzzyHit);
    if (position < 0) {
        update();
        return;
    }
    QTextCursor cursor(m_document);
    cursor.setPosition(position);
    // Widens the bare position to the unit asked for, such as the word or the paragraph around it.
    cursor.select(type);
    setSelection(cursor);
}

void TextMessageContentWidget::clearSelection()
{
    m_viewState->clearSelection();
    m_selections.clear();
    update();
}

void TextMessageContentWidget::applySelection()
{
    m_selections.clear();
    if (!m_viewState || !m_viewState->hasSelection())
        return;
    // Stored positions may come from a longer text, and Qt refuses a position beyond the end. With
    // 41 characters the last position is 40, so a stored range of 10 to 500 is painted as 10 to
    // 40; the state itself keeps its values.
    const int last = qMax(0, m_document->characterCount() - 1);
    QTextCursor cursor(m_document);
    cursor.setPosition(qBound(0, m_viewState->selectionAnchor(), last));
    cursor.setPosition(qBound(0, m_viewState->selectionPosition(), last), QTextCursor::KeepAnchor);
    QAbstractTextDocumentLayout::Selection selection;
    selection.cursor = cursor;
    selection.format.setBackground(QBrush(MPalette::fromObject(this)->selection()));
    m_selections.append(selection);
}

QString TextMessageContentWidget::anchorAt(const QPoint& point) const
{
    if (isEmptyDocument())
        return QString();
    return m_document->documentLayout()->anchorAt(point);
}

QUrl TextMessageContentWidget::imageUrlAt(const QPoint& point) const
{
    if (isEmptyDocument())
        return QUrl();
    const QString name = m_document->documentLayout()->imageAt(point);
    // Parsed in the same mode as in fitImages, so that the URL finds the same resource in the
    // document.
    return name.isEmpty() ? QUrl() : QUrl(name, QUrl::TolerantMode);
}

bool TextMessageContentWidget::hasImageAt(const QPoint& point) const
{
    const QUrl url = imageUrlAt(point);
    return url.isValid() && !m_document->resource(QTextDocument::ImageResource, url).value<QImage>().isNull();
}

QImage TextMessageContentWidget::imageAt(const QPoint& point) const
{
    const QUrl url = imageUrlAt(point);
    if (!url.isValid())
        return QImage();
    // The full picture from the view state is preferred; without one, the image held by the
    // document is returned.
    const QImage full = m_viewState ? m_viewState->fullImage(url) : QImage();
    if (!full.isNull())
        return full;
    return m_document->resource(QTextDocument::ImageResource, url).value<QImage>();
}

QSize TextMessageContentWidget::sizeHint() const
{
    if (isEmptyDocument())
        return QWidget::sizeHint();
    const QSize documentSize = m_document->size().toSize();
    if (!m_isCut || !m_wholeMessageLink)
        return documentSize;
    // QRect's right and bottom are the last pixels inside it, hence the + 1: a link at x = 0 with
    // a width of 120 has right 119 and needs 120. The wider of text and link decides the width.
    const QRect link = m_wholeMessageLink->geometry();
    return QSize(qMax(documentSize.width(), link.right() + 1), link.bottom() + 1);
}

QSize TextMessageContentWidget::minimumSizeHint() const
{
    // The same as the size hint, which asks layouts not to squeeze the message below its content;
    // it gets narrower through setAvailableWidth.
    return sizeHint();
}

void TextMessageContentWidget::paintEvent(QPaintEvent*)
{
    if (isEmptyDocument())
        return;
    QPainter painter(this);
    // Previews are drawn shrunk: smoothly.
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = MPalette::fromObject(this)->qPalette();
    // The selection is handed to the layout for this paint only, and draw takes the default text
    // colour from the palette above.
    context.selections = m_selections;
    m_document->documentLayout()->draw(&painter, context);
}

void TextMessageContentWidget::applyTextDirection()
{
    // Starts from the current option so that its other settings survive.
    QTextOption option = m_document->defaultTextOption();
    option.setTextDirection(layoutDirection());
    m_document->setDefaultTextOption(option);
}

void TextMessageContentWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LayoutDirectionChange) {
        applyTextDirection();
        // The link sits at the start of the lines, which has moved to the other edge.
        if (m_isCut)
            placeWholeMessageLink();
    } else if (event->type() == QEvent::FontChange) {
        // The natural width was measured in the old font, so the message is loaded again after the
        // new font is set.
        m_document->setDefaultFont(font());
        loadContent();
    }
    QWidget::changeEvent(event);
}

} // namespace text_message_pane_impl
