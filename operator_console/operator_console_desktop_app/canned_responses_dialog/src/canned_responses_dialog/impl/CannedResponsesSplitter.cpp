/*
 * Stacks the canned responses view above an optional editor panel and remembers, per profile,
 * whether the panel is shown and where the boundary lies. The view exists from construction on,
 * while the editor is created and deleted as it is shown and hidden. One show/hide button moves
 * between the boundary and the lower edge of the splitter. Requests to create or update a response
 * open the panel if it is hidden.
 */
#include "canned_responses_dialog/impl/CannedResponsesSplitter.h"

#include "canned_responses_dialog/impl/CannedResponseEditorWidget.h"
#include "canned_responses_dialog/impl/ShowHideCannedResponseEditorButton.h"

#include "canned_responses_view/CannedResponsesView.h"

#include "view_context/ViewContext.h"

#include "application_config_core/Profile.h"

#include "qtaux_core/prime/Assertion.h"
#include "qtaux_widgets_base/ui_prefs/UiPrefs.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_gui/MPalette.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace canned_responses_dialog_impl {

namespace canned_responses_splitter_cpp {

    UiPrefs splitterPrefs(const ViewContext* viewContext)
    {
        return UiPrefs(viewContext->profile()->profileName(), QStringLiteral("CannedResponsesSplitter"));
    }

} // namespace canned_responses_splitter_cpp

CannedResponsesSplitter::CannedResponsesSplitter(ViewContext* viewContext, QWidget* parent)
    : SplitterWidget(parent)
    , m_viewContext(viewContext)
{
    setOrientation(Qt::Vertical);
    const DpiInfo dpi(this);
    // The default position, set before loadState(), which falls back on it when nothing is stored.
    setBoundaryPosition(dpi.scaledY(340));
    setBoundaryExtentBefore(10.0);
    setBoundaryExtentAfter(10.0);
    setSecondWidgetMinimumExtent(dpi.scaledY(185));
    CannedResponsesView* view = CannedResponsesView::create(viewContext, this);
    setFirstWidget(view);
    connect(view, &CannedResponsesView::insertCannedResponseTextRequested, this,
            &CannedResponsesSplitter::insertCannedResponseTextRequested);
    connect(view, &CannedResponsesView::cannedResponseItemActionPerformed, this,
            &CannedResponsesSplitter::cannedResponseItemActionPerformed);
    connect(view, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle);
    // Connected before loadState() can create an editor with its own connections to the same
    // signals, so the splitter hears a request first.
    connect(viewContext, &ViewContext::updateCannedResponseRequested, this,
            &CannedResponsesSplitter::onUpdateCannedResponseRequested);
    connect(viewContext, &ViewContext::createCannedResponseRequested, this,
            &CannedResponsesSplitter::onCreateCannedResponseRequested);
    setWindowTitle(view->windowTitle());
    // Last, because showing the editor needs the view to be in place as first widget.
    loadState();
}

CannedResponsesSplitter::~CannedResponsesSplitter()
{
    // Saved here because the child widgets still exist; the base destructors delete them.
    saveState();
}

CannedResponsesView* CannedResponsesSplitter::view() const
{
    return qobject_cast<CannedResponsesView*>(firstWidget());
}

// The cast holds because setCannedResponseEditorVisible() puts nothing else in second place. The
// result is null while there is no editor.
CannedResponseEditorWidget* CannedResponsesSplitter::editor() const
{
    return static_cast<CannedResponseEditorWidget*>(secondWidget());
}

ShowHideCannedResponseEditorButton* CannedResponsesSplitter::showHideButton() const
{
    return m_showHideButton;
}

// Asking for the state that already holds creates and deletes nothing, but the button is still
// placed and refreshed. The first call, from loadState(), thus creates the button even if the
// panel stays hidden.
void CannedResponsesSplitter::setCannedResponseEditorVisible(bool visible)
{
    if (visible && secondWidget() == nullptr) {
        CannedResponsesView* view = this->view();
        OC_ASSERT(view != nullptr);
        setSecondWidget(new CannedResponseEditorWidget(m_viewContext, view, this));
        setBoundaryWidget(new CannedResponsesSplitterBoundary(this));
    } else if (!visible && secondWidget() != nullptr) {
        delete secondWidget();
    }
    placeShowHideButton();
    m_showHideButton->refresh();
}

void CannedResponsesSplitter::placeShowHideButton()
{
    // The guarded pointer reads null if the button was destroyed along with a boundary that held
    // it; a new one is made then.
    if (m_showHideButton.isNull())
        m_showHideButton = new ShowHideCannedResponseEditorButton(this, this);
    if (boundaryWidget() == nullptr) {
        delete layout();
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        // The stretch above pushes the button's row to the lower edge, and the stretches beside it
        // centre it.
        column->addStretch();
        auto* row = new QHBoxLayout();
        row->setContentsMargins(0, 0, 0, 0);
        row->addStretch();
        row->addWidget(m_showHideButton);
        row->addStretch();
        column->addLayout(row);
    } else {
        QWidget* boundary = boundaryWidget();
        // The old layout goes first, as a widget accepts only one; deleting a layout leaves its
        // widgets alive.
        delete boundary->layout();
        auto* row = new QHBoxLayout(boundary);
        row->setContentsMargins(0, 0, 0, 0);
        row->addStretch();
        // Adding the button to the boundary's layout makes the boundary its parent.
        row->addWidget(m_showHideButton);
        row->addStretch();
    }
    // Qt hides a widget when its parent changes, so the button is shown explicitly, then lifted
    // above its siblings.
    m_showHideButton->show();
    m_showHideButton->raise();
}

void CannedResponsesSplitter::onUpdateCannedResponseRequested(const QString& cannedResponseId)
{
    // A shown panel answers the request itself.
    if (isCannedResponseEditorVisible())
        return;
    // The new editor connects to the request signal while that signal is being delivered. Qt does
    // not call such late connections in the same emission, so the form is opened directly.
    setCannedResponseEditorVisible(true);
    editor()->showUpdateWidget(cannedResponseId);
}

void CannedResponsesSplitter::onCreateCannedResponseRequested(const QString& title, const QString& text)
{
    // Without a panel the request would be lost: show the panel with the form.
    if (isCannedResponseEditorVisible())
        return;
    setCannedResponseEditorVisible(true);
    editor()->onCreateCannedResponseRequested(title, text);
}

void CannedResponsesSplitter::saveState()
{
    using namespace canned_responses_splitter_cpp;
    const UiPrefs prefs = splitterPrefs(m_viewContext);
    prefs.saveBool(QStringLiteral("isCannedResponseEditorVisible"), isCannedResponseEditorVisible());
    prefs.saveInt(QStringLiteral("preferredMainWidgetExtent"), storedBoundaryPosition());
}

void CannedResponsesSplitter::loadState()
{
    using namespace canned_responses_splitter_cpp;
    const UiPrefs prefs = splitterPrefs(m_viewContext);
    // Without a stored value the panel is shown.
    setCannedResponseEditorVisible(prefs.loadBool(QStringLiteral("isCannedResponseEditorVisible"), true));
    setBoundaryPosition(prefs.loadInt(QStringLiteral("preferredMainWidgetExtent"), storedBoundaryPosition()));
}

CannedResponsesSplitterBoundary::CannedResponsesSplitterBoundary(SplitterWidget* splitter)
    : SplitterBoundaryBaseWidget(splitter)
{
}

void CannedResponsesSplitterBoundary::paintEvent(QPaintEvent* event)
{
    const MPalette* palette = MPalette::fromObject(this);
    {
        // The inner scope ends this painter before the base class paints, since a widget can have
        // only one active painter at a time.
        QPainter painter(this);
        painter.fillRect(rect(), palette->qPalette().color(QPalette::Window));
    }
    SplitterBoundaryBaseWidget::paintEvent(event);
    // A second painter draws the line along the top edge after the base class, so that it lies
    // over the base's drawing.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(palette->shade1(), DpiInfo(this).scaledY(2), Qt::SolidLine));
    painter.drawLine(rect().topLeft(), rect().topRight());
}

} // namespace canned_responses_dialog_impl
