#pragma once

#include "core/display/CDrawable.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace vespry {

/// Covers a change of screen with a logo and a progress bar. It is made of built-in pictures and of what the lobby has
/// already loaded, so it shows on the first frame; and it is what starts the builder.
class LoadingScreen final : public CDrawable {
public:
    /// `skin` is the asset group of the machine that is being entered.
    LoadingScreen(std::optional<std::string> skin, std::function<void()> loadingFunc, bool useLogo = true);

protected:
    void extendedInit() override;
    void extendedBegin() override;
    void extendedUpdate(int dt) override;
    void extendedUnbuild() override;

private:
    void addLogo();
    /// Null for a machine without a loading picture.
    std::shared_ptr<Image> createMachineLogo() const;
    void addRealMoneyMark();
    void addBar();
    void addPulsingText();

    std::optional<std::string> mSkin;
    std::function<void()> mLoadingFunc;
    bool mUseLogo;
    std::shared_ptr<CFillBar> mLoadingBar;
    double mPercentage = 0;
};

} // namespace vespry
