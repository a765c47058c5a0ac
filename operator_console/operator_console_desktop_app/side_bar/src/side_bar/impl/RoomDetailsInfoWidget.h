#pragma once

#include <QWidget>

class QLabel;
class SvgIcon;

namespace side_bar_impl {

class RoomDetailsTextLabel;

// One row of a room details section: a small icon beside a plain value.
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
    QLabel* m_iconLabel;
    RoomDetailsTextLabel* m_textLabel;
};

} // namespace side_bar_impl
