#pragma once

#include <QDialog>

class ViewContext;

namespace canned_responses_dialog_impl {
class CannedResponsesSplitter;
}

// The canned responses window of a main window: the canned responses view
// and, below it, the editor panel for the operator's own responses. It
// passes the view's insert requests on and closes itself after every
// insert, send or copy. A top-level window of its own that follows the
// palette of the widget given. Whether it was open is stored when the
// program is left through Exit, and it opens again at the next start.
class CannedResponsesDialog : public QDialog
{
    Q_OBJECT

public:
    CannedResponsesDialog(ViewContext* viewContext, QWidget* paletteSource);
    ~CannedResponsesDialog() override;

    canned_responses_dialog_impl::CannedResponsesSplitter* splitter() const { return m_splitter; }

signals:
    void insertCannedResponseTextRequested(const QString& text);
    void cannedResponseItemActionPerformed();

private slots:
    void saveState();
    void loadState();

private:
    ViewContext* m_viewContext;
    canned_responses_dialog_impl::CannedResponsesSplitter* m_splitter;
};
