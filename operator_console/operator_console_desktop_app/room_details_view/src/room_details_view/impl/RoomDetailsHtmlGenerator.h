#pragma once

#include "model_core/model_entities/GeoLocationInfo.h"

#include <QImage>
#include <QString>
#include <QStringList>

class MPalette;
class Model;
class Operator;
class Room;
class RoomTalker;
class Visitor;

namespace room_details_dialog {

// Turns the participants of one room into rows of a two-column table
// (caption, value): a section for the room's visitor and one per operator,
// with flags and icons embedded as PNG data. Text from outside is escaped;
// the values of free-form talker details are markup from the web site and
// pass the shared sanitizer. Made for one build; reads the model only.
class RoomDetailsHtmlGenerator
{
public:
    RoomDetailsHtmlGenerator(const Model* model, const MPalette* palette);

    // The document around the sections.
    static QString documentStart();
    static QString documentEnd();

    // Used for visitor talkers whose visitor is not in the visitor pool.
    void setGeoLocationInfo(const GeoLocationInfo& geoLocationInfo) { m_geoLocationInfo = geoLocationInfo; }

    // True when some talker of the room is not an operator.
    bool hasVisitorTalker(const Room* room) const;
    // One visitor section per visitor talker, or one operator section per
    // operator talker, in talker order.
    QString generateTalkersHtml(const Room* room, bool operators) const;
    QString generateOperatorDetailsHtml(const Operator* op) const;
    // The previous document without its "Current page" row: what stays
    // shown after the visitor left the room.
    QString generateHtmlOfLeftVisitor(const QString& previousHtml) const;

private:
    QString visitorSection(const Visitor* visitor, const RoomTalker& talker) const;
    QString talkerDetailRows(const RoomTalker& talker, bool isVisitorKnown) const;
    QString referrerRowsOfDetail(const QString& referrer) const;
    QString locationRow(const GeoLocationInfo& geo) const;

    QString titleRow(const QString& title) const;
    QString row(const QString& caption, const QString& valueMarkup) const;
    QString imageRow(const QString& caption, const QImage& image, const QString& textMarkup) const;
    QString link(const QString& address, const QString& text) const;
    // Plain text escaped, with its web and mail addresses as links.
    QString linkedText(const QString& text) const;
    // Markup with the addresses outside its anchors as links.
    QString linkedMarkup(const QString& markup) const;

    static QString label(const QString& caption);
    static QString imageHtml(const QImage& image);
    static QString locationText(const GeoLocationInfo& geo);
    static QString localTimeText(const GeoLocationInfo& geo);

    const Model* m_model;
    const MPalette* m_palette;
    QStringList m_visitorDetailKeys;
    GeoLocationInfo m_geoLocationInfo;
};

} // namespace room_details_dialog
