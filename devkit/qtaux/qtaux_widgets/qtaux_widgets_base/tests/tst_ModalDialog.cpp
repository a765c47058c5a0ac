#include "qtaux_widgets_base/common/ModalDialog.h"

#include "BoxAnswerer.h"
#include "FileDialogAnswer.h"
#include "OcTest.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHash>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPointer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Dialogs run modally on the heap: a parent or a caller that goes while the
// dialog is open takes it along, and the code after exec() learns of it.
class TestModalDialog : public QObject
{
    Q_OBJECT

public:
    enum class Kind
    {
        box,
        saveFile,
        openFile
    };
    enum class Goes
    {
        nothing,
        parent,
        caller
    };
    Q_ENUM(Kind)
    Q_ENUM(Goes)

private:
    // Runs a dialog of the kind given over a window; once it is open, runs
    // whileOpen and accepts the dialog where it is still there (a file
    // dialog with the name given). Returns whether the run told that
    // something went: no result, or no file chosen.
    static bool runAndTellGone(Kind kind, QWidget* parent, const QObject* caller, const std::function<void()>& whileOpen,
                               const QString& name, QString* chosen)
    {
        auto answer = [&](QDialog* dialog) {
            const QPointer<QDialog> alive(dialog);
            whileOpen();
            if (!alive)
                return;
            if (auto* fileDialog = qobject_cast<QFileDialog*>(dialog)) {
                fileDialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(name);
                QMetaObject::invokeMethod(fileDialog, "accept");
            }
        };
        if (kind == Kind::box) {
            BoxAnswerer boxes([&](QMessageBox* box) { answer(box); });
            ModalDialog modal(new QMessageBox(QMessageBox::Warning, "Title", "Text", QMessageBox::Ok, parent),
                              caller);
            return !modal.exec().has_value();
        }
        FileDialogAnswer files([&](QFileDialog* dialog) { answer(dialog); });
        *chosen = kind == Kind::saveFile ? ModalDialog::getSaveFileName(caller, parent, "Save", QString(), QString())
                                         : ModalDialog::getOpenFileName(caller, parent, "Open", QString(), QString());
        return chosen->isEmpty();
    }

private slots:
    void theCodeAfterTheDialogLearnsWhatWent_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<Goes>("goes");
        for (const auto& [kindName, kind] : {std::pair{"message box", Kind::box}, std::pair{"save file", Kind::saveFile},
                                             std::pair{"open file", Kind::openFile}}) {
            QTest::newRow(qPrintable(QString("%1, nothing goes").arg(kindName))) << kind << Goes::nothing;
            QTest::newRow(qPrintable(QString("%1, its parent goes").arg(kindName))) << kind << Goes::parent;
            QTest::newRow(qPrintable(QString("%1, the caller goes").arg(kindName))) << kind << Goes::caller;
        }
    }

    void theCodeAfterTheDialogLearnsWhatWent()
    {
        QFETCH(Kind, kind);
        QFETCH(Goes, goes);
        QTemporaryDir folder;
        const QString name = folder.filePath("chosen.txt");
        if (kind == Kind::openFile) {
            QFile file(name);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        auto window = std::make_unique<QWidget>();
        window->show();
        auto caller = std::make_unique<QObject>();
        bool opened = false;
        auto whileOpen = [&] {
            opened = true;
            if (goes == Goes::parent)
                window.reset();
            else if (goes == Goes::caller)
                caller.reset();
        };
        QString chosen;
        const bool toldGone = runAndTellGone(kind, window.get(), caller.get(), whileOpen, name, &chosen);
        QVERIFY(opened);
        QCOMPARE(toldGone, goes != Goes::nothing);
        if (kind != Kind::box)
            QCOMPARE(chosen, goes == Goes::nothing ? name : QString());
    }

    // A FIFO waits for a writer and a kernel file for news: the program's
    // file dialogs tell the files of a folder by their names and read none
    // of them. Anyone who opens the FIFO is let go by a writer that comes
    // and goes at once, and is told.
    void aFileDialogTellsTypesByNameAndReadsNothing()
    {
        QTemporaryDir folder;
        const QString pipe = folder.filePath("pipe");
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        for (const char* name : {"notes", "sound.wav"}) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("plain words, no header\n");
        }
        std::atomic<bool> stop{false};
        std::atomic<bool> pipeRead{false};
        std::thread writer([&] {
            while (!stop.load()) {
                const int fd = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    pipeRead.store(true);
                    ::close(fd);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
        const auto stopWriter = qScopeGuard([&] {
            stop.store(true);
            writer.join();
        });

        QHash<QString, QString> types;
        FileDialogAnswer files([&](QFileDialog* dialog) {
            const auto close = qScopeGuard([dialog] { dialog->reject(); });
            dialog->setViewMode(QFileDialog::Detail);
            auto* model = dialog->findChild<QFileSystemModel*>();
            QVERIFY(model);
            const QModelIndex root = model->index(folder.path());
            // The FIFO is a system file, which the dialog does not show; its
            // file model looks at it all the same.
            QTRY_COMPARE(model->rowCount(root), 2);
            for (int row = 0; row < model->rowCount(root); ++row)
                types.insert(model->index(row, 0, root).data().toString(), model->index(row, 2, root).data().toString());
            // What the dialog's own file model gathers meanwhile, and draws.
            QTest::qWait(300);
        });
        QVERIFY(ModalDialog::getOpenFileName(nullptr, nullptr, "Open", folder.path(), QString()).isEmpty());
        QVERIFY(!pipeRead.load());
        const QMimeDatabase mimeTypes;
        QCOMPARE(types.value("sound.wav"), mimeTypes.mimeTypeForName("audio/x-wav").comment());
        // Text without a telling name stays unknown: its words were not read.
        QCOMPARE(types.value("notes"), mimeTypes.mimeTypeForName("application/octet-stream").comment());
    }

    void aDialogAlreadyGoneIsNotRun()
    {
        auto* box = new QMessageBox(QMessageBox::Warning, "Title", "Text");
        ModalDialog modal(box, nullptr);
        delete box;
        QVERIFY(!modal.exec().has_value());
    }
};

OC_TEST_MAIN(TestModalDialog)
#include "tst_ModalDialog.moc"
