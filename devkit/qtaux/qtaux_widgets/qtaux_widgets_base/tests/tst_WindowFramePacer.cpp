/*
 * Checks how often a child widget is painted once a pacer is installed on its top-level window. A
 * lone change after a quiet spell must paint within the same turn of the event loop, while a dense
 * burst must not paint more than once per frame. An event filter on the child notes the frame of
 * each paint, and both tests measure from a count taken after a short rest.
 */
#include "qtaux_widgets_base/frame_pacer/WindowFramePacer.h"

#include "qtaux_core/time/FrameClock.h"

#include "OcTest.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QTest>
#include <QWidget>

namespace tst_window_frame_pacer {

// Counts the paints of one widget and the frame each fell in.
struct PaintCounter : QObject
{
    int paints = 0;
    QList<qint64> frames;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            // The count and the list grow together, so a count taken earlier also serves as an
            // index into frames.
            ++paints;
            frames.append(FrameClock::frame());
        }
        return false;
    }
};

} // namespace tst_window_frame_pacer

class TestWindowFramePacer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void aChangeInAQuietFramePaintsInTheSameTurn();
    void changesOfABusyFramePaintOnceAtTheNextFrame();

private:
    QWidget* m_window = nullptr;
    QWidget* m_child = nullptr;
    WindowFramePacer* m_pacer = nullptr;
    tst_window_frame_pacer::PaintCounter* m_counter = nullptr;
};

void TestWindowFramePacer::init()
{
    m_window = new QWidget;
    m_window->resize(100, 60);
    m_child = new QWidget(m_window);
    m_child->setGeometry(10, 10, 20, 20);
    m_pacer = WindowFramePacer::install(m_window);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // Created only after the window is exposed, so paints before that are not counted.
    m_counter = new tst_window_frame_pacer::PaintCounter;
    m_child->installEventFilter(m_counter);
}

void TestWindowFramePacer::cleanup()
{
    delete m_window;
    m_window = nullptr;
    delete m_counter;
    m_counter = nullptr;
}

void TestWindowFramePacer::aChangeInAQuietFramePaintsInTheSameTurn()
{
    QTest::qWait(3 * FrameClock::kFrameMillis);
    const int before = m_counter->paints;
    m_child->update();
    QCoreApplication::processEvents();
    QCOMPARE(m_counter->paints, before + 1);
}

void TestWindowFramePacer::changesOfABusyFramePaintOnceAtTheNextFrame()
{
    QTest::qWait(3 * FrameClock::kFrameMillis);
    const int before = m_counter->paints;
    QElapsedTimer burst;
    burst.start();
    int changes = 0;
    while (burst.elapsed() < 10 * FrameClock::kFrameMillis) {
        m_child->update();
        ++changes;
        QTest::qWait(2);
    }
    // Whole frames of the burst plus two for the partly covered ones at its ends: 10.5 frames give
    // 10 + 2 = 12.
    const qint64 frames = burst.elapsed() / FrameClock::kFrameMillis + 2;
    // The last change still reaches the screen.
    QTRY_VERIFY(!m_pacer->isHolding());
    QCoreApplication::processEvents();
    const int paints = m_counter->paints - before;
    QVERIFY2(paints <= frames,
             qPrintable(QStringLiteral("%1 paints for %2 changes in %3 frames").arg(paints).arg(changes).arg(frames)));
    // A single paint would mean that the changes were held back until the burst was over.
    QVERIFY(paints >= 2);
    // Never twice in one frame.
    const QList<qint64> painted = m_counter->frames.mid(before);
    for (qsizetype i = 1; i < painted.size(); ++i)
        QVERIFY2(painted.at(i) != painted.at(i - 1), qPrintable(QStringLiteral("two paints in frame %1").arg(painted.at(i))));
}

OC_TEST_MAIN(TestWindowFramePacer)

#include "tst_WindowFramePacer.moc"
