#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

class CentralWidget;
class MButton;
class ViewContext;

namespace main_window_impl {

class MainWindowImpl;

// A preview of an image for a chat (a screenshot or the clipboard's image)
// with "Send", "Copy to clipboard" and "Close". "Send" stores the image as a
// PNG file in the program's private temporary folder and hands it to the
// window's file transfers, which delete it after the upload; it is enabled
// only while the operator takes part in the chat.
class SendImageToRoomDialog : public QWidget
{
public:
    SendImageToRoomDialog(qint64 roomId, const QImage& image, MainWindowImpl* mainWindow);

    MButton* sendButton() const { return m_sendButton; }
    MButton* copyButton() const { return m_copyButton; }
    MButton* closeButton() const { return m_closeButton; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void onSendButtonClicked();
    void adjust();

    // An undocked dialog may outlive its window for a moment: every step
    // checks that the window and its context are still there.
    QPointer<MainWindowImpl> m_mainWindow;
    QPointer<ViewContext> m_viewContext;
    QPointer<CentralWidget> m_centralWidget;
    qint64 m_roomId;
    QImage m_image;
    MButton* m_sendButton;
    MButton* m_copyButton;
    MButton* m_closeButton;
};

} // namespace main_window_impl
