/*
 * Shows a button's caption in a small popup window once the pointer has rested on the button, and
 * takes it away when the pointer leaves or a mouse button is pressed. Mouse movement starts a
 * timer, launch_tip_step then checks the pointer and opens the tip, and TOOLTIPWNDPROC paints it.
 * launch_state holds a single tip window and its owner, so the buttons share one tip. A nonzero
 * tip_window means that a tip is open.
 */
#include "tooltip.h"

#include "module_state.h"

#define TIP_DELAY_MS 600
#define TIP_BELOW_POINTER 22
#define TIP_TEXT_MAX 255

static const LaunchColor tip_background = LAUNCH_RGB(255, 255, 128);

/* The comparisons are strict, so rectangles that merely touch at an edge do not intersect. */
static int rects_intersect(const LaunchRect* a, const LaunchRect* b) {
    return a->left < b->right && b->left < a->right && a->top < b->bottom && b->top < a->bottom;
}

/* Before the tip goes, the focused window under it is drawn again. */
static void refresh_under_tip(void) {
    LaunchWnd focus = SYS0(get_focus);
    if (!focus)
        return;
    LaunchRect tip, focused;
    SYS(get_window_rect, launch_state.tip_window, &tip);
    SYS(get_window_rect, focus, &focused);
    if (rects_intersect(&tip, &focused))
        SYS(invalidate_rect, focus, 0, 0);
}

/* The refresh has to come first, as it asks for the rectangle of the tip window. tip_owner is left
   as it is, because callers still need it to stop the owner's timer. */
static void destroy_tip(int refresh) {
    if (refresh)
        refresh_under_tip();
    SYS(destroy_window, launch_state.tip_window);
    launch_state.tip_window = 0;
}

static void show_tip(LaunchControl* ctl, LaunchWnd wnd) {
    LaunchWnd tip =
        SYS(create_window, "static", "", LAUNCH_WS_POPUP | LAUNCH_WS_BORDER | LAUNCH_SS_CENTER, 0,
            0, 0, 0, wnd, launch_state.module_instance);
    if (!tip)
        return;
    launch_state.tip_window = tip;
    launch_state.tip_owner = wnd;
    SYS(send_message, tip, LAUNCH_WM_SETFONT, SYS(get_stock_object, LAUNCH_OEM_FIXED_FONT), 1);
    /* The previous procedure is kept because TOOLTIPWNDPROC passes on to it the messages it does
       not handle. */
    launch_state.tip_window_proc = SYS(set_window_proc, tip, TOOLTIPWNDPROC);

    int32_t caption = 0;
    HOST(get_property, ctl, LAUNCH_PROP_CAPTION, &caption);
    const char* text = caption ? HOST(deref_string, (LaunchHsz)caption) : "";
    LaunchSize extent = {0, 0};
    LaunchDC dc = SYS(get_dc, tip);
    SYS(get_text_extent, dc, text, -1, &extent);
    SYS(release_dc, tip, dc);

    /* Near the right or bottom edge of the screen the tip is pushed back to end there. */
    LaunchPoint pos;
    SYS(get_cursor_pos, &pos);
    int32_t screen_w = SYS(get_system_metrics, LAUNCH_SM_CXSCREEN);
    int32_t screen_h = SYS(get_system_metrics, LAUNCH_SM_CYSCREEN);
    /* With a screen 640 wide, a text of 100 and the pointer at 600, x becomes 530, and the tip of
       110 ends exactly at 640. */
    if (pos.x + extent.cx + 10 > screen_w)
        pos.x = screen_w - extent.cx - 10;
    /* 24 is the offset of 22 below the pointer plus 2 of extra height. On a screen 480 high with a
       text of 16, y becomes at most 440: the tip then starts at 462 and ends at 480. */
    if (pos.y + extent.cy + 24 > screen_h)
        pos.y = screen_h - extent.cy - 24;
    SYS(set_window_pos, tip, pos.x, pos.y + TIP_BELOW_POINTER, extent.cx + 10, extent.cy + 2,
        LAUNCH_SWP_NOACTIVATE | LAUNCH_SWP_NOZORDER | LAUNCH_SWP_SHOWWINDOW);
    /* WM_PAINT reads the caption back from the window text, so it has to be set before
       update_window. */
    SYS(set_window_text, tip, text);
    SYS(invalidate_rect, tip, 0, 1);
    SYS(update_window, tip);
    if (caption)
        HOST(destroy_string, (LaunchHsz)caption);
}

void launch_tip_mouse_move(LaunchControl* ctl, LaunchWnd wnd) {
    if (!launch_data(ctl)->ToolTip || !launch_run_mode())
        return;
    if (!launch_state.tip_window) {
        /* Restarting the period shows the tip 600 ms after the last movement. */
        SYS(set_timer, wnd, LAUNCH_TIMER_TIP, TIP_DELAY_MS);
        return;
    }
    if (launch_state.tip_owner == wnd)
        return;
    /* Moving onto another button hands the tip over: its own needs a further movement. */
    destroy_tip(1);
    SYS(kill_timer, launch_state.tip_owner, LAUNCH_TIMER_TIP);
}

void launch_tip_step(LaunchControl* ctl, LaunchWnd wnd) {
    LaunchPoint pos;
    LaunchRect r;
    SYS(get_cursor_pos, &pos);
    SYS(get_window_rect, wnd, &r);
    /* Right and bottom lie outside the button, so neighbours that share an edge never both contain
       the pointer. */
    int inside = pos.x >= r.left && pos.x < r.right && pos.y >= r.top && pos.y < r.bottom;
    if (!inside) {
        if (launch_state.tip_window)
            destroy_tip(1);
        SYS(kill_timer, wnd, LAUNCH_TIMER_TIP);
        return;
    }
    /* While the tip is shown the timer keeps watching for the pointer to leave. */
    if (launch_state.tip_window || !launch_data(ctl)->ToolTip)
        return;
    show_tip(ctl, wnd);
}

void launch_tip_mouse_press(void) {
    if (!launch_state.tip_window)
        return;
    /* Here the focused window is not invalidated, unlike when the pointer leaves. */
    destroy_tip(0);
    SYS(kill_timer, launch_state.tip_owner, LAUNCH_TIMER_TIP);
}

void launch_tip_button_destroyed(void) {
    if (launch_state.tip_window)
        destroy_tip(1);
}

LaunchResult TOOLTIPWNDPROC(LaunchWnd wnd, uint16_t msg, LaunchWParam wp, LaunchLParam lp) {
    switch (msg) {
    case LAUNCH_WM_ERASEBKGND: {
        /* For this message wp carries the device context. The result 1 says that the background
           has been erased. */
        LaunchRect client;
        SYS(get_client_rect, wnd, &client);
        SYS(fill_rect, (LaunchDC)wp, &client, tip_background);
        return 1;
    }
    case LAUNCH_WM_PAINT: {
        char text[TIP_TEXT_MAX + 1];
        LaunchRect client;
        /* Longer captions are cut to 255 bytes and the closing zero. */
        SYS(get_window_text, wnd, text, sizeof text);
        SYS(get_client_rect, wnd, &client);
        LaunchDC dc = SYS(begin_paint, wnd);
        /* Transparent mode lets the tip's background show between the letters. */
        SYS(set_bk_mode, dc, LAUNCH_TRANSPARENT);
        SYS(draw_text, dc, text, -1, &client,
            LAUNCH_DT_SINGLELINE | LAUNCH_DT_VCENTER | LAUNCH_DT_CENTER, LAUNCH_RGB(0, 0, 0));
        SYS(end_paint, wnd, dc);
        return 0;
    }
    default:
        return SYS(call_window_proc, launch_state.tip_window_proc, wnd, msg, wp, lp);
    }
}
