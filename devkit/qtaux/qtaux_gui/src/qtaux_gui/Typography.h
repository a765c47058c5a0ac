#pragma once

#include <QFont>
#include <QImage>
#include <QList>
#include <QString>
#include <QTextLayout>

class QPaintDevice;
class QTextDocument;

// The process-wide typography service: loads the program's own fonts on
// first use, hands out the fonts widgets use, and fits the emoji font (Noto
// Color Emoji) to text fonts. Emoji are recognised by their UTF-16 form:
// every surrogate code unit belongs to an emoji run, so characters of the
// Basic Multilingual Plane are never treated as emoji.
class Typography
{
public:
    // Switches the platform to the FreeType font engine; call before the
    // application object exists and hand it the changed arguments. On Linux
    // FreeType is the engine already: the arguments stay as they are.
    static void setupFreeTypeFontEngineForWindows(int& argc, char**& argv);
    static bool isFreeTypeFontEngineRequested();

    // The instance; the first call comes from the GUI thread after the
    // application object exists, later ones from any thread.
    static Typography* instance();

    QFont emojiFont() const { return m_emojiFont; }
    QFont applicationFont() const;
    QFont largerApplicationFont(const QPaintDevice* device) const;
    QFont monospaceFont() const;
    QFont defaultFont() const;

    // The emoji font sized to sit in text set in the base font; every
    // attribute it does not set itself follows the base font.
    static QFont emojiFontFor(const QFont& baseFont);
    // A transparent square image with the emoji drawn centred as large as
    // fits; null for a side of 1 or less, or when no size fits. Any thread.
    static QImage emojiFromEmojiFont(const QString& emoji, int maxSideLengthInPx);
    // One range with the fitted emoji font per run of surrogate code units.
    static QList<QTextLayout::FormatRange> emojiFormatRanges(const QTextLayout& layout);
    // Gives every run of surrogate code units the fitted emoji font, without
    // an undo step.
    static void applyEmojiFont(QTextDocument* document);

    // The emoji font's family for the FreeType flag: "QVN Noto Color Emoji"
    // when requested and loaded, else "Noto Color Emoji".
    static QString emojiFamily(bool freeTypeRequested);

private:
    Typography();
    static QFont createEmojiFont(bool freeTypeRequested);

    QFont m_emojiFont;
};

namespace typography_impl {
// Pixel sizes of the emoji font found per side length, shared by all threads.
class EmojiSizeCache
{
public:
    static int find(int side); // -1 when not searched yet
    static void store(int side, int pixelSize);
    static int count();
};
} // namespace typography_impl
