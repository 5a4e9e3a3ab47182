/* Starting a button's program or the screen saver, and the icon that goes with its Path. */
#ifndef LAUNCH_LAUNCHING_H
#define LAUNCH_LAUNCHING_H

#include "launch/launch.h"

void launch_click(LaunchControl* ctl, LaunchWnd wnd);
void launch_refresh_icon(LaunchControl* ctl);
void launch_release_icon(LaunchButtonData* data);

#endif
