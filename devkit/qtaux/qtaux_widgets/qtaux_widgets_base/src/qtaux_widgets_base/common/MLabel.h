#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QTextLayout>
#include <QWidget>

#include <array>
#include <memory>

class MouseClickWatcher;

// The program's text label. It draws plain text only (never rich text, never
// mnemonics) in a colour of the governing palette, with optional word wrap,
// per-line elision, coloured highlight ranges and emoji in the emoji font,
// and can act as a link-coloured clickable text. It keeps its own text layout
// and answers the layout system with its own size hints. The text, its cut
// lines and its ellipsis are laid out once per change of what they depend
// on (text, font, flags, margins, width); a paint only draws them.
class MLabel : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)

public:
    class TextHighlight
    {
    public:
        TextHighlight() = default;
        TextHighlight(int start, int length, const QColor& color);

        int start() const { return m_start; }
        int length() const { return m_length; }
        const QColor& color() const { return m_color; }
        void setStart(int start) { m_start = start; }
        void setLength(int length) { m_length = length; }
        void setColor(const QColor& color) { m_color = color; }

        friend bool operator==(const TextHighlight& a, const TextHighlight& b)
        {
            return a.m_start == b.m_start && a.m_length == b.m_length && a.m_color == b.m_color;
        }
        friend bool operator!=(const TextHighlight& a, const TextHighlight& b) { return !(a == b); }

    private:
        int m_start = -1;
        int m_length = -1;
        QColor m_color;
    };

    explicit MLabel(QWidget* parent = nullptr);
    MLabel(const QString& text, QWidget* parent);
    ~MLabel() override;

    QString text() const;

    void setTextContrastLevel(int level);
    int textContrastLevel() const { return m_textContrastLevel; }
    const QColor& textColor() const { return m_textColor; }

    void setWordWrap(bool on);
    bool wordWrap() const { return m_isWordWrap; }
    void setElided(bool on);
    bool isElided() const { return m_isElided; }
    void setMultiLine(bool on);
    bool isMultiLine() const { return m_isMultiLine; }
    void setMaximumLineCount(int count);
    int maximumLineCount() const { return m_maximumLineCount; }

    // An elided one-line label whose text is plain Latin in its own font
    // may lay out only the start of the text that its line can show, where
    // that draws exactly what the whole text would. Its sizeHint() is then
    // as wide as that start: for a label whose row gives it its width,
    // whatever it asks for.
    void setLaysOutShownPartOnly(bool on);

    void setClickable(bool on);
    bool isClickable() const { return m_mouseClickWatcher != nullptr; }

    void setHighlights(const QList<TextHighlight>& highlights);
    QList<TextHighlight> highlights() const;
    // One highlight in the palette's "valid" green.
    void highlightRange(int start, int length);
    void highlightFirstMatch(const QString& needle, Qt::CaseSensitivity cs);

    // The colour the text is drawn in now (palette, clickable state, enabled state).
    QColor effectiveTextColor() const;
    // How many lines the last layout made (for tests and subclasses).
    int lineCount() const;
    // How many text layouts the label has made: of its own text, to measure
    // it, or of its ellipsis (for tests: a paint that only redraws makes none).
    int layoutCount() const { return m_layoutCount; }
    // How many characters of the text the last layout of it holds (for tests).
    int laidOutLength() const { return int(m_textLayout->text().size()); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;
    bool hasHeightForWidth() const override;

public slots:
    void setText(const QString& text);
    void setTextColor(const QColor& textColor);
    void clear();

signals:
    void textChanged();
    void clicked();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // A new text of a shown label that keeps its size hints asks for no layout.
    void invalidateLayout(bool isNewText = false);
    void makeLayout();
    // What a font gives the printable Latin-1 characters, kept per font.
    struct LatinFontFacts;
    static std::shared_ptr<const LatinFontFacts> latinFontFactsOf(const QFont& font);
    // The length of the start of the text laid out in its place for a line
    // up to the given width, or the text's length.
    qsizetype partLength(int width);
    // Whether the laid-out start of the text shows at the width exactly as
    // the whole text would: its line is elided well before its end.
    bool showsAsTheWhole(int width);
    void layOutText(QTextLayout* layout, bool isWordWrap, int lineWidth) const;
    QList<QTextLayout::FormatRange> formats() const;
    void recomputeEmojiFormats();
    int ellipsisWidth() const;
    int fontHeight() const;
    // Where the lines too wide for the contents rectangle are cut and their
    // ellipsis drawn, worked out once per layout and contents rectangle.
    void makeElision(const QRect& contents);
    const QTextLayout& ellipsisLayout();

    struct ElidedLine
    {
        QPointF ellipsisOrigin; // where the ellipsis layout is drawn
        QRect cut; // what the text may not paint
    };

    QString m_text;
    // Holds the text, or the start of it that is laid out in its place.
    std::unique_ptr<QTextLayout> m_textLayout;
    bool m_laysOutShownPartOnly = false;
    // The width the start of the text was laid out for; -1 while the
    // layout holds the whole text.
    int m_partWidth = -1;
    // The widest the label has been: a start is laid out for that width,
    // so that a line that widens again (a row's typing dots gone) needs no
    // new layout.
    int m_widestWidth = 0;
    std::shared_ptr<const LatinFontFacts> m_latinFontFacts;
    QColor m_textColor;
    int m_textContrastLevel = 0;
    int m_maximumLineCount = 0;
    bool m_isMultiLine = false;
    bool m_isWordWrap = false;
    bool m_isElided = false;
    MouseClickWatcher* m_mouseClickWatcher = nullptr;
    QList<QTextLayout::FormatRange> m_emojiFormats;
    QList<QTextLayout::FormatRange> m_highlightFormats;
    bool m_isLayoutValid = false;
    mutable QSize m_sizeHint;
    mutable QSize m_minimumSizeHint;
    mutable std::array<QSize, 3> m_heightForWidthCache;
    mutable int m_ellipsisWidth = 0;
    // The ellipsis, shaped once per font; null until an elided line needs it.
    std::unique_ptr<QTextLayout> m_ellipsisLayout;
    QList<ElidedLine> m_elidedLines;
    // The contents rectangle m_elidedLines were made for, while valid.
    QRect m_elisionContents;
    bool m_isElisionValid = false;
    mutable int m_layoutCount = 0;
};
