#pragma once

#include <QList>
#include <QtGlobal>

#include <utility>

// Our own spell-checking engine behind the six calls of the SSCE interface,
// over plain word lists: a lexicon (".clx" or ".tlx") is a UTF-8 text file
// with one word per line; any other file, a binary lexicon for instance, is
// refused with SSCE_UNKNOWN_LEX_FORMAT_ERR. Sessions live in one table under
// a lock, so sessions may be opened on worker threads while others check
// words on the GUI thread; each session serialises its own calls.
//
// Options (SSCE_SetOption): kSsceOptionCaseSensitive makes letter case count
// (a lower-case lexicon word still matches with an initial capital or in
// capitals); kSsceOptionSplitContractedWords checks the parts around an
// apostrophe ("l'homme" as "l'" or "l", and "homme"; either apostrophe); kSsceOptionSplitWords
// accepts a compound of two lexicon words; kSsceOptionSuggestSplitWords
// proposes the two words of a missing space. The phonetic pair and every
// other option are accepted and change nothing. Suggestions are the lexicon
// words within two edits (insertion, deletion, substitution, transposition,
// letter case ignored), nearest first, at most 20.
namespace spell_checker_impl {

using SsceChar = char16_t;

constexpr qint16 SSCE_BAD_SESSION_ID_ERR = -2;
constexpr qint16 SSCE_FILE_NOT_FOUND_ERR = -4;
constexpr qint16 SSCE_BUFFER_TOO_SMALL_ERR = -8;
constexpr qint16 SSCE_OUT_OF_MEMORY_ERR = -12;
constexpr qint16 SSCE_INVALID_WORD_ERR = -19;
constexpr qint16 SSCE_FILE_READ_ERR = -22;
constexpr qint16 SSCE_FILE_OPEN_ERR = -24;
constexpr qint16 SSCE_UNKNOWN_LEX_FORMAT_ERR = -26;
// SSCE_CheckWord's answer for a word the session does not accept.
constexpr qint16 kSsceMisspelled = 1;

constexpr quint32 kSsceOptionCaseSensitive = 0x200;
constexpr quint32 kSsceOptionSplitContractedWords = 0x800;
constexpr quint32 kSsceOptionSplitWords = 0x1000;
constexpr quint32 kSsceOptionSuggestSplitWords = 0x2000;
constexpr quint32 kSsceOptionSuggestPhonetic = 0x4000;
constexpr quint32 kSsceOptionSuggestTyping = 0x8000;

// At most this many suggestions, whatever the buffers would hold.
constexpr int kSsceMaxSuggestions = 20;

// A new session id (0 or more), or SSCE_OUT_OF_MEMORY_ERR when all are taken.
qint16 SSCE_OpenSession();
// Loads the word list at path (local 8-bit encoding) into the session; the
// lexicon's id within the session, or an error code. memoryBudget is unused.
qint16 SSCE_OpenLex(qint16 sessionId, const char* path, qint32 memoryBudget);
// 0, or SSCE_BAD_SESSION_ID_ERR.
qint32 SSCE_SetOption(qint16 sessionId, quint32 option, quint32 value);
// 0 when the session accepts the word, kSsceMisspelled when not,
// or an error code. The replacement buffer gets an empty string.
qint16 SSCE_CheckWord(qint16 sessionId, const SsceChar* word, SsceChar* replacement, qint32 replacementSize);
// Writes suggestions into buffer as consecutive NUL-terminated strings ended
// by an empty string, never past bufferSize units, and their distances into
// scores (at most scoreCount); returns how many, or an error code. depth is unused.
qint16 SSCE_Suggest(qint16 sessionId, const SsceChar* word, qint16 depth, SsceChar* buffer, qint32 bufferSize,
                    qint16* scores, qint16 scoreCount);
// Releases the session and its lexicons; 0, or SSCE_BAD_SESSION_ID_ERR.
qint16 SSCE_CloseSession(qint16 sessionId);

// The options set on a session, in the order set (diagnostics); empty for an unknown session.
QList<std::pair<quint32, quint32>> ssceSessionOptions(qint16 sessionId);

} // namespace spell_checker_impl
