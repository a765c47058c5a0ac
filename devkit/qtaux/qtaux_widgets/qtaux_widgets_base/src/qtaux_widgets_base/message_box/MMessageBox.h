#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QHBoxLayout;
class QTextBrowser;
class QVBoxLayout;

// The program's message box: a rich-text message, optional extra widgets
// under it and a centred row of buttons ("Ok", which closes the box, until
// replaced). Not a dialog of its own: owners give it a title and a minimum
// width and show it, usually as a tool window's content. Closing it deletes
// it. The message is as tall as its text and never scrolls.
class MMessageBox : public QWidget
{
public:
    explicit MMessageBox(QWidget* parent = nullptr);
    ~MMessageBox() override;

    // The text is the body of an HTML document: markup in it is interpreted.
    // Text from outside (visitors, the server, settings) goes through
    // toHtml() first.
    void setText(const QString& html);
    // Plain text shown as it is: escaped, line breaks kept.
    static QString toHtml(const QString& plainText);

    // The box takes the widgets; the next call or the box deletes them.
    void setWidgets(const QList<QWidget*>& widgets);
    void setButtons(const QList<QWidget*>& buttons);

    QTextBrowser* textBrowser() const { return m_textBrowser; }
    const QList<QWidget*>& widgets() const { return m_widgets; }
    const QList<QWidget*>& buttons() const { return m_buttons; }
    QVBoxLayout* widgetsLayout() const { return m_widgetsLayout; }
    QHBoxLayout* buttonsLayout() const { return m_buttonsLayout; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTextBrowser* m_textBrowser;
    QVBoxLayout* m_mainLayout;
    QVBoxLayout* m_widgetsLayout;
    QList<QWidget*> m_widgets;
    QHBoxLayout* m_buttonsLayout = nullptr;
    QList<QWidget*> m_buttons;
};
