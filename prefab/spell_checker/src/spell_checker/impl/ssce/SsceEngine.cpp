/*
 * Maps integer session ids to SsceSession objects and translates between the C-style interface,
 * with its raw buffers and error codes, and the QString methods of the sessions. A call that names
 * a session first looks it up in the one SessionTable, so an unknown id is reported before a bad
 * argument, and then works on the session without the table's lock.
 */
#include "spell_checker/impl/ssce/SsceEngine.h"

#include "spell_checker/impl/ssce/SsceSession.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QString>

#include <algorithm>
#include <limits>
#include <memory>

namespace spell_checker_impl {

namespace ssce_engine_cpp {

    // The open sessions by id. Calls hold the table's lock only to find their
    // session, so a lexicon loading on one thread does not hold up others.
    class SessionTable
    {
    public:
        // Never destroyed: dictionaries held by other function-local statics
        // close their sessions while the program's statics are destroyed.
        static SessionTable& instance()
        {
            static SessionTable* table = new SessionTable;
            return *table;
        }

        qint16 open()
        {
            QMutexLocker locker(&m_mutex);
            // Takes the lowest free id, so ids are reused: with 0, 1 and 2 open, closing 1 makes
            // the next session 1 again. The counter is an int because a qint16 could never pass
            // its own maximum to end the loop.
            for (int id = 0; id <= std::numeric_limits<qint16>::max(); ++id) {
                if (!m_sessions.contains(qint16(id))) {
                    m_sessions.insert(qint16(id), std::make_shared<SsceSession>());
                    return qint16(id);
                }
            }
            return SSCE_OUT_OF_MEMORY_ERR;
        }

        std::shared_ptr<SsceSession> find(qint16 id) const
        {
            QMutexLocker locker(&m_mutex);
            // The copied pointer keeps the session alive for the caller even if another thread
            // closes the id meanwhile; an unknown id gives null.
            return m_sessions.value(id);
        }

        bool close(qint16 id)
        {
            QMutexLocker locker(&m_mutex);
            // Drops only the table's reference; a call still running holds its own, and the
            // session goes with the last one.
            return m_sessions.remove(id);
        }

    private:
        // Guards m_sessions, not the state inside the sessions.
        mutable QMutex m_mutex;
        QHash<qint16, std::shared_ptr<SsceSession>> m_sessions;
    };

} // namespace ssce_engine_cpp

using ssce_engine_cpp::SessionTable;

qint16 SSCE_OpenSession()
{
    return SessionTable::instance().open();
}

qint16 SSCE_OpenLex(qint16 sessionId, const char* path, qint32 /*memoryBudget*/)
{
    const auto session = SessionTable::instance().find(sessionId);
    if (!session)
        return SSCE_BAD_SESSION_ID_ERR;
    if (path == nullptr)
        return SSCE_FILE_NOT_FOUND_ERR;
    return session->openLexicon(QString::fromLocal8Bit(path));
}

qint32 SSCE_SetOption(qint16 sessionId, quint32 option, quint32 value)
{
    const auto session = SessionTable::instance().find(sessionId);
    if (!session)
        return SSCE_BAD_SESSION_ID_ERR;
    session->setOption(option, value);
    return 0;
}

qint16 SSCE_CheckWord(qint16 sessionId, const SsceChar* word, SsceChar* replacement, qint32 replacementSize)
{
    const auto session = SessionTable::instance().find(sessionId);
    if (!session)
        return SSCE_BAD_SESSION_ID_ERR;
    if (word == nullptr)
        return SSCE_INVALID_WORD_ERR;
    if (replacement != nullptr && replacementSize > 0)
        replacement[0] = 0;
    // The word is read up to its NUL, so the caller must terminate it.
    return session->accepts(QString::fromUtf16(word)) ? 0 : kSsceMisspelled;
}

qint16 SSCE_Suggest(qint16 sessionId, const SsceChar* word, qint16 /*depth*/, SsceChar* buffer, qint32 bufferSize,
                    qint16* scores, qint16 scoreCount)
{
    const auto session = SessionTable::instance().find(sessionId);
    if (!session)
        return SSCE_BAD_SESSION_ID_ERR;
    if (word == nullptr)
        return SSCE_INVALID_WORD_ERR;
    if (buffer == nullptr || bufferSize < 1)
        return SSCE_BUFFER_TOO_SMALL_ERR;
    // Without scores the cap is 20; with them scoreCount can lower it, and a negative count
    // becomes 0, which yields an empty list.
    const int limit = scores == nullptr ? kSsceMaxSuggestions : qMin<int>(kSsceMaxSuggestions, qMax<int>(scoreCount, 0));
    qint32 position = 0;
    qint16 written = 0;
    for (const SsceSession::Suggestion& suggestion : session->suggest(QString::fromUtf16(word))) {
        // Room for the text, its terminator and the list's closing empty string.
        const qint32 size = qint32(suggestion.text.size());
        // A text of 5 units at position 0 needs 7. The first one that does not fit ends the list,
        // even if a shorter one follows, so the result is an unbroken start of the session's
        // order.
        if (written == limit || position + size + 2 > bufferSize)
            break;
        std::copy(suggestion.text.utf16(), suggestion.text.utf16() + size, buffer + position);
        position += size;
        buffer[position++] = 0;
        if (scores != nullptr)
            scores[written] = qint16(suggestion.distance);
        ++written;
    }
    // Stays in bounds: the loop leaves one unit free after each text, and bufferSize is at least 1
    // when nothing was written.
    buffer[position] = 0;
    return written;
}

qint16 SSCE_CloseSession(qint16 sessionId)
{
    return SessionTable::instance().close(sessionId) ? 0 : SSCE_BAD_SESSION_ID_ERR;
}

QList<std::pair<quint32, quint32>> ssceSessionOptions(qint16 sessionId)
{
    const auto session = SessionTable::instance().find(sessionId);
    return session ? session->options() : QList<std::pair<quint32, quint32>>();
}

} // namespace spell_checker_impl
