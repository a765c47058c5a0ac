#pragma once

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QWidget>

class MTextField;
class MTextFieldSupportBar;

// Lies over a text field's editor as a sibling of the field, without a place
// in any layout, and shows the validation state: a red asterisk at the right
// end of the editor while a required field is empty, or a coloured frame
// around the editor while a message is set, with the message in a strip
// under the editor while it has the focus. Lets every mouse event through
// and never takes the focus.
class MTextFieldOverlay : public QWidget
{
public:
    MTextFieldOverlay(MTextField* field, QWidget* parent);

    void setMessage(const QString& text, const QColor& color);
    void setRequiredMarkVisible(bool visible) { m_requiredMarkVisible = visible; }
    bool isRequiredMarkVisible() const { return m_requiredMarkVisible; }
    const QColor& frameColor() const { return m_frameColor; }
    MTextFieldSupportBar* supportBar() const { return m_supportBar; }

    // The editor in the overlay's own coordinates.
    QRect editorRect() const;
    QImage requiredMarkImage() const;

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void adjustGeometry();
    QRect editorRectInParent() const;
    void followFieldParent();

    QPointer<MTextField> m_field;
    MTextFieldSupportBar* m_supportBar;
    QColor m_frameColor;
    bool m_requiredMarkVisible = false;
};
