#include "qtaux_core/prime/BackgroundPriority.h"

#include "OcTest.h"
#include <QTest>
#include <QThread>

#include <algorithm>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace tst_background_priority_cpp {

int niceOfCurrentThread()
{
    return ::getpriority(PRIO_PROCESS, static_cast<id_t>(::syscall(SYS_gettid)));
}

} // namespace tst_background_priority_cpp

using tst_background_priority_cpp::niceOfCurrentThread;

class TestBackgroundPriority : public QObject
{
    Q_OBJECT

private slots:
    void lowersOnlyTheCallingThread()
    {
        const int mainBefore = niceOfCurrentThread();
        int inThread = -100;
        int again = -100;
        QThread* thread = QThread::create([&] {
            BackgroundPriority::lowerCurrentThread();
            inThread = niceOfCurrentThread();
            // A second call leaves it as it is.
            BackgroundPriority::lowerCurrentThread();
            again = niceOfCurrentThread();
        });
        thread->start();
        QVERIFY(thread->wait(10000));
        delete thread;
        // A background thread runs at nice 10; one that already runs at
        // that or lower (the whole program started with nice) stays there.
        QCOMPARE(inThread, std::max(mainBefore, 10));
        QCOMPARE(again, inThread);
        QCOMPARE(niceOfCurrentThread(), mainBefore);
    }
};

OC_TEST_GUILESS_MAIN(TestBackgroundPriority)
#include "tst_BackgroundPriority.moc"
