#pragma once

#include "model_core/model_events/ModelEvent.h"

// Events about one text message: the message id first, then the room id.

OC_TEXT_MESSAGE_MODEL_EVENT(TextMessageCreatedModelEvent);
OC_TEXT_MESSAGE_MODEL_EVENT(TextMessageDeletedModelEvent);
OC_TEXT_MESSAGE_MODEL_EVENT(TextMessageUpdatedModelEvent);
