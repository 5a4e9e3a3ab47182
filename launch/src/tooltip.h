/* The tool tip that shows a button's caption under the resting mouse pointer. */
#ifndef LAUNCH_TOOLTIP_H
#define LAUNCH_TOOLTIP_H

#include "launch/launch.h"

void launch_tip_mouse_move(LaunchControl* ctl, LaunchWnd wnd);
void launch_tip_step(LaunchControl* ctl, LaunchWnd wnd);
void launch_tip_mouse_press(void);
void launch_tip_button_destroyed(void);

#endif
