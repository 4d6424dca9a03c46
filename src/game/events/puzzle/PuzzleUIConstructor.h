#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "game/common/UiForward.h"

namespace game {

class PuzzleUIView;

/// Lays out a picture's pieces in a container from the manifest that the baker writes beside the cut pieces: each
/// piece's square cell sits at its offset from the picture's centre, so the pieces fit together.
class PuzzleUIConstructor final : public Component {
public:
    /// Refuses, with an error in the log, a missing or broken manifest, container, template or sprite list.
    void SpawnAndSetup();

    std::vector<Sprite> PuzzleSprites;
    std::optional<std::string> ManifestJson;
    Ref<SceneNode> Container;
    Template<PuzzleUIView> PiecePrefab;
    float GlobalScale = 1;
    bool ClearBeforeSpawn = true;
    std::vector<Ref<PuzzleUIView>> Spawned;
};

} // namespace game
