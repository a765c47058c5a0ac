#include "operator_list_view/impl/PrivateRoom.h"

#include "model_core/Model.h"
#include "model_core/RoomPool.h"
#include "model_core/model_entities/Operator.h"

namespace operator_list_view_impl {

Room* privateRoomWith(const Model* model, const Operator* op)
{
    // The logged-in operator has no private room with itself: the lookup
    // would take any room of it and one other talker.
    if (op == nullptr || op->operatorSessionId() == model->myOperatorSessionId())
        return nullptr;
    return model->roomPool()->roomByTalkerSessionIds(op->operatorSessionId(), model->myOperatorSessionId());
}

} // namespace operator_list_view_impl
