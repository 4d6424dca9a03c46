#pragma once

namespace game {

/// What a sticker book is opened for.
enum class BookStateType {
    None = 0,
    ShowIncompletePicture = 5,
    ShowCompletePicture = 10,
    StickingStickers = 15,
    StickingAdditionalStickers = 20,
    CompletedBook = 25,
    StickingOnlyCompleteStickers = 30,
    ShowIncompleteSticking = 35,
};

} // namespace game
