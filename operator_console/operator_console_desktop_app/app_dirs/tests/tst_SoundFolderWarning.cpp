#include "app_dirs/AppDirs.h"

#include "BoxAnswerer.h"
#include "OcTest.h"

#include <QApplication>
#include <QFileInfo>
#include <QPointer>
#include <QTest>

// The warning of a missing sound folder comes with the first sound of a run,
// over whatever window is active; that window may go while the box is open
// (a tool window closed with its profile). A program of its own: the folders
// are found, and the warning shown, once per run.
class TestSoundFolderWarning : public QObject
{
    Q_OBJECT

private slots:
    void theWindowUnderTheBoxGoesWhileItIsOpen()
    {
        auto* window = new QWidget;
        window->show();
        QApplication::setActiveWindow(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
        QPointer<QWidget> parentSeen;
        BoxAnswerer boxes([&](QMessageBox* box) {
            parentSeen = box->parentWidget();
            delete window;
        });
        QVERIFY(!QFileInfo(AppDirs::instance().soundDir()).isDir());
        QTRY_COMPARE(boxes.count, 1);
        QCOMPARE(boxes.title, QString("Sound directory not found"));
        QVERIFY(parentSeen.isNull());
        // The box went with its window.
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    }
};

OC_TEST_MAIN(TestSoundFolderWarning)
#include "tst_SoundFolderWarning.moc"
