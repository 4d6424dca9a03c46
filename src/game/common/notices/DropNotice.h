#pragma once

#include <string>

namespace game {

/// Drops a small notice over the header for a few seconds, as a phone's own notices do, and keeps it across scene
/// loads. It takes no touches, and a new one takes the place of the one shown. With no text it is the title alone.
void ShowDropNotice(std::string title, std::string text = {});

} // namespace game
