/*
 * Lends the launch-button library its host: loads it, hands it the service tables, and builds a
 * control record, a host window and a Qt widget for each button. Everything hangs on model_: while
 * it is null no control can be made. Properties live in two places, standard ones in the control's
 * texts and numbers maps, the library's own in raw instance data at an offset the model gives.
 * Writes store the value first, then update the widget or notify the control's procedure. Strings,
 * icons and drops are passed to the library as small handles into the host's maps, which own the
 * contents.
 */
#include "launch_host.h"

#include "command_line.h"
#include "host_text.h"
#include "host_window.h"
#include "icon_lookup.h"
#include "launch_button.h"
#include "library_search.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMessageBox>

#include <cstring>

namespace lumika::launchhost {

void installServiceTables(LaunchHost& host, LaunchHostServices& hostTable,
                          LaunchSystemServices& systemTable);

namespace {

// Beside the program in the build tree and in a portable copy; otherwise where the dynamic loader
// would find a library of the program's, through its RUNPATH (an installed program names its
// private library folder there); else by its bare name, for the loader's own search.
QString defaultLibraryPath() {
    const QString name = QStringLiteral("liblaunch.so");
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(name);
    if (QFile::exists(beside))
        return beside;
    const QString found = findProgramLibrary(name);
    return found.isEmpty() ? name : found;
}

// How many pixels a twip is on this screen: 1440 twips make an inch.
constexpr int kTwipsPerPixel = 15;

} // namespace

// Hooks left unset here stay empty std::functions, so a caller has to test a hook before calling
// it, as startCommandLine does.
HostHooks defaultHooks() {
    HostHooks hooks;
    hooks.startProgram = startDetachedProgram;
    hooks.messageBox = [](QWidget* owner, const QString& text, const QString& title,
                          unsigned flags) {
        // Only the stop bit of flags has an effect: it picks the critical icon. The box has a
        // single OK button whatever else is asked for, and exec() blocks until it is closed.
        QMessageBox box(flags & LAUNCH_MB_ICONSTOP ? QMessageBox::Critical : QMessageBox::NoIcon,
                        title, text, QMessageBox::Ok, owner);
        box.exec();
    };
    hooks.runDialog = [](QDialog& dialog) { dialog.exec(); };
    return hooks;
}

// Each step needs the one before, and the first failure ends construction with its reason in
// unavailable_. The object is still usable afterwards: isAvailable() is false and createButton
// returns nullptr.
LaunchHost::LaunchHost(HostOptions options, HostHooks hooks)
    : options_(std::move(options)), hooks_(std::move(hooks)) {
    // Services from the options are borrowed and must outlive the host. Otherwise the host makes
    // its own, kept in ownTimers_ and ownDesktop_, and the plain pointers serve both cases.
    timers_ = options_.timers;
    if (!timers_) {
        ownTimers_ = std::make_unique<QtTimerService>();
        timers_ = ownTimers_.get();
    }
    desktop_ = options_.desktop;
    if (!desktop_) {
        ownDesktop_ = std::make_unique<QtDesktopService>();
        desktop_ = ownDesktop_.get();
    }
    const QString path =
        options_.libraryPath.isEmpty() ? defaultLibraryPath() : options_.libraryPath;
    library_ = std::make_unique<LaunchLibrary>(path);
    if (!library_->isLoaded()) {
        unavailable_ = library_->error();
        return;
    }
    hostTable_ = std::make_unique<LaunchHostServices>();
    systemTable_ = std::make_unique<LaunchSystemServices>();
    // The tables are filled before attachHost passes their addresses on. They are members, so they
    // last beyond this constructor.
    installServiceTables(*this, *hostTable_, *systemTable_);
    if (!library_->attachHost(hostTable_.get(), systemTable_.get(), 1)) {
        unavailable_ = QStringLiteral("the control library needs a newer host");
        return;
    }
    // Set before the call, so the destructor calls terminate even when initialise refuses.
    initialised_ = true;
    if (!library_->initialise(LAUNCH_HOST_VERSION, options_.runMode ? -1 : 0)) {
        // A model may already be recorded when the library refuses; clearing it keeps createButton
        // from building controls on a library that did not start.
        model_ = nullptr;
        unavailable_ = QStringLiteral("the control library refused to start");
    }
}

// Controls and windows go before terminate, because destroying a control still sends it a message
// through the library's procedure.
LaunchHost::~LaunchHost() {
    // Collected first and deleted afterwards: destroyControl erases from windows_, which would
    // break a loop still running over that map.
    std::vector<QWidget*> buttons;
    for (auto& [id, w] : windows_)
        if (w->kind == WindowKind::Button && w->widget)
            buttons.push_back(w->widget);
    for (QWidget* button : buttons)
        delete button;
    // Foreign entries stand for widgets the host did not make, such as a button's parent, so they
    // are not destroyed here.
    std::vector<LaunchWnd> rest;
    for (auto& [id, w] : windows_)
        if (w->kind != WindowKind::Foreign)
            rest.push_back(id);
    for (LaunchWnd id : rest)
        destroyWindow(id);
    if (initialised_)
        library_->terminate();
    posted_.clear();
}

// Control record, host window and widget refer to one another, and all three links are in place
// before the first message, since the control's procedure receives ctl and its window handle. The
// record is freed by destroyControl.
LaunchButton* LaunchHost::createButton(QWidget* parent) {
    if (!model_)
        return nullptr;
    auto* ctl = new LaunchControl;
    ctl->host = this;
    // Zeroed data makes each text field hold handle 0, which stringText reads as an empty string.
    ctl->data.assign(model_->instance_data_size, 0);
    ctl->numbers[LAUNCH_STD_ENABLED] = -1;
    ctl->numbers[LAUNCH_STD_VISIBLE] = -1;
    ctl->numbers[LAUNCH_STD_TABSTOP] = -1;
    // The number is read here and advanced below when it becomes the window's controlId, so name
    // and ID agree: the first control gets the default name followed by 1.
    ctl->texts[LAUNCH_STD_NAME] = model_->default_name + std::to_string(nextControlId_);

    auto w = std::make_unique<HostWindow>();
    w->kind = WindowKind::Button;
    w->className = QString::fromLatin1(model_->class_name);
    w->control = ctl;
    w->border = (model_->window_style & LAUNCH_WS_BORDER) ? 1 : 0;
    w->controlId = nextControlId_++;
    HostWindow& win = addWindow(std::move(w));
    ctl->wnd = win.id;
    auto* button = new LaunchButton(*this, win.id, ctl, parent);
    ctl->button = button;
    win.widget = button;
    win.font = button->font();
    if (parent)
        win.owner = foreignWindow(parent);
    controlMessage(ctl, LAUNCH_WM_NCCREATE, 0, 0);
    controlMessage(ctl, LAUNCH_WM_CREATE, 0, 0);
    return button;
}

// Accepts null. The record, its data and its window must all still exist during the final message,
// so that message comes first and the delete last.
void LaunchHost::destroyControl(LaunchControl* ctl) {
    if (!ctl)
        return;
    controlMessage(ctl, LAUNCH_WM_NCDESTROY, 0, 0);
    // The host owns the strings of the properties it writes; the control released its own.
    for (int entry = 0; entry < model_->property_count; ++entry) {
        // Only string fields the host may write directly are freed, the same test setPropertyText
        // makes before it stores a handle there. A field never set holds 0, and destroying that
        // does nothing.
        const LaunchPropInfo* info = model_->properties[entry].info;
        if (info && (info->flags & LAUNCH_PF_DATATYPE_MASK) == LAUNCH_DT_HSZ &&
            (info->flags & LAUNCH_PF_SET_DATA)) {
            LaunchHsz hsz;
            std::memcpy(&hsz, ctl->data.data() + info->data_offset, sizeof hsz);
            destroyString(hsz);
        }
    }
    // Timers are stopped while the window is still registered, so none is left for a handle that
    // no longer exists.
    stopAllTimers(ctl->wnd);
    windows_.erase(ctl->wnd);
    delete ctl;
}

// Calls the control's procedure directly and does not check model_. That holds because a control
// exists only if createButton found a model.
LaunchResult LaunchHost::controlMessage(LaunchControl* ctl, uint16_t msg, LaunchWParam wp,
                                        LaunchLParam lp) {
    return model_->control_proc(ctl, ctl->wnd, msg, wp, lp);
}

// An entry with an info record tells its own type; one without is a standard property, identified
// by its code with the LAUNCH_STANDARD bits removed. A bad entry also gives false, so the text
// functions need no range check of their own, while the number functions must make one.
bool LaunchHost::isTextProperty(int entry) const {
    if (!model_ || entry < 0 || entry >= model_->property_count)
        return false;
    const LaunchPropEntry& e = model_->properties[entry];
    if (e.info)
        return (e.info->flags & LAUNCH_PF_DATATYPE_MASK) == LAUNCH_DT_HSZ;
    const int standard = e.code & ~LAUNCH_STANDARD;
    return standard == LAUNCH_STD_NAME || standard == LAUNCH_STD_TAG ||
           standard == LAUNCH_STD_CAPTION || standard == LAUNCH_STD_FONTNAME;
}

bool LaunchHost::setPropertyText(LaunchControl* ctl, int entry, const std::string& text) {
    if (!isTextProperty(entry))
        return false;
    const LaunchPropInfo* info = model_->properties[entry].info;
    if (!info) {
        const int standard = model_->properties[entry].code & ~LAUNCH_STANDARD;
        ctl->texts[standard] = text;
        applyStandardProperty(ctl, standard);
        return true;
    }
    if (!(info->flags & LAUNCH_PF_SET_DATA))
        return false;
    LaunchHsz old;
    // Instance data is raw storage with fields at arbitrary offsets, so handles and numbers are
    // copied with memcpy rather than read through a cast pointer.
    std::memcpy(&old, ctl->data.data() + info->data_offset, sizeof old);
    // Empty text is stored as handle 0 without an entry in strings_. The new handle is in the
    // field before the old string is freed, so the field does not refer to a destroyed string.
    const LaunchHsz hsz = text.empty() ? 0 : createString(text);
    std::memcpy(ctl->data.data() + info->data_offset, &hsz, sizeof hsz);
    destroyString(old);
    // Sent last, so the control finds the new value in its data when it reacts.
    if (info->flags & LAUNCH_PF_SET_MSG)
        controlMessage(ctl, LAUNCH_VBM_PROPERTY_CHANGED, LaunchWParam(entry), 0);
    return true;
}

bool LaunchHost::setPropertyNumber(LaunchControl* ctl, int entry, int32_t value) {
    if (!model_ || entry < 0 || entry >= model_->property_count || isTextProperty(entry))
        return false;
    const LaunchPropInfo* info = model_->properties[entry].info;
    if (!info) {
        const int standard = model_->properties[entry].code & ~LAUNCH_STANDARD;
        // The window handle can be read through propertyNumber but not written.
        if (standard == LAUNCH_STD_HWND)
            return false;
        ctl->numbers[standard] = value;
        applyStandardProperty(ctl, standard);
        return true;
    }
    if (!(info->flags & LAUNCH_PF_SET_DATA))
        return false;
    const unsigned type = info->flags & LAUNCH_PF_DATATYPE_MASK;
    // Both ends are allowed: with enum_max 3, values 0 to 3 pass and -1 or 4 is refused. The test
    // uses the full 32-bit value, before narrowing, so 65536 is refused instead of being stored as
    // 0.
    if (type == LAUNCH_DT_ENUM && (value < 0 || value > info->enum_max))
        return false;
    const int16_t field = int16_t(value);
    std::memcpy(ctl->data.data() + info->data_offset, &field, sizeof field);
    if (info->flags & LAUNCH_PF_SET_MSG)
        controlMessage(ctl, LAUNCH_VBM_PROPERTY_CHANGED, LaunchWParam(entry), 0);
    return true;
}

std::string LaunchHost::propertyText(const LaunchControl* ctl, int entry) const {
    if (!isTextProperty(entry))
        return {};
    const LaunchPropInfo* info = model_->properties[entry].info;
    if (!info) {
        auto it = ctl->texts.find(model_->properties[entry].code & ~LAUNCH_STANDARD);
        return it == ctl->texts.end() ? std::string() : it->second;
    }
    LaunchHsz hsz;
    std::memcpy(&hsz, ctl->data.data() + info->data_offset, sizeof hsz);
    return stringText(hsz);
}

// Text properties and bad entries read as 0, the same as a standard number that was never set.
int32_t LaunchHost::propertyNumber(const LaunchControl* ctl, int entry) const {
    if (!model_ || entry < 0 || entry >= model_->property_count || isTextProperty(entry))
        return 0;
    const LaunchPropInfo* info = model_->properties[entry].info;
    if (!info) {
        const int standard = model_->properties[entry].code & ~LAUNCH_STANDARD;
        if (standard == LAUNCH_STD_HWND)
            return int32_t(ctl->wnd);
        // Position and size come from the widget, not from ctl->numbers, so a move made by Qt
        // itself is seen too. A widget at x 10 reads as 150 twips.
        const QWidget* widget = ctl->button;
        switch (standard) {
        case LAUNCH_STD_LEFT:
            return widget->x() * kTwipsPerPixel;
        case LAUNCH_STD_TOP:
            return widget->y() * kTwipsPerPixel;
        case LAUNCH_STD_WIDTH:
            return widget->width() * kTwipsPerPixel;
        case LAUNCH_STD_HEIGHT:
            return widget->height() * kTwipsPerPixel;
        default:
            break;
        }
        auto it = ctl->numbers.find(standard);
        return it == ctl->numbers.end() ? 0 : it->second;
    }
    int16_t field;
    std::memcpy(&field, ctl->data.data() + info->data_offset, sizeof field);
    return field;
}

// Carries a value already stored in the control over to the widget, so the caller stores it first.
// Standard properties without a case here are only kept.
void LaunchHost::applyStandardProperty(LaunchControl* ctl, int standard) {
    LaunchButton* button = ctl->button;
    const auto number = [&](int n) { return ctl->numbers[n]; };
    switch (standard) {
    case LAUNCH_STD_CAPTION:
        // The caption is not a property of the widget; it shows at the next drawing, so a repaint
        // without erasing is enough.
        invalidate(ctl->wnd, false);
        break;
    case LAUNCH_STD_ENABLED:
        button->setEnabled(number(standard) != 0);
        break;
    case LAUNCH_STD_VISIBLE:
        button->setVisible(number(standard) != 0);
        break;
    case LAUNCH_STD_TABSTOP:
        // Without a tab stop the button can still take the focus by a click; only the Tab key
        // passes it by.
        button->setFocusPolicy(number(standard) ? Qt::StrongFocus : Qt::ClickFocus);
        break;
    case LAUNCH_STD_LEFT:
    case LAUNCH_STD_TOP:
    case LAUNCH_STD_WIDTH:
    case LAUNCH_STD_HEIGHT: {
        QRect g = button->geometry();
        // Whole pixels only, the rest is dropped: 100 twips become 6 pixels and read back as 90.
        // Moving keeps the size, and changing the size keeps the top left corner.
        const int px = number(standard) / kTwipsPerPixel;
        if (standard == LAUNCH_STD_LEFT)
            g.moveLeft(px);
        else if (standard == LAUNCH_STD_TOP)
            g.moveTop(px);
        else if (standard == LAUNCH_STD_WIDTH)
            g.setWidth(px);
        else
            g.setHeight(px);
        button->setGeometry(g);
        break;
    }
    case LAUNCH_STD_FONTNAME:
    case LAUNCH_STD_FONTBOLD:
    case LAUNCH_STD_FONTITALIC:
    case LAUNCH_STD_FONTSTRIKETHRU:
    case LAUNCH_STD_FONTUNDERLINE:
    case LAUNCH_STD_FONTSIZE: {
        QFont font = button->font();
        if (standard == LAUNCH_STD_FONTNAME)
            font.setFamily(textFromBytes(ctl->texts[standard]));
        // All four styles are set again from the stored numbers on any font change, and one never
        // stored counts as off.
        font.setBold(number(LAUNCH_STD_FONTBOLD) != 0);
        font.setItalic(number(LAUNCH_STD_FONTITALIC) != 0);
        font.setStrikeOut(number(LAUNCH_STD_FONTSTRIKETHRU) != 0);
        font.setUnderline(number(LAUNCH_STD_FONTUNDERLINE) != 0);
        // The size is touched only when it is the property being set, and only if positive, as
        // setPointSize requires; other font changes keep the current size.
        if (standard == LAUNCH_STD_FONTSIZE && number(standard) > 0)
            font.setPointSize(number(standard));
        button->setFont(font);
        // The host window holds its own copy of the font, first set in createButton, which has to
        // follow the widget's.
        if (HostWindow* w = window(ctl->wnd))
            w->font = font;
        break;
    }
    default:
        break;
    }
}

// Turns the library's event numbers into Qt signals; other events are ignored. Directly connected
// slots run before this returns.
void LaunchHost::fireEvent(LaunchControl* ctl, uint16_t event) {
    if (event == LAUNCH_EV_CLICK)
        emit ctl->button->clicked();
    else if (event == LAUNCH_EV_DBLCLICK)
        emit ctl->button->doubleClicked();
}

// The handle is valid only while the message is being handled: the list is erased as soon as
// sendMessage returns, so the control must copy the names it wants to keep. An empty list sends
// nothing.
void LaunchHost::dropFiles(LaunchControl* ctl, std::vector<std::string> files) {
    if (files.empty())
        return;
    const LaunchDrop drop = nextDrop_++;
    drops_[drop] = std::move(files);
    sendMessage(ctl->wnd, LAUNCH_WM_DROPFILES, LaunchWParam(drop), 0);
    drops_.erase(drop);
}

LaunchWnd LaunchHost::openPropertyPopup(LaunchButton& button, int entry) {
    const LaunchResult result =
        controlMessage(button.control(), LAUNCH_VBM_PROPERTY_POPUP, LaunchWParam(entry), 0);
    // The control answers with a window handle in the low half of its result. If no such window
    // exists, there is no popup for this entry and 0 is returned.
    const LaunchWnd popup = LAUNCH_LOWHALF(result);
    if (!window(popup))
        return 0;
    popupCarriers_.push_back(popup);
    sendMessage(popup, LAUNCH_WM_SHOWWINDOW, 1, 0);
    return popup;
}

void LaunchHost::requestHelp(LaunchButton& button, int kind, int entry) {
    // The kind takes the low eight bits and the entry those above: kind 1 with entry 5 gives 1 + 5
    // * 256 = 1281. The kind must therefore stay below 256.
    controlMessage(button.control(), LAUNCH_VBM_HELP, LaunchWParam(kind | (entry << 8)),
                   LaunchLParam(reinterpret_cast<intptr_t>(model_)));
}

// Handles count up from 1, which leaves 0 free to mean empty text.
LaunchHsz LaunchHost::createString(std::string text) {
    LaunchHsz hsz = nextString_++;
    strings_[hsz] = std::move(text);
    return hsz;
}

void LaunchHost::destroyString(LaunchHsz hsz) {
    strings_.erase(hsz);
}

// An unknown handle gives "", not null. The pointer leads into strings_ and holds until that
// string is destroyed; adding others does not move it, since a map keeps its elements in place.
const char* LaunchHost::stringText(LaunchHsz hsz) const {
    auto it = strings_.find(hsz);
    return it == strings_.end() ? "" : it->second.c_str();
}

LaunchIcon LaunchHost::addIcon(QImage image) {
    // 0 means no icon and 1 a file that is no program: handles start at 2.
    for (LaunchIcon id = 2; id != 0; ++id) {
        // Takes the lowest free handle, so one given back is used again. If all are taken, the
        // counter comes round to 0 and the function returns 0, no icon.
        if (!icons_.count(id)) {
            icons_[id] = std::move(image);
            return id;
        }
    }
    return 0;
}

LaunchIcon LaunchHost::extractIcon(const char* file) {
    IconLookup found = lookUpIcon(textFromBytes(file));
    if (found.image.isNull())
        return LaunchIcon(found.failure);
    return addIcon(std::move(found.image));
}

uint16_t LaunchHost::startCommandLine(const char* commandLine) {
    const auto start = programStartFor(textFromBytes(commandLine), options_.programDir);
    if (!start)
        return 2; // the file was not found
    // The hook returns nothing, so the result below says only that the program was found, even
    // when no hook is set.
    if (hooks_.startProgram)
        hooks_.startProgram(start->program, start->arguments);
    return 33;
}

} // namespace lumika::launchhost
