#pragma once
// The three icon slots of the character window (Image1, Image2, Image3). Each holds its role;
// the picture it shows follows from the role.

#include "main/icon_button.h"
#include "main/slot_role.h"

#include <array>

namespace lumika {

class SlotIcons {
public:
    SlotIcons(QWidget* parent, PictureStore& pictures);

    IconButton* button(int slot) const { return buttons_[index(slot)]; }
    SlotRole role(int slot) const { return roles_[index(slot)]; }
    void setRole(int slot, SlotRole role);
    // The picture a slot shows in `role`.
    const Picture& pictureOf(SlotRole role) const;
    void hideAll();

private:
    static std::size_t index(int slot) { return static_cast<std::size_t>(slot); }

    std::array<IconButton*, 4> buttons_{}; // 1 … 3
    std::array<SlotRole, 4> roles_{};
    std::array<Picture, 6> pictures_; // by role
};

} // namespace lumika
