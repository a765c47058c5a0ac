#pragma once

#include "qtaux_gui/SvgIcon.h"

#include <QWidget>

class QLabel;

namespace side_bar_impl {

class RoomDetailsTextLabel;

// One row of a room details section: a small icon beside a plain value. An
// icon already shown at its size is not drawn again.
class RoomDetailsInfoWidget : public QWidget
{
public:
    explicit RoomDetailsInfoWidget(QWidget* parent);

    void setIcon(const SvgIcon& icon, const QSize& size);
    void setIconImage(const QImage& image, int width);
    void setIconToolTip(const QString& toolTip);
    // Values from outside: always plain text.
    void setText(const QString& text);
    // Markup the program built from escaped values.
    void setHtml(const QString& html);
    void clearText();
    bool isEmpty() const;
    QString plainText() const;

    QLabel* iconLabel() const { return m_iconLabel; }
    RoomDetailsTextLabel* textLabel() const { return m_textLabel; }

private:
    // What the icon was last drawn from, at what size and pixel ratio.
    struct IconSource
    {
        SvgIcon svg;
        qint64 imageKey = 0;
        QSize size;
        double ratio = 0;
        bool operator==(const IconSource&) const = default;
    };
    bool takeIconSource(const IconSource& source);

    QLabel* m_iconLabel;
    RoomDetailsTextLabel* m_textLabel;
    IconSource m_iconSource;
};

} // namespace side_bar_impl
