/* State shared by every launch button of the module, and the host's tables. */
#ifndef LAUNCH_MODULE_STATE_H
#define LAUNCH_MODULE_STATE_H

#include "launch/launch.h"

typedef struct LaunchModuleState {
    LaunchInstance module_instance;
    int user_count;
    int about_class_registered;
    int about_open;
    LaunchWnd tip_window;
    LaunchWnd tip_owner;
    LaunchWndProc tip_window_proc;
    LaunchIcon default_icon;
} LaunchModuleState;

extern LaunchModuleState launch_state;
extern const LaunchHostServices* launch_host;
extern const LaunchSystemServices* launch_sys;

/* Calls of the host's tables, each passing the table's context first. */
#define HOST(fn, ...) (launch_host->fn(launch_host->context, __VA_ARGS__))
#define HOST0(fn) (launch_host->fn(launch_host->context))
#define SYS(fn, ...) (launch_sys->fn(launch_sys->context, __VA_ARGS__))
#define SYS0(fn) (launch_sys->fn(launch_sys->context))

static inline LaunchButtonData* launch_data(LaunchControl* ctl) {
    return (LaunchButtonData*)HOST(deref_control, ctl);
}

static inline int launch_run_mode(void) {
    return HOST0(get_mode) == LAUNCH_MODE_RUN;
}

#endif
