#include "qtaux_widgets_base/common/ShownWork.h"

#include "OcTest.h"

#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

class TestShownWork : public QObject
{
    Q_OBJECT

private slots:
    void runsWhereSeenAndOnceOnTheWayBack_data()
    {
        QTest::addColumn<QString>("away");
        QTest::newRow("window hidden") << "window hidden";
        QTest::newRow("window minimised") << "window minimised";
        QTest::newRow("parent hidden") << "parent hidden";
    }

    // While seen every request runs at once; while away the requests leave
    // one mark, and the way back runs the work once, seeing the widget as
    // it is then.
    void runsWhereSeenAndOnceOnTheWayBack()
    {
        QFETCH(QString, away);
        QWidget window;
        auto* box = new QWidget(&window);
        auto* label = new QLabel(box);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(box);
        QList<bool> runs;
        auto* work = new ShownWork(label, label, [&] { runs.append(ShownWork::isSeen(label)); });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        work->request();
        work->request();
        QCOMPARE(runs, QList<bool>({true, true}));

        runs.clear();
        if (away == "window hidden")
            window.hide();
        else if (away == "window minimised")
            window.showMinimized();
        else
            box->hide();
        QVERIFY(!ShownWork::isSeen(label));
        for (int i = 0; i < 5; ++i)
            work->request();
        QVERIFY(runs.isEmpty());
        QVERIFY(work->isPending());

        if (away == "window hidden")
            window.show();
        else if (away == "window minimised")
            window.showNormal();
        else
            box->show();
        QTRY_VERIFY(ShownWork::isSeen(label));
        QCOMPARE(runs, QList<bool>({true}));
        QVERIFY(!work->isPending());

        // Shown again with nothing asked meanwhile: nothing to catch up.
        window.hide();
        window.show();
        QCOMPARE(runs.size(), 1);
    }
};

OC_TEST_MAIN(TestShownWork)

#include "tst_ShownWork.moc"
