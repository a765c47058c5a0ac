#pragma once

#include "model_core/model_entities/CannedResponse.h"

#include "qtaux_widgets_base/mbutton/MButtonStyleLight.h"

#include <QWidget>

class MButton;
class ViewContext;

namespace canned_responses_view_impl {

class ContentTreeItem;
class ContentTreeItemWidgetText;

// The text row of a canned response: its text in at most two lines and the
// link-like buttons Insert, Send and Copy, plus Update and Delete for the
// operator's own responses. Insert and Send are enabled in a chat where the
// operator talks. The buttons pass the keyboard focus among themselves with
// the arrow keys and Tab and give it back to the tree with Up and Down.
class ContentTreeItemWidget : public QWidget
{
public:
    // The parent is the item's tree widget.
    ContentTreeItemWidget(ViewContext* viewContext, const CannedResponse& cannedResponse, ContentTreeItem* item);

    void updateButtons();
    void updateText();

    ContentTreeItemWidgetText* textWidget() const { return m_textWidget; }
    // In their order; Update and Delete only for an own response.
    QList<MButton*> buttons() const;

    bool eventFilter(QObject* watched, QEvent* event) override;
    // The row is gone (a rebuilt tree deletes its rows at once and their
    // widgets later, which still get events until then).
    void forgetItem() { m_item = nullptr; }

private:
    MButton* makeButton(const QString& text);
    void onUpdateClicked();
    void onDeleteClicked();
    // The button the arrows lead to from the focused one, or null.
    MButton* neighbour(int step) const;

    ViewContext* m_viewContext;
    CannedResponse m_cannedResponse;
    // Null once the row is gone.
    ContentTreeItem* m_item;
    ContentTreeItemWidgetText* m_textWidget;
    MButton* m_insertButton;
    MButton* m_sendButton;
    MButton* m_copyButton;
    MButton* m_updateButton = nullptr;
    MButton* m_deleteButton = nullptr;
};

// A response's text without its line feeds, in at most two lines, the
// second elided; the whole text in the tool tip.
class ContentTreeItemWidgetText : public QWidget
{
public:
    explicit ContentTreeItemWidgetText(QWidget* parent);

    void setText(const QString& text);
    const QString& text() const { return m_text; }
    // What the row shows at the widget's width: one or two lines.
    QString displayText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
};

// The look of the row buttons: link-coloured text without background or
// frame, underlined under the mouse or with the focus.
class ContentTreeItemWidgetButtonStyle : public MButtonStyleLight
{
public:
    static ContentTreeItemWidgetButtonStyle* instance();

    QFont font(const QAbstractButton* button) const override;
    QColor textColor(const QAbstractButton* button) const override;
    QColor backgroundColor(const QAbstractButton* button) const override;
    QMargins contentMargins() const override;
    double cornerRadius() const override;
};

} // namespace canned_responses_view_impl
