/*
 * Holds an older form of the player record and a builder that changes a copy of it. The builder
 * takes a record by value, each setter alters that private copy and returns the builder for
 * chaining, and Build hands out the result. The source record stays unchanged throughout.
 */
#pragma once

#include <string>
#include <vector>

#include "game/core/timers/Activity.h"

namespace game {

namespace Models {

/// The player record that came before CoreProperties; the game neither reads nor writes it.
struct Properties {
    // Only declared here, because the builder holds a Properties by value and so needs the
    // finished type.
    class Builder;

    // Defaults to the moment the record is created.
    DateTime SessionStartAt = DateTime::Now();
    std::vector<int> CustomersRandomInternal{};
    std::vector<game::Activity> ActivitiesInternal{};
    bool IntroSceneShowed = false;
    bool VibrationsDisabled = false;
    bool SoundsDisabled = false;
    bool AmbientSoundsDisabled = false;
    std::string PlayerName = "Player";

    // Refers into this record, so it must not be used after the record is gone.
    const std::vector<game::Activity>& Activities() const { return ActivitiesInternal; }

    void Describe(JsonFields& fields);
};

/// Makes a changed copy of a record.
class Properties::Builder {
public:
    explicit Builder(Properties source = {}) : _record(std::move(source)) {}

    Builder& SessionStartAt(DateTime value) { return Set(_record.SessionStartAt, value); }
    Builder& CustomersRandom(std::vector<int> value) { return Set(_record.CustomersRandomInternal, value); }
    Builder& Activities(std::vector<game::Activity> value) { return Set(_record.ActivitiesInternal, value); }
    Builder& IntroSceneShowed(bool value) { return Set(_record.IntroSceneShowed, value); }
    Builder& VibrationsDisabled(bool value) { return Set(_record.VibrationsDisabled, value); }
    Builder& SoundsDisabled(bool value) { return Set(_record.SoundsDisabled, value); }
    Builder& AmbientSoundsDisabled(bool value) { return Set(_record.AmbientSoundsDisabled, value); }
    Builder& PlayerName(std::string value) { return Set(_record.PlayerName, value); }
    /// Replaces the activity with the same id, or else appends.
    Builder& Activity(const game::Activity& activity);

    // Returns a copy, so the builder can be changed and built again without affecting earlier
    // results.
    Properties Build() const { return _record; }

private:
    template <class T>
    Builder& Set(T& member, T& value) {
        // The setters pass their own by-value parameters, so moving from value empties nothing
        // that the caller still holds.
        member = std::move(value);
        return *this;
    }

    Properties _record;
};

} // namespace Models

} // namespace game
