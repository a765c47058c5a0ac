/*
 * Swaps the single form shown in the canned response editor panel. A switch first retires the old
 * form in resetLayout(), then puts the new one into a fresh layout, and m_currentWidget tracks the
 * form on show. The order matters because forms are deleted late and report their end through
 * QObject::destroyed.
 */
#include "canned_responses_dialog/impl/CannedResponseEditorWidget.h"

#include "canned_responses_dialog/impl/CannedResponseForms.h"

#include "canned_responses_view/CannedResponsesView.h"

#include "view_context/ViewContext.h"

#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace canned_responses_dialog_impl {

CannedResponseEditorWidget::CannedResponseEditorWidget(ViewContext* viewContext, CannedResponsesView* view,
                                                       QWidget* parent)
    : QWidget(parent)
    , m_viewContext(viewContext)
    , m_view(view)
{
    showCreateWidget();
    connect(viewContext, &ViewContext::updateCannedResponseRequested, this,
            &CannedResponseEditorWidget::showUpdateWidget);
    connect(viewContext, &ViewContext::createCannedResponseRequested, this,
            &CannedResponseEditorWidget::onCreateCannedResponseRequested);
}

CannedResponseEditorWidget::~CannedResponseEditorWidget()
{
    // Child forms are deleted by the QWidget destructor, after this body; a live destroyed handler
    // would then build a new form in a half-destroyed panel.
    if (m_currentWidget != nullptr)
        m_currentWidget->disconnect(this);
}

void CannedResponseEditorWidget::resetLayout()
{
    if (m_currentWidget != nullptr) {
        m_currentWidget->disconnect(this);
        // deleteLater() waits for the event loop, so the old form is hidden now.
        m_currentWidget->hide();
        m_currentWidget->deleteLater();
        m_currentWidget = nullptr;
    }
    // A widget takes no second layout while it has one.
    delete layout();
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
}

void CannedResponseEditorWidget::showCreateWidget()
{
    resetLayout();
    m_currentWidget = new CannedResponseCreateWidget(m_viewContext, m_view, this);
    layout()->addWidget(m_currentWidget);
}

void CannedResponseEditorWidget::showUpdateWidget(const QString& cannedResponseId)
{
    resetLayout();
    auto* form = new CannedResponseUpdateWidget(m_viewContext, m_view, cannedResponseId, this);
    m_currentWidget = form;
    layout()->addWidget(form);
    connect(form, &QObject::destroyed, this, [this](QObject* gone) {
        if (gone != m_currentWidget)
            return;
        // Cleared first, or resetLayout() would call into the form being destroyed.
        m_currentWidget = nullptr;
        showCreateWidget();
    });
    m_view->selectCannedResponse(cannedResponseId);
}

void CannedResponseEditorWidget::onCreateCannedResponseRequested(const QString& title, const QString& text)
{
    showCreateWidget();
    auto* form = static_cast<CannedResponseCreateWidget*>(m_currentWidget);
    form->setTitle(title);
    form->setPlainText(text);
    // Focus waits for the next event loop pass; with the form as context, the call is dropped if
    // the form goes first.
    QTimer::singleShot(0, form, [form] { form->titleEdit()->setFocus(Qt::OtherFocusReason); });
}

} // namespace canned_responses_dialog_impl
