#pragma once

#include <QLineEdit>
#include <QPointer>
#include <QWidget>

#include "qtaux_core/input_validators/AbstractInputValidator.h"
#include "qtaux_widgets_base/common/MLabel.h"
class MTextFieldOverlay;

// The program's text input: a single-line (QLineEdit) or multi-line
// (QTextEdit) editor with an optional title, a header widget at the right
// end of the title row, an info widget beside it and one widget on each side
// of the editor. It gives the editor the program's palette and edit menu,
// and shows an attached validator's verdict through its overlay: an
// asterisk while a required field is empty, a coloured frame and a message
// under the field.
class MTextField : public QWidget
{
    Q_OBJECT

public:
    explicit MTextField(QWidget* parent = nullptr);
    // 0 makes a single-line field, any other value a multi-line one.
    MTextField(int option, QWidget* parent);
    ~MTextField() override;

    QWidget* editor() const { return m_editor; }
    MTextFieldOverlay* overlay() const;

    QString text() const;
    void setText(const QString& text);
    void selectAll();
    bool isReadOnly() const;
    void setReadOnly(bool readOnly);
    QLineEdit::EchoMode echoMode() const;
    void setEchoMode(QLineEdit::EchoMode mode);
    void setMaxLength(int length);
    void setSelection(int start, int length);

    void setTitle(const QString& title);
    MLabel* titleLabel() const { return m_titleLabel; }
    void setInfoText(const QString& text);
    void setInfoWidget(QWidget* widget);
    QWidget* infoWidget() const { return m_infoWidget; }
    void setHeaderWidget(QWidget* widget);
    QWidget* headerWidget() const { return m_headerWidget; }
    void setLeftWidget(QWidget* widget);
    QWidget* leftWidget() const { return m_leftWidget; }
    void setRightWidget(QWidget* widget);
    QWidget* rightWidget() const { return m_rightWidget; }

    // The field owns the validator and deletes the one it replaces.
    void setValidator(AbstractInputValidator* validator);
    AbstractInputValidator* validator() const { return m_validator; }
    bool hasAcceptableInput() const;
    // Shows the message in red until the next validation.
    void showError(const QString& message);
    // Whether the field makes room under its editor for the validation
    // message while one shows, so that the message moves what lies below
    // instead of covering it. Off by default: the message lies over it.
    void setKeepsRoomForMessage(bool keeps);
    void focusLater();

    void setVisible(bool visible) override;

    virtual void showContextMenu(const QPoint& globalPosition);

signals:
    void textChanged(const QString& text);
    void returnPressed();

private:
    void applyPalette();
    void rebuildLayout();
    void onTextChanged();
    void updateValidationState();
    void copyToClipboard();
    void replaceWidget(QPointer<QWidget>* place, QWidget* widget);
    void updateMessageRoom();
    QString selectedText() const;

    QPointer<MLabel> m_titleLabel;
    QPointer<QWidget> m_headerWidget;
    QPointer<QWidget> m_infoWidget;
    QWidget* m_editor;
    QPointer<QWidget> m_leftWidget;
    QPointer<QWidget> m_rightWidget;
    QPointer<AbstractInputValidator> m_validator;
    QPointer<MTextFieldOverlay> m_overlay;
    bool m_keepsRoomForMessage = false;
};
