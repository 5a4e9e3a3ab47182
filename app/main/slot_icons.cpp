/*
 * Loads one picture for each slot role, builds the three slot buttons under the given parent and
 * keeps what a button shows in step with its role. A role change goes through setRole, so the
 * stored role and the picture cannot drift apart.
 */
#include "main/slot_icons.h"

#include "main/panel_chain.h"

namespace lumika {

SlotIcons::SlotIcons(QWidget* parent, PictureStore& pictures) {
    const std::pair<SlotRole, const char*> files[] = {
        {SlotRole::Empty, "SLOT_EMPTY.PNG"}, {SlotRole::Full, "SLOT_FULL.PNG"},
        {SlotRole::Burn, "BURN.PNG"},        {SlotRole::Burning, "BURNING.PNG"},
        {SlotRole::Keep, "KEEP.PNG"},        {SlotRole::View, "VIEW.PNG"}};
    // Must run before the loop below, whose setRole call already hands out the Empty picture.
    for (const auto& [role, file] : files)
        pictures_[static_cast<std::size_t>(role)] = pictures.load(file);
    const PanelControl controls[] = {PanelControl::Slot1, PanelControl::Slot2, PanelControl::Slot3};
    for (int slot = 1; slot <= 3; ++slot) {
        // Slots count from 1 and controls from 0, so slot 3 takes controls[2]; element 0 of
        // buttons_ stays null.
        buttons_[index(slot)] = new IconButton(parent, FormNameOf(controls[slot - 1]));
        setRole(slot, SlotRole::Empty);
    }
}

void SlotIcons::setRole(int slot, SlotRole role) {
    roles_[index(slot)] = role;
    button(slot)->setPicture(pictureOf(role));
}

const Picture& SlotIcons::pictureOf(SlotRole role) const {
    return pictures_[static_cast<std::size_t>(role)];
}

void SlotIcons::hideAll() {
    for (int slot = 1; slot <= 3; ++slot)
        button(slot)->hide();
}

} // namespace lumika
