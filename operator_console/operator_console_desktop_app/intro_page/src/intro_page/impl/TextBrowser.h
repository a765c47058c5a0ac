#pragma once

#include <QTextBrowser>

class QVBoxLayout;
class ViewContext;

namespace intro_page_impl {

// The read-only text of the offline pages, in the palette's colours. Its
// links either run one of the window's commands ("http://cmd/login",
// "http://cmd/live-update", "http://cmd/check-proxy-settings") or open in
// the desktop's web browser.
class TextBrowser : public QTextBrowser
{
public:
    TextBrowser(ViewContext* viewContext, QWidget* parent);

    // Wraps the body in the page's HTML with its style sheet.
    void setBodyHtml(const QString& body);

    static const QString& loginCommandLink();
    static const QString& liveUpdateCommandLink();
    static const QString& checkProxySettingsCommandLink();

private:
    void onAnchorClicked(const QUrl& url);

    ViewContext* m_viewContext;
};

// The body of an offline page: the text, then the login button centred below it.
void addTextAndLoginButton(const QString& bodyHtml, ViewContext* viewContext, QVBoxLayout* layout, QWidget* page);

} // namespace intro_page_impl
