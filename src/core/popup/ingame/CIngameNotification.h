#pragma once

#include "core/popup/CPopup.h"

#include <memory>
#include <optional>
#include <string>

namespace vespry {

/// A small popup that does not interrupt play: a title, a text, perhaps a picture and a button. It may close by itself
/// after a while, and may report to tracking how it came and went.
class CIngameNotification : public CPopup {
public:
    explicit CIngameNotification(std::string_view layout);

    virtual void build(const std::string& title, const std::string& text, bool closeButton = true);
    /// Left of the text. The notification disposes it.
    virtual void setImage(std::shared_ptr<Image> image);
    /// The picture left of the text, if it has one.
    const std::shared_ptr<Image>& image() const { return mImage; }
    /// Of the time that it is fully open.
    void setTimer(double milliseconds);
    /// Nothing is tracked unless both group and event are given.
    void setTrackingData(std::string group, std::string event, std::optional<std::string> product = std::nullopt);

    void onClose(CButtonExtended* button = nullptr) override;

protected:
    void extendedOpenPreAnimation() override;
    void extendedUpdate(int dt) override;
    void extendedDestroy() override;

    void replaceImage(std::shared_ptr<Image> image);

    std::shared_ptr<TextField> mBodyText;
    std::shared_ptr<Image> mImage;

private:
    void track(const char* label);

    std::optional<double> mMsUntilClose;
    std::string mTrackingGroup;
    std::string mTrackingEvent;
    std::optional<std::string> mTrackingProduct;
};

} // namespace vespry
