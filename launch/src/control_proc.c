/* The launch button's control procedure: what each message from the host does. */
#include "about.h"
#include "file_name.h"
#include "icons.h"
#include "launching.h"
#include "model.h"
#include "module_state.h"
#include "paint.h"
#include "tooltip.h"

#include <stdlib.h>
#include <string.h>

#define HELP_FILE "LAUNCH.HLP"
#define HELP_COMMAND 5
/* Nonzero, to differ from the 0 of a handled drop; the control procedure returns it to the host
   unchanged. */
#define DROP_OUT_OF_MEMORY 7

static void invalidate(LaunchWnd wnd) {
    SYS(invalidate_rect, wnd, 0, 0);
}

/* Reads the data after the change, so ScreenSaver already holds its new value here. */
static void on_property_changed(LaunchControl* ctl, LaunchWnd wnd, LaunchWParam entry) {
    LaunchButtonData* data = launch_data(ctl);
    switch (entry) {
    case LAUNCH_PROP_PATH:
        /* The screen-saver icon stays while ScreenSaver is on. */
        if (data->ScreenSaver)
            return;
        launch_refresh_icon(ctl);
        invalidate(wnd);
        return;
    /* These affect how the button is painted, not which icon it holds, so a repaint is enough. */
    case LAUNCH_PROP_STYLE:
    case LAUNCH_PROP_EMBOSS:
    case LAUNCH_PROP_ICONSTRETCH:
        invalidate(wnd);
        return;
    case LAUNCH_PROP_SCREENSAVER:
        /* The old icon is let go first because both branches below put another in its place. */
        launch_release_icon(data);
        if (data->ScreenSaver)
            data->Icon = launch_load_icon(LAUNCH_ICON_SCREENSAVER);
        else
            launch_refresh_icon(ctl);
        invalidate(wnd);
        return;
    default:
        return;
    }
}

/* The first file dropped becomes the button's program. Returns 0 when the drop was taken in
 * hand, DROP_OUT_OF_MEMORY when its name could not even be read. */
static LaunchResult on_drop(LaunchControl* ctl, LaunchWnd wnd, LaunchDrop drop) {
    /* Without a buffer the query gives the length of the name, not counting the terminator; hence
       the extra byte in the allocation. */
    uint16_t length = SYS(drag_query_file, drop, 0, 0, 0);
    char* path = calloc((size_t)length + 1, 1);
    if (!path) {
        SYS(drag_finish, drop);
        return DROP_OUT_OF_MEMORY;
    }
    SYS(drag_query_file, drop, 0, path, (uint16_t)(length + 1));
    /* The parts are offsets into path, so path must stay allocated until the caption has been
       built. */
    LaunchFileParts parts = launch_split_file_name(path);
    const char* ext = path + parts.ext_start;
    if (!launch_is_program(path, ext, parts.ext_length)) {
        SYS(message_box, SYS(get_parent, wnd), "実行ファイルではありません", "Drop Error",
            LAUNCH_MB_ICONSTOP | LAUNCH_MB_OK);
    } else {
        /* Each part is cut to LAUNCH_PART_MAX bytes by the split, so both and the terminator fit.
           The extension keeps its dot: C:\APP\GAME.EXE gives GAME and .EXE, joined as GAME.EXE. */
        char caption[2 * LAUNCH_PART_MAX + 1];
        memcpy(caption, path + parts.name_start, parts.name_length);
        memcpy(caption + parts.name_length, ext, parts.ext_length);
        caption[parts.name_length + parts.ext_length] = '\0';
        /* Cleared before the path is set, because on_property_changed skips the icon refresh for a
           new path while ScreenSaver is on. */
        HOST(set_property, ctl, LAUNCH_PROP_SCREENSAVER, 0, 0);
        /* A path with blanks is kept in quotes, so that the start does not cut it. */
        size_t path_length = strlen(path);
        /* Three extra bytes hold two quotes and the terminator. For C:\MY APP.EXE, 13 bytes long,
           16 are allocated: the closing quote lands at index 14 and the zero from calloc at 15
           ends the string. */
        char* quoted = strchr(path, ' ') ? calloc(path_length + 3, 1) : 0;
        if (quoted) {
            quoted[0] = '"';
            memcpy(quoted + 1, path, path_length);
            quoted[path_length + 1] = '"';
        }
        HOST(set_property, ctl, LAUNCH_PROP_PATH, 0, quoted ? quoted : path);
        free(quoted);
        HOST(set_property, ctl, LAUNCH_PROP_CAPTION, 0, caption);
    }
    free(path);
    /* Reached for refused files too; the early return above finishes the drop itself, so the
       handle is released on each route. */
    SYS(drag_finish, drop);
    return 0;
}

/* Help on the host's standard entries is the host's; the control's own have none. */
static int help_is_hosts(LaunchWParam wp, const LaunchModel* model) {
    /* The low byte tells the kind of help and the next byte the index in the model's table: 0x0302
       is kind 2, entry 3. An index outside the table falls through to 0. */
    unsigned kind = wp & 0xFF, entry = (wp >> 8) & 0xFF;
    if (kind == LAUNCH_HELP_PROPERTY && entry < model->property_count)
        return model->properties[entry].code >= LAUNCH_STANDARD;
    if (kind == LAUNCH_HELP_EVENT && entry < model->event_count)
        return model->events[entry].code >= LAUNCH_STANDARD;
    return 0;
}

/* Undoes what WM_NCCREATE and later messages set up. Both timers are stopped whether or not they
   are running. */
static void on_destroy(LaunchControl* ctl, LaunchWnd wnd) {
    LaunchButtonData* data = launch_data(ctl);
    launch_release_icon(data);
    launch_tip_button_destroyed();
    HOST(destroy_string, data->Info);
    data->Info = 0;
    SYS(kill_timer, wnd, LAUNCH_TIMER_TIP);
    SYS(kill_timer, wnd, LAUNCH_TIMER_FLASH);
}

LaunchResult LAUNCHCTLPROC(LaunchControl* ctl, LaunchWnd wnd, uint16_t msg, LaunchWParam wp,
                           LaunchLParam lp) {
    /* A case that breaks also passes its message to the host's default procedure at the end; a
       case that returns keeps it from there. */
    switch (msg) {
    case LAUNCH_WM_NCCREATE: {
        LaunchButtonData* data = launch_data(ctl);
        data->Info = HOST(create_string, launch_info_hint);
        /* Gives the icon a known empty value before a property change or the destruction releases
           it. */
        data->Icon = 0;
        HOST(set_property, ctl, LAUNCH_PROP_FOCUSFLUSH, 1, 0);
        break;
    }
    case LAUNCH_WM_CREATE:
        /* In design mode the window does not register for dropped files. */
        if (launch_run_mode())
            SYS(drag_accept_files, wnd, 1);
        break;
    case LAUNCH_VBN_COMMAND:
        if (LAUNCH_HIGHHALF(lp) == LAUNCH_BN_CLICKED)
            launch_click(ctl, wnd);
        break;
    case LAUNCH_WM_LBUTTONDBLCLK:
        /* The system button never sees the second press of a double click. */
        HOST(fire_event, ctl, LAUNCH_EV_DBLCLICK);
        return 0;
    /* The posted message has the window in the low half of lp and the click code in the high half,
       the same layout the LAUNCH_VBN_COMMAND case tests. */
    case LAUNCH_WM_KEYDOWN:
        /* Enter is a click, carried out once the key has been handled. */
        if (wp == LAUNCH_VK_RETURN)
            SYS(post_message, wnd, LAUNCH_WM_COMMAND, SYS(get_control_id, wnd),
                LAUNCH_MAKELPARAM(wnd, LAUNCH_BN_CLICKED));
        break;
    case LAUNCH_WM_DROPFILES:
        if (on_drop(ctl, wnd, (LaunchDrop)wp) == DROP_OUT_OF_MEMORY)
            return DROP_OUT_OF_MEMORY;
        break;
    case LAUNCH_VBM_PROPERTY_CHANGED:
        on_property_changed(ctl, wnd, wp);
        break;
    /* The cleanup comes before the default procedure sees the message, while the control's data
       can still be used. */
    case LAUNCH_WM_NCDESTROY:
        on_destroy(ctl, wnd);
        break;
    case LAUNCH_VBN_DRAWITEM:
        return launch_draw_item(ctl, (const LaunchDrawItem*)(intptr_t)lp);
    /* Reports the full client height, so that the one drawn item fills the button. */
    case LAUNCH_VBN_MEASUREITEM: {
        LaunchRect client;
        SYS(get_client_rect, wnd, &client);
        ((LaunchMeasureItem*)(intptr_t)lp)->item_height = (uint16_t)(client.bottom - client.top);
        return 0;
    }
    /* Any timer other than the flash timer is taken as the tip's. */
    case LAUNCH_WM_TIMER:
        if (wp == LAUNCH_TIMER_FLASH)
            launch_flash_step(ctl, wnd);
        else
            launch_tip_step(ctl, wnd);
        return 0;
    /* Mouse moves and presses are noted for the tip, then passed on so that the button still
       reacts to them. */
    case LAUNCH_WM_MOUSEMOVE:
        launch_tip_mouse_move(ctl, wnd);
        break;
    case LAUNCH_WM_LBUTTONDOWN:
        launch_tip_mouse_press();
        break;
    case LAUNCH_VBM_PROPERTY_POPUP:
        if (wp == LAUNCH_PROP_INFO)
            return launch_about_popup();
        break;
    case LAUNCH_VBM_HELP:
        /* Entries of the host go to its default handling. Of the control's own, Emboss opens the
           help file; the others end with 0 and show nothing. */
        if (help_is_hosts(wp, (const LaunchModel*)(intptr_t)lp))
            break;
        if ((wp & 0xFF) == LAUNCH_HELP_PROPERTY && ((wp >> 8) & 0xFF) == LAUNCH_PROP_EMBOSS)
            SYS(win_help, wnd, HELP_FILE, HELP_COMMAND, 0);
        return 0;
    default:
        break;
    }
    return HOST(default_control_proc, ctl, wnd, msg, wp, lp);
}
