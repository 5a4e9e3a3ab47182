/*
 * Draws the owner-drawn button and flashes its interior while it has the focus. launch_draw_item
 * takes a draw request and either repaints the whole button through paint or toggles just the
 * focus rectangles. paint lays down the face colour, then the frame, the icon and the caption, so
 * later parts cover earlier ones. Focus rectangles and flashing work by inverting pixels: a second
 * identical step undoes the first, and a full repaint clears both.
 */
#include "paint.h"

#include "module_state.h"

#define ICON_SIZE 32

static int is_pushed(LaunchWnd wnd) {
    return (SYS(send_message, wnd, LAUNCH_BM_GETSTATE, 0, 0) & LAUNCH_BST_PUSHED) != 0;
}

static LaunchRect rect_of(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    LaunchRect r = {left, top, right, bottom};
    return r;
}

static void shrink(LaunchRect* r, int32_t by) {
    r->left += by, r->top += by, r->right -= by, r->bottom -= by;
}

static void move_by(LaunchRect* r, int32_t dx, int32_t dy) {
    r->left += dx, r->right += dx, r->top += dy, r->bottom += dy;
}

/* For an unpushed client area of 100 by 40 the rectangles are (2, 2, 97, 37) and (3, 3, 96, 36).
   To remove them by drawing again, the button must be in the same pushed state, as a pushed one
   has them 2 pixels further right and down. */
static void draw_focus_rects(LaunchWnd wnd, LaunchDC dc) {
    LaunchRect r;
    SYS(get_client_rect, wnd, &r);
    r.right -= 1, r.bottom -= 1;
    if (is_pushed(wnd))
        move_by(&r, 2, 2);
    shrink(&r, 2);
    SYS(draw_focus_rect, dc, &r);
    shrink(&r, 1);
    SYS(draw_focus_rect, dc, &r);
}

static void draw_frame(LaunchDC dc, int32_t w, int32_t h, int pressed, LaunchColor highlight,
                       LaunchColor shadow) {
    /* A raised frame has two highlight lines at the top and left and two shadow lines at the
       bottom and right. The shadow comes second and wins where they meet: with h = 40, pixel (0,
       39) turns to shadow while (0, 38) stays highlight, which gives a slanted corner. */
    if (!pressed) {
        for (int32_t i = 0; i < 2; ++i) {
            SYS(draw_line, dc, 0, i, w - i, i, highlight);
            SYS(draw_line, dc, i, 0, i, h - i, highlight);
        }
        for (int32_t i = 0; i < 2; ++i) {
            SYS(draw_line, dc, i, h - 1 - i, w, h - 1 - i, shadow);
            SYS(draw_line, dc, w - 1 - i, i, w - 1 - i, h, shadow);
        }
        return;
    }
    /* A pressed frame is all shadow, two lines thick at the top and left and one at the bottom and
       right. */
    for (int32_t i = 0; i < 2; ++i) {
        SYS(draw_line, dc, 0, i, w, i, shadow);
        SYS(draw_line, dc, i, 0, i, h, shadow);
    }
    SYS(draw_line, dc, 0, h - 1, w, h - 1, shadow);
    SYS(draw_line, dc, w - 1, 0, w - 1, h, shadow);
}

/* Draws the icon and returns the left edge and width of the box it occupies. */
static void draw_icon(const LaunchButtonData* data, LaunchDC dc, LaunchDC picture, int32_t w,
                      int32_t h, int pressed, int32_t* box_left, int32_t* box_width) {
    int32_t x0 = pressed ? 6 : 4;
    /* Centres the icon vertically: h = 40 gives 4, or 6 when pressed. A button lower than 32 gives
       a negative value, so the icon sticks out equally above and below. */
    int32_t y0 = (h - ICON_SIZE) / 2 + (pressed ? 2 : 0);
    LaunchIcon icon = data->Icon ? data->Icon : launch_state.default_icon;
    *box_left = x0;
    if (!data->IconStretch) {
        SYS(draw_icon, dc, x0, y0, icon);
        *box_width = ICON_SIZE;
        return;
    }
    /* Transparent parts of the icon take the face colour of the picture. */
    SYS(draw_icon, picture, 0, 0, icon);
    int32_t side, top;
    /* The square takes the shorter side less a margin of 4 at both ends. With 100 by 40, side is
       32 and top is 4, the same as the left margin. With 40 by 100, side is 32 and top is (100 -
       40 + 8) / 2 = 34, which leaves 34 below. */
    if (w > h) {
        side = h - 8;
        top = x0;
    } else {
        side = w - 8;
        top = (h - w + 8) / 2 + (pressed ? 2 : 0);
    }
    SYS(stretch_copy, dc, x0, top, side, side, picture, 0, 0, ICON_SIZE, ICON_SIZE);
    *box_width = side;
}

static void draw_caption(LaunchControl* ctl, const LaunchButtonData* data, LaunchDC dc,
                         const LaunchRect* item, int pressed, int disabled, int32_t box_left,
                         int32_t box_width, LaunchColor highlight, LaunchColor shadow,
                         LaunchColor face) {
    /* Receives a string handle; 0 is drawn as an empty text. The handle is released at the end,
       after the last use of text. */
    int32_t caption = 0;
    HOST(get_property, ctl, LAUNCH_PROP_CAPTION, &caption);
    const char* text = caption ? HOST(deref_string, (LaunchHsz)caption) : "";

    LaunchRect r = *item;
    shrink(&r, 2);
    /* An unstretched, unpressed icon puts the text at 4 + 32 + 6 = 42; without a caption beside an
       icon it starts at 2 + 6 = 8. */
    if (data->Style == LAUNCH_STYLE_ICON_CAPTION)
        r.left = box_left + box_width + 6;
    else
        r.left += 6;
    r.right -= 2;
    if (pressed)
        r.left += 2, r.top += 2;

    const uint16_t flags = LAUNCH_DT_SINGLELINE | LAUNCH_DT_VCENTER;
    /* A shadow copy one pixel up and left and a highlight copy one pixel down and right form the
       relief; the last move brings r back for the text itself. */
    if (data->Emboss || disabled) {
        move_by(&r, -1, -1);
        SYS(draw_text, dc, text, -1, &r, flags, shadow);
        move_by(&r, 2, 2);
        SYS(draw_text, dc, text, -1, &r, flags, highlight);
        move_by(&r, -1, -1);
    }
    /* Disabled text is drawn in the face colour, so just the edges of its relief stand out. */
    LaunchColor color = disabled ? face : SYS(get_sys_color, LAUNCH_COLOR_BTNTEXT);
    SYS(draw_text, dc, text, -1, &r, flags, color);
    if (caption)
        HOST(destroy_string, (LaunchHsz)caption);
}

static void paint(LaunchControl* ctl, LaunchDC dc, const LaunchRect* item, int pressed,
                  int disabled) {
    const LaunchButtonData* data = launch_data(ctl);
    /* Right and bottom serve as width and height, so the item rectangle has to start at (0, 0). */
    const int32_t w = item->right, h = item->bottom;
    const LaunchColor face = SYS(get_sys_color, LAUNCH_COLOR_BTNFACE);
    const LaunchColor shadow = SYS(get_sys_color, LAUNCH_COLOR_BTNSHADOW);
    const LaunchColor highlight = SYS(get_sys_color, LAUNCH_COLOR_BTNHIGHLIGHT);

    /* A scratch picture for stretching the icon. It is made on each paint, whatever the style, and
       deleted at the end. */
    LaunchDC picture = SYS(create_picture, dc, ICON_SIZE, ICON_SIZE);
    LaunchRect whole_picture = rect_of(0, 0, ICON_SIZE, ICON_SIZE);
    SYS(fill_rect, dc, item, face);
    SYS(fill_rect, picture, &whole_picture, face);
    draw_frame(dc, w, h, pressed, highlight, shadow);

    int32_t box_left = 0, box_width = 0;
    if (data->Style != LAUNCH_STYLE_CAPTION_ONLY)
        draw_icon(data, dc, picture, w, h, pressed, &box_left, &box_width);
    if (data->Style != LAUNCH_STYLE_ICON_ONLY)
        draw_caption(ctl, data, dc, item, pressed, disabled, box_left, box_width, highlight, shadow,
                     face);
    SYS(delete_picture, picture);
}

LaunchResult launch_draw_item(LaunchControl* ctl, const LaunchDrawItem* item) {
    switch (item->action) {
    case LAUNCH_ODA_DRAWENTIRE:
    case LAUNCH_ODA_SELECT:
        /* The pressed look follows the window's own state, not item->state, and takes precedence
           over the disabled look. */
        if (is_pushed(item->window))
            paint(ctl, item->dc, &item->item_rect, 1, 0);
        else
            paint(ctl, item->dc, &item->item_rect, 0, (item->state & LAUNCH_ODS_DISABLED) != 0);
        /* The repaint has wiped the focus rectangles, so they are drawn afresh here and not
           toggled. */
        if (item->state & LAUNCH_ODS_FOCUS)
            draw_focus_rects(item->window, item->dc);
        break;
    case LAUNCH_ODA_FOCUS:
        /* Inverting draws the rectangles when the focus comes and removes them when it goes. */
        draw_focus_rects(item->window, item->dc);
        if (item->state & LAUNCH_ODS_FOCUS)
            SYS(set_timer, item->window, LAUNCH_TIMER_FLASH, 500);
        else {
            SYS(kill_timer, item->window, LAUNCH_TIMER_FLASH);
            /* The focus may leave during an inverted phase of the flash. */
            SYS(invalidate_rect, item->window, 0, 0);
        }
        break;
    default:
        break;
    }
    return 0;
}

/* Each call inverts the interior, so two calls restore it; at 500 ms a step, a full cycle takes
   one second. The inset of 3 keeps the two-pixel frame out of it. */
void launch_flash_step(LaunchControl* ctl, LaunchWnd wnd) {
    if (!launch_data(ctl)->FocusFlush || is_pushed(wnd))
        return;
    LaunchRect r;
    SYS(get_client_rect, wnd, &r);
    LaunchRect interior = rect_of(3, 3, r.right - 3, r.bottom - 3);
    LaunchDC dc = SYS(get_dc, wnd);
    SYS(invert_rect, dc, &interior);
    SYS(release_dc, wnd, dc);
}
