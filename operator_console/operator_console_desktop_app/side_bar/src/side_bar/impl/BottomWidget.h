/*
 * Declares the two collapsible sections of the side bar's lower part and the widget that stacks
 * them. Each section pairs a header switch with a body and exposes both through accessors. The
 * widgets are held as plain pointers, because Qt's parent and child relation owns them, and the
 * view context is borrowed.
 */
#pragma once

#include <QWidget>

class CannedResponsesView;
class ViewContext;

namespace side_bar_impl {

class HeaderSwitch;
class RoomAutoTranslationsConfigurationWidget;

// The "Automatic Translation" section: remembers whether it is open.
class RoomAutoTranslationsWidget : public QWidget
{
public:
    RoomAutoTranslationsWidget(ViewContext* viewContext, QWidget* parent);
    // Stores whether the section is open, so the state is written on deletion and not at each
    // click.
    ~RoomAutoTranslationsWidget() override;

    HeaderSwitch* headerSwitch() const { return m_headerSwitch; }
    RoomAutoTranslationsConfigurationWidget* configurationWidget() const { return m_configurationWidget; }

private:
    void loadState();
    void saveState();

    // Not owned. It must outlive this widget, because the destructor still reads the profile from
    // it to save the state.
    ViewContext* m_viewContext;
    HeaderSwitch* m_headerSwitch;
    RoomAutoTranslationsConfigurationWidget* m_configurationWidget;
};

// The "Canned responses" section: remembers whether it is open.
class CannedResponsesWidget : public QWidget
{
public:
    CannedResponsesWidget(ViewContext* viewContext, QWidget* parent);
    ~CannedResponsesWidget() override;

    HeaderSwitch* headerSwitch() const { return m_headerSwitch; }
    CannedResponsesView* cannedResponsesView() const { return m_cannedResponsesView; }

private:
    // Called at the end of the constructor, when the header already governs the body.
    void loadState();
    void saveState();

    // Not owned, and needed until the destructor has saved the state.
    ViewContext* m_viewContext;
    HeaderSwitch* m_headerSwitch;
    CannedResponsesView* m_cannedResponsesView;
};

// The side bar's lower part: the two collapsible sections.
class BottomWidget : public QWidget
{
public:
    BottomWidget(ViewContext* viewContext, QWidget* parent);

    CannedResponsesView* cannedResponsesView() const;
    RoomAutoTranslationsWidget* roomAutoTranslationsWidget() const { return m_roomAutoTranslationsWidget; }
    CannedResponsesWidget* cannedResponsesWidget() const { return m_cannedResponsesWidget; }

private:
    // Both sections are children of this widget, created in its constructor and deleted with it.
    RoomAutoTranslationsWidget* m_roomAutoTranslationsWidget;
    CannedResponsesWidget* m_cannedResponsesWidget;
};

} // namespace side_bar_impl
