#pragma once

#include <QString>
#include <QWidget>

class CannedResponsesView;
class MButton;
class QLineEdit;
class QTextEdit;
class ViewContext;

namespace canned_responses_dialog_impl {

// Builds the title sent for a new response in a group of the operator's
// own tree: "[group] title", a bracketed prefix typed at the start of the
// title becoming a subgroup; without a group the title stays as typed.
QString titleInGroup(const QString& groupPath, const QString& typedTitle);

// The create form: title, text and a button that names where the response
// goes (the group of the view's selection among the operator's own
// responses, or the operator). Enabled while logged in and both fields have
// content.
class CannedResponseCreateWidget : public QWidget
{
public:
    CannedResponseCreateWidget(ViewContext* viewContext, CannedResponsesView* view, QWidget* parent);

    void setTitle(const QString& title);
    // The text goes in as it is, without markup.
    void setPlainText(const QString& text);

    const QString& groupPath() const { return m_groupPath; }
    QLineEdit* titleEdit() const { return m_titleEdit; }
    QTextEdit* textEdit() const { return m_textEdit; }
    MButton* createButton() const { return m_createButton; }

private:
    void updateControls();
    void onCreateButtonClicked();
    void onCurrentPathChanged();
    void clearControls();

    ViewContext* m_viewContext;
    CannedResponsesView* m_view;
    QString m_groupPath;
    QLineEdit* m_titleEdit;
    QTextEdit* m_textEdit;
    MButton* m_createButton;
};

// The update form of one response: its title with the group prefix and its
// text as stored, Save and Cancel.
class CannedResponseUpdateWidget : public QWidget
{
public:
    CannedResponseUpdateWidget(ViewContext* viewContext, CannedResponsesView* view, const QString& cannedResponseId,
                               QWidget* parent);

    const QString& cannedResponseId() const { return m_cannedResponseId; }
    QLineEdit* titleEdit() const { return m_titleEdit; }
    QTextEdit* textEdit() const { return m_textEdit; }
    MButton* saveButton() const { return m_saveButton; }
    MButton* cancelButton() const { return m_cancelButton; }

private:
    void createControls();
    void updateControls();
    void onSaveButtonClicked();

    ViewContext* m_viewContext;
    CannedResponsesView* m_view;
    QString m_cannedResponseId;
    QLineEdit* m_titleEdit;
    QTextEdit* m_textEdit;
    MButton* m_saveButton;
    MButton* m_cancelButton;
};

} // namespace canned_responses_dialog_impl
