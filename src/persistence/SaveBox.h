#pragma once

#include <cstdint>
#include <climits>
#include <span>
#include <string_view>
#include <variant>

namespace Tarnwick {

// The player's progress: where in the level list they are, their coins and purchases, and a few
// flags. One instance lives for the whole run; every consumer changes it in place and saves it
// through SaveBoxLoader at fixed save points.
struct SaveBox {
    enum class FieldKind { Bool, Int };

    // One persisted field: its storage key, which equals the field's name, and where it lives.
    class Field {
    public:
        constexpr Field(std::string_view key, bool SaveBox::*member) : _key(key), _member(member) {}
        // `minimum`: the least value the game can use; a stored value below it strands the player.
        constexpr Field(std::string_view key, int SaveBox::*member, std::int32_t minimum = INT32_MIN)
            : _key(key), _member(member), _minimum(minimum) {}

        std::string_view Key() const { return _key; }
        FieldKind Kind() const;
        bool IsBool() const { return Kind() == FieldKind::Bool; }

        // The field as storage holds it: booleans as 1 and 0.
        std::int32_t GetInt(const SaveBox& box) const;
        // The field as a flag: any value above 0 is true, as storage reads booleans.
        bool GetBool(const SaveBox& box) const { return GetInt(box) > 0; }
        // From a stored value: booleans become true for any value above 0; integers are kept as
        // they are.
        void SetStored(SaveBox& box, std::int32_t stored) const;
        // The stored value brought into the range the game can use; equal to `stored` when usable.
        std::int32_t Usable(std::int32_t stored) const { return stored < _minimum ? _minimum : stored; }

    private:
        std::string_view _key;
        std::variant<bool SaveBox::*, int SaveBox::*> _member;
        std::int32_t _minimum = INT32_MIN;
    };

    bool enableSounds = true;
    bool enableVibro = true;
    int levelIndex = 0;
    int lastLevelID = 0;
    int displayLevelIndex = 1;
    int coins = 0;
    int boughtWeapons = 0;
    bool isLoseOnLastLevel = false;
    bool isPassedTutorial = false;
    int leadboardPlace = 24;

    // Every persisted field in declaration order: the one list of the save's keys.
    static std::span<const Field> Fields();

    bool operator==(const SaveBox&) const = default;
};

}  // namespace Tarnwick
