#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QUrlQuery>
#include <memory>

class StandInBodySink;

// One HTTP request as a stand-in server received it.
struct RecordedRequest
{
    QByteArray method;
    QByteArray target; // path and query as sent
    QList<QPair<QByteArray, QByteArray>> headers; // in the order received
    QByteArray body;
    // Set when the body went to a sink instead of into body (see StandInHttpServer).
    std::shared_ptr<StandInBodySink> bodySink;

    QByteArray path() const;
    // Query items of the target, still percent-encoded, in order.
    QList<QPair<QString, QString>> queryItems() const;
    // Form items of an application/x-www-form-urlencoded body, percent-decoded
    // (a '+' stays a '+'), in order.
    QList<QPair<QString, QString>> formItems() const;
    bool hasHeader(const QByteArray &name) const;
    // Value of the first header with this name (case-insensitive), or empty.
    QByteArray header(const QByteArray &name) const;
};
