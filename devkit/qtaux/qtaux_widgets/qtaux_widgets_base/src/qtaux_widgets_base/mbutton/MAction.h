#pragma once

#include "qtaux_gui/SvgIcon.h"

#include <QAction>
#include <QImage>
#include <QSize>

// The program's action: an SVG icon that follows the palette, a destructive
// flag, and a cancelable click that presenting widgets emit before they
// trigger the action.
class MAction : public QAction
{
    Q_OBJECT

public:
    explicit MAction(QObject* parent = nullptr);
    MAction(const QString& text, QObject* parent);
    MAction(const SvgIcon& icon, QObject* parent);
    MAction(const SvgIcon& icon, const QString& text, QObject* parent);
    ~MAction() override;

    using QAction::setIcon;
    void setIcon(const SvgIcon& icon);
    const SvgIcon& svgIcon() const { return m_svgIcon; }

    void setDestructive(bool isDestructive);
    bool isDestructive() const { return m_isDestructive; }

    // For any action: the flag of an MAction, false otherwise (also for null).
    static bool isDestructive(const QAction* action);
    // For any action: the SVG icon of an MAction, a null icon otherwise.
    static const SvgIcon& svgIcon(const QAction* action);
    // The action's icon as an image of size × ratio pixels carrying the ratio:
    // the SVG in its own colours, else the QIcon's normal pixmap, else null.
    static QImage iconImage(const QAction* action, const QSize& size, double devicePixelRatio);

signals:
    // Emitted by a presenting widget before it triggers the action; a receiver
    // that sets *cancelTrigger to true stops the trigger. Connect directly.
    void clicked(bool* cancelTrigger);

private:
    void refreshIcon();

    SvgIcon m_svgIcon;
    bool m_isDestructive = false;
};
