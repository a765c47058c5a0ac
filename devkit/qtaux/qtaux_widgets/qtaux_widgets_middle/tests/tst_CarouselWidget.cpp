/*
 * Exercises CarouselWidget from outside through its signals, its page list, the messages it logs
 * and the pages' visibility and geometry. Each slot builds its own carousel, so no state passes
 * from one test to the next. SignalLog records the order of signals, which a set of separate
 * QSignalSpy objects would not show, and sendKey tells whether a key was consumed. Watchers are
 * attached after the setup whose signals should not count. The last group of cases has a receiver
 * delete the carousel in the middle of a signal and then checks that the call still returns
 * normally.
 */
#include "qtaux_widgets_middle/carousel_widget/CarouselWidget.h"
#include "qtaux_widgets_middle/carousel_widget/CarouselWidgetTransitionAnimator.h"

#include "MessageCapture.h"
#include "MiddleTestUtil.h"

#include "OcTest.h"
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace tst_carousel_widget_cpp {

// The signals of a carousel in the order they came, as "name index".
class SignalLog : public QObject
{
public:
    // The carousel becomes the parent, so tests create the log with plain new and never delete it.
    // Signals sent before construction are not recorded, which lets a test set up its pages first.
    explicit SignalLog(CarouselWidget* carousel)
        : QObject(carousel)
    {
        // The log lives in the carousel's thread, so these connections run during the emit and the
        // entries keep the order of emission, even between different signals.
        connect(carousel, &CarouselWidget::currentChanged, this, [this](int i) { add("current", i); });
        connect(carousel, &CarouselWidget::widgetInserted, this, [this](int i) { add("inserted", i); });
        connect(carousel, &CarouselWidget::widgetRemoved, this, [this](int i) { add("removed", i); });
    }

    // Empties the log as it reads it, so each comparison covers just the signals since the
    // previous take().
    QStringList take()
    {
        const QStringList taken = m_entries;
        m_entries.clear();
        return taken;
    }

private:
    void add(const char* name, int index) { m_entries.append(QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(index)); }

    QStringList m_entries;
};

// A page that asks for a minimum size.
class HintedPage : public QWidget
{
public:
    explicit HintedPage(const QSize& hint)
        : m_hint(hint)
    {
    }
    // Plain QWidget pages without a layout have no useful minimum, so this override gives the
    // carousel a known size to work with.
    QSize minimumSizeHint() const override { return m_hint; }

private:
    QSize m_hint;
};

// Returns whether the widget consumed the key. sendEvent delivers before it returns, so the event
// can live on the stack and its accepted flag is final when read.
bool sendKey(QWidget* widget, int key)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
    return event.isAccepted();
}

} // namespace tst_carousel_widget_cpp

class TestCarouselWidget : public QObject
{
    Q_OBJECT

private slots:
    void addingPages();
    void addingTwiceIsRefused();
    void removingPages();
    void destroyedPageLeaves();
    void setCurrentWidget();
    void slides();
    void leaveCanBeVetoed();
    void keys();
    void focusFollowsCurrentPage();
    void minimumSizeHint();
    void receiverDeletesTheCarousel_data();
    void receiverDeletesTheCarousel();
};

void TestCarouselWidget::addingPages()
{
    using namespace tst_carousel_widget_cpp;
    CarouselWidget carousel;
    auto* log = new SignalLog(&carousel);
    // Without pages the index is -1 and the current page is null.
    QCOMPARE(carousel.currentIndex(), -1);
    QVERIFY(!carousel.currentWidget());
    auto* first = new QWidget;
    carousel.addWidget(first);
    // The first page becomes current by itself, and currentChanged comes before widgetInserted. A
    // receiver of currentChanged therefore can't count on having heard of the insertion.
    QCOMPARE(log->take(), QStringList({"current 0", "inserted 0"}));
    QCOMPARE(first->parent(), &carousel);
    auto* second = new QWidget;
    carousel.addWidget(second);
    // A later page leaves the current one alone, so there is no "current" entry.
    QCOMPARE(log->take(), QStringList({"inserted 1"}));
    QCOMPARE(carousel.currentWidget(), first);
    QCOMPARE(carousel.nextWidget(), second);
    QVERIFY(!carousel.previousWidget());
    QCOMPARE(carousel.widgetAt(1), second);
    // Indexes outside 0 to count() - 1 give null on both sides, here 2 and -1 with two pages.
    QVERIFY(!carousel.widgetAt(2));
    QVERIFY(!carousel.widgetAt(-1));
    QCOMPARE(carousel.indexOf(second), 1);
    carousel.resize(200, 100);
    carousel.show();
    QVERIFY(first->isVisible());
    QVERIFY(!second->isVisible());
    // Without a title bar the current page gets the full 200 x 100 area.
    QCOMPARE(first->geometry(), QRect(0, 0, 200, 100));
}

void TestCarouselWidget::addingTwiceIsRefused()
{
    CarouselWidget carousel;
    auto* page = new QWidget;
    carousel.addWidget(page);
    // Created after the first addWidget, so a count of 0 speaks for the second call alone.
    QSignalSpy inserted(&carousel, &CarouselWidget::widgetInserted);
    // The refusal shows itself as a logged critical message, so the capture has to exist before
    // the call that causes it.
    MessageCapture capture;
    carousel.addWidget(page);
    QVERIFY(middle_test_util::hasMessage(capture, QtCriticalMsg, QStringLiteral("Already contains this widget.")));
    QCOMPARE(inserted.count(), 0);
    QCOMPARE(carousel.count(), 1);
}

void TestCarouselWidget::removingPages()
{
    using namespace tst_carousel_widget_cpp;
    CarouselWidget carousel;
    QWidget* pages[] = {new QWidget, new QWidget, new QWidget};
    for (QWidget* page : pages)
        carousel.addWidget(page);
    carousel.setCurrentWidget(pages[2]);
    // Attached after setCurrentWidget, so the move to page 2 is not in the log.
    auto* log = new SignalLog(&carousel);
    // Removing the current last page makes the new last page current.
    carousel.removeWidget(pages[2]);
    // The current index drops from 2 to 1 before the removal is reported, and "removed" carries
    // the index the page had before it left.
    QCOMPARE(log->take(), QStringList({"current 1", "removed 2"}));
    // Removal takes the page out of the list but not out of the widget tree: it stays a hidden
    // child, so the carousel's destructor still frees it.
    QCOMPARE(pages[2]->parent(), &carousel);
    QVERIFY(pages[2]->isHidden());
    carousel.removeWidget(pages[2]);
    // Removing a page that is no longer in the list sends no signal.
    QCOMPARE(log->take(), QStringList());
    carousel.removeWidget(pages[0]);
    // The current page stays pages[1], but its index shifts from 1 to 0 when page 0 goes, and that
    // shift alone is reported as currentChanged.
    QCOMPARE(log->take(), QStringList({"current 0", "removed 0"}));
    QCOMPARE(carousel.currentWidget(), pages[1]);
    carousel.removeWidget(pages[1]);
    // Removing the last remaining page leaves nothing current, which is reported as index -1.
    QCOMPARE(log->take(), QStringList({"current -1", "removed 0"}));
    QCOMPARE(carousel.currentIndex(), -1);
}

void TestCarouselWidget::destroyedPageLeaves()
{
    using namespace tst_carousel_widget_cpp;
    CarouselWidget carousel;
    auto* first = new QWidget;
    auto* second = new QWidget;
    carousel.addWidget(first);
    carousel.addWidget(second);
    auto* log = new SignalLog(&carousel);
    delete first;
    // The current page at index 0 dies and the second page moves into its place. The index is 0
    // before and after, so there is no currentChanged although the current widget differs.
    QCOMPARE(log->take(), QStringList({"removed 0"}));
    QCOMPARE(carousel.widgets(), QList<QWidget*>({second}));
    QCOMPARE(carousel.currentWidget(), second);
}

void TestCarouselWidget::setCurrentWidget()
{
    CarouselWidget carousel;
    auto* first = new QWidget;
    auto* second = new QWidget;
    carousel.addWidget(first);
    carousel.addWidget(second);
    QSignalSpy current(&carousel, &CarouselWidget::currentChanged);
    carousel.setCurrentWidget(first);
    // Setting the page that is already current sends nothing.
    QCOMPARE(current.count(), 0);

    MessageCapture capture;
    carousel.setCurrentWidget(nullptr);
    QWidget stranger;
    // A page that was never added is refused with its own message, different from the one for
    // nullptr, and the current page stays as it is.
    carousel.setCurrentWidget(&stranger);
    QVERIFY(middle_test_util::hasMessage(capture, QtCriticalMsg, QStringLiteral("Cannot set nullptr as a current widget")));
    QVERIFY(middle_test_util::hasMessage(capture, QtCriticalMsg,
                                         QStringLiteral("The new current widget must already be contained in this CarouselWidget.")));
    QCOMPARE(current.count(), 0);

    carousel.setCurrentWidget(second);
    QCOMPARE(current.count(), 1);
    QCOMPARE(current.at(0).at(0).toInt(), 1);
    // Changing the page directly on this carousel, which was never shown, leaves no animator
    // behind. The slide calls on a shown carousel in slides() do create one.
    QVERIFY(!carousel.findChild<CarouselWidgetTransitionAnimator*>());
}

void TestCarouselWidget::slides()
{
    CarouselWidget carousel;
    auto* first = new QWidget;
    auto* second = new QWidget;
    carousel.addWidget(first);
    carousel.addWidget(second);
    carousel.resize(200, 100);
    carousel.show();

    MessageCapture capture;
    // The two ends behave differently: sliding back from the first page is silent, while sliding
    // forward from the last page logs a critical message.
    carousel.slideBackward();
    QCOMPARE(carousel.currentIndex(), 0);
    QVERIFY(capture.messages().isEmpty());

    carousel.slideForward();
    // The index changes as soon as the slide begins, not when the animation ends.
    QCOMPARE(carousel.currentIndex(), 1);
    QVERIFY(carousel.findChild<CarouselWidgetTransitionAnimator*>());
    carousel.slideForward();
    QCOMPARE(carousel.currentIndex(), 1);
    QVERIFY(middle_test_util::hasMessage(capture, QtCriticalMsg, QStringLiteral("nextWidget() == nullptr")));

    carousel.slideBackward();
    QCOMPARE(carousel.currentIndex(), 0);

    CarouselWidget empty;
    // With no page at all the missing current page is what gets reported.
    empty.slideForward();
    QVERIFY(middle_test_util::hasMessage(capture, QtCriticalMsg, QStringLiteral("currentWidget() == nullptr")));
}

void TestCarouselWidget::leaveCanBeVetoed()
{
    CarouselWidget carousel;
    carousel.addWidget(new QWidget);
    carousel.addWidget(new QWidget);
    bool veto = true;
    int asked = 0;
    // The receiver answers by writing through the pointer, so it has to run before the emit
    // returns. A queued call would write too late to affect the decision.
    connect(
        &carousel, &CarouselWidget::leaveCurrentEvent, this, [&](bool* allow) {
            ++asked;
            // The answer arrives preset to true, so a receiver that writes nothing allows the
            // move.
            QVERIFY(*allow);
            *allow = !veto;
        },
        Qt::DirectConnection);
    carousel.slideForward();
    QCOMPARE(asked, 1);
    QCOMPARE(carousel.currentIndex(), 0);
    veto = false;
    carousel.slideForward();
    QCOMPARE(carousel.currentIndex(), 1);
    veto = true;
    carousel.slideBackward();
    // Three attempts give three questions, whether the move was vetoed or not and in either
    // direction.
    QCOMPARE(asked, 3);
    QCOMPARE(carousel.currentIndex(), 1);
}

void TestCarouselWidget::keys()
{
    using namespace tst_carousel_widget_cpp;
    CarouselWidget carousel;
    carousel.addWidget(new QWidget);
    carousel.addWidget(new QWidget);
    // On the first page there is nowhere to go back to, so the key is left unaccepted. The same
    // holds for Key_Forward on the last page below.
    QVERIFY(!sendKey(&carousel, Qt::Key_Back));
    QVERIFY(sendKey(&carousel, Qt::Key_Forward));
    QCOMPARE(carousel.currentIndex(), 1);
    QVERIFY(!sendKey(&carousel, Qt::Key_Forward));
    // An earlier page exists here, yet the arrow key is not taken as a page key.
    QVERIFY(!sendKey(&carousel, Qt::Key_Left));
    QVERIFY(sendKey(&carousel, Qt::Key_Back));
    QCOMPARE(carousel.currentIndex(), 0);
}

void TestCarouselWidget::focusFollowsCurrentPage()
{
    CarouselWidget carousel;
    auto* firstField = new QLineEdit;
    auto* secondField = new QLineEdit;
    carousel.addWidget(firstField);
    carousel.addWidget(secondField);
    carousel.show();
    carousel.activateWindow();
    // Keyboard focus is given only within an active window, so the focus checks have to wait for
    // activation.
    QVERIFY(QTest::qWaitForWindowActive(&carousel));
    // Focus given to the carousel itself ends up on its current page.
    carousel.setFocus();
    QTRY_VERIFY(firstField->hasFocus());
    carousel.setCurrentWidget(secondField);
    // The old page loses focus during the call, while the new page's focus is polled for.
    QVERIFY(!firstField->hasFocus());
    QTRY_VERIFY(secondField->hasFocus());
}

void TestCarouselWidget::receiverDeletesTheCarousel_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("current changed") << "set current";
    QTest::newRow("leaving the current page") << "leave";
    QTest::newRow("current changed: first page added") << "add first";
    QTest::newRow("current changed: current page removed") << "remove current";
    QTest::newRow("current changed: current page destroyed") << "destroy current";
}

// The carousel touches nothing of itself once a receiver deleted it.
void TestCarouselWidget::receiverDeletesTheCarousel()
{
    QFETCH(QString, change);
    QWidget window;
    // The QPointer turns null when the carousel dies, which is how the test sees the deletion. The
    // window is the parent and frees the carousel if a check fails first.
    QPointer<CarouselWidget> carousel = new CarouselWidget(&window);
    const auto deleteCarousel = [&carousel] { delete carousel; };
    if (change == "add first") {
        // Connected before any page is added, because the first addWidget already changes the
        // current index from -1 to 0.
        connect(carousel, &CarouselWidget::currentChanged, &window, deleteCarousel);
        carousel->addWidget(new QWidget);
        QVERIFY(carousel.isNull());
        return;
    }
    auto* second = new QWidget;
    carousel->addWidget(new QWidget);
    carousel->addWidget(second);
    window.resize(200, 100);
    window.show();
    if (change == "leave") {
        // The receiver leaves the answer at true, so slideForward would go on with the move if it
        // did not notice that the carousel is gone.
        connect(carousel, &CarouselWidget::leaveCurrentEvent, &window, [&carousel](bool*) { delete carousel; });
        carousel->slideForward();
    } else if (change == "set current") {
        connect(carousel, &CarouselWidget::currentChanged, &window, deleteCarousel);
        carousel->setCurrentWidget(second);
    } else {
        // The second page is made current before the connection exists. Otherwise this change
        // would already delete the carousel, and the removal under test would not be reached.
        carousel->setCurrentWidget(second);
        connect(carousel, &CarouselWidget::currentChanged, &window, deleteCarousel);
        if (change == "remove current") {
            carousel->removeWidget(second);
        } else {
            // A page another widget took over: its end comes from outside.
            second->setParent(&window);
            delete second;
        }
    }
    QVERIFY(carousel.isNull());
}

void TestCarouselWidget::minimumSizeHint()
{
    CarouselWidget carousel;
    // Without pages the hint is a valid empty size of 0 x 0, not the invalid size of -1 x -1.
    QCOMPARE(carousel.minimumSizeHint(), QSize(0, 0));
    carousel.addWidget(new tst_carousel_widget_cpp::HintedPage(QSize(300, 20)));
    carousel.addWidget(new tst_carousel_widget_cpp::HintedPage(QSize(50, 200)));
    // Width and height are the largest over the pages, each taken separately: max(300, 50) = 300
    // and max(20, 200) = 200, although no single page asks for 300 x 200.
    QCOMPARE(carousel.minimumSizeHint(), QSize(300, 200));
}

OC_TEST_MAIN(TestCarouselWidget)
#include "tst_CarouselWidget.moc"
