#pragma once

#include "text_message_pane/impl/TextMessageWidgetData.h"

#include <QWidget>

class QTextDocument;
class ViewContext;

namespace text_message_pane_impl {

// The line above a message: the author's nickname and the creation time,
// plain text drawn from a document of its own. A right click offers to
// copy the nickname.
class TextMessageUserNicknameWidget : public QWidget
{
public:
    TextMessageUserNicknameWidget(qint64 roomId, ViewContext* viewContext, const TextMessageWidgetData& data,
                                  QWidget* parent);

    void bind(qint64 roomId, const TextMessageWidgetData& data);

    QString text() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void loadLine();
    void applyTextDirection();

    qint64 m_roomId;
    ViewContext* m_viewContext;
    TextMessageWidgetData m_data;
    QTextDocument* m_document;
};

} // namespace text_message_pane_impl
