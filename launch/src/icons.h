/* The module's icon resources. */
#ifndef LAUNCH_ICONS_H
#define LAUNCH_ICONS_H

#include "launch/launch.h"

enum { LAUNCH_ICON_ABOUT = 100, LAUNCH_ICON_DEFAULT = 101, LAUNCH_ICON_SCREENSAVER = 102 };

/* Makes a host icon of one of the module's icons; 0 when the host has none to give. */
LaunchIcon launch_load_icon(int id);

#endif
