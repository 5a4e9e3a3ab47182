/*
 * Describes the launch button to its host as constant tables: its properties, events, window
 * styles and the size of its instance data. The properties that are the button's own are tied to
 * fields of LaunchButtonData by byte offset, so the struct's layout is part of the description.
 * The tables are gathered in launch_model, which VBINITCC registers and which launch_model_info
 * lists for VBGETMODELINFO. Nothing here changes at run time.
 */
#include "model.h"

/* An entry for one of the host's standard properties: a flagged number and no record of its own. */
#define STD(n)                                                                                     \
    { LAUNCH_STANDARD | (n), 0 }
/* The reverse of STD: number 0 and the address of a record in this file. */
#define OWN(info)                                                                                  \
    { 0, &(info) }
/* Offsets are stored in 16 bits, which the 26 bytes of LaunchButtonData fit easily. */
#define FIELD(name) (uint16_t) offsetof(LaunchButtonData, name)

/* These checks stop the build when a changed field, type or packing moves the data away from the
   expected layout. */
_Static_assert(sizeof(LaunchButtonData) == 26, "LaunchButtonData is 26 bytes");
_Static_assert(offsetof(LaunchButtonData, Path) == 2, "Path at 2");
_Static_assert(offsetof(LaunchButtonData, Style) == 6, "Style at 6");
_Static_assert(offsetof(LaunchButtonData, FocusFlush) == 14, "FocusFlush at 14");
_Static_assert(offsetof(LaunchButtonData, Wav) == 18, "Wav at 18");
_Static_assert(offsetof(LaunchButtonData, Info) == 22, "Info at 22");

/* "..." asks the user to press the entry's "..." button. */
const char launch_info_hint[] = "\"...\"をクリックしてください";

/* The names are numbered by position: 0, 1 and 2. Each ends with a written \0, and the literal's
   own zero after the last one leaves an empty string that closes the list. */
static const char style_names[] = "Icon + Caption\0Caption only\0Icon only\0";

static const LaunchPropInfo prop_path = {"Path", 0x00012601, FIELD(Path), 0, 0};
/* The last value equals the index of the last name in style_names, so a fourth name would make it
   3. */
static const LaunchPropInfo prop_style = {"Style", 0x00012606, FIELD(Style), style_names, 2};
static const LaunchPropInfo prop_tooltip = {"ToolTip", 0x00012604, FIELD(ToolTip), 0, 0};
static const LaunchPropInfo prop_emboss = {"Emboss", 0x00012604, FIELD(Emboss), 0, 0};
static const LaunchPropInfo prop_screensaver = {"ScreenSaver", 0x00012604, FIELD(ScreenSaver), 0,
                                                0};
static const LaunchPropInfo prop_focusflush = {"FocusFlush", 0x00012204, FIELD(FocusFlush), 0, 0};
static const LaunchPropInfo prop_iconstretch = {"IconStretch", 0x00012604, FIELD(IconStretch), 0,
                                                0};
/* Like Path, this field holds a string handle and not the text; launching.c goes through
   deref_string to read it. */
static const LaunchPropInfo prop_wav = {"Wav", 0x00012601, FIELD(Wav), 0, 0};
static const LaunchPropInfo prop_info = {"(情報)", 0x00002001, FIELD(Info), 0, 0};

/* LAUNCH_PROP_COUNT must agree with the list, 25 standard entries and 9 own ones. Too many entries
   fail to compile, but too few leave zeroed entries at the end without an error. */
static const LaunchPropEntry properties[LAUNCH_PROP_COUNT] = {
    STD(LAUNCH_STD_NAME),
    STD(LAUNCH_STD_INDEX),
    STD(LAUNCH_STD_BACKCOLOR),
    STD(LAUNCH_STD_LEFT),
    STD(LAUNCH_STD_TOP),
    STD(LAUNCH_STD_WIDTH),
    STD(LAUNCH_STD_HEIGHT),
    STD(LAUNCH_STD_VISIBLE),
    STD(LAUNCH_STD_PARENT),
    STD(LAUNCH_STD_DRAGMODE),
    STD(LAUNCH_STD_DRAGICON),
    STD(LAUNCH_STD_TAG),
    STD(LAUNCH_STD_CAPTION),
    STD(LAUNCH_STD_FONTNAME),
    STD(LAUNCH_STD_FONTBOLD),
    STD(LAUNCH_STD_FONTITALIC),
    STD(LAUNCH_STD_FONTSTRIKETHRU),
    STD(LAUNCH_STD_FONTUNDERLINE),
    STD(LAUNCH_STD_FONTSIZE),
    STD(LAUNCH_STD_TABINDEX),
    STD(LAUNCH_STD_TABSTOP),
    STD(LAUNCH_STD_ENABLED),
    STD(LAUNCH_STD_MOUSEPOINTER),
    STD(LAUNCH_STD_HWND),
    STD(LAUNCH_STD_NUMBER31),
    OWN(prop_path),
    OWN(prop_style),
    OWN(prop_tooltip),
    OWN(prop_emboss),
    OWN(prop_screensaver),
    OWN(prop_focusflush),
    OWN(prop_iconstretch),
    OWN(prop_wav),
    OWN(prop_info),
};

static const LaunchEventEntry events[] = {
    {LAUNCH_STANDARD | LAUNCH_EV_CLICK, 0},
    {LAUNCH_STANDARD | LAUNCH_EV_DBLCLICK, 0},
    {LAUNCH_STANDARD | LAUNCH_EV_DRAGDROP, 0},
    {LAUNCH_STANDARD | LAUNCH_EV_DRAGOVER, 0},
};

/* Both redraw class styles repaint the whole button when its size changes, which the frame and the
   centred icon need. The owner-draw style leaves the drawing to launch_draw_item. */
const LaunchModel launch_model = {
    .version = LAUNCH_HOST_VERSION,
    .flags = LAUNCH_MODEL_FOCUS,
    .control_proc = LAUNCHCTLPROC,
    .class_style = LAUNCH_CS_HREDRAW | LAUNCH_CS_VREDRAW,
    .window_style = LAUNCH_WS_BORDER | LAUNCH_BS_OWNERDRAW,
    .instance_data_size = sizeof(LaunchButtonData),
    .toolbox_bitmap = 8000,
    .default_name = "LaunchBtn",
    .class_name = "LaunchButton",
    .parent_class_name = "Button",
    .properties = properties,
    .property_count = LAUNCH_PROP_COUNT,
    .events = events,
    .event_count = sizeof events / sizeof events[0],
    .default_property = 2,
    .default_event = 0,
    .value_property = LAUNCH_NO_VALUE_PROPERTY,
};

/* The 0 ends the list, as launch_model_info carries no count. */
static const LaunchModel* const models[] = {&launch_model, 0};

const LaunchModelInfo launch_model_info = {LAUNCH_HOST_VERSION, models};
