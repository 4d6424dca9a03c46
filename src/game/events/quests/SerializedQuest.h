#pragma once

#include "game/events/quests/Quest.h"

namespace game {

/// A quest's presentation flattened for a content editor: absent flags read as false and absent numbers as -1.
struct SerializedCustomQuestProperties {
    std::string _customValue;
    std::string _questName;
    bool _showArrow = false;
    bool _showPlayerArrow = false;
    bool _showPanelFinger = false;
    int _adaptiveOffer = -1;
    int _gachaTicketsCount = -1;

    static SerializedCustomQuestProperties From(const CustomQuestProperties& properties);
};

/// A quest flattened for a content editor, listed under its indexed visual string. Rebuilding it keeps what decides
/// what the quest asks for, and drops its presentation and rewards.
struct SerializedQuest {
    std::string _questName;
    /// The GUID's "D" text.
    std::string _guid;
    QuestType _type{};
    bool _disabled = false;
    bool _allowReorder = false;
    ItemResourceType _itemResourceType{};
    FarmResourceType _farmResourceType{};
    int _index = 0;
    std::int64_t _value = 0;
    CustomQuestId _customQuestId{};
    SerializedCustomQuestProperties _customProperties;
    int ModelIndex = Quest::NoIndex;

    static SerializedQuest From(const Quest& quest, int index);
    /// A GUID text that does not parse gives the empty GUID.
    Quest AsModel() const;
};

} // namespace game
