#pragma once

#include <map>

#include "engine/base/Clock.h"
#include "host/native/AdPacing.h"
#include "host/native/CallbackThread.h"
#include "host/native/Installation.h"
#include "host/native/Journal.h"
#include "host/native/NativeSettings.h"
#include "host/native/RemoteSource.h"

namespace host {

class AdCard;

/// Plays the publisher SDK's native library on the desktop: start-up, remote configuration, ads and their pacing, pages
/// and queries. It thinks on the main thread and calls back from another. Every call goes into the journal, and that is
/// all that becomes of one it has no answer for.
class NativeStandIn final : public engine::NativeBridge, public engine::Object {
public:
    NativeStandIn(NativeSettings settings, std::string remote, const engine::DataFolder& folder,
                  const engine::Clock& clock);

    /// Counts a start of the application.
    void Start();
    /// Before each frame, covered or not: moves the ad on, and lets go the callbacks that have come due.
    void Tick(double seconds);
    /// Makes Tick wait for the other thread, so that a callback always reaches the game in the same frame.
    void RunInLockstep() { _lockstep = true; }
    void AwaitCallbacks() { _callbacks.Await(); }

    /// An ad is there from the moment its show is accepted, and covers the game from the next Tick.
    bool HasAd() const { return _ad.has_value(); }
    bool IsCoveringGame() const { return _ad && _ad->Card.IsSet(); }
    /// May be changed at any time.
    NativeSettings& Settings() { return _settings; }

    engine::NativeValue Call(std::string_view className, std::string_view method,
                             engine::NativeArguments arguments) override;

private:
    class Arguments;

    struct Ad {
        AdKind Kind;
        std::string Place;
        /// A rewarded ad that the player chose instead of an interstitial, and what it earns.
        std::optional<RiiReward> Instead{};
        double SecondsShown = 0;
        bool Skipped = false;
        engine::Ref<AdCard> Card{};
    };

    /// An interstitial that is waiting for the player's answer to the offer of a reward.
    struct RiiFlow {
        std::string Place;
        RiiReward Reward;
        bool Decided = false;
    };

    template <class Method>
    void Answer(std::initializer_list<std::string_view> names, Method method);
    void AnswerStartUp();
    void AnswerDevice();
    void AnswerAds();
    void AnswerInPlay();
    void AnswerPages();
    void AnswerAccount();
    void AnswerLocalization();

    double Now() const { return _clock.Monotonic() - _startTime; }
    void Notify(std::string callback, std::vector<engine::NativeValue> arguments = {});
    void Remember(bool Installation::*fact, bool value);
    engine::Routine Initialize();
    engine::Routine DeliverRemoteConfig();
    bool IsAdAvailable(AdKind kind, const std::string& place, int inSeconds);
    bool ShowAd(AdKind kind, const std::string& place);
    void OpenAd();
    void AdvanceAd(double seconds);
    void CloseAd(bool watched);
    /// Instead of showing an accepted interstitial: a skip that was earned, or the offer of a reward.
    bool OfferInstead(const std::string& place);
    void AnswerRii(int action);
    void Honour(const RiiReward& reward);
    bool ShowInPlay(engine::Vec2 centre, engine::Vec2 size);
    /// Null when there is no such text.
    const std::string* Message(const std::string& key) const;

    NativeSettings _settings;
    const engine::DataFolder& _folder;
    const engine::Clock& _clock;
    double _startTime;
    Installation _installation;
    Journal _journal;
    RemoteSource _remote;
    AdPacing _pacing;
    std::map<std::string_view, std::function<engine::NativeValue(const Arguments&)>> _methods;
    std::shared_ptr<engine::NativeProxy> _listener;
    bool _initRequested = false;
    int _initState = 0;
    bool _isDebugUser = false;
    std::int64_t _configTimestamp = 0;
    std::string _language;
    std::optional<Ad> _ad;
    std::optional<RiiFlow> _rii;
    int _riiOffers = 0;
    engine::Ref<engine::SceneNode> _inPlayTile;
    bool _lockstep = false;
    CallbackThread _callbacks;
};

} // namespace host
