// The default control procedure: the system push button that every launch button subclasses.
// A press captures the mouse and shows the button pushed, leaving it shows it released, a
// release over it (or the space bar) sends the click as a command.
#include "host_window.h"
#include "launch_button.h"
#include "launch_host.h"

namespace lumika::launchhost {
namespace {

// The halves are made signed, so that a point left of or above the button becomes negative and
// falls outside its client rectangle while the mouse is captured.
QPoint pointOf(LaunchLParam lp) {
    return {int32_t(LAUNCH_LOWHALF(lp)), int32_t(LAUNCH_HIGHHALF(lp))};
}

} // namespace

uint16_t LaunchHost::itemState(const LaunchControl* ctl) const {
    uint16_t state = 0;
    if (ctl->pushed)
        state |= LAUNCH_ODS_SELECTED;
    if (!ctl->button->isEnabled())
        state |= LAUNCH_ODS_DISABLED;
    if (ctl->button->hasFocus())
        state |= LAUNCH_ODS_FOCUS;
    return state;
}

// The item lives on the stack and its address travels in the message, so the control may use it
// only during the call. Without a surface there is nothing to draw on.
void LaunchHost::drawItem(LaunchControl* ctl, uint16_t action, LaunchDC dc) {
    HostWindow* w = window(ctl->wnd);
    if (!w || w->surface.isNull())
        return;
    const QRect client = clientRect(ctl->wnd);
    LaunchDrawItem item{};
    item.control_type = LAUNCH_ODT_BUTTON;
    item.control_id = w->controlId;
    item.action = action;
    item.state = itemState(ctl);
    item.window = ctl->wnd;
    item.dc = dc;
    item.item_rect = {0, 0, client.width(), client.height()};
    controlMessage(ctl, LAUNCH_VBN_DRAWITEM, 0, LaunchLParam(reinterpret_cast<intptr_t>(&item)));
}

// Draws at once on what is shown, outside a paint.
void LaunchHost::redrawItem(LaunchControl* ctl, uint16_t action) {
    HostWindow* w = window(ctl->wnd);
    if (!w || w->surface.isNull())
        return;
    // A window never drawn is drawn whole first, so that inverting finds its picture.
    if (w->dirty)
        paintWindow(ctl->wnd);
    const LaunchDC d = windowDC(ctl->wnd);
    drawItem(ctl, action, d);
    releaseDC(d);
}

// The button is released and redrawn before the command goes out, so it does not look pushed while
// the click is handled. Nothing here reads the control after that message.
void LaunchHost::clickReleased(LaunchControl* ctl) {
    const LaunchWnd wnd = ctl->wnd;
    const uint16_t id = window(wnd)->controlId;
    ctl->pushed = false;
    redrawItem(ctl, LAUNCH_ODA_SELECT);
    sendMessage(wnd, LAUNCH_WM_COMMAND, id, LAUNCH_MAKELPARAM(wnd, LAUNCH_BN_CLICKED));
}

LaunchResult LaunchHost::defaultControlProc(LaunchControl* ctl, LaunchWnd wnd, uint16_t msg,
                                            LaunchWParam wp, LaunchLParam lp) {
    switch (msg) {
    case LAUNCH_WM_LBUTTONDOWN:
    // The second press of a double click is treated as a press too, so each release over the
    // button gives a command.
    case LAUNCH_WM_LBUTTONDBLCLK:
        ctl->button->setFocus(Qt::MouseFocusReason);
        ctl->captured = true;
        ctl->pushed = true;
        redrawItem(ctl, LAUNCH_ODA_SELECT);
        return 0;
    case LAUNCH_WM_MOUSEMOVE:
        if (ctl->captured) {
            const bool inside = clientRect(wnd).contains(pointOf(lp));
            // Redraws only when the pointer crosses the edge. The capture stays, so coming back in
            // pushes the button again.
            if (inside != ctl->pushed) {
                ctl->pushed = inside;
                redrawItem(ctl, LAUNCH_ODA_SELECT);
            }
        }
        return 0;
    case LAUNCH_WM_LBUTTONUP:
        if (!ctl->captured)
            return 0;
        ctl->captured = false;
        // A release outside finds pushed already cleared by the last move and sends no command.
        if (ctl->pushed)
            clickReleased(ctl);
        return 0;
    case LAUNCH_WM_KEYDOWN:
        // Key repeats are ignored through spaceDown, and the space bar does nothing while the
        // mouse holds the button.
        if (wp == LAUNCH_VK_SPACE && !ctl->captured && !ctl->spaceDown) {
            ctl->spaceDown = true;
            ctl->pushed = true;
            redrawItem(ctl, LAUNCH_ODA_SELECT);
        }
        return 0;
    case LAUNCH_WM_KEYUP:
        if (wp == LAUNCH_VK_SPACE && ctl->spaceDown) {
            ctl->spaceDown = false;
            if (ctl->pushed)
                clickReleased(ctl);
        }
        return 0;
    case LAUNCH_WM_SETFOCUS:
        redrawItem(ctl, LAUNCH_ODA_FOCUS);
        return 0;
    case LAUNCH_WM_KILLFOCUS:
        redrawItem(ctl, LAUNCH_ODA_FOCUS);
        // Losing the focus cancels a press under way: with all three flags cleared, the later
        // release of mouse or key sends no command.
        if (ctl->pushed || ctl->captured || ctl->spaceDown) {
            ctl->pushed = ctl->captured = ctl->spaceDown = false;
            redrawItem(ctl, LAUNCH_ODA_SELECT);
        }
        return 0;
    case LAUNCH_WM_PAINT: {
        HostWindow* w = window(wnd);
        const LaunchDC d = windowDC(wnd);
        // Cleared before drawing, because redrawItem paints a dirty window whole and would start a
        // second paint if called from within this one.
        w->erase = false;
        w->dirty = false;
        drawItem(ctl, LAUNCH_ODA_DRAWENTIRE, d);
        releaseDC(d);
        return 0;
    }
    case LAUNCH_WM_ERASEBKGND:
        // Reports the background as dealt with; the control's own drawing covers the whole client
        // rectangle it is given.
        return 1;
    case LAUNCH_BM_GETSTATE:
        return (ctl->pushed ? LAUNCH_BST_PUSHED : 0) |
               (ctl->button->hasFocus() ? LAUNCH_BST_FOCUS : 0);
    case LAUNCH_VBM_HELP:
        if (hooks_.showHostHelp)
            hooks_.showHostHelp(int(wp & 0xFF), int((wp >> 8) & 0xFF));
        return 0;
    case LAUNCH_WM_NCCREATE:
        return 1;
    default:
        return 0;
    }
}

} // namespace lumika::launchhost
