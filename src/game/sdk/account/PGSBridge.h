#pragma once

#include <functional>
#include <string>

#include "engine/base/Signal.h"
#include "engine/json/JsonForward.h"
#include "game/Prelude.h"

namespace game {

/// Passes named data to the publisher's game services. Main thread only.
class PGSBridge {
public:
    void SetExternalData(const std::string& name, const Json& data) const;
    /// Always null: the native side cannot be read from yet.
    Json GetData(const std::string& name) const;
    /// Null for an empty text, and the text itself when it is not JSON.
    static Json DeserializeData(const std::string& name, const std::string& json);

    /// For data that the services set, and ask for, by name.
    Signal<const std::string&, const Json&> OnSetExternalData;
    std::function<Json(const std::string&)> OnGetExternalData;
};

} // namespace game
