#include "core/utils/CDebugMng.h"

#include "core/component/CComponentName.h"
#include "core/notification/CNotificationTask.h"
#include "core/utils/PKDebug.h"

namespace vespry {

CDebugMng::CDebugMng() : CComponent(CComponentName::DEBUG_MNG) {
    on(CNotificationTask::TRACE, [](const CNotificationData& data) {
        PKDebug::log(data["channel"].toOptionalText().value_or(PKDebug::CHANNEL_COMPONENT), "[{}]: {}",
                     data.name.value_or("null"), data.description.value_or("null"));
    });
}

} // namespace vespry
