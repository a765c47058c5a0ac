#include "qtaux_widgets_base/common/MLabel.h"

#include "qtaux_widgets_base/common/MouseClickWatcher.h"

#include "qtaux_gui/HslFilter.h"
#include "qtaux_gui/MPalette.h"
#include "qtaux_gui/Typography.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QPaintEvent>
#include <QRegion>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QTextCharFormat>
#include <QtMath>

#include <QFontDatabase>
#include <QHash>
#include <QRawFont>

#include <algorithm>
#include <array>
#include <bitset>

namespace mlabel_cpp {

const QString& ellipsis()
{
    static const QString text = QStringLiteral("...");
    return text;
}

const QRegularExpression& lineBreak()
{
    static const QRegularExpression pattern(QStringLiteral("\\r\\n|\\n|\\r"));
    return pattern;
}

} // namespace mlabel_cpp

// Whether the font's own face has a printable Latin-1 character (not a
// fallback face, whose line height may differ), and its advance without
// kerning.
struct MLabel::LatinFontFacts
{
    std::bitset<256> inOwnFace;
    std::array<qreal, 256> advances{};
};

std::shared_ptr<const MLabel::LatinFontFacts> MLabel::latinFontFactsOf(const QFont& font)
{
    static QHash<QString, std::shared_ptr<const LatinFontFacts>> factsByFont;
    const QString key = font.key();
    std::shared_ptr<const LatinFontFacts>& found = factsByFont[key];
    if (!found) {
        auto facts = std::make_shared<LatinFontFacts>();
        const QRawFont face = QRawFont::fromFont(font, QFontDatabase::Latin);
        const QFontMetricsF metrics(font);
        for (char16_t c = 0x20; c < 0x100; ++c) {
            // Control characters and the soft hyphen are laid out specially.
            if ((c >= 0x7F && c < 0xA0) || c == 0xAD)
                continue;
            facts->inOwnFace[c] = face.supportsCharacter(c);
            facts->advances[c] = metrics.horizontalAdvance(QChar(c));
        }
        found = facts;
    }
    return found;
}

// The start reaches an ellipsis's width past the width, by the advances of
// its characters, and ends before a space, so that every glyph it holds is
// shaped as in the whole text. The whole is laid out for a text with a
// character outside printable Latin-1 or the font's own face (another face,
// script or direction changes the line), one that fits, one without a space
// to end the start before, or one whose start would hold no letter where
// the text does (its script would differ).
qsizetype MLabel::partLength(int width)
{
    const qsizetype length = m_text.size();
    if (width <= 0)
        return length;
    if (!m_latinFontFacts)
        m_latinFontFacts = latinFontFactsOf(font());
    const LatinFontFacts& facts = *m_latinFontFacts;
    // The elision cuts an ellipsis's width before the width, and kerning
    // may make the line a little narrower than the sum of its advances: the
    // glyphs after the cut are in the start whatever the kerning.
    const int reach = width + ellipsisWidth();
    qreal advance = 0;
    qsizetype end = -1;
    bool isLetterInPart = false;
    bool isLetterInText = false;
    for (qsizetype i = 0; i < length; ++i) {
        const char16_t c = m_text.at(i).unicode();
        if (c >= 0x100 || !facts.inOwnFace[c])
            return length;
        const bool isLetter = QChar::isLetter(c);
        isLetterInText = isLetterInText || isLetter;
        if (end >= 0)
            continue;
        if (c == u' ' && advance > reach) {
            end = i;
            continue;
        }
        isLetterInPart = isLetterInPart || isLetter;
        advance += facts.advances[c];
    }
    if (end < 0 || (isLetterInText && !isLetterInPart))
        return length;
    return end;
}

MLabel::TextHighlight::TextHighlight(int start, int length, const QColor& color)
    : m_start(start)
    , m_length(length)
    , m_color(color)
{
}

MLabel::MLabel(QWidget* parent)
    : MLabel(QString(), parent)
{
}

MLabel::MLabel(const QString& text, QWidget* parent)
    : QWidget(parent)
    , m_text(text)
    , m_textLayout(std::make_unique<QTextLayout>(text, font(), this))
{
    recomputeEmojiFormats();
    connect(MPalette::fromObject(this), &MPalette::changed, this, qOverload<>(&QWidget::update));
}

MLabel::~MLabel() = default;

QString MLabel::text() const
{
    return m_text;
}

void MLabel::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    m_textLayout->setText(text);
    recomputeEmojiFormats();
    invalidateLayout(true);
    emit textChanged();
}

void MLabel::clear()
{
    setText(QString());
}

void MLabel::setTextColor(const QColor& textColor)
{
    if (textColor == m_textColor)
        return;
    m_textColor = textColor;
    update();
}

void MLabel::setTextContrastLevel(int level)
{
    m_textContrastLevel = level;
    update();
}

void MLabel::setWordWrap(bool on)
{
    if (on == m_isWordWrap)
        return;
    m_isWordWrap = on;
    invalidateLayout();
}

void MLabel::setElided(bool on)
{
    if (on == m_isElided)
        return;
    m_isElided = on;
    invalidateLayout();
}

void MLabel::setLaysOutShownPartOnly(bool on)
{
    if (on == m_laysOutShownPartOnly)
        return;
    m_laysOutShownPartOnly = on;
    invalidateLayout();
}

void MLabel::setMultiLine(bool on)
{
    if (on == m_isMultiLine)
        return;
    m_isMultiLine = on;
    invalidateLayout();
}

void MLabel::setMaximumLineCount(int count)
{
    if (count == m_maximumLineCount)
        return;
    m_maximumLineCount = count;
    invalidateLayout();
}

void MLabel::setClickable(bool on)
{
    if (on && !m_mouseClickWatcher) {
        m_mouseClickWatcher = new MouseClickWatcher(this);
        m_mouseClickWatcher->setHoverCursor(Qt::PointingHandCursor);
        connect(m_mouseClickWatcher, &MouseClickWatcher::mouseOverTargetEnteredOrLeaved, this,
                qOverload<>(&QWidget::update));
        connect(m_mouseClickWatcher, &MouseClickWatcher::mouseLeftButtonPressedChanged, this,
                qOverload<>(&QWidget::update));
        connect(m_mouseClickWatcher, &MouseClickWatcher::mouseLeftButtonClicked, this, &MLabel::clicked);
        update();
    } else if (!on && m_mouseClickWatcher) {
        delete m_mouseClickWatcher;
        m_mouseClickWatcher = nullptr;
        update();
    }
}

void MLabel::setHighlights(const QList<TextHighlight>& highlights)
{
    m_highlightFormats.clear();
    for (const TextHighlight& highlight : highlights) {
        QTextLayout::FormatRange range;
        range.start = highlight.start();
        range.length = highlight.length();
        range.format.setForeground(QBrush(highlight.color()));
        m_highlightFormats.append(range);
    }
    invalidateLayout();
}

QList<MLabel::TextHighlight> MLabel::highlights() const
{
    QList<TextHighlight> result;
    for (const QTextLayout::FormatRange& range : m_highlightFormats)
        result.append(TextHighlight(range.start, range.length, range.format.foreground().color()));
    return result;
}

void MLabel::highlightRange(int start, int length)
{
    setHighlights({TextHighlight(start, length, MPalette::fromObject(this)->validationColor(true))});
}

void MLabel::highlightFirstMatch(const QString& needle, Qt::CaseSensitivity cs)
{
    const qsizetype position = text().indexOf(needle, 0, cs);
    if (position >= 0)
        highlightRange(int(position), int(needle.size()));
    else
        highlightRange(0, 0);
}

QColor MLabel::effectiveTextColor() const
{
    const MPalette* palette = MPalette::fromObject(this);
    QColor color = m_textColor;
    if (!color.isValid())
        color = isClickable() ? palette->link() : palette->text(m_textContrastLevel);
    if (isClickable()) {
        color = palette->stateColor(color, isEnabled(), m_mouseClickWatcher->isMouseOverTarget(),
                                    m_mouseClickWatcher->isMouseLeftButtonPressed());
    }
    if (!isEnabled()) {
        HslFilter(0, -100, 0).apply(&color);
        color.setAlpha(96);
    }
    return color;
}

int MLabel::lineCount() const
{
    return m_textLayout->lineCount();
}

QList<QTextLayout::FormatRange> MLabel::formats() const
{
    return m_emojiFormats + m_highlightFormats;
}

void MLabel::recomputeEmojiFormats()
{
    m_emojiFormats = Typography::emojiFormatRanges(*m_textLayout);
}

void MLabel::invalidateLayout(bool isNewText)
{
    // What the label asked for, by the hints a subclass may base on these
    // caches; taken only while both are measured.
    const bool wasMeasured =
        isNewText && isVisible() && !m_isWordWrap && m_sizeHint.isValid() && m_minimumSizeHint.isValid();
    const QSize oldSizeHint = wasMeasured ? sizeHint() : QSize();
    const QSize oldMinimumSizeHint = wasMeasured ? minimumSizeHint() : QSize();
    m_isLayoutValid = false;
    m_isElisionValid = false;
    m_sizeHint = QSize();
    m_minimumSizeHint = QSize();
    m_heightForWidthCache.fill(QSize());
    // A shown label without word wrap whose new text keeps the size it
    // asked for (a count, a time, a line that is elided anyway) is painted
    // again but asks no layout of its parent. The text is measured by the
    // layout that paints it, so measuring it now costs the paint nothing. A
    // hidden label is measured when its layout asks.
    const bool keepsItsSize = wasMeasured && sizeHint() == oldSizeHint && minimumSizeHint() == oldMinimumSizeHint;
    if (!keepsItsSize)
        updateGeometry();
    update();
}

void MLabel::layOutText(QTextLayout* layout, bool isWordWrap, int lineWidth) const
{
    ++m_layoutCount;
    layout->setCacheEnabled(true);
    layout->setFormats(formats());
    QTextOption option(Qt::AlignLeft);
    if (!m_isMultiLine)
        option.setFlags(QTextOption::AddSpaceForLineAndParagraphSeparators);
    option.setWrapMode(isWordWrap ? QTextOption::WordWrap
                                  : (m_isMultiLine ? QTextOption::WrapAnywhere : QTextOption::NoWrap));
    layout->setTextOption(option);

    const QString text = layout->text();
    layout->beginLayout();
    const int lineStep = QFontMetrics(layout->font()).height();
    int lines = 0;
    while (m_maximumLineCount < 1 || lines < m_maximumLineCount) {
        QTextLine line = layout->createLine();
        if (!line.isValid())
            break;
        line.setPosition(QPointF(0, lines * lineStep));
        const int start = line.textStart();
        int length = int(text.size()) - start;
        int breakLength = 0;
        if (m_isMultiLine) {
            const QRegularExpressionMatch match = mlabel_cpp::lineBreak().match(text, start);
            if (match.hasMatch()) {
                breakLength = int(match.capturedLength());
                length = int(match.capturedStart() - start) + breakLength;
            }
        }
        line.setNumColumns(length);
        const bool hasText = length > breakLength;
        if (hasText && isWordWrap && lineWidth > 0 && line.naturalTextWidth() > lineWidth)
            line.setLineWidth(lineWidth);
        ++lines;
    }
    layout->endLayout();
}

void MLabel::makeLayout()
{
    if (m_isLayoutValid)
        return;
    const int width = contentsRect().width();
    m_widestWidth = std::max(m_widestWidth, width);
    qsizetype length = m_text.size();
    if (m_laysOutShownPartOnly && m_isElided && !m_isWordWrap && !m_isMultiLine && m_emojiFormats.isEmpty()
        && m_highlightFormats.isEmpty())
        length = partLength(m_widestWidth);
    // The layout holds the text or a start of it.
    if (m_textLayout->text().size() != length)
        m_textLayout->setText(m_text.left(length));
    layOutText(m_textLayout.get(), m_isWordWrap, width);
    m_partWidth = -1;
    if (length < m_text.size()) {
        // Right at any width up to the widest.
        if (showsAsTheWhole(m_widestWidth)) {
            m_partWidth = m_widestWidth;
        } else {
            m_textLayout->setText(m_text);
            layOutText(m_textLayout.get(), m_isWordWrap, width);
        }
    }
    m_isLayoutValid = true;
    m_isElisionValid = false;
}

bool MLabel::showsAsTheWhole(int width)
{
    if (m_textLayout->lineCount() != 1)
        return false;
    const QTextLine line = m_textLayout->lineAt(0);
    if (line.naturalTextWidth() <= width)
        return false;
    // Cut where the elision cuts. The start ends before a space: its glyphs
    // stand where they stand in the whole text, the cut one and the one
    // after it included; only the last one's advance may differ.
    const int cut = line.xToCursor(std::max(0, width - ellipsisWidth()), QTextLine::CursorOnCharacter);
    return cut + 2 < m_textLayout->text().size();
}

int MLabel::ellipsisWidth() const
{
    if (m_ellipsisWidth < 1)
        m_ellipsisWidth = qCeil(QFontMetricsF(font()).horizontalAdvance(mlabel_cpp::ellipsis()));
    return m_ellipsisWidth;
}

int MLabel::fontHeight() const
{
    return qCeil(QFontMetricsF(font()).height());
}

const QTextLayout& MLabel::ellipsisLayout()
{
    if (!m_ellipsisLayout) {
        // Shaped as the painter would shape it: the widget's font, one line.
        ++m_layoutCount;
        m_ellipsisLayout = std::make_unique<QTextLayout>(mlabel_cpp::ellipsis(), font(), this);
        m_ellipsisLayout->setCacheEnabled(true);
        QTextOption option(Qt::AlignLeft);
        option.setWrapMode(QTextOption::NoWrap);
        option.setTextDirection(layoutDirection());
        m_ellipsisLayout->setTextOption(option);
        m_ellipsisLayout->beginLayout();
        QTextLine line = m_ellipsisLayout->createLine();
        line.setNumColumns(int(mlabel_cpp::ellipsis().size()));
        line.setPosition(QPointF(0, 0));
        m_ellipsisLayout->endLayout();
    }
    return *m_ellipsisLayout;
}

void MLabel::makeElision(const QRect& contents)
{
    if (m_isElisionValid && m_elisionContents == contents)
        return;
    m_isElisionValid = true;
    m_elisionContents = contents;
    m_elidedLines.clear();
    if (!m_isElided)
        return;
    const int width = contents.width();
    for (int i = 0; i < m_textLayout->lineCount(); ++i) {
        const QTextLine line = m_textLayout->lineAt(i);
        if (line.naturalTextWidth() <= width)
            continue;
        const int available = std::max(0, width - ellipsisWidth());
        const int cut = line.xToCursor(available, QTextLine::CursorOnCharacter);
        const double x = contents.left() + line.cursorToX(cut, QTextLine::Leading);
        const double y = contents.top() + line.y();
        // The ellipsis's baseline is the line's.
        const double top = y + line.ascent() - ellipsisLayout().lineAt(0).ascent();
        m_elidedLines.append({QPointF(x, top), QRect(qFloor(x), qFloor(y), width, qCeil(line.height()))});
    }
}

void MLabel::paintEvent(QPaintEvent* event)
{
    makeLayout();
    const QRect contents = contentsRect();
    makeElision(contents);
    QPainter painter(this);
    QRegion clip(event->rect());
    painter.setClipRegion(clip);
    painter.setPen(effectiveTextColor());
    for (const ElidedLine& line : std::as_const(m_elidedLines)) {
        clip -= line.cut;
        m_ellipsisLayout->draw(&painter, line.ellipsisOrigin);
    }
    painter.setClipRegion(clip);
    m_textLayout->draw(&painter, contents.topLeft(), {}, contents);
}

void MLabel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_widestWidth = std::max(m_widestWidth, contentsRect().width());
    const bool outgrowsPart = m_partWidth >= 0 && contentsRect().width() > m_partWidth;
    if (outgrowsPart || (m_isWordWrap && event->size().width() != event->oldSize().width())) {
        m_isLayoutValid = false;
        update();
    }
}

QSize MLabel::sizeHint() const
{
    if (!m_sizeHint.isValid()) {
        QSize size(0, fontHeight());
        if (!text().isEmpty()) {
            QRectF bounds;
            if (m_isWordWrap) {
                QTextLayout layout(text(), font(), const_cast<MLabel*>(this));
                layOutText(&layout, false, -1);
                bounds = layout.boundingRect();
            } else {
                // Unwrapped lines do not depend on the width: the layout that
                // paints the text measures it, once per change.
                const_cast<MLabel*>(this)->makeLayout();
                bounds = m_textLayout->boundingRect();
            }
            size = QSize(qCeil(bounds.width()), qCeil(bounds.height()));
        }
        const QMargins margins = contentsMargins();
        m_sizeHint = size.grownBy(margins);
    }
    return m_sizeHint;
}

QSize MLabel::minimumSizeHint() const
{
    if (!m_minimumSizeHint.isValid()) {
        QSize size(0, fontHeight());
        if (!text().isEmpty()) {
            if (m_isElided) {
                size.setWidth(ellipsisWidth());
            } else if (m_isWordWrap) {
                static const QRegularExpression separators(QStringLiteral("\\s|\\W"));
                const QFontMetricsF metrics(font());
                int widest = 0;
                for (const QString& word : text().split(separators, Qt::SkipEmptyParts))
                    widest = std::max(widest, qCeil(metrics.horizontalAdvance(word)));
                size.setWidth(widest);
            } else {
                size = sizeHint().shrunkBy(contentsMargins());
            }
        }
        m_minimumSizeHint = size.grownBy(contentsMargins());
    }
    return m_minimumSizeHint;
}

int MLabel::heightForWidth(int width) const
{
    const QMargins margins = contentsMargins();
    if (text().isEmpty())
        return fontHeight() + margins.top() + margins.bottom();
    for (const QSize& entry : m_heightForWidthCache) {
        if (entry.isValid() && entry.width() == width)
            return entry.height();
    }
    QTextLayout layout(text(), font(), const_cast<MLabel*>(this));
    layOutText(&layout, m_isWordWrap, std::max(0, width - margins.left() - margins.right()));
    const int height = std::max(qCeil(layout.boundingRect().height()), fontHeight()) + margins.top() + margins.bottom();
    m_heightForWidthCache[2] = m_heightForWidthCache[1];
    m_heightForWidthCache[1] = m_heightForWidthCache[0];
    m_heightForWidthCache[0] = QSize(width, height);
    return height;
}

bool MLabel::hasHeightForWidth() const
{
    return m_isWordWrap;
}

bool MLabel::event(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        // The ellipsis depends on the font alone: a new text keeps it.
        m_ellipsisWidth = 0;
        m_ellipsisLayout.reset();
        m_latinFontFacts.reset();
        m_textLayout->setFont(font());
        recomputeEmojiFormats();
        invalidateLayout();
        setMinimumHeight(fontHeight());
    } else if (event->type() == QEvent::LayoutDirectionChange) {
        m_ellipsisLayout.reset();
        m_isElisionValid = false;
    } else if (event->type() == QEvent::ContentsRectChange) {
        // The size hints hold the margins, and a wrapped text the width
        // between them.
        invalidateLayout();
    }
    return QWidget::event(event);
}
