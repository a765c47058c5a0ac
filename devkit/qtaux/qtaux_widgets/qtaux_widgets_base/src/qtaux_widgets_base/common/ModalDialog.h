#pragma once

#include <QPointer>
#include <QString>

#include <optional>

class QDialog;
class QFileDialog;
class QObject;
class QWidget;

// Runs a dialog modally the one way the program runs them: made on the heap
// and held by a guarded pointer. A parent that goes while the dialog is open
// (its window closed from the tray, its profile closed, a language restart)
// takes the dialog along; a dialog on the stack, as Qt's static dialogs make
// theirs, would be freed a second time. The code that runs the dialog may go
// along with the parent: it learns that from exec() and returns at once.
class ModalDialog
{
public:
    // Takes dialog, made with new. caller: the object whose code runs the
    // dialog and goes on after it (null: nothing to watch but the dialog).
    ModalDialog(QDialog* dialog, const QObject* caller);
    // Deletes the dialog where it is still there.
    ~ModalDialog();
    ModalDialog(const ModalDialog&) = delete;
    ModalDialog& operator=(const ModalDialog&) = delete;

    // QDialog::exec()'s result, or nothing when the dialog or the caller
    // went while the dialog was open.
    std::optional<int> exec();
    QDialog* dialog() const { return m_dialog; }

    // A file dialog as the program makes them all (QFileDialog's
    // arguments), to be run by a ModalDialog: it tells files apart by their
    // names and never reads them (a FIFO or a kernel file would hold it).
    static QFileDialog* newFileDialog(QWidget* parent, const QString& caption, const QString& path,
                                      const QString& filter);
    // QFileDialog::getSaveFileName and getOpenFileName with their arguments
    // (path: a folder, or a file whose folder the dialog opens in): the
    // chosen file, or an empty name when the dialog was cancelled or when it
    // or the caller went while it was open.
    static QString getSaveFileName(const QObject* caller, QWidget* parent, const QString& caption,
                                   const QString& path, const QString& filter);
    static QString getOpenFileName(const QObject* caller, QWidget* parent, const QString& caption,
                                   const QString& path, const QString& filter);

private:
    QPointer<QDialog> m_dialog;
    QPointer<const QObject> m_caller;
    bool m_hasCaller;
};
