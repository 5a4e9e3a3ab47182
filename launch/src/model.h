/* The launch button's model record and its texts. */
#ifndef LAUNCH_MODEL_H
#define LAUNCH_MODEL_H

#include "launch/launch.h"

extern const LaunchModel launch_model;
extern const LaunchModelInfo launch_model_info;
extern const char launch_info_hint[];

#endif
