/*
 * The launch-button control module: the C interface between liblaunch.so and the forms host
 * that places its controls.
 *
 * The host loads the library, hands it two tables of services with LaunchAttachHost (the
 * forms-host services and the system services a control needs: windows, timers, drawing,
 * programs), calls VBINITCC, and then calls the model's control procedure for every message of
 * every control window. Nothing but plain C types crosses this boundary.
 *
 * Both service tables only ever grow at their end; their first member is their size in bytes,
 * so a library can tell which services a host offers.
 */
#ifndef LAUNCH_LAUNCH_H
#define LAUNCH_LAUNCH_H

#include <stddef.h>
#include <stdint.h>

#if defined(LAUNCH_BUILDING_LIBRARY)
#define LAUNCH_API __attribute__((visibility("default")))
#else
#define LAUNCH_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Handles and basic records ------------------------------------------------------------ */

typedef uint32_t LaunchWnd;                 /* a window of the host; 0 is none */
typedef uint32_t LaunchDC;                  /* a drawing surface of the host */
typedef uint16_t LaunchIcon;                /* an icon of the host; 0 is none */
typedef uint32_t LaunchHsz;                 /* a host string; 0 is the empty string */
typedef uint32_t LaunchInstance;            /* the module instance the host gave the library */
typedef uint32_t LaunchDrop;                /* a set of files dropped on a window */
typedef uint32_t LaunchObject;              /* a stock brush or font */
typedef uint32_t LaunchColor;               /* 0x00BBGGRR */
typedef struct LaunchControl LaunchControl; /* a control instance, owned by the host */

typedef uintptr_t LaunchWParam;
typedef int64_t LaunchLParam;
typedef int64_t LaunchResult;

typedef struct LaunchRect {
    int32_t left, top, right, bottom; /* right and bottom lie just outside */
} LaunchRect;

typedef struct LaunchPoint {
    int32_t x, y;
} LaunchPoint;

typedef struct LaunchSize {
    int32_t cx, cy;
} LaunchSize;

#define LAUNCH_RGB(r, g, b) ((LaunchColor)((r) | ((g) << 8) | ((b) << 16)))

/* A long parameter or result of two halves: the low half and the high half. */
#define LAUNCH_MAKELPARAM(low, high)                                                               \
    ((LaunchLParam)(((uint64_t)(uint32_t)(high) << 32) | (uint64_t)(uint32_t)(low)))
#define LAUNCH_LOWHALF(lp) ((uint32_t)((uint64_t)(lp)&0xFFFFFFFFu))
#define LAUNCH_HIGHHALF(lp) ((uint32_t)((uint64_t)(lp) >> 32))

typedef LaunchResult (*LaunchCtlProc)(LaunchControl* ctl, LaunchWnd wnd, uint16_t msg,
                                      LaunchWParam wp, LaunchLParam lp);
typedef LaunchResult (*LaunchWndProc)(LaunchWnd wnd, uint16_t msg, LaunchWParam wp,
                                      LaunchLParam lp);
typedef int16_t (*LaunchDlgProc)(LaunchWnd dlg, uint16_t msg, LaunchWParam wp, LaunchLParam lp);

/* ---- Window messages ---------------------------------------------------------------------- */

#define LAUNCH_WM_CREATE 0x0001
#define LAUNCH_WM_DESTROY 0x0002
#define LAUNCH_WM_SETFOCUS 0x0007
#define LAUNCH_WM_KILLFOCUS 0x0008
#define LAUNCH_WM_PAINT 0x000F
#define LAUNCH_WM_CLOSE 0x0010
#define LAUNCH_WM_ERASEBKGND 0x0014
#define LAUNCH_WM_SHOWWINDOW 0x0018
#define LAUNCH_WM_CTLCOLOR 0x0019 /* wp: surface; lp: low half window, high half kind */
#define LAUNCH_WM_DRAWITEM 0x002B
#define LAUNCH_WM_MEASUREITEM 0x002C
#define LAUNCH_WM_SETFONT 0x0030 /* wp: font; lp: redraw */
#define LAUNCH_WM_NCCREATE 0x0081
#define LAUNCH_WM_NCDESTROY 0x0082
#define LAUNCH_WM_KEYDOWN 0x0100 /* wp: virtual key */
#define LAUNCH_WM_KEYUP 0x0101
#define LAUNCH_WM_INITDIALOG 0x0110
#define LAUNCH_WM_COMMAND 0x0111 /* wp: control ID; lp: low half window, high half code */
#define LAUNCH_WM_TIMER 0x0113   /* wp: timer ID */
#define LAUNCH_WM_MOUSEMOVE 0x0200
#define LAUNCH_WM_LBUTTONDOWN 0x0201
#define LAUNCH_WM_LBUTTONUP 0x0202
#define LAUNCH_WM_LBUTTONDBLCLK 0x0203
#define LAUNCH_WM_DROPFILES 0x0233 /* wp: the drop */
#define LAUNCH_WM_USER 0x0400

#define LAUNCH_BM_GETSTATE 0x0402 /* result bit 0x04: pushed; 0x08: focused */
#define LAUNCH_BST_PUSHED 0x0004
#define LAUNCH_BST_FOCUS 0x0008

#define LAUNCH_CTLCOLOR_BTN 3
#define LAUNCH_CTLCOLOR_DLG 4
#define LAUNCH_CTLCOLOR_STATIC 6

#define LAUNCH_VK_RETURN 0x0D
#define LAUNCH_VK_ESCAPE 0x1B
#define LAUNCH_VK_SPACE 0x20

#define LAUNCH_BN_CLICKED 0
#define LAUNCH_IDOK 1
#define LAUNCH_IDCANCEL 2

/* ---- Messages from the forms host to a control -------------------------------------------- */

#define LAUNCH_VBM_PROPERTY_CHANGED 0x1005 /* wp: property entry */
#define LAUNCH_VBM_PROPERTY_POPUP 0x1009   /* wp: property entry; result: a window or 0 */
#define LAUNCH_VBM_HELP 0x1022             /* wp: low byte kind, high byte entry; lp: model */
#define LAUNCH_VBN_DRAWITEM 0x202B         /* lp: LaunchDrawItem* */
#define LAUNCH_VBN_MEASUREITEM 0x202C      /* lp: LaunchMeasureItem* */
#define LAUNCH_VBN_COMMAND 0x2111          /* wp: control ID; lp: low window, high code */

#define LAUNCH_HELP_PROPERTY 1
#define LAUNCH_HELP_EVENT 2

#define LAUNCH_MODE_DESIGN 1
#define LAUNCH_MODE_RUN 2

/* ---- Owner drawing ------------------------------------------------------------------------ */

#define LAUNCH_ODA_DRAWENTIRE 0x0001
#define LAUNCH_ODA_SELECT 0x0002
#define LAUNCH_ODA_FOCUS 0x0004
#define LAUNCH_ODS_SELECTED 0x0001
#define LAUNCH_ODS_DISABLED 0x0004
#define LAUNCH_ODS_FOCUS 0x0010
#define LAUNCH_ODT_BUTTON 4

typedef struct LaunchDrawItem {
    uint16_t control_type;
    uint16_t control_id;
    uint16_t item_id;
    uint16_t action; /* LAUNCH_ODA_* */
    uint16_t state;  /* LAUNCH_ODS_* */
    LaunchWnd window;
    LaunchDC dc;
    LaunchRect item_rect;
    uint32_t item_data;
} LaunchDrawItem;

typedef struct LaunchMeasureItem {
    uint16_t control_type;
    uint16_t control_id;
    uint16_t item_id;
    uint16_t item_width;
    uint16_t item_height;
    uint32_t item_data;
} LaunchMeasureItem;

/* ---- System values ------------------------------------------------------------------------ */

#define LAUNCH_SW_SHOWNORMAL 1
#define LAUNCH_SW_SHOW 5

#define LAUNCH_SND_ASYNC 0x0001
#define LAUNCH_SND_NODEFAULT 0x0002

#define LAUNCH_MB_OK 0x0000
#define LAUNCH_MB_ICONSTOP 0x0010

#define LAUNCH_SM_CXSCREEN 0
#define LAUNCH_SM_CYSCREEN 1

#define LAUNCH_COLOR_BTNFACE 15
#define LAUNCH_COLOR_BTNSHADOW 16
#define LAUNCH_COLOR_BTNTEXT 18
#define LAUNCH_COLOR_BTNHIGHLIGHT 20

#define LAUNCH_LTGRAY_BRUSH 1
#define LAUNCH_OEM_FIXED_FONT 10

#define LAUNCH_TRANSPARENT 1
#define LAUNCH_OPAQUE 2

#define LAUNCH_WS_POPUP 0x80000000u
#define LAUNCH_WS_BORDER 0x00800000u
#define LAUNCH_WS_CAPTION 0x00C00000u
#define LAUNCH_WS_SYSMENU 0x00080000u
#define LAUNCH_DS_MODALFRAME 0x0080u
#define LAUNCH_SS_CENTER 0x0001u
#define LAUNCH_BS_OWNERDRAW 0x000Bu
#define LAUNCH_CS_VREDRAW 0x0001u
#define LAUNCH_CS_HREDRAW 0x0002u

#define LAUNCH_SWP_NOSIZE 0x0001
#define LAUNCH_SWP_NOMOVE 0x0002
#define LAUNCH_SWP_NOZORDER 0x0004
#define LAUNCH_SWP_NOREDRAW 0x0008
#define LAUNCH_SWP_NOACTIVATE 0x0010
#define LAUNCH_SWP_SHOWWINDOW 0x0040

#define LAUNCH_DT_CENTER 0x0001
#define LAUNCH_DT_VCENTER 0x0004
#define LAUNCH_DT_SINGLELINE 0x0020

/* ---- The control model -------------------------------------------------------------------- */

/* Property-description flags: the low byte is the data type. */
#define LAUNCH_DT_HSZ 0x01
#define LAUNCH_DT_BOOL 0x04
#define LAUNCH_DT_ENUM 0x06
#define LAUNCH_PF_DATATYPE_MASK 0x000000FFu
#define LAUNCH_PF_SET_DATA 0x00000200u  /* the host writes the value into the field */
#define LAUNCH_PF_SET_MSG 0x00000400u   /* the host sends a property-changed notice */
#define LAUNCH_PF_GET_DATA 0x00002000u  /* the host reads the value from the field */
#define LAUNCH_PF_SAVE_DATA 0x00010000u /* the value is saved with the form */

#define LAUNCH_MODEL_FOCUS 0x00000002u /* the control can take the input focus */

/* A list entry is one of the host's standard properties or events (code LAUNCH_STANDARD |
 * number), or one of the control's own, described by its record (code 0). */
#define LAUNCH_STANDARD 0xF000u
#define LAUNCH_NO_VALUE_PROPERTY 0xFF

typedef struct LaunchPropInfo {
    const char* name;
    uint32_t flags;
    uint16_t data_offset;  /* byte offset of the field in the instance data */
    const char* enum_list; /* names separated and ended by '\0', for enumerations */
    uint8_t enum_max;
} LaunchPropInfo;

typedef struct LaunchEventInfo {
    const char* name;
} LaunchEventInfo;

typedef struct LaunchPropEntry {
    uint16_t code;
    const LaunchPropInfo* info;
} LaunchPropEntry;

typedef struct LaunchEventEntry {
    uint16_t code;
    const LaunchEventInfo* info;
} LaunchEventEntry;

/* The host's standard property numbers. */
enum {
    LAUNCH_STD_NAME = 0,
    LAUNCH_STD_INDEX = 1,
    LAUNCH_STD_BACKCOLOR = 2,
    LAUNCH_STD_LEFT = 3,
    LAUNCH_STD_TOP = 4,
    LAUNCH_STD_WIDTH = 5,
    LAUNCH_STD_HEIGHT = 6,
    LAUNCH_STD_VISIBLE = 7,
    LAUNCH_STD_PARENT = 8,
    LAUNCH_STD_DRAGMODE = 9,
    LAUNCH_STD_DRAGICON = 10,
    LAUNCH_STD_TAG = 11,
    LAUNCH_STD_CAPTION = 12,
    LAUNCH_STD_FONTNAME = 13,
    LAUNCH_STD_FONTBOLD = 14,
    LAUNCH_STD_FONTITALIC = 15,
    LAUNCH_STD_FONTSTRIKETHRU = 16,
    LAUNCH_STD_FONTUNDERLINE = 17,
    LAUNCH_STD_FONTSIZE = 18,
    LAUNCH_STD_TABINDEX = 19,
    LAUNCH_STD_TABSTOP = 20,
    LAUNCH_STD_ENABLED = 21,
    LAUNCH_STD_MOUSEPOINTER = 22,
    LAUNCH_STD_HWND = 23,
    LAUNCH_STD_NUMBER31 = 31 /* carried for its place in the list; this host has no use for it */
};

/* The host's standard event numbers. */
enum {
    LAUNCH_EV_CLICK = 0,
    LAUNCH_EV_DBLCLICK = 1,
    LAUNCH_EV_DRAGDROP = 2,
    LAUNCH_EV_DRAGOVER = 3
};

typedef struct LaunchModel {
    uint16_t version;
    uint32_t flags;
    LaunchCtlProc control_proc;
    uint16_t class_style;
    uint32_t window_style;
    uint16_t instance_data_size;
    uint16_t toolbox_bitmap;
    const char* default_name;
    const char* class_name;
    const char* parent_class_name;
    const LaunchPropEntry* properties;
    uint16_t property_count;
    const LaunchEventEntry* events;
    uint16_t event_count;
    uint8_t default_property;
    uint8_t default_event;
    uint8_t value_property;
} LaunchModel;

typedef struct LaunchModelInfo {
    uint16_t version;
    const LaunchModel* const* models; /* ended by a null pointer */
} LaunchModelInfo;

#define LAUNCH_HOST_VERSION 0x0200

/* ---- The launch button's records ---------------------------------------------------------- */

/* Entry numbers of the launch button's property list. */
enum {
    LAUNCH_PROP_CAPTION = 12,
    LAUNCH_PROP_ENABLED = 21,
    LAUNCH_PROP_PATH = 25,
    LAUNCH_PROP_STYLE = 26,
    LAUNCH_PROP_TOOLTIP = 27,
    LAUNCH_PROP_EMBOSS = 28,
    LAUNCH_PROP_SCREENSAVER = 29,
    LAUNCH_PROP_FOCUSFLUSH = 30,
    LAUNCH_PROP_ICONSTRETCH = 31,
    LAUNCH_PROP_WAV = 32,
    LAUNCH_PROP_INFO = 33,
    LAUNCH_PROP_COUNT = 34
};

enum { LAUNCH_STYLE_ICON_CAPTION = 0, LAUNCH_STYLE_CAPTION_ONLY = 1, LAUNCH_STYLE_ICON_ONLY = 2 };

/* The per-instance record, allocated zeroed and owned by the host. */
#pragma pack(push, 1)
typedef struct LaunchButtonData {
    LaunchIcon Icon;
    LaunchHsz Path;
    int16_t Style;
    int16_t Emboss;
    int16_t ToolTip;
    int16_t ScreenSaver;
    int16_t FocusFlush;
    int16_t IconStretch;
    LaunchHsz Wav;
    LaunchHsz Info;
} LaunchButtonData;
#pragma pack(pop)

#define LAUNCH_TIMER_TIP 1
#define LAUNCH_TIMER_FLASH 2

/* ---- Window classes and dialogs ----------------------------------------------------------- */

typedef struct LaunchWndClass {
    uint16_t style;
    LaunchWndProc window_proc;
    LaunchInstance instance;
    const char* class_name;
} LaunchWndClass;

enum {
    LAUNCH_ITEM_PUSHBUTTON = 1, /* the default push button */
    LAUNCH_ITEM_ICON = 2,
    LAUNCH_ITEM_TEXT_CENTER = 3,
    LAUNCH_ITEM_TEXT_LEFT = 4
};

typedef struct LaunchDialogItem {
    uint16_t id;
    uint16_t kind;
    int16_t x, y, cx, cy; /* dialog units */
    const char* text;
    LaunchIcon icon; /* for LAUNCH_ITEM_ICON */
} LaunchDialogItem;

typedef struct LaunchDialogTemplate {
    const char* name;
    const char* title;
    uint32_t style;
    const char* font_name;
    uint16_t point_size;
    int16_t x, y, cx, cy; /* dialog units */
    uint16_t item_count;
    const LaunchDialogItem* items;
} LaunchDialogTemplate;

/* ---- The forms host's services ------------------------------------------------------------ */

typedef struct LaunchHostServices {
    uint32_t size; /* sizeof(LaunchHostServices) as the host knows it */
    void* context; /* passed back to every service */

    int16_t (*register_model)(void* cx, LaunchInstance module, const LaunchModel* model);
    void* (*deref_control)(void* cx, LaunchControl* ctl);
    LaunchResult (*default_control_proc)(void* cx, LaunchControl* ctl, LaunchWnd wnd, uint16_t msg,
                                         LaunchWParam wp, LaunchLParam lp);
    /* Returns when the application's handler has run. */
    int16_t (*fire_event)(void* cx, LaunchControl* ctl, uint16_t event);
    /* For text properties `text` is the value, otherwise `number`. */
    int16_t (*set_property)(void* cx, LaunchControl* ctl, uint16_t entry, int32_t number,
                            const char* text);
    /* For text properties the result is a new host string that the caller destroys. */
    int16_t (*get_property)(void* cx, LaunchControl* ctl, uint16_t entry, int32_t* value);
    LaunchHsz (*create_string)(void* cx, const char* text);
    void (*destroy_string)(void* cx, LaunchHsz hsz);
    /* The text behind a handle, valid until the string changes; never null. */
    const char* (*deref_string)(void* cx, LaunchHsz hsz);
    uint16_t (*get_mode)(void* cx);
    /* Runs a modal dialog; returns its end result. */
    int16_t (*dialog)(void* cx, LaunchInstance module, const LaunchDialogTemplate* tmpl,
                      LaunchDlgProc proc, LaunchLParam param);
} LaunchHostServices;

/* ---- The system's services ---------------------------------------------------------------- */

typedef struct LaunchSystemServices {
    uint32_t size; /* sizeof(LaunchSystemServices) as the host knows it */
    void* context;

    /* Programs, sounds, profiles. A command line is split into words, never run by a shell. */
    uint16_t (*win_exec)(void* cx, const char* command_line, uint16_t show);
    int16_t (*play_sound)(void* cx, const char* file, uint16_t flags);
    int16_t (*get_private_profile_string)(void* cx, const char* section, const char* key,
                                          const char* fallback, char* buffer, int16_t size,
                                          const char* file);

    /* Icons. extract_icon gives 0 when the file has no icon, 1 when it is no program or icon
     * file. create_icon takes width * height pixels 0xAARRGGBB, row by row. */
    LaunchIcon (*extract_icon)(void* cx, LaunchInstance module, const char* file, uint16_t index);
    LaunchIcon (*create_icon)(void* cx, int32_t width, int32_t height, const uint32_t* argb);
    int16_t (*destroy_icon)(void* cx, LaunchIcon icon);

    /* Files dropped on a window. drag_query_file gives the length of a name (without the
     * ending '\0'); with a buffer it copies at most size - 1 bytes of it. */
    void (*drag_accept_files)(void* cx, LaunchWnd wnd, int16_t accept);
    uint16_t (*drag_query_file)(void* cx, LaunchDrop drop, uint16_t index, char* buffer,
                                uint16_t size);
    void (*drag_finish)(void* cx, LaunchDrop drop);

    /* Windows. A window's drawing surface starts with the window's font. */
    int16_t (*message_box)(void* cx, LaunchWnd owner, const char* text, const char* title,
                           uint16_t flags);
    int16_t (*register_class)(void* cx, const LaunchWndClass* cls);
    int16_t (*unregister_class)(void* cx, const char* class_name, LaunchInstance module);
    LaunchWnd (*create_window)(void* cx, const char* class_name, const char* title, uint32_t style,
                               int32_t x, int32_t y, int32_t width, int32_t height, LaunchWnd owner,
                               LaunchInstance module);
    int16_t (*destroy_window)(void* cx, LaunchWnd wnd);
    int16_t (*set_window_pos)(void* cx, LaunchWnd wnd, int32_t x, int32_t y, int32_t width,
                              int32_t height, uint16_t flags);
    /* Installs a new window procedure and returns the one it replaces. */
    LaunchWndProc (*set_window_proc)(void* cx, LaunchWnd wnd, LaunchWndProc proc);
    LaunchResult (*call_window_proc)(void* cx, LaunchWndProc proc, LaunchWnd wnd, uint16_t msg,
                                     LaunchWParam wp, LaunchLParam lp);
    LaunchResult (*def_window_proc)(void* cx, LaunchWnd wnd, uint16_t msg, LaunchWParam wp,
                                    LaunchLParam lp);
    LaunchResult (*send_message)(void* cx, LaunchWnd wnd, uint16_t msg, LaunchWParam wp,
                                 LaunchLParam lp);
    int16_t (*post_message)(void* cx, LaunchWnd wnd, uint16_t msg, LaunchWParam wp,
                            LaunchLParam lp);
    void (*set_window_text)(void* cx, LaunchWnd wnd, const char* text);
    int16_t (*get_window_text)(void* cx, LaunchWnd wnd, char* buffer, int16_t size);
    LaunchWnd (*get_parent)(void* cx, LaunchWnd wnd);
    uint16_t (*get_control_id)(void* cx, LaunchWnd wnd);
    LaunchWnd (*get_focus)(void* cx);
    void (*get_window_rect)(void* cx, LaunchWnd wnd, LaunchRect* rect); /* screen, border too */
    void (*get_client_rect)(void* cx, LaunchWnd wnd, LaunchRect* rect);
    void (*get_cursor_pos)(void* cx, LaunchPoint* pos);
    int32_t (*get_system_metrics)(void* cx, int16_t index);
    LaunchColor (*get_sys_color)(void* cx, int16_t index);
    LaunchObject (*get_stock_object)(void* cx, int16_t index);
    void (*invalidate_rect)(void* cx, LaunchWnd wnd, const LaunchRect* rect, int16_t erase);
    void (*update_window)(void* cx, LaunchWnd wnd);
    /* Starting a timer that runs already starts its period again. */
    uint16_t (*set_timer)(void* cx, LaunchWnd wnd, uint16_t id, uint16_t milliseconds);
    int16_t (*kill_timer)(void* cx, LaunchWnd wnd, uint16_t id);
    int16_t (*win_help)(void* cx, LaunchWnd wnd, const char* file, uint16_t command, uint32_t data);
    void (*set_dlg_item_text)(void* cx, LaunchWnd dlg, uint16_t id, const char* text);
    int16_t (*end_dialog)(void* cx, LaunchWnd dlg, int16_t result);

    /* Drawing. Lines use a solid one-pixel pen and stop one pixel short of their end; text is
     * drawn with a transparent background. */
    LaunchDC (*get_dc)(void* cx, LaunchWnd wnd);
    void (*release_dc)(void* cx, LaunchWnd wnd, LaunchDC dc);
    LaunchDC (*begin_paint)(void* cx, LaunchWnd wnd);
    void (*end_paint)(void* cx, LaunchWnd wnd, LaunchDC dc);
    LaunchDC (*create_picture)(void* cx, LaunchDC like, int32_t width, int32_t height);
    void (*delete_picture)(void* cx, LaunchDC picture);
    void (*set_bk_mode)(void* cx, LaunchDC dc, int16_t mode);
    void (*fill_rect)(void* cx, LaunchDC dc, const LaunchRect* rect, LaunchColor color);
    void (*draw_line)(void* cx, LaunchDC dc, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                      LaunchColor color);
    void (*draw_icon)(void* cx, LaunchDC dc, int32_t x, int32_t y, LaunchIcon icon);
    void (*stretch_copy)(void* cx, LaunchDC dst, int32_t dx, int32_t dy, int32_t dw, int32_t dh,
                         LaunchDC src, int32_t sx, int32_t sy, int32_t sw, int32_t sh);
    void (*draw_text)(void* cx, LaunchDC dc, const char* text, int32_t length,
                      const LaunchRect* rect, uint16_t flags, LaunchColor color);
    void (*get_text_extent)(void* cx, LaunchDC dc, const char* text, int32_t length,
                            LaunchSize* size);
    void (*draw_focus_rect)(void* cx, LaunchDC dc, const LaunchRect* rect); /* dotted, XOR */
    void (*invert_rect)(void* cx, LaunchDC dc, const LaunchRect* rect);
} LaunchSystemServices;

/* ---- Exports ------------------------------------------------------------------------------ */

/* Hands the library the host's tables and the module instance; loads the module's default
 * icon. Returns 0 when a table is older than the library needs. */
LAUNCH_API int16_t LaunchAttachHost(const LaunchHostServices* host,
                                    const LaunchSystemServices* system, LaunchInstance module);

LAUNCH_API int16_t VBINITCC(uint16_t version, int16_t runtime);
LAUNCH_API void VBTERMCC(void);
LAUNCH_API const LaunchModelInfo* VBGETMODELINFO(uint16_t version);
LAUNCH_API LaunchResult LAUNCHCTLPROC(LaunchControl* ctl, LaunchWnd wnd, uint16_t msg,
                                      LaunchWParam wp, LaunchLParam lp);
LAUNCH_API LaunchResult TOOLTIPWNDPROC(LaunchWnd wnd, uint16_t msg, LaunchWParam wp,
                                       LaunchLParam lp);
LAUNCH_API LaunchResult ABOUTWNDPROC(LaunchWnd wnd, uint16_t msg, LaunchWParam wp, LaunchLParam lp);
LAUNCH_API int16_t ABOUTDLGPROC(LaunchWnd dlg, uint16_t msg, LaunchWParam wp, LaunchLParam lp);
LAUNCH_API int16_t WEP(int16_t exit_type);

#ifdef __cplusplus
}
#endif

#endif
