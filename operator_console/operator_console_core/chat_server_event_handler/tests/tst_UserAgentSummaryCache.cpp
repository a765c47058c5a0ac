/*
 * Checks a cache with room for two entries: a text is parsed once while its entry is kept and
 * again after it was displaced. The parse function appends each text it receives to a list, so a
 * lookup answered from the cache shows as no new list entry.
 */
#include "chat_server_event_handler/impl/UserAgentSummaryCache.h"

#include "OcTest.h"
#include <QImage>
#include <QTest>

using chat_server_event_handler_impl::UserAgentSummaryCache;

class TestUserAgentSummaryCache : public QObject
{
    Q_OBJECT

private slots:
    void eachTextIsParsedOnceWhileKept();
};

void TestUserAgentSummaryCache::eachTextIsParsedOnceWhileKept()
{
    QStringList parsed;
    const UserAgentSummaryCache cache(2, [&parsed](const QString& userAgent) {
        parsed.append(userAgent);
        return Visitor::UserAgentSummary("browser of " + userAgent, QImage(), "system of " + userAgent, QImage());
    });
    QCOMPARE(cache.summary("A").browserDisplayText(), QStringLiteral("browser of A"));
    QCOMPARE(cache.summary("B").osDisplayText(), QStringLiteral("system of B"));
    // This hit also renews A, which leaves B as the entry to be displaced.
    QCOMPARE(cache.summary("A").browserDisplayText(), QStringLiteral("browser of A"));
    QCOMPARE(parsed, QStringList({"A", "B"}));

    // B was used least recently: C takes its place.
    QCOMPARE(cache.summary("C").browserDisplayText(), QStringLiteral("browser of C"));
    QCOMPARE(cache.size(), 2);
    cache.summary("A");
    cache.summary("C");
    QCOMPARE(parsed, QStringList({"A", "B", "C"}));
    // B was displaced by C, so this lookup parses it a second time.
    QCOMPARE(cache.summary("B").osDisplayText(), QStringLiteral("system of B"));
    QCOMPARE(parsed, QStringList({"A", "B", "C", "B"}));
    QCOMPARE(cache.size(), 2);
}

OC_TEST_GUILESS_MAIN(TestUserAgentSummaryCache)
#include "tst_UserAgentSummaryCache.moc"
