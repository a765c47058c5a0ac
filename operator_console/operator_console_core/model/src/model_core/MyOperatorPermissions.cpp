/*
 * Changes the permissions and announces them through the model, one event for each effective
 * change and one for a whole reset.
 */
#include "model_core/MyOperatorPermissions.h"

#include "model_core/Model.h"
#include "model_core/model_events/OperatorModelEvents.h"

MyOperatorPermissions::MyOperatorPermissions(Model* model)
    : QObject(model)
    , m_model(model)
{
    reset();
}

void MyOperatorPermissions::setFlag(bool& flag, bool value)
{
    if (flag == value) {
        return;
    }
    // Stored before the announcement, so listeners read the new value.
    flag = value;
    emitChanged();
}

void MyOperatorPermissions::setSuperviseChats(const QString& value)
{
    if (m_superviseChats == value) {
        return;
    }
    m_superviseChats = value;
    emitChanged();
}

void MyOperatorPermissions::reset()
{
    // Written directly instead of through the setters, which would announce each withdrawn
    // permission separately.
    m_autoAcceptChats = false;
    m_blockVisitors = false;
    m_monitorChats = false;
    m_updateOperatorCannedResponses = false;
    m_updateDepartmentCannedResponses = false;
    m_updateCompanyCannedResponses = false;
    m_deleteMessages = false;
    m_editMessages = false;
    m_superviseChats.clear();
    emitChanged();
}

void MyOperatorPermissions::emitChanged()
{
    m_model->emitModelEvent(MyOperatorPermissionsChangedModelEvent());
}
