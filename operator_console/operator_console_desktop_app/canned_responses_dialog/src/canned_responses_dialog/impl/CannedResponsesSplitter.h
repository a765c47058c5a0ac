#pragma once

#include "qtaux_widgets_middle/misc/SplitterWidget.h"

#include <QPointer>

class CannedResponsesView;
class ViewContext;

namespace canned_responses_dialog_impl {

class CannedResponseEditorWidget;
class ShowHideCannedResponseEditorButton;

// The content of the canned responses dialog: the canned responses view
// above and, while shown, the editor panel below a boundary that holds the
// show/hide button (at the bottom of the view while the panel is hidden).
// Whether the panel is shown and where the boundary stands are stored per
// profile when the splitter goes.
class CannedResponsesSplitter : public SplitterWidget
{
    Q_OBJECT

public:
    CannedResponsesSplitter(ViewContext* viewContext, QWidget* parent);
    ~CannedResponsesSplitter() override;

    void setCannedResponseEditorVisible(bool visible);
    bool isCannedResponseEditorVisible() const { return secondWidget() != nullptr; }

    CannedResponsesView* view() const;
    CannedResponseEditorWidget* editor() const;
    ShowHideCannedResponseEditorButton* showHideButton() const;

signals:
    void insertCannedResponseTextRequested(const QString& text);
    void cannedResponseItemActionPerformed();

private slots:
    void onUpdateCannedResponseRequested(const QString& cannedResponseId);
    void onCreateCannedResponseRequested(const QString& title, const QString& text);

private:
    void saveState();
    void loadState();
    void placeShowHideButton();

    ViewContext* m_viewContext;
    QPointer<ShowHideCannedResponseEditorButton> m_showHideButton;
};

// The boundary above the editor panel: the window colour with a line along
// its top edge.
class CannedResponsesSplitterBoundary : public SplitterBoundaryBaseWidget
{
public:
    explicit CannedResponsesSplitterBoundary(SplitterWidget* splitter);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace canned_responses_dialog_impl
