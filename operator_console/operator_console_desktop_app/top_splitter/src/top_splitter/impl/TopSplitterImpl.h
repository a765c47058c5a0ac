#pragma once

#include "top_splitter/TopSplitter.h"

#include <QPointer>

class ProfileUpdatedEvent;
class SideBar;

namespace central_splitter_impl {

class CentralSplitter;

// Central splitter first, side bar second while "m_isSideBarVisible" is set;
// the side bar keeps 320 scaled pixels until dragged.
class TopSplitterImpl : public TopSplitter
{
public:
    TopSplitterImpl(ViewContext* viewContext, QWidget* parent);

    void insertInputPlainText(const QString& text) override;
    void focusCurrentInputPane() override;

    CentralSplitter* centralSplitter() const { return m_centralSplitter; }
    SideBar* sideBar() const;

private:
    void onProfileUpdated(const ProfileUpdatedEvent& event);
    void updateSideBar();

    ViewContext* m_viewContext;
    CentralSplitter* m_centralSplitter;
    QPointer<SideBar> m_sideBar;
};

} // namespace central_splitter_impl
