#pragma once

#include <memory>

#include "game/core/config/ParamsLayers.h"

namespace game {

struct Params;

/// Resolves the configuration once per process and owns the result.
class LocalParamsService {
public:
    /// Logs a warning for each refused layer.
    void Initialize(const ParamsLayers& layers);
    /// None before Initialize.
    const Params* Get() const { return _currentParams.get(); }

private:
    std::shared_ptr<const Params> _currentParams;
};

} // namespace game
