#pragma once

#include <QByteArray>
#include <QColor>
#include <QObject>

class ViewContext;

namespace main_window_impl {

// Gives the main window its colour palette (a palette object kept by the
// profile) and its window icon from the profile's palette settings, and
// rebuilds both when those settings change.
class PaletteConfigWatcher : public QObject
{
public:
    PaletteConfigWatcher(ViewContext* viewContext, QObject* parent);

    // The window icon's drawing for the mode: in dark mode the white square
    // takes the panel colour and the dark dots turn white.
    static QByteArray windowIconSvg(const QByteArray& lightSvg, bool isDark, const QColor& panelColor);

private:
    void adjust();

    ViewContext* m_viewContext;
};

// Keeps the new-message count of the chat on screen at zero: whenever a
// message arrives, the current chat changes or the view switches, the
// current chat's count is cleared while "Chats" is shown.
class RoomsIncomingMessagesWatcher : public QObject
{
public:
    RoomsIncomingMessagesWatcher(ViewContext* viewContext, QObject* parent);

private:
    void adjust();

    ViewContext* m_viewContext;
};

// Copies the operator's permission to accept chats automatically into the
// profile's room tab settings, so the stored settings always tell whether
// the account allows it.
class MyOperatorPermissionsWatcher : public QObject
{
public:
    MyOperatorPermissionsWatcher(ViewContext* viewContext, QObject* parent);

private:
    void adjust();

    ViewContext* m_viewContext;
};

} // namespace main_window_impl
