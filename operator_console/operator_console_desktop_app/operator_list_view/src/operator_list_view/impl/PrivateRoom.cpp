#include "operator_list_view/impl/PrivateRoom.h"

#include "model_core/Model.h"
#include "model_core/RoomPool.h"
#include "model_entities/Operator.h"

namespace operator_list_view_impl {

Room* privateRoomWith(const Model* model, const Operator* op)
{
    if (op == nullptr)
        return nullptr;
    return model->roomPool()->roomByTalkerSessionIds(op->operatorSessionId(), model->myOperatorSessionId());
}

} // namespace operator_list_view_impl
