#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/ui/Control.h"
#include "engine/video/VideoPlayer.h"
#include "game/sdk/promo/CrossPromoResponse.h"

namespace game {

/// Short videos of the publisher's other apps, for a promo box to show. Once a process it asks the server for its
/// lines, keeps their creatives in the data folder between runs, within a room of a few, and drops those that are no
/// longer offered. It counts the showings and taps of a box with the server and in analytics. One for the process.
class CrossPromoService {
public:
    static CrossPromoService& Instance();

    /// Starts the request, once a process.
    void Init();
    /// The lines have been read, and one of them is ready.
    static bool IsAvailable();
    /// The first ready line after the one shown last, going round once; null when none is.
    const CrossPromoResponseLine* GetNextReadyLine() const;
    /// A line's video in a box; without a line, the next ready one.
    void Show(Ref<SceneNode> boxObject, Ref<Button> tapArea, Ref<VideoPlayer> videoPlayer,
              const CrossPromoResponseLine* line = nullptr);
    /// Ends the show of whatever box.
    void Hide();
    void OnVideoPlayerError(VideoPlayer& player, const std::string& message);

    const std::vector<CrossPromoResponseLine>& Lines() const { return _lines; }
    bool IsInitialized() const { return _isInitialized; }

    /// The address of the request, or empty when no host is set.
    static std::string RequestAddress();

private:
    Routine Begin();
    Task<void> ProcessAnswer(std::string answer);
    Task<void> DownloadCreatives();
    void CheckAppInstalledAndCachedCreatives();
    void RemoveTemporaryFiles();
    void RemoveCreativesThatAreNotVideos();
    void PurgeStaleCreatives();
    void TrimCreativesToTheRoom();
    std::vector<std::string> ListCachedIds() const;
    void Click();
    Routine FollowClick(CrossPromoResponseLine line);
    Routine TrackImpression(std::string url);
    static void HandleError(const std::string& message, const std::string& extra = "");
    static void SendMapEvent(const std::string& name, const std::map<std::string, std::string>& map,
                             const std::string& emptyMessage, const std::string& logWord,
                             const std::vector<std::string>& order);

    bool _wasInitialized = false;
    bool _isInitialized = false;
    bool _isClickProcessing = false;
    std::string _skadData;
    int _currentLine = -1;
    std::vector<CrossPromoResponseLine> _lines;
    std::vector<std::string> _cachedExternalIds;

    Ref<SceneNode> _box;
    Ref<Button> _crossPromoButton;
    Ref<VideoPlayer> _videoPlayer;
};

} // namespace game
