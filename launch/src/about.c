/*
 * Shows the about box by way of a carrier, a popup window of zero size. launch_about_popup creates
 * the carrier and hands it back; once the carrier is shown, its window procedure posts itself a
 * message, and handling that message runs the modal dialog. launch_state.about_open keeps a second
 * carrier from being made while one exists. The window class has to be registered before a popup
 * is requested, as the carrier is created from it.
 */
#include "about.h"

#include "icons.h"
#include "module_state.h"

static const char about_class[] = "AboutClass";

enum { ID_TITLE = 1000, ID_RIGHTS = 1001, ID_CREDITS = 1002, ID_HOST = 1003, ID_VERSION = 1004 };

int launch_register_about_class(void) {
    LaunchWndClass cls = {0, ABOUTWNDPROC, launch_state.module_instance, about_class};
    return SYS(register_class, &cls) != 0;
}

void launch_unregister_about_class(void) {
    SYS(unregister_class, about_class, launch_state.module_instance);
}

LaunchResult launch_about_popup(void) {
    if (launch_state.about_open)
        return 0;
    /* Set before the window is created and cleared in WM_DESTROY, so the flag follows the life of
       the carrier, not that of the dialog. */
    launch_state.about_open = 1;
    LaunchWnd carrier = SYS(create_window, about_class, "", LAUNCH_WS_POPUP, 0, 0, 0, 0, 0,
                            launch_state.module_instance);
    if (!carrier) {
        /* Without this reset a failed creation would block later requests. */
        launch_state.about_open = 0;
        return 0;
    }
    /* The window goes in the low half, with 0 in the high half. */
    return LAUNCH_MAKELPARAM(carrier, 0);
}

static void run_about_dialog(void) {
    LaunchIcon rocket = launch_load_icon(LAUNCH_ICON_ABOUT);
    /* The items set at start show placeholders only until the dialog procedure runs. */
    const LaunchDialogItem items[] = {
        {LAUNCH_IDOK, LAUNCH_ITEM_PUSHBUTTON, 180, 90, 40, 14, "OK", 0},
        {100, LAUNCH_ITEM_ICON, 15, 15, 0, 0, "", rocket},
        {ID_TITLE, LAUNCH_ITEM_TEXT_CENTER, 45, 5, 178, 7, "", 0},
        {ID_RIGHTS, LAUNCH_ITEM_TEXT_CENTER, 45, 20, 176, 9, "", 0},
        {ID_CREDITS, LAUNCH_ITEM_TEXT_CENTER, 6, 55, 219, 35, "", 0},
        {ID_HOST, LAUNCH_ITEM_TEXT_CENTER, 40, 35, 183, 10, "Microsoft Visual Basic for Windows",
         0},
        {ID_RIGHTS, LAUNCH_ITEM_TEXT_LEFT, 9, 95, 31, 8, "Version", 0},
        {ID_VERSION, LAUNCH_ITEM_TEXT_LEFT, 45, 95, 125, 8, "", 0},
    };
    const LaunchDialogTemplate tmpl = {
        "AboutDlg",
        "バージョン情報",
        LAUNCH_DS_MODALFRAME | LAUNCH_WS_POPUP | LAUNCH_WS_CAPTION | LAUNCH_WS_SYSMENU,
        "System",
        8,
        0,
        0,
        231,
        111,
        sizeof items / sizeof items[0],
        items,
    };
    /* The call lasts until ABOUTDLGPROC ends the dialog, so the local arrays and the icon stay
       valid while it is shown, and the icon can be destroyed afterwards. */
    HOST(dialog, launch_state.module_instance, &tmpl, ABOUTDLGPROC, 0);
    if (rocket)
        SYS(destroy_icon, rocket);
}

LaunchResult ABOUTWNDPROC(LaunchWnd wnd, uint16_t msg, LaunchWParam wp, LaunchLParam lp) {
    switch (msg) {
    case LAUNCH_WM_SHOWWINDOW:
        if (!wp)
            break;
        /* Lets the host finish showing the carrier before the modal dialog starts. */
        SYS(post_message, wnd, LAUNCH_WM_USER, 0, 0);
        return 0;
    case LAUNCH_WM_USER:
        run_about_dialog();
        return 0;
    case LAUNCH_WM_DESTROY:
        launch_state.about_open = 0;
        break;
    default:
        break;
    }
    return SYS(def_window_proc, wnd, msg, wp, lp);
}

/* Centres the dialog across the screen and leaves a third of the spare height above it: a 240 by
   120 dialog on a 640 by 480 screen goes to x = 200, y = 120. */
static void place_dialog(LaunchWnd dlg) {
    LaunchRect r;
    SYS(get_window_rect, dlg, &r);
    int32_t width = r.right - r.left;
    int32_t height = r.bottom - r.top;
    int32_t x = (SYS(get_system_metrics, LAUNCH_SM_CXSCREEN) - width) / 2;
    int32_t y = (SYS(get_system_metrics, LAUNCH_SM_CYSCREEN) - height) / 3;
    SYS(set_window_pos, dlg, x, y, 0, 0,
        LAUNCH_SWP_NOSIZE | LAUNCH_SWP_NOZORDER | LAUNCH_SWP_NOREDRAW);
}

int16_t ABOUTDLGPROC(LaunchWnd dlg, uint16_t msg, LaunchWParam wp, LaunchLParam lp) {
    switch (msg) {
    case LAUNCH_WM_INITDIALOG:
        place_dialog(dlg);
        SYS(set_dlg_item_text, dlg, ID_TITLE, "Visual Basic Launch Button Custom Control");
        SYS(set_dlg_item_text, dlg, ID_RIGHTS, "Copyright (C) 1995 Lumika 開発チーム");
        SYS(set_dlg_item_text, dlg, ID_CREDITS,
            "プログラム: Lumika 開発チーム\n\nアイコンデザイン: Lumika 開発チーム");
        SYS(set_dlg_item_text, dlg, ID_VERSION, "0.82.001");
        return 1;
    /* Static text is drawn with a transparent background so that the grey brush returned here
       shows behind the letters. A stock brush needs no deletion. */
    case LAUNCH_WM_CTLCOLOR:
        if (LAUNCH_HIGHHALF(lp) == LAUNCH_CTLCOLOR_STATIC)
            SYS(set_bk_mode, (LaunchDC)wp, LAUNCH_TRANSPARENT);
        return (int16_t)SYS(get_stock_object, LAUNCH_LTGRAY_BRUSH);
    case LAUNCH_WM_COMMAND:
        if (wp != LAUNCH_IDOK)
            return 0;
        SYS(end_dialog, dlg, 1);
        return 1;
    case LAUNCH_WM_CLOSE:
        SYS(end_dialog, dlg, 1);
        return 1;
    default:
        return 0;
    }
}
