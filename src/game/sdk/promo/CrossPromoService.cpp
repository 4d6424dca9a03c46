/*
 * Fetches the list of promoted creatives once per run, keeps their videos in the data folder
 * within fixed limits, and plays them in turn in a box that the caller supplies. Init starts a
 * chain that cleans the folder, posts the ids already cached, makes room, downloads what is
 * missing and then marks the lines whose file exists or whose app is installed. Only lines that
 * are loaded and not installed are offered. The list, the index of the current line and the
 * references to the box are shared by showing, tapping and hiding. A tap reports the click and
 * then opens a page or the catalogue.
 */
#include "game/sdk/promo/CrossPromoService.h"

#include <filesystem>
#include <fstream>

#include "engine/base/Global.h"
#include "engine/base/Random.h"
#include "engine/json/JsonMapping.h"
#include "engine/net/Url.h"
#include "engine/storage/DataFolder.h"
#include "game/sdk/PKManager.h"
#include "game/sdk/YebKit.h"
#include "game/sdk/bridge/PKBridgeManager.h"
#include "game/sdk/config/DeploymentSettings.h"
#include "game/sdk/services/FileSystemService.h"
#include "game/sdk/services/NetworkService.h"
#include "game/sdk/services/PKUtils.h"
#include "game/sdk/services/YebKitDebug.h"

namespace game {
namespace {

// Has to match what GetLocalName builds: cleaning finds creatives by this prefix, and
// ListCachedIds cuts it off to get the id back.
constexpr std::string_view CachedPrefix = "crosspromo_";
constexpr std::string_view CachedVideo = ".mp4";
constexpr std::string_view TemporaryPrefix = "yebpromo_";
constexpr double RequestTimeoutSeconds = 3;
constexpr double CreativeTimeoutSeconds = 3;
constexpr double ImpressionTimeoutSeconds = 5;
constexpr double ClickTimeoutSeconds = 5;
/// The answer lists a few lines; a creative is a short video.
constexpr std::size_t MaxAnswerBytes = 1 << 20;
// The limit for one file. A download may get less, since it is also held to what is left of the
// total.
constexpr std::size_t MaxCreativeBytes = 32 << 20;
/// The tracking servers answer an impression and a click with a few words, or a redirect.
constexpr std::size_t MaxTrackingAnswerBytes = 64 << 10;
/// What the data folder keeps of creatives, and the downloads that one answer may lead to, whatever it lists.
constexpr std::size_t MaxKeptCreatives = 4;
constexpr std::size_t MaxKeptCreativeBytes = 48 << 20;
// Failed requests count too, so a list of dead addresses ends after eight attempts.
constexpr int MaxCreativeRequests = 8;
/// An MP4 file starts with the size of its first box and the box's type.
constexpr std::string_view FileTypeBox = "ftyp";
constexpr std::size_t FileTypeOffset = 4;
constexpr int ClickIdLength = 10;
constexpr std::string_view ClickIdCharacters = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr int CacheBusterMin = 100000000;
constexpr int CacheBusterMax = 900000000;

// Values are escaped and keys are not, so keys must be plain text. The pairs a=1 and b=2 give
// "?a=1&b=2"; no pairs give an empty text.
std::string Query(std::initializer_list<std::pair<std::string_view, std::string>> values) {
    std::string query;
    for (const auto& [key, value] : values)
        query += fmt::format("{}{}={}", query.empty() ? "?" : "&", key, EscapeForUrl(value));
    return query;
}

/// The external ids in the order in which lines first name them.
std::vector<std::string> DistinctIds(const std::vector<CrossPromoResponseLine>& lines) {
    std::vector<std::string> ids;
    for (const CrossPromoResponseLine& line : lines)
        if (std::ranges::count(ids, line.external_id) == 0)
            ids.push_back(line.external_id);
    return ids;
}

bool FileExists(const CrossPromoResponseLine& line) {
    // The id is checked first, so no path is ever built from one that holds a separator.
    return line.HasUsableId() && FileSystemService(line.GetLocalName()).IsFileExist();
}

bool LooksLikeVideo(std::string_view bytes) {
    // Bytes 4 to 7 must read "ftyp", and at least one more must follow, so 9 bytes is the shortest
    // text that passes.
    return bytes.size() > FileTypeOffset + FileTypeBox.size() &&
           bytes.substr(FileTypeOffset, FileTypeBox.size()) == FileTypeBox;
}

/// Enough of a kept file's first bytes to tell whether it looks like a video.
std::string StartOf(const std::string& path) {
    // One byte more than the box type's end, as LooksLikeVideo asks for more than 8. A file that
    // is shorter or cannot be opened gives fewer bytes and so does not pass.
    std::string bytes(FileTypeOffset + FileTypeBox.size() + 1, '\0');
    std::ifstream file(path, std::ios::binary);
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    return bytes;
}

bool IsCachedCreative(std::string_view name) {
    // The length test leaves out a name with nothing between prefix and extension, which would
    // give an empty id.
    return name.starts_with(CachedPrefix) && name.ends_with(CachedVideo) &&
           name.size() > CachedPrefix.size() + CachedVideo.size();
}

std::size_t SizeOfKept(const std::string& name) {
    std::error_code ignored;
    const std::uintmax_t size = std::filesystem::file_size(Service<DataFolder>().PathOf(name), ignored);
    // A size that cannot be read counts as 0, so a missing file takes no room.
    return ignored ? 0 : static_cast<std::size_t>(size);
}

/// The files that the lines name and the folder holds, each once, in the order of the lines. An id may come in lines
/// of more than one type, and so with more than one file.
std::vector<std::string> KeptNames(const std::vector<CrossPromoResponseLine>& lines) {
    std::vector<std::string> names;
    for (const CrossPromoResponseLine& line : lines)
        if (FileExists(line) && std::ranges::count(names, line.GetLocalName()) == 0)
            names.push_back(line.GetLocalName());
    return names;
}

std::string StorePage(const std::string& storeId) {
    const DeploymentSettings& deployment = Global<DeploymentSettings>();
    switch (PKUtils::GetPKStore()) {
    case PKStore::Google: return deployment.GoogleStorePage + EscapeForUrl(storeId);
    case PKStore::Amazon: return deployment.AmazonStorePage + EscapeForUrl(storeId);
    }
    // For any other store there is no page, and FollowClick then opens nothing.
    return "";
}

} // namespace

CrossPromoService& CrossPromoService::Instance() {
    return Global<CrossPromoService>();
}

std::string CrossPromoService::RequestAddress() {
    const DeploymentSettings& deployment = Global<DeploymentSettings>();
    if (deployment.PromoHost.empty())
        return "";
    const RuntimeInfo info = YebKit::runtimeInfo();
    return deployment.PromoHost + "/promo/v1" +
           Query({{"bundle", deployment.PackageName},
                  {"os", "android"},
                  {"idfa", info.idfa},
                  {"device_id", info.idfv},
                  {"lang", info.language},
                  {"yebkit", std::to_string(PKManager::Version)},
                  {"_", std::to_string(Chance().Range(CacheBusterMin, CacheBusterMax))},
                  {"memory", std::to_string(PKBridgeManager::GetTotalMemory())},
                  {"device_os", info.deviceOs},
                  {"device_name", info.deviceModel}});
}

void CrossPromoService::Init() {
    // The flag is set before the work starts, so a second call returns even while the first is
    // still waiting for the server.
    if (std::exchange(_wasInitialized, true)) {
        YebKitDebug::Log("[CrossPromo] init was started earlier.");
        return;
    }
    Start(Process(), Begin());
}

Routine CrossPromoService::Begin() {
    // Both clean-ups come before ListCachedIds, so the server is not told of a creative that is
    // about to be removed.
    RemoveTemporaryFiles();
    RemoveCreativesThatAreNotVideos();
    const std::string address = RequestAddress();
    if (address.empty())
        co_return;
    YebKitDebug::Log("Getting cross promo config from " + address);
    _cachedExternalIds = ListCachedIds();
    // With nothing cached the body is empty, not an empty JSON list.
    const std::string body = _cachedExternalIds.empty() ? "" : ToJsonText(_cachedExternalIds);
    const NetworkService::Result answer =
        co_await NetworkService::Post(address, RequestTimeoutSeconds, body, {}, MaxAnswerBytes);
    // A failed or empty answer ends the start here: _isInitialized stays false, and Show and
    // IsAvailable refuse for the rest of the run.
    if (!answer.Error.empty() || answer.Text.empty())
        co_return;
    co_await ProcessAnswer(answer.Text);
    // Set only after the downloads and the checks, so no line is offered while its state is still
    // being worked out. An answer that could not be parsed also gets here, but with no lines.
    _isInitialized = true;
}

Task<void> CrossPromoService::ProcessAnswer(std::string answer) {
    try {
        const Json document = Json::Parse(answer);
        // A JSON null is a valid answer with no lines. The list is replaced only once the whole
        // document has been converted, so a conversion error leaves it as it was.
        _lines =
            document.IsNull() ? std::vector<CrossPromoResponseLine>() : FromJson<CrossPromoResponse>(document).lines;
        std::vector<std::string> lineIds;
        for (const CrossPromoResponseLine& line : _lines)
            lineIds.push_back(line.external_id);
        const std::string ids = document.IsNull() ? "null" : ToJsonText(lineIds);
        YebKit::trackEvent("cross_config", ids);
        YebKitDebug::Log("Cross config: - " + ids);
    } catch (const JsonError& error) {
        HandleError(fmt::format("Error parsing response. Message: {}, Data Size: {}", error.what(), answer.size()));
        co_return;
    }
    // The order matters: stale files go first, then those past the limits, so that the downloads
    // see the room that is really free. The last check looks for files on disk and has to follow
    // the downloads.
    PurgeStaleCreatives();
    TrimCreativesToTheRoom();
    co_await DownloadCreatives();
    try {
        CheckAppInstalledAndCachedCreatives();
    } catch (const std::exception& error) {
        HandleError(fmt::format("[CheckAppInstalledAndCachedCreatives] Exception: {}", error.what()));
    }
}

void CrossPromoService::RemoveTemporaryFiles() {
    try {
        const DataFolder& folder = Service<DataFolder>();
        // A storage error ends this clean-up but not the start: it is reported, and Begin goes on.
        for (const std::string& name : folder.List())
            if (name.starts_with(TemporaryPrefix))
                folder.Delete(name);
    } catch (const StorageError& error) {
        HandleError(fmt::format("Removing creatives from cache exception {}, ", error.what()));
    }
}

// What an older version kept was not checked as it arrived. A creative of any type plays in the video player, so one
// that keeps no extension must be a video too.
void CrossPromoService::RemoveCreativesThatAreNotVideos() {
    const DataFolder& folder = Service<DataFolder>();
    try {
        for (const std::string& name : folder.List())
            if (name.starts_with(CachedPrefix) && !LooksLikeVideo(StartOf(folder.PathOf(name)))) {
                YebKitDebug::LogWarning(fmt::format("[CrossPromo] {} is not a video, and is removed.", name));
                folder.Delete(name);
            }
    } catch (const StorageError& error) {
        HandleError(fmt::format("Removing creatives from cache exception {}, ", error.what()));
    }
}

std::vector<std::string> CrossPromoService::ListCachedIds() const {
    std::vector<std::string> ids;
    try {
        for (const std::string& name : Service<DataFolder>().List())
            if (IsCachedCreative(name))
                ids.push_back(name.substr(CachedPrefix.size(), name.size() - CachedPrefix.size() - CachedVideo.size()));
    } catch (const StorageError& error) {
        HandleError(fmt::format("Removing creatives from cache exception {}, ", error.what()));
    }
    return ids;
}

// Every creative that no line names goes, whatever its type: only videos are listed to the server, but a creative of
// another type has a file too, and ids that change from start to start would otherwise fill the folder.
void CrossPromoService::PurgeStaleCreatives() {
    // An answer without lines removes nothing; otherwise it would empty the whole cache.
    if (_lines.empty())
        return;
    try {
        const DataFolder& folder = Service<DataFolder>();
        for (const std::string& name : folder.List())
            if (name.starts_with(CachedPrefix) &&
                std::ranges::none_of(_lines, [&name](const auto& line) { return line.GetLocalName() == name; }))
                folder.Delete(name);
    } catch (const StorageError& error) {
        HandleError(fmt::format("Removing creatives from cache exception {}, ", error.what()));
    }
}

// An older version kept whatever the lines named, without a limit. The lines that come first keep their creatives, as
// the box shows them first; those past the room lose theirs, which can come again when there is room.
void CrossPromoService::TrimCreativesToTheRoom() {
    const std::vector<std::string> names = KeptNames(_lines);
    std::size_t kept = 0;
    std::size_t keptBytes = 0;
    try {
        const DataFolder& folder = Service<DataFolder>();
        for (const std::string& name : names) {
            const std::size_t size = SizeOfKept(name);
            // keptBytes never passes the total, so the subtraction cannot wrap. A file that does
            // not fit is skipped and later ones are still tried: of 30, 20 and 10 MiB the first
            // leaves 18, so the second goes and the third stays.
            if (kept < MaxKeptCreatives && size <= MaxKeptCreativeBytes - keptBytes) {
                ++kept;
                keptBytes += size;
                continue;
            }
            YebKitDebug::LogWarning(fmt::format("[CrossPromo] No room for {}, and it is removed.", name));
            folder.Delete(name);
        }
    } catch (const StorageError& error) {
        HandleError(fmt::format("Removing creatives from cache exception {}, ", error.what()));
    }
}

Task<void> CrossPromoService::DownloadCreatives() {
    if (_lines.empty()) {
        YebKitDebug::LogWarning("[CrossPromo][DownloadCrossPromoCreatives] lines is empty");
        co_return;
    }
    std::map<std::string, std::string> downloaded;
    std::vector<std::string> order;
    // What earlier starts kept counts against the room, so that the folder never holds more.
    const std::vector<std::string> names = KeptNames(_lines);
    std::size_t kept = names.size();
    std::size_t keptBytes = 0;
    for (const std::string& name : names)
        keptBytes += SizeOfKept(name);
    int requests = 0;
    for (const std::string& id : DistinctIds(_lines)) {
        // Copied, since the lines stay as they are but the loop waits.
        const CrossPromoResponseLine line =
            *std::ranges::find(_lines, id, [](const CrossPromoResponseLine& each) { return each.external_id; });
        if (line.WasInstalled) {
            YebKitDebug::Log(fmt::format("app_title: {} with {} already installed.", line.app_title, id));
            continue;
        }
        if (!line.HasUsableId()) {
            YebKitDebug::LogError(
                fmt::format("Download error: {}. (external_id: {}, creative_url: {}).", false, id, line.creative_url));
            continue;
        }
        // A creative that is already kept costs no request; its size was counted before the loop.
        if (FileExists(line))
            continue;
        // The byte test also protects the subtraction below from wrapping. The loop goes on after
        // a refusal, so each id left out is logged.
        if (kept >= MaxKeptCreatives || keptBytes >= MaxKeptCreativeBytes || requests >= MaxCreativeRequests) {
            YebKitDebug::LogWarning(fmt::format("[CrossPromo] No room for more creatives; {} is left out.", id));
            continue;
        }
        ++requests;
        const NetworkService::Result result =
            co_await NetworkService::GetAsByteArray(line.creative_url, CreativeTimeoutSeconds, {},
                                                    std::min(MaxCreativeBytes, MaxKeptCreativeBytes - keptBytes));
        // Checked before saving, so an error page or another format that arrives without a network
        // error does not reach the folder.
        if (result.Error.empty() && !result.Text.empty() && !LooksLikeVideo(result.Text)) {
            YebKitDebug::LogError(fmt::format("Download error: not a video. (external_id: {}, creative_url: {}).", id,
                                              line.creative_url));
        } else if (result.Error.empty() && !result.Text.empty()) {
            if (FileSystemService(line.GetLocalName()).SaveFile(result.Text)) {
                // The room is taken only after the file is written; a failed save leaves both
                // counters alone.
                ++kept;
                keptBytes += result.Text.size();
                downloaded[id] = line.app_title;
                // The map sorts by id, so the order of arrival is kept apart for the report.
                order.push_back(id);
            } else {
                HandleError(fmt::format("[DownloadCrossPromoCreatives] Error saving file. Line: {}, Exception: {}",
                                        line.creative_url, "it could not be written"));
            }
        } else {
            // "True" stands for a network error, "False" for an answer that came without one but
            // was empty.
            YebKitDebug::LogError(fmt::format("Download error: {}. (external_id: {}, creative_url: {}).",
                                              result.Error.empty() ? "False" : "True", id, line.creative_url));
        }
    }
    SendMapEvent("cross_downloaded", downloaded, "No downloaded cross promo creatives", "Download creatives", order);
}

void CrossPromoService::CheckAppInstalledAndCachedCreatives() {
    if (_lines.empty()) {
        YebKitDebug::LogWarning("[CrossPromo][CheckAppInstalledAndCachedCreatives] Cross promo lines are empty.");
        return;
    }
    std::map<std::string, std::string> installedApps;
    std::map<std::string, std::string> cachedCreatives;
    std::vector<std::string> order = DistinctIds(_lines);
    // Lines that share an id are judged as one group: a single installed app or a single existing
    // file marks them all.
    for (const std::string& id : order) {
        std::vector<CrossPromoResponseLine*> group;
        std::vector<std::string> titles;
        for (CrossPromoResponseLine& line : _lines)
            if (line.external_id == id) {
                group.push_back(&line);
                if (!line.app_title.empty())
                    titles.push_back(line.app_title);
            }
        const std::string name = fmt::format("{}", fmt::join(titles, ", "));
        const bool installed = std::ranges::any_of(group, [](const CrossPromoResponseLine* line) {
            // A line without a package name is not looked up and counts as not installed.
            return !line->app_scheme.empty() && PKBridgeManager::IsAppInstalled(line->app_scheme);
        });
        const bool cached =
            std::ranges::any_of(group, [](const CrossPromoResponseLine* line) { return FileExists(*line); });
        for (CrossPromoResponseLine* line : group) {
            // The flags only ever go from false to true here; a later check would not take one
            // back.
            line->WasInstalled = line->WasInstalled || installed;
            line->WasLoaded = line->WasLoaded || cached;
        }
        if (installed)
            installedApps[id] = name;
        if (cached)
            cachedCreatives[id] = name;
    }
    SendMapEvent("cross_installed", installedApps, "No installed apps", "Installed apps", order);
    SendMapEvent("cross_cached", cachedCreatives, "No cached creatives", "Cached creatives", order);
}

void CrossPromoService::SendMapEvent(const std::string& name, const std::map<std::string, std::string>& map,
                                     const std::string& emptyMessage, const std::string& logWord,
                                     const std::vector<std::string>& order) {
    try {
        std::string extra = emptyMessage;
        if (!map.empty()) {
            Json::Object members;
            // Walks the given order, not the map's, so the members follow the lines. Ids that are
            // not in the map are passed over.
            for (const std::string& id : order)
                if (const auto found = map.find(id); found != map.end())
                    members.emplace_back(id, Json(found->second));
            extra = Json(std::move(members)).Dump();
        }
        YebKitDebug::Log(fmt::format("[CrossPromo] {}: - {}", logWord, extra));
        YebKit::trackEvent(name, extra);
    } catch (const std::exception& error) {
        // A failure to report is handled here, so it does not stop the caller's work.
        HandleError(fmt::format("[TrackEvent]:{}] exception: {}", name, error.what()));
    }
}

bool CrossPromoService::IsAvailable() {
    const CrossPromoService& service = Instance();
    // A finished start is not enough: at least one line must have its file and an app that is not
    // installed.
    return service._isInitialized && !service._lines.empty() &&
           std::ranges::any_of(service._lines, &CrossPromoResponseLine::IsReady);
}

const CrossPromoResponseLine* CrossPromoService::GetNextReadyLine() const {
    if (!IsAvailable())
        return nullptr;
    const int count = static_cast<int>(_lines.size());
    for (int step = 1; step <= count; ++step) {
        const int index = ((_currentLine < 0 ? -1 : _currentLine) + step) % count;
        if (_lines[index].IsReady())
            return &_lines[index];
    }
    return nullptr;
}

void CrossPromoService::Show(Ref<SceneNode> boxObject, Ref<Button> tapArea, Ref<VideoPlayer> videoPlayer,
                             const CrossPromoResponseLine* line) {
    if (!_isInitialized) {
        YebKitDebug::LogWarning("[CrossPromo] service not initialized.");
        return;
    }
    if (!boxObject || !tapArea || !videoPlayer) {
        YebKitDebug::LogError("[CrossPromo][Show] Invalid arguments.");
        return;
    }
    // Stored before the availability test, so Hide can switch off this box even when nothing was
    // played in it.
    _box = boxObject;
    _crossPromoButton = tapArea;
    _videoPlayer = videoPlayer;
    if (!IsAvailable())
        return;
    try {
        // The text belongs to the previous impression; TrackImpression fills it again when the new
        // one is answered.
        _skadData.clear();
        line = line ? line : GetNextReadyLine();
        if (!line)
            return;
        // Compares addresses, not contents: the caller must pass a pointer into this list, and a
        // copy of a line would not be found.
        const auto found = std::ranges::find_if(_lines, [line](const auto& each) { return &each == line; });
        _currentLine = found == _lines.end() ? -1 : static_cast<int>(found - _lines.begin());
        if (_currentLine < 0) {
            YebKitDebug::LogWarning("[CrossPromo][Show] Cross promo line not found.");
            return;
        }
        videoPlayer->Stop();
        // Looping is off so that the video comes to an end, which is what makes CrossPromo move on
        // to the next line.
        videoPlayer->IsLooping = false;
        videoPlayer->SetSource(Service<DataFolder>().PathOf(line->GetLocalName()));
        _isClickProcessing = false;
        // Show runs again at each refresh with the same button. Clearing first leaves one handler,
        // so one tap is one click.
        tapArea->OnClick.Clear();
        tapArea->OnClick.Subscribe(Process(), [this] { Click(); });
        // Switched on before the player is tested, since a player inside the box is active in the
        // scene only when the box is.
        boxObject->SetActive(true);

        const SceneNode& playerNode = videoPlayer->Node();
        // The show event and the impression are sent only when the video can play; otherwise the
        // reasons are gathered and reported as an error.
        if (playerNode.IsActiveInHierarchy() && playerNode.IsActiveSelf() && videoPlayer->IsEnabled()) {
            YebKit::trackEvent("cross_show", line->app_title, line->external_id);
            YebKitDebug::Log(fmt::format("[CrossPromo] Show: {} - {}", line->app_title, line->external_id));
            if (line->hasCatalog)
                PKBridgeManager::TrackYebCatalogueOffer("crosspromo");
            Start(Process(), TrackImpression(line->impression_url));
            videoPlayer->Play();
            return;
        }
        std::string reasons;
        if (!playerNode.IsActiveInHierarchy())
            reasons += "The video player's object is not active in the scene; ";
        if (!playerNode.IsActiveSelf())
            reasons += "The video player's object is switched off; ";
        if (!videoPlayer->IsEnabled())
            reasons += "Component is disabled; ";
        YebKitDebug::LogError("[CrossPromo][Show] Cannot Play VideoPlayer. Reason: " + reasons);
        YebKit::trackEvent("cross_error", "Show failed. " + reasons);
    } catch (const std::exception& error) {
        const std::string id = _currentLine >= 0 ? _lines[_currentLine].external_id : "";
        HandleError(fmt::format("[Show] Message: {}, stacktrace: ", error.what()), id);
    }
}

Routine CrossPromoService::TrackImpression(std::string url) {
    // A failed impression is only logged. It is not repeated, and the video goes on playing.
    const NetworkService::Result result =
        co_await NetworkService::GetAsString(url, ImpressionTimeoutSeconds, {}, MaxTrackingAnswerBytes);
    if (!result.Error.empty()) {
        YebKitDebug::Log("[CrossPromo] TrackImpression NetworkError: " + result.Error);
        co_return;
    }
    _skadData = result.Text;
    if (!_skadData.empty())
        YebKitDebug::Log("[CrossPromo]: " + _skadData);
}

void CrossPromoService::Click() {
    // An error in the player switches the box off but keeps the references, so the active test is
    // needed beside the one for a missing box.
    if (!_box || !_box->IsActiveSelf() || _isClickProcessing || _lines.empty())
        return;
    if (_currentLine < 0 || _currentLine >= static_cast<int>(_lines.size()))
        return;
    // Copied because FollowClick waits for the network, and a refresh may make another line
    // current in the meantime.
    const CrossPromoResponseLine line = _lines[_currentLine];
    // Further taps are ignored until FollowClick ends or the next Show resets the flag. The
    // catalogue path does not wait, so it releases the flag at once.
    _isClickProcessing = true;
    YebKit::trackEvent("cross_click", line.app_title, line.external_id);
    if (line.hasCatalog) {
        PKBridgeManager::ShowYebCatalogue("crosspromo", line.catalogParams);
        _isClickProcessing = false;
        return;
    }
    Start(Process(), FollowClick(line));
}

Routine CrossPromoService::FollowClick(CrossPromoResponseLine line) {
    std::string clickId;
    for (int i = 0; i < ClickIdLength; ++i)
        clickId += ClickIdCharacters[Chance().Range(0, static_cast<int>(ClickIdCharacters.size()))];
    YebKit::trackEvent("cross_click_id", clickId, line.external_id);
    // The id is joined with "&", so click_url has to carry a query already. The result is not
    // looked at: after an error or the 5 second limit the page opens all the same.
    co_await NetworkService::GetAsStringWithoutRedirects(line.click_url + "&click_id=" + clickId, ClickTimeoutSeconds,
                                                         MaxTrackingAnswerBytes);
    // The line's own page comes first, the store page second; with neither, the tap ends here.
    if (!line.result_url.empty())
        PKBridgeManager::OpenCustomUrl(line.result_url);
    else if (const std::string page = StorePage(line.app_store_id); !page.empty())
        PKBridgeManager::OpenCustomUrl(page);
    _isClickProcessing = false;
}

void CrossPromoService::Hide() {
    if (_crossPromoButton)
        _crossPromoButton->OnClick.Clear();
    if (_videoPlayer)
        _videoPlayer->Stop();
    if (_box)
        _box->SetActive(false);
    // With the references gone, a second Hide does nothing and a late Click returns at its first
    // test. _currentLine stays, so the next Show carries on from the same place in the list.
    _box = nullptr;
    _crossPromoButton = nullptr;
    _videoPlayer = nullptr;
}

void CrossPromoService::OnVideoPlayerError(VideoPlayer& /*player*/, const std::string& message) {
    YebKitDebug::LogError("[CrossPromo][OnVideoPlayerError] VideoPlayer error: " + message);
    // Only the box goes off. The references stay, and the refresh timer in CrossPromo still runs,
    // so the next Show can bring up another line.
    if (_box)
        _box->SetActive(false);
    YebKit::trackEvent("cross_error", message);
}

// The one place where caught failures end: they are logged and sent as an event, not thrown
// further. Show adds the id of the current line as the extra text.
void CrossPromoService::HandleError(const std::string& message, const std::string& extra) {
    YebKitDebug::LogError("[CrossPromo]" + message);
    YebKit::trackEvent("pk_nimbe_exception", message, extra);
}

} // namespace game
