#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

// The strip under a text field's editor that shows the validation message
// while the editor has the focus; collapsed or without a message it has no
// content and height 0.
class MTextFieldSupportBar : public QWidget
{
    Q_OBJECT

public:
    explicit MTextFieldSupportBar(QWidget* overlay);

    void setMessage(const QString& text, const QColor& color);
    void setCollapsed(bool collapsed);
    bool isCollapsed() const { return m_collapsed; }
    const QString& text() const { return m_text; }
    // The colour the message is drawn in.
    QColor textColor() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

signals:
    void heightForWidthChanged();

private:
    void rebuild();

    QString m_text;
    QColor m_color;
    bool m_collapsed = true;
};
