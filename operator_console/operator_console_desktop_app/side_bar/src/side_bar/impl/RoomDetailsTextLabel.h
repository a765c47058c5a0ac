#pragma once

#include <QTextBrowser>

namespace side_bar_impl {

// A read-only text of the room details that looks like a label: it grows to
// the height of its text at the width it is given, lets the operator select
// and copy, and hands web and mail links to the desktop browser. It never
// navigates itself and loads nothing from outside.
//
// setPlainText() for values from outside; setHtml() only for markup the
// program built from escaped values. Setting the text it already shows does
// nothing: the details are set again on every visitor update of the site,
// and a document built and laid out anew costs far more than the comparison
// (and would drop the operator's selection).
class RoomDetailsTextLabel : public QTextBrowser
{
public:
    explicit RoomDetailsTextLabel(QWidget* parent);
    ~RoomDetailsTextLabel() override;

    void setPlainText(const QString& text);
    void setHtml(const QString& html);
    void clear();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    QVariant loadResource(int type, const QUrl& name) override;

    // Whether the desktop browser may be given this link.
    static bool isOpenableLink(const QUrl& url);
    // A value from outside cut to what the side bar shows, ending in an
    // ellipsis: the label lays its whole text out, and a value of a megabyte
    // stalled the window for minutes.
    static QString shownText(const QString& text);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void onAnchorClicked(const QUrl& url);
    void updatePalette();
    void showText(bool html, const QString& text);

    bool m_showsHtml = false;
    QString m_shownText; // what setPlainText() or setHtml() was last given
};

} // namespace side_bar_impl
