#pragma once

#include <string>

#include "game/Prelude.h"

namespace game {

/// What differs from one release channel to another: Global<DeploymentSettings>(), set before the first scene.
struct DeploymentSettings {
    /// Seven lower-case letters, issued by the publisher.
    std::string AppKey = "stklbck";
    /// Base addresses such as "https://example.org", with no slash at the end. Nothing is sent to one that is empty.
    std::string ConfigHost;
    std::string LiveHost;
    std::string PromoHost;
    /// The application's package identifier, as the stores know it.
    std::string PackageName = "games.stickleback";
    /// A promoted app's page is one of these followed by its store id.
    std::string GoogleStorePage = "https://play.google.com/store/apps/details?id=";
    std::string AmazonStorePage = "https://www.amazon.com/gp/mas/dl/android?p=";
};

} // namespace game
