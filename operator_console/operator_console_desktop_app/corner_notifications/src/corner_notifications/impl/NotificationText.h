#pragma once

#include <QImage>
#include <QString>

class QPaintDevice;

namespace corner_notifications_impl {

// A text from outside (a message, a name, a visitor's field) cut to what a
// notification can show, ending in the "..." of a cut body: laid out whole,
// a text of megabytes would freeze the window before the body is cut to fit.
QString shownText(const QString& text);

// Plain text as HTML: escaped, with web and e-mail addresses as anchors.
QString textToHtmlWithLinks(const QString& text);

// A system message's HTML with every tag dropped but anchors to web and mail
// addresses; any other anchor leaves only its text. A "<" that opens no
// complete tag is escaped.
QString systemMessageHtml(const QString& text);

// The icon of a system message, chosen by the server's image path it holds;
// a null image when it holds none.
QImage systemMessageIcon(const QString& text, const QPaintDevice* device);

} // namespace corner_notifications_impl
