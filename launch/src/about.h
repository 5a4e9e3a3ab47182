/* The about box, offered only in the design environment. */
#ifndef LAUNCH_ABOUT_H
#define LAUNCH_ABOUT_H

#include "launch/launch.h"

int launch_register_about_class(void);
void launch_unregister_about_class(void);

/* Answers the property popup request for the information entry: the carrier window of the
 * about box, or 0 when one exists already or none can be made. */
LaunchResult launch_about_popup(void);

#endif
