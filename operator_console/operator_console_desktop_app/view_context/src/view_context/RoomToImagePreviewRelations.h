#pragma once

#include <QHash>
#include <QObject>

class ModelEvent;
class ViewContext;

// Whether image previews are shown in each room of one main window. A room
// starts with the profile's default when the model announces it; only rooms
// the model announced can be switched.
class RoomToImagePreviewRelations : public QObject
{
public:
    RoomToImagePreviewRelations(ViewContext* viewContext, QObject* parent);

    // The room's flag, or the profile's current default for an unknown room.
    bool get(qint64 roomId) const;
    // Stores the flag of a known room and announces a real change on the context.
    void set(qint64 roomId, bool show);

private:
    void onModelEvent(const ModelEvent& event);
    bool showImagePreviewsByDefault() const;

    ViewContext* m_viewContext;
    QHash<qint64, bool> m_showImagePreviews;
};
