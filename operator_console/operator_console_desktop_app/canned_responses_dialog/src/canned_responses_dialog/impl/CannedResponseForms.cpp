/*
 * Implements the forms that create and update a canned response. Edits to a field, network state
 * changes and, in the create form, selection changes in the view lead to updateControls(), which
 * decides whether the button may send. A click starts an asynchronous controller job and hands it
 * to a progress box over the window. The input stays in the form until that box reports success,
 * so a failed request can be sent again.
 */
#include "canned_responses_dialog/impl/CannedResponseForms.h"

#include "canned_responses_dialog/impl/CannedResponseJobWidgets.h"
#include "canned_responses_dialog/impl/CannedResponsesDialogPhrases.h"

#include "canned_responses_view/CannedResponsesView.h"
#include "canned_responses_view/CannedResponsesViewPhrases.h"

#include "view_context/ViewContext.h"

#include "controller/Controller.h"
#include "model_core/CannedResponsePool.h"
#include "model_core/Model.h"
#include "model_core/model_events/ModelEvent.h"
#include "network_events/Network.h"
#include "network_events/NetworkEvent.h"

#include "qtaux_widgets_base/common/MScrollBar.h"
#include "qtaux_core/internationalization/CommonPhrases.h"
#include "qtaux_widgets_base/mbutton/MButton.h"

#include "qtaux_gui/DpiInfo.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QVBoxLayout>

namespace canned_responses_dialog_impl {

namespace canned_response_forms_cpp {

    // Both forms share this condition. The fields are not trimmed, so a title of one blank counts
    // as content. A connection that is being re-established is good enough to send.
    bool canSend(ViewContext* viewContext, const QLineEdit* title, const QTextEdit* text)
    {
        return viewContext->network()->networkState().isLoggedInOrReconnecting() && !title->text().isEmpty()
            && !text->toPlainText().isEmpty();
    }

    QTextEdit* makeTextEdit(QWidget* parent)
    {
        auto* edit = new QTextEdit(parent);
        edit->setVerticalScrollBar(new MScrollBar(Qt::Vertical, edit));
        // Pasted formatted text enters as plain text, matching the toPlainText() that is sent.
        edit->setAcceptRichText(false);
        edit->setPlaceholderText(CannedResponsesDialogPhrases::textPlaceholder());
        return edit;
    }

    QLineEdit* makeTitleEdit(QWidget* parent)
    {
        auto* edit = new QLineEdit(parent);
        edit->setPlaceholderText(CannedResponsesDialogPhrases::titlePlaceholder());
        return edit;
    }

    // Title, text and the row of buttons, top to bottom.
    void layoutControls(QWidget* form, QLineEdit* title, QTextEdit* text, const QList<MButton*>& buttons)
    {
        const DpiInfo dpi(form);
        auto* column = new QVBoxLayout(form);
        column->setSpacing(0);
        column->addWidget(new QLabel(CannedResponsesDialogPhrases::title(), form));
        column->addSpacing(dpi.scaledY(2));
        column->addWidget(title);
        column->addSpacing(dpi.scaledY(20));
        column->addWidget(new QLabel(CannedResponsesDialogPhrases::text(), form));
        column->addSpacing(dpi.scaledY(2));
        // The only stretch in the column: the text field takes the spare height when the form
        // grows.
        column->addWidget(text, 1);
        column->addSpacing(dpi.scaledY(20));
        auto* row = new QHBoxLayout();
        row->setContentsMargins(0, 0, 0, 0);
        row->setAlignment(Qt::AlignCenter);
        row->setSpacing(buttons.size() > 1 ? dpi.scaledX(8) : 0);
        for (MButton* button : buttons)
            row->addWidget(button);
        column->addLayout(row);
    }

} // namespace canned_response_forms_cpp

// With group "Sales", typed "[EU]Hi" has its closing bracket at index 3, so the subgroup is "EU",
// the rest is "Hi" and the result is "[Sales/EU] Hi". Empty brackets add no subgroup: "[]Hi" gives
// "[Sales] Hi". An opening bracket that is never closed stays part of the title: "[Hi" gives
// "[Sales] [Hi". What follows the bracket is kept untrimmed.
QString titleInGroup(const QString& groupPath, const QString& typedTitle)
{
    if (groupPath.isEmpty())
        return typedTitle;
    QString title = typedTitle;
    QString subgroup;
    const qsizetype close = title.indexOf(QLatin1Char(']'));
    if (title.startsWith(QLatin1Char('[')) && close >= 0) {
        subgroup = title.mid(1, close - 1);
        title = title.mid(close + 1);
        // The slash is added only for a real subgroup, so that empty brackets leave no trailing
        // slash in the path.
        if (!subgroup.isEmpty())
            subgroup.prepend(QLatin1Char('/'));
    }
    return QLatin1Char('[') + groupPath + subgroup + QStringLiteral("] ") + title;
}

CannedResponseCreateWidget::CannedResponseCreateWidget(ViewContext* viewContext, CannedResponsesView* view,
                                                       QWidget* parent)
    : QWidget(parent)
    , m_viewContext(viewContext)
    , m_view(view)
    , m_titleEdit(canned_response_forms_cpp::makeTitleEdit(this))
    , m_textEdit(canned_response_forms_cpp::makeTextEdit(this))
    , m_createButton(new MButton(this))
{
    using namespace canned_response_forms_cpp;
    m_createButton->setCursor(Qt::PointingHandCursor);
    connect(m_titleEdit, &QLineEdit::textChanged, this, &CannedResponseCreateWidget::updateControls);
    connect(m_textEdit, &QTextEdit::textChanged, this, &CannedResponseCreateWidget::updateControls);
    connect(m_createButton, &QAbstractButton::clicked, this, &CannedResponseCreateWidget::onCreateButtonClicked);
    updateControls();
    layoutControls(this, m_titleEdit, m_textEdit, {m_createButton});
    // The signal connected below reports later changes only; this call takes over the selection
    // the view already has.
    onCurrentPathChanged();
    connect(view, &CannedResponsesView::currentPathChanged, this, &CannedResponseCreateWidget::onCurrentPathChanged);
    connect(viewContext->network(), &Network::networkEvent, this, [this](const NetworkEvent& event) {
        if (event.type() == NetworkEventType::NetworkStateChangedNetworkEvent)
            updateControls();
    });
    // The button text can contain the owner name read from the model, so it is built again when
    // the console state is loaded.
    connect(viewContext->model(), &Model::modelEvent, this, [this](const ModelEvent& event) {
        if (event.type() == ModelEventType::IsOperatorConsoleStateLoadedUpdatedModelEvent)
            updateControls();
    });
}

void CannedResponseCreateWidget::setTitle(const QString& title)
{
    m_titleEdit->setText(title);
}

void CannedResponseCreateWidget::setPlainText(const QString& text)
{
    m_textEdit->setPlainText(text);
}

// Sets the button's text from m_groupPath and its enabled state from canSend(). For the path
// "Sales/EU" the button names just the last group, "EU". Without a group it names the owner, or
// the phrase for unknown while the owner name is empty.
void CannedResponseCreateWidget::updateControls()
{
    using namespace canned_response_forms_cpp;
    const QStringList groups = m_groupPath.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (groups.isEmpty()) {
        // A path of slashes alone names no group.
        const QString& owner = m_viewContext->model()->cannedResponseOwnerName();
        m_createButton->setText(CannedResponsesDialogPhrases::createNewCannedResponseFor().arg(
            owner.isEmpty() ? CannedResponsesDialogPhrases::unknown() : owner));
    } else {
        m_createButton->setText(CannedResponsesDialogPhrases::createNewCannedResponseInGroup().arg(groups.last()));
    }
    m_createButton->setEnabled(canSend(m_viewContext, m_titleEdit, m_textEdit));
}

// The full title is built once and used twice: it is sent with the request, and the progress box
// looks for it in the pool to recognise the new response. Both must be the same string, or the box
// would not find the response.
void CannedResponseCreateWidget::onCreateButtonClicked()
{
    const QString title = titleInGroup(m_groupPath, m_titleEdit->text());
    ControllerAsyncJob* job = m_viewContext->controller()->createCannedResponse(title, m_textEdit->toPlainText());
    // The box belongs to the window, not to this form, so it keeps following the job when the
    // editor switches forms. The success connection ends with the form.
    auto* widget = new CannedResponseCreateProcessWidget(m_viewContext, m_view, title, job, window());
    connect(widget, &CannedResponseJobWidget::success, this, &CannedResponseCreateWidget::clearControls);
    JobProgressBox::showOverWindow(widget, window());
}

// Only a path that starts with the operator prefix yields a group, with the prefix cut off. Any
// other selection empties m_groupPath, and the title is then sent as typed.
void CannedResponseCreateWidget::onCurrentPathChanged()
{
    const QString path = m_view->currentPath();
    const QString& prefix = CannedResponsesViewPhrases::operatorPrefix();
    m_groupPath = path.startsWith(prefix) ? path.mid(prefix.size()) : QString();
    updateControls();
}

// The group is dropped with the fields, so the button names the owner until the view reports a
// path again. The closing updateControls() shows this even if the title was empty already, as
// QLineEdit emits no textChanged then.
void CannedResponseCreateWidget::clearControls()
{
    m_groupPath.clear();
    m_titleEdit->clear();
    m_textEdit->clear();
    updateControls();
}

CannedResponseUpdateWidget::CannedResponseUpdateWidget(ViewContext* viewContext, CannedResponsesView* view,
                                                       const QString& cannedResponseId, QWidget* parent)
    : QWidget(parent)
    , m_viewContext(viewContext)
    , m_view(view)
    , m_cannedResponseId(cannedResponseId)
{
    using namespace canned_response_forms_cpp;
    // Must come first: it sets the field and button pointers that the next two calls dereference.
    createControls();
    updateControls();
    layoutControls(this, m_titleEdit, m_textEdit, {m_saveButton, m_cancelButton});
    connect(viewContext->network(), &Network::networkEvent, this, [this](const NetworkEvent& event) {
        if (event.type() == NetworkEventType::NetworkStateChangedNetworkEvent)
            updateControls();
    });
}

// Fills the fields from the pool's response at the time the form opens; the form does not follow
// later pool changes.
void CannedResponseUpdateWidget::createControls()
{
    using namespace canned_response_forms_cpp;
    const CannedResponse response =
        m_viewContext->model()->cannedResponsePool()->cannedResponseById(m_cannedResponseId);
    // An unknown id is only logged; the form is still built, from the null response.
    if (response.isNull())
        qCritical().noquote() << "Tried to update CR with id=" + m_cannedResponseId + " , but CR is null.";
    m_titleEdit = makeTitleEdit(this);
    // The fields are filled before their signals are connected, because updateControls() uses
    // m_saveButton, which is created further down.
    m_titleEdit->setText(response.titleWithPath());
    connect(m_titleEdit, &QLineEdit::textChanged, this, &CannedResponseUpdateWidget::updateControls);
    m_textEdit = makeTextEdit(this);
    // The stored text as it is: markup in it is text, not formatting.
    m_textEdit->setPlainText(response.text());
    connect(m_textEdit, &QTextEdit::textChanged, this, &CannedResponseUpdateWidget::updateControls);
    m_saveButton = new MButton(CommonPhrases::save(), this);
    m_cancelButton = new MButton(CommonPhrases::cancel(), this);
    connect(m_saveButton, &QAbstractButton::clicked, this, &CannedResponseUpdateWidget::onSaveButtonClicked);
    // Deleting the form is all that Cancel does; the editor widget reacts to its destroyed signal.
    connect(m_cancelButton, &QAbstractButton::clicked, this, &QObject::deleteLater);
}

// Compares nothing with the stored response, so Save is available for unchanged content too.
void CannedResponseUpdateWidget::updateControls()
{
    using namespace canned_response_forms_cpp;
    m_saveButton->setEnabled(canSend(m_viewContext, m_titleEdit, m_textEdit));
}

// The title goes out as it stands in the field. It was loaded with its path, so titleInGroup() is
// not applied here; a changed bracket prefix is sent as part of the title.
void CannedResponseUpdateWidget::onSaveButtonClicked()
{
    ControllerAsyncJob* job = m_viewContext->controller()->updateCannedResponse(
        m_cannedResponseId, m_titleEdit->text(), m_textEdit->toPlainText());
    auto* widget = new CannedResponseUpdateProcessWidget(m_viewContext, m_view, m_cannedResponseId, job, window());
    // Only success closes the form. Until then it stays open with the edited content.
    connect(widget, &CannedResponseJobWidget::success, this, &QObject::deleteLater);
    JobProgressBox::showOverWindow(widget, window());
}

} // namespace canned_responses_dialog_impl
