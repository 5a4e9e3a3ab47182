/* Drawing the button, its focus rectangles and the flashing of its interior. */
#ifndef LAUNCH_PAINT_H
#define LAUNCH_PAINT_H

#include "launch/launch.h"

LaunchResult launch_draw_item(LaunchControl* ctl, const LaunchDrawItem* item);
void launch_flash_step(LaunchControl* ctl, LaunchWnd wnd);

#endif
