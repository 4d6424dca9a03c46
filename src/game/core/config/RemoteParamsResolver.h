#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/json/Json.h"
#include "game/Prelude.h"
#include "game/core/config/ParamsLayers.h"

namespace game {

/// Lays the remote texts over the packaged configuration; a layer replaces whole sections and never merges inside one.
namespace RemoteParamsResolver {

/// One remote text and the sections that it may replace.
struct Topic {
    std::string_view Key;
    std::vector<std::string_view> Sections;
    std::string ParamsLayers::*Read;
};

using Warning = std::function<void(const std::string&)>;

const std::vector<Topic>& Topics();

/// A layer that is malformed, or whose values the game could not run on, is refused whole with one warning.
/// Throws JsonError only for the packaged text.
Json Resolve(const ParamsLayers& layers, const Warning& warning = {});

/// Throws a JsonError, naming the layer, when Resolve would refuse a remote layer, or would pass over a section of
/// `remote_params` that is not an object. Texts that give such an error are no good copy to keep: the sections that a
/// copy kept earlier gave would make way for the packaged ones.
void CheckRemoteLayers(const ParamsLayers& layers);

/// One object with no repeated member and nothing after it. Throws JsonError.
Json ParseObject(std::string_view text);

} // namespace RemoteParamsResolver

} // namespace game
