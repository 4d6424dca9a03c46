/*
 * Weighs a request for an ad against the configured rules and the history of earlier ads. Ask
 * counts refusals and OnClosed records closes, both under the name of the rules' group, so places
 * in one group share a history; Allows only reads them.
 */
#include "host/native/AdPacing.h"

namespace host {
namespace {

const game::RCAdsGroupDTO DefaultInterstitialRules = {
    .skip_after_start = 60,
    .skip_after_first_app_start = 180,
    .skip_after_interstitial = 120,
    .skip_after_rewarded = 120,
};
const game::RCAdsGroupDTO NoRules;

} // namespace

// A place that is not listed, or whose group is missing, falls back on rules chosen by the kind of
// ad.
const game::RCAdsGroupDTO& AdPacing::RulesFor(AdKind kind, std::string_view place) const {
    const game::RCAdsPlaceDTO* listed = _config.findAdsPlace(place);
    const game::RCAdsGroupDTO* group = listed ? _config.findAdsGroup(listed->group) : nullptr;
    return group ? *group : kind == AdKind::Interstitial ? DefaultInterstitialRules : NoRules;
}

// The longer wait wins: the default rules give 180 seconds on a first start and 60 on later ones.
int AdPacing::StartTimeout(const game::RCAdsGroupDTO& rules) const {
    return std::max(rules.skip_after_start, _isFirstStart ? rules.skip_after_first_app_start : 0);
}

int AdPacing::StartTimeout() const {
    return StartTimeout(DefaultInterstitialRules);
}

// The refusal is counted before the second check, so the one that reaches the limit is itself let
// through. With force_impression_every at 3, two requests are refused and the third is granted.
bool AdPacing::Ask(AdKind kind, std::string_view place, double time) {
    if (!Allows(kind, place, time))
        ++_groups[RulesFor(kind, place).group].Refusals;
    return Allows(kind, place, time);
}

bool AdPacing::Allows(AdKind kind, std::string_view place, double time) const {
    if (const auto* listed = _config.findAdsPlace(place); listed && listed->status == game::ADS_PLACE_STATUS_OFF)
        return false;
    const game::RCAdsGroupDTO& rules = RulesFor(kind, place);
    if (const auto group = _groups.find(rules.group); group != _groups.end()) {
        const auto& [closes, refusals] = group->second;
        // Comes before the limits below, so a forced ad passes all of them; only a place that is
        // off stays refused.
        if (rules.force_impression_every > 0 && refusals >= rules.force_impression_every)
            return true;
        const auto isRecent = [&](double close) { return time - close < rules.skip_period_duration; };
        // With a limit of 2 and a duration of 600, two closes in the last 600 seconds refuse a
        // third ad.
        if (rules.skip_period_limit > 0 && std::ranges::count_if(closes, isRecent) >= rules.skip_period_limit)
            return false;
    }
    // Rests count from the last close of that kind at any place, whatever its group.
    const auto hasRested = [&](AdKind after, int seconds) {
        return !_lastClose.contains(after) || time - _lastClose.at(after) >= seconds;
    };
    return time >= StartTimeout(rules) && hasRested(AdKind::Interstitial, rules.skip_after_interstitial) &&
           hasRested(AdKind::Rewarded, rules.skip_after_rewarded);
}

void AdPacing::OnClosed(AdKind kind, std::string_view place, double time) {
    _lastClose[kind] = time;
    History& history = _groups[RulesFor(kind, place).group];
    history.Closes.push_back(time);
    history.Refusals = 0;
}

} // namespace host
