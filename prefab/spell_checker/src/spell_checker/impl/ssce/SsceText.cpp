/*
 * Converts between QString and the zero-terminated 16-bit strings of the engine's interface,
 * unpacks its suggestion buffers and turns its error codes into text. The functions are
 * independent of each other and keep no state beyond a constant table of names.
 */
#include "spell_checker/impl/ssce/SsceText.h"

#include <QHash>

#include <algorithm>

namespace spell_checker_impl {

std::unique_ptr<SsceChar[]> toSsceText(const QString& text)
{
    const qsizetype size = text.size();
    // One unit more than the text for the terminator; the caller owns the array. A 0 inside the
    // text is copied too, and a reader that stops at the first 0 sees only the part before it.
    auto units = std::make_unique<SsceChar[]>(size + 1);
    std::copy(text.utf16(), text.utf16() + size, units.get());
    units[size] = 0;
    return units;
}

QString fromSsceText(const SsceChar* text)
{
    // Without a length fromUtf16 scans for the terminator, so the text must have one.
    return QString::fromUtf16(text);
}

QStringList parseSsceSuggestions(const SsceChar* buffer, qint32 bufferSize)
{
    QStringList suggestions;
    qint32 position = 0;
    // For "ab", 0, "c", 0, 0 the strings start at 0 and 3, and the 0 at position 5 ends the list.
    while (position < bufferSize && buffer[position] != 0) {
        const SsceChar* start = buffer + position;
        const SsceChar* end = std::find(start, buffer + bufferSize, SsceChar(0));
        // A string that runs to the end of the buffer without its terminator is cut off: dropped.
        if (end == buffer + bufferSize)
            break;
        suggestions.append(QString::fromUtf16(start, end - start));
        position = qint32(end - buffer) + 1;
    }
    return suggestions;
}

QString ssceErrorText(qint16 code)
{
    // Built once, at the first call.
    static const QHash<qint16, const char*> kNames = {
        {-2, "SSCE_BAD_SESSION_ID_ERR"},
        {-3, "SSCE_WORD_NOT_FOUND_ERR"},
        {-4, "SSCE_FILE_NOT_FOUND_ERR"},
        {-6, "SSCE_UNKNOWN_ACTION_ERR"},
        {-7, "SSCE_BAD_LEXICON_ID_ERR"},
        {-8, "SSCE_BUFFER_TOO_SMALL_ERR"},
        {-9, "SSCE_READ_ONLY_LEXICON_ERR"},
        {-12, "SSCE_OUT_OF_MEMORY_ERR"},
        {-13, "SSCE_UNSUPPORTED_ACTION_ERR"},
        {-14, "SSCE_LEXICON_EXISTS_ERR"},
        {-16, "SSCE_BAD_BLOCK_ID_ERR"},
        {-17, "SSCE_CANCEL_ERR"},
        {-19, "SSCE_INVALID_WORD_ERR"},
        {-20, "SSCE_WORD_OUT_OF_SEQUENCE_ERR"},
        {-22, "SSCE_FILE_READ_ERR"},
        {-23, "SSCE_FILE_WRITE_ERR"},
        {-24, "SSCE_FILE_OPEN_ERR"},
        {-25, "SSCE_BUSY_ERR"},
        {-26, "SSCE_UNKNOWN_LEX_FORMAT_ERR"},
    };
    const char* name = kNames.value(code, "Unknown SSCE Error");
    return QStringLiteral("(%1) %2").arg(code).arg(QLatin1String(name));
}

} // namespace spell_checker_impl
