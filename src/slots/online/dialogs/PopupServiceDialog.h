#pragma once

#include "core/popup/CPopup.h"
#include "services/dialogs/ServiceDialogs.h"

#include <cstddef>
#include <string>

namespace vespry {

/// One question of a simulated service, marked as such: a picture with texts, or people to pick from.
class PopupServiceDialog : public CPopup {
public:
    explicit PopupServiceDialog(ServiceDialog dialog);

    void build();
    /// Declined, until the player accepts.
    const ServiceDialogs::Answer& answer() const { return mAnswer; }

private:
    void addNotice(CLayoutComposer& layout, const std::string& icon, const std::string& subject,
                   const std::string& detail);
    void addPeople(CLayoutComposer& layout);
    DisplayObjectPtr createPerson(CLayoutComposer& layout, std::size_t index);
    void addButtons(const std::string& acceptLabel);
    void refreshAcceptButton();
    void accept();

    ServiceDialog mDialog;
    ServiceDialogs::Answer mAnswer;
    int mAcceptButton = -1;
};

} // namespace vespry
