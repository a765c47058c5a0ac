#pragma once

#include <QGroupBox>

class NetworkDiagnostics;
class QTextBrowser;

namespace network_gui_impl {

// The URLs of the connection's requests in flight, one a line, in a box
// exactly as tall as its text: it grows and shrinks and never scrolls.
class InProgressNetworkRepliesView : public QGroupBox
{
public:
    InProgressNetworkRepliesView(NetworkDiagnostics* diagnostics, QWidget* parent);

    QTextBrowser* textBrowser() const { return m_textBrowser; }

private:
    void updateContent();

    NetworkDiagnostics* m_diagnostics;
    QTextBrowser* m_textBrowser;
};

} // namespace network_gui_impl
