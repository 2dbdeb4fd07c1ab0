/*
 * Builds one question of a simulated service as a popup and keeps the player's answer. `build`
 * chooses the wording by the dialog's kind, lays out either a notice or a grid of people, and adds
 * the buttons last. A tap on a person flips the pick in `mDialog.people`, which decides whether
 * the accept button is enabled and which ids `accept` collects. Closing by any other way leaves
 * the answer empty.
 */
#include "slots/online/dialogs/PopupServiceDialog.h"

#include "core/config/EmbeddedAssets.h"
#include "core/display/layout/CLayoutComposer.h"
#include "core/display/widgets/CButtonExtended.h"
#include "core/resources/CResourceMng.h"
#include "core/utils/CTextMng.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "texts/common.h"
#include "texts/dialogs.h"

#include <algorithm>
#include <utility>

namespace vespry {

using namespace TextIDs;
using CResourceConstants::GROUP_POPUPS;

namespace {

using Kind = ServiceDialog::Kind;

constexpr char GAME_NAME[] = "Vespry";
/// Three rows hold all the friends of a simulated user.
constexpr std::size_t PEOPLE_PER_ROW = 4;
// Lies between neighbouring cells, across and down alike.
constexpr double PEOPLE_GAP = 2;

// The fixed texts of one kind of dialog. A request has no icon, because its people take the place
// of the notice.
struct Wording {
    std::string title;
    std::string acceptLabel;
    std::string icon = {};
    /// These two show where the service gives none.
    std::string subject = {};
    std::string detail = {};
};

std::string translated(int id) {
    return CTextMng::getInstance().getText(id);
}

Wording wordingOf(Kind kind) {
    switch (kind) {
    case Kind::SOCIAL_LOGIN:
        return {translated(TID_SERVICE_LOGIN), translated(TID_SERVICE_LOGIN), "icon_service_login",
                translated(TID_SERVICE_LOGIN_NEW_USER), translated(TID_SERVICE_LOGIN_BODY)};
    // This kind gets no cancel button, so its single button reads as a plain acknowledgement.
    case Kind::SOCIAL_LOGIN_NEEDED:
        return {translated(TID_SERVICE_LOGIN), translated(TID_GEN_BUTTON_OK), "icon_service_login",
                translated(TID_SERVICE_LOGIN_NEEDED), translated(TID_SERVICE_LOGIN_NEEDED_BODY)};
    case Kind::SOCIAL_REQUEST:
        return {translated(TID_SERVICE_REQUEST_TITLE), translated(TID_SERVICE_REQUEST_SEND)};
    case Kind::SOCIAL_FEED:
        return {translated(TID_SERVICE_FEED_TITLE), translated(TID_GEN_BUTTON_SHARE), "icon_service_feed"};
    case Kind::SOCIAL_LIKE:
        return {translated(TID_SERVICE_LIKE_TITLE), translated(TID_GEN_BUTTON_LIKE_US), "icon_service_like", GAME_NAME,
                translated(TID_SERVICE_LIKE_BODY)};
    case Kind::STORE_PURCHASE:
        // Leaves the switch for the return below, which also gives the function a result after the
        // last case.
        break;
    }
    return {translated(TID_SERVICE_STORE_TITLE), translated(TID_GEN_BUTTON_BUY), "icon_service_store"};
}

/// Shows `placeholder` until the picture has arrived.
std::shared_ptr<Image> webPicture(CLayoutComposer& layout, const std::string& area, TexturePtr placeholder,
                                  const std::string& url) {
    const auto picture = create<Image>(std::move(placeholder));
    // In a person's cell the portrait lies above the button, and a touchable picture would take
    // the taps meant for it.
    picture->setTouchable(false);
    layout.applySizeAndPos(*picture, area);
    CResourceMng::getInstance().getTextureExternal(url, picture);
    return picture;
}

} // namespace

PopupServiceDialog::PopupServiceDialog(ServiceDialog dialog)
    : CPopup(LAYOUT_MEDIUM, "PopupServiceDialog", AUTO_CENTER_NONE), mDialog(std::move(dialog)) {}

// Has to run before the popup is opened, and once only, since it adds its elements anew each time.
void PopupServiceDialog::build() {
    const Wording wording = wordingOf(mDialog.kind);
    CLayoutComposer layout("ServiceDialog", GROUP_POPUPS);
    setTitle(wording.title);
    addContentElement(layout.getTextField(
        "text_simulated",
        translated(mDialog.kind == Kind::STORE_PURCHASE ? TID_SERVICE_SIMULATED_STORE : TID_SERVICE_SIMULATED_SOCIAL)));
    if (mDialog.kind == Kind::SOCIAL_REQUEST) {
        addPeople(layout);
    } else {
        // The service's own texts win over those of the wording. A feed has no fallback, so a text
        // that the service leaves out stays empty there.
        addNotice(layout, wording.icon, mDialog.subject.empty() ? wording.subject : mDialog.subject,
                  mDialog.detail.empty() ? wording.detail : mDialog.detail);
    }
    addButtons(wording.acceptLabel);
    finishBuild();
}

void PopupServiceDialog::addNotice(CLayoutComposer& layout, const std::string& icon, const std::string& subject,
                                   const std::string& detail) {
    // Without a picture address the icon is an element of its own. With one, the same icon serves
    // as the placeholder and the picture takes its place from another layout area.
    if (mDialog.pictureUrl.empty()) {
        addContentElement(layout.getImageWithoutPooling("icon_service", icon));
    } else {
        const TexturePtr placeholder = CResourceMng::getInstance().getTexture(icon, GROUP_POPUPS);
        addContentElement(webPicture(layout, "area_picture", placeholder, mDialog.pictureUrl));
    }
    addContentElement(layout.getTextField("text_subject", subject));
    addContentElement(layout.getTextField("text_detail", detail));
}

void PopupServiceDialog::addPeople(CLayoutComposer& layout) {
    addContentElement(layout.getTextField("text_message", mDialog.detail));
    const std::size_t count = mDialog.people.size();
    // With nobody to show, the row count below is 0 and the loop does not run, so the message and
    // this text are all there is.
    if (count == 0)
        addContentElement(layout.getTextField("text_nobody", translated(TID_SERVICE_REQUEST_NOBODY)));

    const Rect grid = layout.getArea("area_people").rectangle();
    const Rect cell = layout.getArea("btn_service_person").rectangle();
    // Of the item with that index, among so many that are centred in the space.
    const auto offset = [](std::size_t index, std::size_t items, double size, double space) {
        const double step = size + PEOPLE_GAP;
        // Items have one gap fewer than their number, hence the gap added to the space. Three
        // items of 50 in a space of 200: the step is 52, the start is (202 - 156) / 2 = 23, and
        // the items lie at 23, 75 and 127. The last ends at 177, which leaves 23 on the other side
        // too.
        return (space + PEOPLE_GAP - step * static_cast<double>(items)) / 2 + step * static_cast<double>(index);
    };
    // Rounds up: 9 people give (9 + 3) / 4 = 3 rows.
    const std::size_t rows = (count + PEOPLE_PER_ROW - 1) / PEOPLE_PER_ROW;
    for (std::size_t index = 0; index < count; ++index) {
        const std::size_t row = index / PEOPLE_PER_ROW;
        // A last row that is not full is centred by its own number. Of 9 people the third row
        // holds min(4, 9 - 8) = 1. The subtraction cannot go below zero, as the row is derived
        // from an index under the count.
        const std::size_t inRow = std::min(PEOPLE_PER_ROW, count - row * PEOPLE_PER_ROW);
        const DisplayObjectPtr person = createPerson(layout, index);
        person->setPosition(grid.x + offset(index % PEOPLE_PER_ROW, inRow, cell.width, grid.width),
                            grid.y + offset(row, rows, cell.height, grid.height));
        addContentElement(person);
    }
}

// Stacks button, portrait, name and mark in one sprite, so that the caller can move them together.
// The order of adding is the order of drawing.
DisplayObjectPtr PopupServiceDialog::createPerson(CLayoutComposer& layout, std::size_t index) {
    const ServiceDialog::Person& person = mDialog.people[index];
    const auto cell = create<Sprite>();
    const auto button = cell->addChild(layout.getButton("btn_service_person"));
    cell->addChild(webPicture(layout, "area_portrait", EmbeddedAssets::texture(EmbeddedAssets::DefaultPicture),
                              person.pictureUrl));
    // Shows the first word only: "Ann Lee" becomes "Ann". Without a space `find` returns `npos`,
    // and the whole name stays.
    cell->addChild(layout.getTextField("text_person", person.name.substr(0, person.name.find(' '))));
    // The plain pointer stays valid for the trigger below because the cell holds the mark as well
    // as the button that is tapped.
    Image* mark = cell->addChild(layout.getImageWithoutPooling("icon_service_picked")).get();
    mark->setVisible(person.picked);

    button->setName("person_" + person.id);
    // Portrait, name and mark are siblings of the button, not its children, so they would not grow
    // or shrink along with it.
    button->setScaleWhenOver(1);
    button->setScaleWhenDown(1);
    button->setSendFunction([this](Task task, CNotificationData* data) { sendMessage(task, data); });
    // Keeps the index and looks the person up at each tap. The list must therefore not be
    // reordered or shortened while the dialog is up.
    button->setTrigger([this, index, mark] {
        bool& picked = mDialog.people[index].picked;
        picked = !picked;
        mark->setVisible(picked);
        refreshAcceptButton();
    });
    return cell;
}

void PopupServiceDialog::addButtons(const std::string& acceptLabel) {
    CLayoutComposer library("ButtonLibrary", GROUP_POPUPS);
    // Elsewhere cancelling just closes, which leaves `mAnswer` unset and so counts as declined.
    if (mDialog.kind != Kind::SOCIAL_LOGIN_NEEDED) {
        const auto cancel = library.getButton("btn_skip_l", "txt_btn_skip_l", "btn_large_skip");
        cancel->setName("btn_cancel");
        addButton(cancel, translated(TID_SERVICE_CANCEL), [this] { close(); });
    }
    const auto confirm = library.getButton("btn_common_l", "txt_btn_common_l", "btn_large");
    confirm->setName("btn_accept");
    // The index is stored before the refresh, which needs it to find the button. The picks may
    // come preset, so the first state has to be worked out as well.
    mAcceptButton = addButton(confirm, acceptLabel, [this] { accept(); });
    refreshAcceptButton();
}

void PopupServiceDialog::refreshAcceptButton() {
    // A request needs at least one picked person. The other kinds can be accepted at any time.
    setButtonEnabled(mAcceptButton, mDialog.kind != Kind::SOCIAL_REQUEST ||
                                        std::ranges::any_of(mDialog.people, &ServiceDialog::Person::picked));
}

void PopupServiceDialog::accept() {
    // Sets an empty list first, so that accepting a dialog without people still differs from
    // declining it. The answer is complete before the popup starts to close.
    mAnswer.emplace();
    for (const ServiceDialog::Person& person : mDialog.people) {
        if (person.picked)
            mAnswer->push_back(person.id);
    }
    close();
}

} // namespace vespry
