#pragma once

#include "engine/ui/Control.h"
#include "game/Prelude.h"

namespace game {

/// Signs the player in to the publisher's account, or opens the profile. It shows only where the remote configuration
/// switches accounts on.
class YebKitAuthButton final : public Component {
public:
    Ref<Button> loginButton;
    Ref<Button> profileButton;

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void Refresh();
};

} // namespace game
