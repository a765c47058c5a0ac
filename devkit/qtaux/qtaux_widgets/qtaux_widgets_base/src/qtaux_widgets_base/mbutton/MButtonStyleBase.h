#pragma once

#include <QColor>
#include <QFont>
#include <QMargins>
#include <QObject>
#include <QSize>

class QAbstractButton;

// What an MButton looks like: colours per state, font, icon size, margins,
// frame and corners. Styles are stateless and shared; the button's drawer
// asks for every value each time it composes the button's image. The base
// style is a framed button on a grey fill.
class MButtonStyleBase : public QObject
{
    Q_OBJECT

public:
    explicit MButtonStyleBase(QObject* parent = nullptr);

    // The style every new MButton starts with.
    static MButtonStyleBase* instance();

    // A valid colour recolours the whole icon; an invalid one leaves it as drawn.
    virtual QColor iconColor(const QAbstractButton* button) const;
    virtual bool iconAboveText() const;
    virtual QFont font(const QAbstractButton* button) const;
    // The text colour, also the tint of single-coloured icons.
    virtual QColor textColor(const QAbstractButton* button) const;
    // The frame line without keyboard focus.
    virtual QColor frameColor(const QAbstractButton* button) const;
    virtual QColor backgroundColor(const QAbstractButton* button) const;
    virtual QSize iconSize() const;
    virtual QMargins contentMargins() const;
    // 0 means no frame (and the pointing-hand cursor).
    virtual double frameWidth() const;
    virtual double cornerRadius() const;

signals:
    // Some returned value changed; buttons using the style rebuild their image.
    void changed();
};
