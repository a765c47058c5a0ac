/*
 * Supplies the application's fonts and makes emoji show in an emoji font, as images, in text
 * layouts and in documents. The FreeType request, if wanted, comes before the application object
 * exists, and the first instance() call after it, since the constructor reads the request once to
 * choose the emoji family. emojiFontFor() matches the emoji size to a surrounding font, and both
 * the layout and the document path use it on runs of surrogates. Image sizes found by measuring
 * are remembered in a process-wide table behind a read-write lock.
 */
#include "qtaux_gui/Typography.h"

#include "qtaux_gui/CustomFontsLoader.h"
#include "qtaux_gui/FontUtil.h"
#include "qtaux_core/prime/Assertion.h"
#include "qtaux_core/prime/IndexRange.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QReadWriteLock>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <cstring>

namespace typography_cpp {
bool freeTypeRequested = false;
// The character emojiFontFor() measures to learn how tall emoji come out.
const char32_t emojiProbe = 0x1F60A;
const double emojiSizeFactor = 1.36;

QReadWriteLock& sizeCacheLock()
{
    static QReadWriteLock lock;
    return lock;
}

// Callers have to hold sizeCacheLock(), for writing when they insert.
QHash<int, int>& sizeCache()
{
    static QHash<int, int> cache;
    return cache;
}

// Goes by encoding: characters above U+FFFF take two surrogate units and match, while those below,
// U+2764 among them, do not.
bool isSurrogate(QChar c)
{
    return c.category() == QChar::Other_Surrogate;
}

// Switches a document's undo and redo off while it lives.
class UndoRedoSuspender
{
public:
    explicit UndoRedoSuspender(QTextDocument* document)
        : m_document(document)
        , m_wasEnabled(document->isUndoRedoEnabled())
    {
        // Switching undo off also clears the document's undo history, which the destructor does
        // not bring back.
        m_document->setUndoRedoEnabled(false);
    }
    ~UndoRedoSuspender() { m_document->setUndoRedoEnabled(m_wasEnabled); }
    UndoRedoSuspender(const UndoRedoSuspender&) = delete;
    UndoRedoSuspender& operator=(const UndoRedoSuspender&) = delete;

private:
    QTextDocument* m_document;
    bool m_wasEnabled;
};
} // namespace typography_cpp

int typography_impl::EmojiSizeCache::find(int side)
{
    QReadLocker locker(&typography_cpp::sizeCacheLock());
    // -1 marks a miss; stored sizes are at least 1.
    return typography_cpp::sizeCache().value(side, -1);
}

void typography_impl::EmojiSizeCache::store(int side, int pixelSize)
{
    QWriteLocker locker(&typography_cpp::sizeCacheLock());
    typography_cpp::sizeCache().insert(side, pixelSize);
}

int typography_impl::EmojiSizeCache::count()
{
    QReadLocker locker(&typography_cpp::sizeCacheLock());
    return int(typography_cpp::sizeCache().size());
}

// Off Windows the arguments stay as they are, but the request is still recorded and so affects
// emojiFamily().
void Typography::setupFreeTypeFontEngineForWindows(int& argc, char**& argv)
{
    if (!QCoreApplication::startingUp())
        qFatal("This method must be called BEFORE the QCoreApplication instance is created.");
#ifdef Q_OS_WIN
    // The array must outlive this call, because QCoreApplication refers to argc and argv for its
    // whole life. The old strings are shared, not copied.
    char** arguments = new char*[argc + 2];
    for (int i = 0; i < argc; ++i)
        arguments[i] = argv[i];
    arguments[argc] = qstrdup("-platform");
    arguments[argc + 1] = qstrdup("windows:fontengine=freetype");
    argc += 2;
    argv = arguments;
#else
    Q_UNUSED(argc)
    Q_UNUSED(argv)
#endif
    typography_cpp::freeTypeRequested = true;
}

bool Typography::isFreeTypeFontEngineRequested()
{
    return typography_cpp::freeTypeRequested;
}

Typography* Typography::instance()
{
    static Typography typography;
    return &typography;
}

Typography::Typography()
{
    if (QCoreApplication::startingUp())
        qFatal("This method must be called AFTER the QCoreApplication instance is created.");
    // The fonts are loaded first, because emojiFamily() looks through the families the font
    // database knows.
    CustomFontsLoader::loadCustomFontsFromDisk();
    m_emojiFont = createEmojiFont(typography_cpp::freeTypeRequested);
}

QString Typography::emojiFamily(bool freeTypeRequested)
{
    const QString qvnFamily = QStringLiteral("QVN Noto Color Emoji");
    // Needs both the request and the installed family; otherwise the plain family name is
    // returned.
    if (freeTypeRequested && QFontDatabase::families().contains(qvnFamily))
        return qvnFamily;
    return QStringLiteral("Noto Color Emoji");
}

QFont Typography::createEmojiFont(bool freeTypeRequested)
{
    QFont font(emojiFamily(freeTypeRequested));
    font.setPointSizeF(14.0);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QFont Typography::applicationFont() const
{
    return QGuiApplication::font();
}

QFont Typography::largerApplicationFont(const QPaintDevice* device) const
{
    QFont font = applicationFont();
    FontUtil::stepFontSize(1, &font, device);
    return font;
}

QFont Typography::monospaceFont() const
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(applicationFont().pointSizeF());
    return font;
}

QFont Typography::defaultFont() const
{
    // Starts from the system's font, not from the one set on the application as applicationFont()
    // does.
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    FontUtil::convertToPointSize(&font);
    FontUtil::stepFontSize(1, &font, nullptr);
    return font;
}

QFont Typography::emojiFontFor(const QFont& baseFont)
{
    QFont font = instance()->emojiFont();
    const double pointSize = FontUtil::fontSizePointF(baseFont);
    // Without a usable point size the emoji font keeps its own 14 points.
    if (pointSize <= 0)
        return font.resolve(baseFont);
    font.setPointSizeF(pointSize);
    const QFontMetricsF metrics(font);
    // Pixels become points here: a height of 24 pixels at 96 DPI is 18 points.
    const double emojiHeight = metrics.boundingRect(QString::fromUcs4(&typography_cpp::emojiProbe, 1)).height()
        * 72.0 / metrics.fontDpi();
    const double excess = emojiHeight - pointSize;
    // For a 14 point font and emoji 18 points tall the excess is 4, so the size is 14 * 1.36 - 4 =
    // 15.04. A result of zero or less is dropped and the base size stays.
    const double fitted = pointSize * typography_cpp::emojiSizeFactor - excess;
    if (fitted > 0)
        font.setPointSizeF(fitted);
    // Attributes the emoji font does not set itself, such as weight and italics, come from
    // baseFont.
    return font.resolve(baseFont);
}

QImage Typography::emojiFromEmojiFont(const QString& emoji, int maxSideLengthInPx)
{
    const int side = maxSideLengthInPx;
    if (side <= 1)
        return QImage();
    const QRect target(0, 0, side, side);
    QFont font = instance()->emojiFont();
    // The key is the side alone, so a size found with one emoji serves the others at that side.
    const int cached = typography_impl::EmojiSizeCache::find(side);
    if (cached > 0) {
        font.setPixelSize(cached);
    } else {
        int found = -1;
        // Going down from the full side, the first size that fits is the largest one. Each step
        // measures the text, which is why the result is cached.
        for (int pixelSize = side; pixelSize >= 1; --pixelSize) {
            font.setPixelSize(pixelSize);
            const QRect bounds = QFontMetrics(font).boundingRect(target, Qt::AlignCenter, emoji);
            if (bounds.width() <= side && bounds.height() <= side) {
                found = pixelSize;
                break;
            }
        }
        if (found < 0) {
            qCritical() << "Failed to find emoji font size for maxSideLengthInPx =" << side;
            return QImage();
        }
        typography_impl::EmojiSizeCache::store(side, found);
    }
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(0);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.drawText(target, Qt::AlignCenter, emoji);
    painter.end();
    return image;
}

QList<QTextLayout::FormatRange> Typography::emojiFormatRanges(const QTextLayout& layout)
{
    QList<QTextLayout::FormatRange> ranges;
    const QString text = layout.text();
    QList<int> positions;
    for (int i = 0; i < text.size(); ++i) {
        if (typography_cpp::isSurrogate(text.at(i)))
            positions.append(i);
    }
    if (positions.isEmpty())
        return ranges;
    QTextCharFormat format;
    // One font serves all ranges, since it follows the layout's base font.
    format.setFont(emojiFontFor(layout.font()), QTextCharFormat::FontPropertiesAll);
    int start = -1;
    int length = 0;
    for (qsizetype i = 0; i < positions.size(); ++i) {
        if (start == -1)
            start = positions[i];
        ++length;
        // Closes a range at the last position or before a gap: positions 1, 2, 4, 5 give ranges of
        // length 2 at 1 and at 4. The end test comes first, so i + 1 is not read past the list.
        if (i == positions.size() - 1 || positions[i + 1] != start + length) {
            ranges.append({start, length, format});
            start = -1;
            length = 0;
        }
    }
    return ranges;
}

void Typography::applyEmojiFont(QTextDocument* document)
{
    // An empty document still counts one character, its final paragraph separator.
    if (document->characterCount() <= 1)
        return;
    // Runs are collected before anything is changed, because new formats split the fragments being
    // walked. Formatting leaves the text length alone, so the positions stay valid.
    QList<IndexRange> runs;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QString text = fragment.text();
            qsizetype i = 0;
            while (i < text.size()) {
                while (i < text.size() && !typography_cpp::isSurrogate(text.at(i)))
                    ++i;
                const qsizetype runStart = i;
                while (i < text.size() && typography_cpp::isSurrogate(text.at(i)))
                    ++i;
                // The end is exclusive: in a fragment at position 10, two letters followed by one
                // surrogate pair give the run 12 to 14.
                if (i > runStart)
                    runs.append(IndexRange(fragment.position() + runStart, fragment.position() + i));
            }
        }
    }
    // Leaving before the suspender is made spares the undo history of a document without runs.
    if (runs.isEmpty())
        return;
    typography_cpp::UndoRedoSuspender suspender(document);
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    for (const IndexRange& run : runs) {
        cursor.setPosition(int(run.startIndex()));
        cursor.setPosition(int(run.endIndex()), QTextCursor::KeepAnchor);
        // A run lies within one fragment and so has one format; starting from it keeps colours and
        // other settings while the font is replaced.
        QTextCharFormat format = cursor.charFormat();
        format.setFont(emojiFontFor(format.font()), QTextCharFormat::FontPropertiesAll);
        cursor.setCharFormat(format);
    }
    cursor.endEditBlock();
}
