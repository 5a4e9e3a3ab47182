#include "launching.h"

#include "module_state.h"

#include <stdlib.h>
#include <string.h>

#define PROFILE_VALUE_MAX 255

static const char* text_of(LaunchHsz hsz) {
    return hsz ? HOST(deref_string, hsz) : "";
}

static void start_screen_saver(void) {
    char command[PROFILE_VALUE_MAX + 3];
    SYS(get_private_profile_string, "boot", "SCRNSAVE.EXE", ".", command, PROFILE_VALUE_MAX + 1,
        "system.ini");
    /* "." says no screen saver is configured; an empty value names none either. */
    if (command[0] == '\0' || strcmp(command, ".") == 0)
        return;
    strcat(command, " S");
    SYS(win_exec, command, LAUNCH_SW_SHOW);
}

void launch_click(LaunchControl* ctl, LaunchWnd wnd) {
    HOST(fire_event, ctl, LAUNCH_EV_CLICK);
    /* The application's handler may have changed the properties. */
    LaunchButtonData* data = launch_data(ctl);
    const char* wav = text_of(data->Wav);
    if (*wav)
        SYS(play_sound, wav, LAUNCH_SND_ASYNC | LAUNCH_SND_NODEFAULT);
    if (data->ScreenSaver) {
        start_screen_saver();
    } else {
        const char* path = text_of(data->Path);
        if (*path)
            SYS(win_exec, path, LAUNCH_SW_SHOW);
    }
    if (launch_state.tip_owner)
        SYS(kill_timer, launch_state.tip_owner, LAUNCH_TIMER_TIP);
    SYS(kill_timer, wnd, LAUNCH_TIMER_TIP);
}

void launch_release_icon(LaunchButtonData* data) {
    if (data->Icon)
        SYS(destroy_icon, data->Icon);
    data->Icon = 0;
}

void launch_refresh_icon(LaunchControl* ctl) {
    LaunchButtonData* data = launch_data(ctl);
    launch_release_icon(data);
    /* The first word names the program; what follows it are its arguments. A program whose
     * path holds blanks stands in double quotes. */
    const char* path = text_of(data->Path);
    const int quoted = path[0] == '"';
    if (quoted)
        ++path;
    size_t length = strcspn(path, quoted ? "\"" : " ");
    char* file = malloc(length + 1);
    if (!file)
        return;
    memcpy(file, path, length);
    file[length] = '\0';
    LaunchIcon icon = SYS(extract_icon, launch_state.module_instance, file, 0);
    free(file);
    /* 0: the file has no icon; 1: it is no program or icon file. */
    if (icon > 1)
        data->Icon = icon;
}
