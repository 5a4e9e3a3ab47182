// The C tables of services handed to the control library; each entry forwards to the host.
#include "gdi_surface.h"
#include "host_text.h"
#include "host_window.h"
#include "launch_button.h"
#include "launch_host.h"
#include "profile_reader.h"
#include "template_dialog.h"

#include <QDir>

#include <cstring>

namespace lumika::launchhost {

// The functions are static because a C table holds plain function pointers, which cannot carry an
// object. The host comes back instead as `cx`, the context pointer that installServiceTables
// stores in each table, and H casts it back without a check. Most entries turn null strings into
// empty ones and unknown handles into 0 or no action before they call the host; output pointers
// such as the rectangle of getWindowRect are written unchecked and must not be null.
struct ServiceThunks {
    static LaunchHost& H(void* cx) { return *static_cast<LaunchHost*>(cx); }
    // LaunchRect excludes its right and bottom edges, while QRect built from two points includes
    // both corners, hence the - 1. {0, 0, 10, 5} becomes the corners (0, 0) and (9, 4), which is
    // 10 by 5 pixels. A null pointer gives an empty QRect.
    static QRect rectOf(const LaunchRect* r) {
        return r ? QRect(QPoint(r->left, r->top), QPoint(r->right - 1, r->bottom - 1)) : QRect();
    }
    // The way back from rectOf. It adds the width to the left edge because QRect::right() is one
    // less than the excluded edge: QRect(2, 3, 10, 5) gives {2, 3, 12, 8}.
    static void fill(LaunchRect* out, const QRect& r) {
        *out = {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    }
    // Null both for an unknown handle and for a context without an image, so a drawing entry needs
    // only one test.
    static QImage* imageOf(void* cx, LaunchDC dc) {
        DeviceContext* d = H(cx).dc(dc);
        return d ? d->image : nullptr;
    }
    // Copies at most size - 1 bytes and an ending '\0'; gives the bytes copied.
    static std::size_t copyText(std::string_view text, char* buffer, std::size_t size) {
        // A size of 0 must leave here, because size - 1 below is unsigned and would wrap to a huge
        // limit.
        if (!buffer || size == 0)
            return 0;
        // One byte stays reserved for the terminator. The result must not exceed size - 1, or the
        // write to buffer[n] would land past the end; with size 1 only the terminator is written.
        const std::size_t n = cutLength(text, size - 1);
        std::memcpy(buffer, text.data(), n);
        buffer[n] = '\0';
        return n;
    }
    // A negative length means that the text ends at its '\0'; otherwise exactly that many bytes
    // are taken and no terminator is needed. The text must not be null, which both drawing callers
    // test first.
    static QString textOf(const char* text, int32_t length) {
        return textFromBytes(length < 0 ? std::string_view(text)
                                        : std::string_view(text, std::size_t(length)));
    }

    // ---- the forms host ----
    static int16_t registerModel(void* cx, LaunchInstance, const LaunchModel* model) {
        // A model with another version or without a control procedure is refused, and the model
        // registered earlier stays in place. A later accepted model replaces it.
        if (!model || model->version != LAUNCH_HOST_VERSION || !model->control_proc)
            return 0;
        H(cx).model_ = model;
        return 1;
    }
    // The result points into the control's own storage, so it is good only as long as that storage
    // stays where it is. The context is not used.
    static void* derefControl(void*, LaunchControl* ctl) { return ctl->data.data(); }
    static LaunchResult defaultControlProc(void* cx, LaunchControl* ctl, LaunchWnd wnd,
                                           uint16_t msg, LaunchWParam wp, LaunchLParam lp) {
        return H(cx).defaultControlProc(ctl, wnd, msg, wp, lp);
    }
    // The result is 0 whatever the event led to, so a caller learns nothing from it about the
    // handling.
    static int16_t fireEvent(void* cx, LaunchControl* ctl, uint16_t event) {
        H(cx).fireEvent(ctl, event);
        return 0;
    }
    static int16_t setProperty(void* cx, LaunchControl* ctl, uint16_t entry, int32_t number,
                               const char* text) {
        LaunchHost& h = H(cx);
        // The kind of the property decides which of the two value arguments counts; the other is
        // ignored. Null text sets an empty string.
        const bool ok = h.isTextProperty(entry) ? h.setPropertyText(ctl, entry, text ? text : "")
                                                : h.setPropertyNumber(ctl, entry, number);
        // Here 0 means success and 1 failure, the reverse of entries such as registerClass or
        // endDialog.
        return ok ? 0 : 1;
    }
    // A text property comes back as a string handle squeezed into the 32-bit value. Each read
    // calls createString for it, and the characters are then reached through deref_string. Other
    // properties come back as the number itself.
    static int16_t getProperty(void* cx, LaunchControl* ctl, uint16_t entry, int32_t* value) {
        LaunchHost& h = H(cx);
        if (h.isTextProperty(entry))
            *value = int32_t(h.createString(h.propertyText(ctl, entry)));
        else
            *value = h.propertyNumber(ctl, entry);
        return 0;
    }
    static LaunchHsz createString(void* cx, const char* text) {
        return H(cx).createString(text ? text : "");
    }
    static void destroyString(void* cx, LaunchHsz hsz) { H(cx).destroyString(hsz); }
    static const char* derefString(void* cx, LaunchHsz hsz) { return H(cx).stringText(hsz); }
    static uint16_t getMode(void* cx) {
        return H(cx).runMode() ? LAUNCH_MODE_RUN : LAUNCH_MODE_DESIGN;
    }
    static int16_t dialog(void* cx, LaunchInstance, const LaunchDialogTemplate* tmpl,
                          LaunchDlgProc proc, LaunchLParam param) {
        // The template is dereferenced only after both pointers have passed the test. -1 marks a
        // dialog that could not be run, which keeps it apart from a dialog that ended with 0.
        return tmpl && proc ? H(cx).runDialog(*tmpl, proc, param) : -1;
    }

    // ---- programs, sounds, profiles, icons, drops ----
    static uint16_t winExec(void* cx, const char* commandLine, uint16_t) {
        // The show mode, the last parameter, is not passed on; the host's own result goes back to
        // the caller.
        return H(cx).startCommandLine(commandLine ? commandLine : "");
    }
    static int16_t playSound(void* cx, const char* file, uint16_t) {
        LaunchHost& h = H(cx);
        // The pointer is tested before its first character is read. A missing hook, a null name
        // and an empty name all stay silent, yet the caller still gets 1.
        if (h.hooks_.playSoundAsync && file && *file)
            h.hooks_.playSoundAsync(textFromBytes(file));
        return 1;
    }
    static int16_t profileString(void* cx, const char* section, const char* key,
                                 const char* fallback, char* buffer, int16_t size,
                                 const char* file) {
        const QString name = textFromBytes(file ? file : "");
        // A relative name is looked up in the program's directory and not in the process's current
        // one. With programDir "/games/demo", "demo.ini" becomes "/games/demo/demo.ini".
        const QString path =
            QDir::isAbsolutePath(name) ? name : QDir(H(cx).options_.programDir).filePath(name);
        const std::string value = readProfileString(path, section ? section : "", key ? key : "",
                                                    fallback ? fallback : "");
        // The size is signed, so zero or less is turned into 0 before it becomes unsigned;
        // copyText then writes nothing. The largest size, 32767, copies at most 32766 bytes, so
        // the count fits the 16-bit result.
        return int16_t(copyText(value, buffer, size > 0 ? std::size_t(size) : 0));
    }
    static LaunchIcon extractIcon(void* cx, LaunchInstance, const char* file, uint16_t index) {
        // Only the first icon of a file can be had; any other index gives 0 without asking the
        // host.
        return index == 0 ? H(cx).extractIcon(file ? file : "") : 0;
    }
    static LaunchIcon createIcon(void* cx, int32_t width, int32_t height, const uint32_t* argb) {
        // Nothing is allocated or read until both sides are positive and there are pixels to copy.
        // 0 is the answer for no icon.
        if (width <= 0 || height <= 0 || !argb)
            return 0;
        QImage image(width, height, QImage::Format_ARGB32);
        // The source rows follow each other without gaps, width pixels of four bytes each, so row
        // y starts at argb + y * width.
        for (int32_t y = 0; y < height; ++y)
            std::memcpy(image.scanLine(y), argb + y * width, std::size_t(width) * 4);
        // The caller's pixels carry plain alpha, while the stored icon has its colours multiplied
        // by it: 0x80FF0000 becomes 0x80800000.
        return H(cx).addIcon(image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
    static int16_t destroyIcon(void* cx, LaunchIcon icon) {
        return H(cx).icons_.erase(icon) ? 1 : 0;
    }
    static void dragAcceptFiles(void* cx, LaunchWnd wnd, int16_t accept) {
        // A window record may have no widget behind it, so both are tested.
        if (HostWindow* w = H(cx).window(wnd); w && w->widget)
            w->widget->setAcceptDrops(accept != 0);
    }
    // One entry answers three questions: how many files were dropped, how long one name is, and
    // the name itself. A caller can ask for the length with a null buffer, then pass a buffer one
    // byte larger: "a.txt" gives 5 and needs 6.
    static uint16_t dragQueryFile(void* cx, LaunchDrop drop, uint16_t index, char* buffer,
                                  uint16_t size) {
        auto& drops = H(cx).drops_;
        auto it = drops.find(drop);
        if (it == drops.end())
            return 0;
        // This index asks for the count and has to be tested before the range check, which would
        // otherwise reject it for any shorter list.
        if (index == 0xFFFF)
            return uint16_t(it->second.size());
        if (index >= it->second.size())
            return 0;
        const std::string& name = it->second[index];
        // The length leaves out the terminator. The cap of 0xFFFE lets a caller add one for it and
        // still stay within 16 bits.
        if (!buffer)
            return uint16_t(std::min<std::size_t>(name.size(), 0xFFFE));
        return uint16_t(copyText(name, buffer, size));
    }
    // Once the list is erased, dragQueryFile answers 0 for this handle, even when asked for the
    // count.
    static void dragFinish(void* cx, LaunchDrop drop) { H(cx).drops_.erase(drop); }

    // ---- windows ----
    static int16_t messageBox(void* cx, LaunchWnd owner, const char* text, const char* title,
                              uint16_t flags) {
        LaunchHost& h = H(cx);
        HostWindow* w = h.window(owner);
        // The hook's outcome is not read: the caller gets LAUNCH_IDOK whichever buttons the flags
        // ask for, and also when no hook is set. An unknown owner leaves the box without a parent.
        if (h.hooks_.messageBox)
            h.hooks_.messageBox(w ? w->widget.data() : nullptr, textFromBytes(text ? text : ""),
                                textFromBytes(title ? title : ""), flags);
        return LAUNCH_IDOK;
    }
    static int16_t registerClass(void* cx, const LaunchWndClass* cls) {
        LaunchHost& h = H(cx);
        if (!cls || !cls->class_name || !cls->window_proc)
            return 0;
        // Lower case makes the class name independent of case, so "Button" and "BUTTON" are one
        // class. unregisterClass folds its name in the same way, or it would not find the entry.
        const QString name = QString::fromLatin1(cls->class_name).toLower();
        // A second registration under the same name is refused and the first stays as it was.
        if (h.classes_.count(name))
            return 0;
        h.classes_[name] = *cls;
        // unregisterClass does not lower this number, so it counts the registrations that
        // succeeded and not the classes present now.
        ++h.classRegistrations_;
        return 1;
    }
    static int16_t unregisterClass(void* cx, const char* name, LaunchInstance) {
        return H(cx).classes_.erase(QString::fromLatin1(name ? name : "").toLower()) ? 1 : 0;
    }
    static LaunchWnd createWindow(void* cx, const char* cls, const char* title, uint32_t style,
                                  int32_t x, int32_t y, int32_t width, int32_t height,
                                  LaunchWnd owner, LaunchInstance) {
        // Unlike the class name, a null title is passed on as null, so the host can tell it from
        // an empty one.
        return H(cx).createWindow(cls ? cls : "", title, style, QRect(x, y, width, height), owner);
    }
    static int16_t destroyWindow(void* cx, LaunchWnd wnd) { return H(cx).destroyWindow(wnd); }
    static int16_t setWindowPos(void* cx, LaunchWnd wnd, int32_t x, int32_t y, int32_t width,
                                int32_t height, uint16_t flags) {
        H(cx).setWindowPos(wnd, QRect(x, y, width, height), flags);
        return 1;
    }
    // Swaps the window's procedure and returns the former one, which the new procedure can chain
    // to through callWindowProc. Only windows of the kinds Static and Class allow it; for others
    // nothing changes and the result is null.
    static LaunchWndProc setWindowProc(void* cx, LaunchWnd wnd, LaunchWndProc proc) {
        HostWindow* w = H(cx).window(wnd);
        if (!w || (w->kind != WindowKind::Static && w->kind != WindowKind::Class))
            return nullptr;
        LaunchWndProc old = w->proc;
        w->proc = proc;
        return old;
    }
    static LaunchResult callWindowProc(void* cx, LaunchWndProc proc, LaunchWnd wnd, uint16_t msg,
                                       LaunchWParam wp, LaunchLParam lp) {
        return H(cx).callWindowProc(proc, wnd, msg, wp, lp);
    }
    static LaunchResult defWindowProc(void* cx, LaunchWnd wnd, uint16_t msg, LaunchWParam wp,
                                      LaunchLParam lp) {
        return H(cx).defWindowProc(wnd, msg, wp, lp);
    }
    static LaunchResult sendMessage(void* cx, LaunchWnd wnd, uint16_t msg, LaunchWParam wp,
                                    LaunchLParam lp) {
        return H(cx).sendMessage(wnd, msg, wp, lp);
    }
    static int16_t postMessage(void* cx, LaunchWnd wnd, uint16_t msg, LaunchWParam wp,
                               LaunchLParam lp) {
        LaunchHost& h = H(cx);
        // This tests the window only at the time of posting; it may be gone again by the time the
        // message is delivered.
        if (!h.window(wnd))
            return 0;
        // The closure keeps the handle and not the HostWindow pointer, which would dangle if the
        // window were destroyed meanwhile. It also keeps a reference to the host, so the host must
        // outlive the queued work, and anything `lp` points to must last until delivery.
        h.post([&h, wnd, msg, wp, lp] { h.sendMessage(wnd, msg, wp, lp); });
        return 1;
    }
    // Only the text in the record changes; this entry sends no message and asks for no repaint.
    static void setWindowText(void* cx, LaunchWnd wnd, const char* text) {
        if (HostWindow* w = H(cx).window(wnd))
            w->text = text ? text : "";
    }
    static int16_t getWindowText(void* cx, LaunchWnd wnd, char* buffer, int16_t size) {
        HostWindow* w = H(cx).window(wnd);
        // An unknown window yields an empty string in the buffer and a result of 0. The temporary
        // string lives until copyText has returned, so the view into it stays valid. A negative
        // size becomes 0, as in profileString.
        return int16_t(copyText(w ? w->text : std::string(), buffer, size > 0 ? size : 0));
    }
    static LaunchWnd getParent(void* cx, LaunchWnd wnd) {
        HostWindow* w = H(cx).window(wnd);
        return w ? w->owner : 0;
    }
    static uint16_t getControlId(void* cx, LaunchWnd wnd) {
        HostWindow* w = H(cx).window(wnd);
        return w ? w->controlId : 0;
    }
    static LaunchWnd getFocus(void* cx) { return H(cx).focusWindow(); }
    static void getWindowRect(void* cx, LaunchWnd wnd, LaunchRect* rect) {
        fill(rect, H(cx).screenRect(wnd));
    }
    static void getClientRect(void* cx, LaunchWnd wnd, LaunchRect* rect) {
        fill(rect, H(cx).clientRect(wnd));
    }
    static void getCursorPos(void* cx, LaunchPoint* pos) {
        const QPoint p = H(cx).desktop_->cursorPos();
        *pos = {p.x(), p.y()};
    }
    static int32_t getSystemMetrics(void* cx, int16_t index) {
        const QSize screen = H(cx).desktop_->screenSize();
        // Only the two screen dimensions are answered; every other index gives 0.
        return index == LAUNCH_SM_CXSCREEN   ? screen.width()
               : index == LAUNCH_SM_CYSCREEN ? screen.height()
                                             : 0;
    }
    static LaunchColor getSysColor(void* cx, int16_t index) {
        return refFromColor(H(cx).systemColor(index));
    }
    static LaunchObject getStockObject(void*, int16_t index) { return stockObject(index); }
    // The rectangle is not passed on, so a request for a small part still reaches the host as one
    // for the window.
    static void invalidateRect(void* cx, LaunchWnd wnd, const LaunchRect*, int16_t erase) {
        H(cx).invalidate(wnd, erase != 0);
    }
    static void updateWindow(void* cx, LaunchWnd wnd) {
        LaunchHost& h = H(cx);
        // Paints at once, but only a window that is still marked dirty. beginPaint clears the
        // mark, so a second call without a new invalidation does nothing.
        if (HostWindow* w = h.window(wnd); w && w->dirty)
            h.paintWindow(wnd);
    }
    static uint16_t setTimer(void* cx, LaunchWnd wnd, uint16_t id, uint16_t milliseconds) {
        H(cx).startTimer(wnd, id, milliseconds);
        // The caller's own id goes back as the result, since the host hands out no ids here.
        return id;
    }
    static int16_t killTimer(void* cx, LaunchWnd wnd, uint16_t id) {
        H(cx).stopTimer(wnd, id);
        return 1;
    }
    static int16_t winHelp(void* cx, LaunchWnd, const char* file, uint16_t command, uint32_t data) {
        LaunchHost& h = H(cx);
        if (h.hooks_.showHelp)
            h.hooks_.showHelp(textFromBytes(file ? file : ""), command, data);
        return 1;
    }
    // The cast is unchecked, so the kind is what makes it valid: runDialog stores a TemplateDialog
    // in the record it marks as Dialog. Any other code that creates a record of this kind must do
    // the same.
    static TemplateDialog* dialogOf(void* cx, LaunchWnd dlg) {
        HostWindow* w = H(cx).window(dlg);
        return w && w->kind == WindowKind::Dialog ? static_cast<TemplateDialog*>(w->widget.data())
                                                  : nullptr;
    }
    static void setDlgItemText(void* cx, LaunchWnd dlg, uint16_t id, const char* text) {
        if (TemplateDialog* d = dialogOf(cx, dlg))
            d->setItemText(id, textFromBytes(text ? text : ""));
    }
    static int16_t endDialog(void* cx, LaunchWnd dlg, int16_t result) {
        TemplateDialog* d = dialogOf(cx, dlg);
        if (!d)
            return 0;
        d->end(result);
        return 1;
    }

    // ---- drawing ----
    static LaunchDC getDC(void* cx, LaunchWnd wnd) { return H(cx).windowDC(wnd); }
    static void releaseDC(void* cx, LaunchWnd, LaunchDC dc) { H(cx).releaseDC(dc); }
    // Opens a context for painting and sends the pending background erase through it. The context
    // is created first because the erase message carries it in its word parameter.
    static LaunchDC beginPaint(void* cx, LaunchWnd wnd) {
        LaunchHost& h = H(cx);
        HostWindow* w = h.window(wnd);
        if (!w)
            return 0;
        const LaunchDC dc = h.windowDC(wnd);
        // Both marks are cleared before the message goes out. A handler that calls beginPaint
        // again does not start a second erase, and an invalidation made while it runs is not wiped
        // out afterwards. The record is not touched after the call, since the handler may destroy
        // the window.
        w->dirty = false;
        if (w->erase) {
            w->erase = false;
            h.sendMessage(wnd, LAUNCH_WM_ERASEBKGND, LaunchWParam(dc), 0);
        }
        return dc;
    }
    static void endPaint(void* cx, LaunchWnd, LaunchDC dc) { H(cx).releaseDC(dc); }
    static LaunchDC createPicture(void* cx, LaunchDC like, int32_t width, int32_t height) {
        // Negative sides are raised to 0, so the host is never asked for a negative size.
        return H(cx).pictureDC(like, QSize(std::max(width, 0), std::max(height, 0)));
    }
    static void deletePicture(void* cx, LaunchDC dc) { H(cx).releaseDC(dc); }
    static void setBkMode(void* cx, LaunchDC dc, int16_t mode) {
        // The mode is only stored in the context. TemplateDialog::applyColours reads it back after
        // asking the dialog procedure for a colour.
        if (DeviceContext* d = H(cx).dc(dc))
            d->bkMode = mode;
    }
    static void fillRectangle(void* cx, LaunchDC dc, const LaunchRect* rect, LaunchColor color) {
        if (QImage* image = imageOf(cx, dc))
            fillRect(*image, rectOf(rect), colorFromRef(color));
    }
    static void line(void* cx, LaunchDC dc, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                     LaunchColor color) {
        if (QImage* image = imageOf(cx, dc))
            drawLine(*image, QPoint(x0, y0), QPoint(x1, y1), colorFromRef(color));
    }
    static void icon(void* cx, LaunchDC dc, int32_t x, int32_t y, LaunchIcon icon) {
        auto& icons = H(cx).icons_;
        // The lookup uses find, because indexing the map would add an empty icon for an unknown
        // handle.
        auto it = icons.find(icon);
        if (QImage* image = imageOf(cx, dc); image && it != icons.end())
            drawIcon(*image, QPoint(x, y), it->second);
    }
    static void stretch(void* cx, LaunchDC dst, int32_t dx, int32_t dy, int32_t dw, int32_t dh,
                        LaunchDC src, int32_t sx, int32_t sy, int32_t sw, int32_t sh) {
        QImage* to = imageOf(cx, dst);
        QImage* from = imageOf(cx, src);
        // A target without a positive width and height draws nothing, so negative sizes do not
        // mirror the picture.
        if (to && from && dw > 0 && dh > 0)
            stretchCopy(*to, QRect(dx, dy, dw, dh), *from, QRect(sx, sy, sw, sh));
    }
    static void text(void* cx, LaunchDC dc, const char* text, int32_t length,
                     const LaunchRect* rect, uint16_t flags, LaunchColor color) {
        // The context itself is fetched here instead of its image alone, because the font comes
        // from it too.
        DeviceContext* d = H(cx).dc(dc);
        if (d && d->image && text && rect)
            drawText(*d->image, d->font, textOf(text, length), rectOf(rect), flags,
                     colorFromRef(color));
    }
    static void textSize(void* cx, LaunchDC dc, const char* text, int32_t length,
                         LaunchSize* size) {
        // Measuring needs only the font, so a context without an image will do.
        DeviceContext* d = H(cx).dc(dc);
        const QSize extent = d && text ? textExtent(d->font, textOf(text, length)) : QSize();
        *size = {extent.width(), extent.height()};
    }
    static void focusRect(void* cx, LaunchDC dc, const LaunchRect* rect) {
        if (QImage* image = imageOf(cx, dc))
            drawFocusRect(*image, rectOf(rect));
    }
    static void invert(void* cx, LaunchDC dc, const LaunchRect* rect) {
        if (QImage* image = imageOf(cx, dc))
            invertRect(*image, rectOf(rect));
    }
};

// Fills both tables for one host. They keep a plain pointer to it, so the host must outlive every
// use of them, and the caller owns the tables themselves.
void installServiceTables(LaunchHost& host, LaunchHostServices& h, LaunchSystemServices& s) {
    using T = ServiceThunks;
    // Both tables start empty, carry their own size (the ABI's version check) and the host.
    const auto start = [&host](auto& table) {
        // Clearing comes first, because it would wipe the size and the context too. It also leaves
        // any entry that is not assigned below null instead of random.
        table = {};
        table.size = sizeof table;
        table.context = &host;
    };
    start(h);
    h.register_model = T::registerModel;
    h.deref_control = T::derefControl;
    h.default_control_proc = T::defaultControlProc;
    h.fire_event = T::fireEvent;
    h.set_property = T::setProperty;
    h.get_property = T::getProperty;
    h.create_string = T::createString;
    h.destroy_string = T::destroyString;
    h.deref_string = T::derefString;
    h.get_mode = T::getMode;
    h.dialog = T::dialog;

    // This second table is reset in the same way and gets the same host as context, so the entries
    // of both work on shared state.
    start(s);
    s.win_exec = T::winExec;
    s.play_sound = T::playSound;
    s.get_private_profile_string = T::profileString;
    s.extract_icon = T::extractIcon;
    s.create_icon = T::createIcon;
    s.destroy_icon = T::destroyIcon;
    s.drag_accept_files = T::dragAcceptFiles;
    s.drag_query_file = T::dragQueryFile;
    s.drag_finish = T::dragFinish;
    s.message_box = T::messageBox;
    s.register_class = T::registerClass;
    s.unregister_class = T::unregisterClass;
    s.create_window = T::createWindow;
    s.destroy_window = T::destroyWindow;
    s.set_window_pos = T::setWindowPos;
    s.set_window_proc = T::setWindowProc;
    s.call_window_proc = T::callWindowProc;
    s.def_window_proc = T::defWindowProc;
    s.send_message = T::sendMessage;
    s.post_message = T::postMessage;
    s.set_window_text = T::setWindowText;
    s.get_window_text = T::getWindowText;
    s.get_parent = T::getParent;
    s.get_control_id = T::getControlId;
    s.get_focus = T::getFocus;
    s.get_window_rect = T::getWindowRect;
    s.get_client_rect = T::getClientRect;
    s.get_cursor_pos = T::getCursorPos;
    s.get_system_metrics = T::getSystemMetrics;
    s.get_sys_color = T::getSysColor;
    s.get_stock_object = T::getStockObject;
    s.invalidate_rect = T::invalidateRect;
    s.update_window = T::updateWindow;
    s.set_timer = T::setTimer;
    s.kill_timer = T::killTimer;
    s.win_help = T::winHelp;
    s.set_dlg_item_text = T::setDlgItemText;
    s.end_dialog = T::endDialog;
    // The three ways to get a context each have a counterpart below, and all three counterparts
    // end in LaunchHost::releaseDC.
    s.get_dc = T::getDC;
    s.release_dc = T::releaseDC;
    s.begin_paint = T::beginPaint;
    s.end_paint = T::endPaint;
    s.create_picture = T::createPicture;
    s.delete_picture = T::deletePicture;
    s.set_bk_mode = T::setBkMode;
    s.fill_rect = T::fillRectangle;
    s.draw_line = T::line;
    s.draw_icon = T::icon;
    s.stretch_copy = T::stretch;
    s.draw_text = T::text;
    s.get_text_extent = T::textSize;
    s.draw_focus_rect = T::focusRect;
    s.invert_rect = T::invert;
}

} // namespace lumika::launchhost
