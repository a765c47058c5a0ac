#pragma once

#include "view_context/RoomActions.h"

// The base of the room action set's implementations; adds nothing.
class AbstractRoomActions : public RoomActions
{
public:
    using RoomActions::RoomActions;
};
