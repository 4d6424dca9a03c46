#pragma once

#include <memory>

#include "game/sdk/YebKitConfig.h"
#include "game/sdk/account/PGSBridge.h"

namespace game {

class FrameRateService;

/// Starts the SDK layer and holds its state for the whole process. Game code uses YebKit.
class PKManager {
public:
    static constexpr int Version = 2026100900;

    static PKManager& Instance();

    /// A second call is refused.
    void Initialize(std::shared_ptr<YebKitConfig> config);
    /// For the native side's reports. Once the state is Done, only the progress changes.
    void UpdateInitState(int number, float progress);

    int InitCount() const { return _initCount; }
    EInitState InitState() const { return _state; }
    bool IsInitialized() const { return _state == EInitState::Done; }
    float InitializedProgress() const { return _progress; }
    YebKitConfig& Config() const { return *_config; }
    RuntimeInfo GetRuntimeInfo() const;
    /// It lives on the layer's persistent object, which is made on first use.
    FrameRateService& FrameRate();

    /// AdsManager's own, behind the debug menu's switches: with a kind of ad off, each show succeeds at once.
    bool IsInterstitialAvailable(const std::string& place, int countdown);
    bool ShowInterstitial(const std::string& place, Action onClose);
    bool ShowInterstitialWithPopup(const std::string& place, int countdown, Action onShow, Action onClose);
    bool IsRewardedAvailable(const std::string& place);
    void ShowRewarded(const std::string& place, Callback<bool> onClose);
    bool IsRewardedPlacementAvailable(const std::string& place);

    game::PGSBridge PGSBridge;
    std::string ExceptionContext;

private:
    void SendVersions() const;
    void OnInitialized();

    int _initCount = 0;
    EInitState _state = EInitState::None;
    float _progress = 0;
    std::shared_ptr<YebKitConfig> _config = std::make_shared<YebKitConfig>();
    Ref<FrameRateService> _frameRate;
};

} // namespace game
