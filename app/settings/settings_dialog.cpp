/*
 * Runs the settings dialog: option boxes, name, sound paths, a frame per reminder kind and a
 * portrait that pans away. The constructor builds the controls, and onLoad rereads the settings
 * file and fills them from SharedState. A frame's OK checks and stores one entry and saves at once
 * together with the option boxes; the dialog's OK also takes the name and sound paths, then
 * unloads. Cancel, which closing the window also runs, returns to the file's values, so entries
 * already saved stay. Two option boxes act on other windows when clicked, which cancel() undoes
 * where the file differs.
 */
#include "settings/settings_dialog.h"

#include "core/text_encoding.h"
#include "settings/entry_input.h"
#include "settings/options_store.h"
#include "settings/start_at_login.h"
#include "settings/weekdays.h"
#include "ui/drawn_title_bar.h"
#include "ui/fitted_font.h"
#include "ui/make_child.h"
#include "ui/on_click.h"
#include "ui/qt_text.h"
#include "ui/stacking.h"
#include "ui/typing_limit.h"
#include "ui/window_look.h"
#include "ui/window_ops.h"

#include <algorithm>

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace lumika {
namespace {

std::string text(const QLineEdit* e) {
    // A null field stands for a part the frame's kind does not have; frameOk relies on getting an
    // empty string for it.
    return e ? e->text().toStdString() : std::string();
}

QFont checkBoxFont() {
    QFont f("標準明朝");
    f.setPointSizeF(9.75);
    return f;
}

QLabel* label(QWidget* parent, const char* caption, int left, int top, int width, int height) {
    auto* l = new QLabel(QString::fromUtf8(caption), parent);
    MoveTwips(l, left, top, width, height);
    return l;
}

// A field whose limit holds for typing: a longer value from the file shows whole (ShowWhole)
// and, left alone, is saved as it was.
QLineEdit* field(QWidget* parent, const char* name, int maxLength, int left, int top, int width,
                 int height) {
    auto* e = MakeChild<QLineEdit>(parent, name);
    LimitTyping(e, maxLength);
    MoveTwips(e, left, top, width, height);
    return e;
}

const QSize OuterSizePixels(705, 448);
constexpr int RowHeight = 330; // twips: inputs and check boxes of one row
// Full paths: far more than the 50 characters of a short folder name.
constexpr int PathMaxLength = 1023;
constexpr int NameMaxLength = 10;

constexpr int FrameHeight = 2415;

} // namespace

SettingsDialog::SettingsDialog(Forms& forms, Services& services, PictureStore& pictures,
                               SettingsHooks& hooks)
    : Form(Name, forms), services_(services), pictures_(pictures), hooks_(hooks) {
    SetFixedDialogLook(this, "サービス設定", pictures_.load("HEARTS.PNG"));
    StackAboveCharacter(this);

    buildOptions();
    label(ClientArea(this), "彼女の名前", 300, 1410, 1500, 300);
    name_ = field(ClientArea(this), "Text11", NameMaxLength, 1980, 1380, 1545, 405);
    buildSounds();
    // k has to be a reference: buildFrame keeps its address in Frame::kind, and later clicks go
    // through it.
    for (const ReminderKindRow& k : ReminderKinds)
        buildFrame(k);
    buildPortrait();

    auto* okButton = MakeChild<QPushButton>(ClientArea(this), "Command4");
    okButton->setText("ＯＫ");
    MoveTwips(okButton, 120, 5520, 855, 615);
    connect(okButton, &QPushButton::clicked, this, [this] { ok(); });
    auto* cancelButton = MakeChild<QPushButton>(ClientArea(this), "Command7");
    cancelButton->setText("Cancel");
    MoveTwips(cancelButton, 1200, 5520, 855, 615);
    connect(cancelButton, &QPushButton::clicked, this, [this] { cancel(); });

    panTimer_ = services_.scheduler.createTimer(100, [this] { panStep(); });
}

SettingsDialog::~SettingsDialog() = default;

void SettingsDialog::buildOptions() {
    const QFont font = checkBoxFont();
    for (const OptionRow& r : Options) {
        auto* box = MakeChild<QCheckBox>(ClientArea(this), r.box.name);
        box->setText(QString::fromUtf8(r.box.caption));
        box->setFont(font);
        MoveTwips(box, r.box.left, r.box.top, r.box.width, RowHeight);
    }
    // "PM9-AM6" belongs to the adult mode's box: it stands between the box's caption, as wide
    // as the fonts draw it, and the next column, at its place when there is room, with a gap
    // on either side (a smaller face where even that is too narrow).
    QCheckBox* adult = optionBox(Option::AdultMode);
    // The measurement reads the box's text, font and place, so it has to follow the loop that sets
    // them.
    QStyleOptionButton opt;
    opt.initFrom(adult);
    // In the client area's pixels: the box's left edge, plus where the style starts the caption,
    // plus the caption's drawn width.
    const int captionRight =
        adult->x() +
        adult->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, adult).left() +
        adult->fontMetrics().horizontalAdvance(adult->text());
    // The box can only grow. At x 226 and 82 wide, a captionRight of 320 widens it to 95, while
    // one of 300 would need just 75 and leaves it at 82.
    adult->resize(std::max(adult->width(), captionRight - adult->x() + 1), adult->height());
    QLabel* hours = label(ClientArea(this), "PM9-AM6", 4650, 960, 780, RowHeight);
    const int space = 3; // pixels
    // With the label at x 310, captionRight 320 and the Doze box at 362, left becomes 323 and
    // right 359, which leaves 36 pixels to fit the text into.
    const int left = std::max(hours->x(), captionRight + space);
    const int right = optionBox(Option::Doze)->x() - space;
    hours->setFont(FittedFont(font, hours->text(), {right - left, hours->height()}));
    hours->setGeometry(left, hours->y(), right - left, hours->height());

    // The click handler keeps a reference to k, which still holds after the loop because k is the
    // table's own element and not a copy.
    for (const ReminderKindRow& k : ReminderKinds)
        if (k.enabledBy)
            connect(optionBox(*k.enabledBy), &QCheckBox::clicked, this,
                    [this, &k](bool on) { enableFrame(frameOf(k.kind), on); });
    // Qt sends clicked for the user's clicks but not for setChecked(), so filling the box in
    // onLoad does not run this; onLoad calls the doze hook itself.
    connect(optionBox(Option::Doze), &QCheckBox::clicked, this,
            [this](bool on) { hooks_.enableDozeTimer(on); });
    connect(optionBox(Option::NotesOnTop), &QCheckBox::clicked, this,
            [this](bool on) { hooks_.keepNotesAbove(on); });
}

void SettingsDialog::buildSounds() {
    label(ClientArea(this), "音声ファイル　　(ﾌﾙﾊﾟｽで設定)", 240, 1860, 3800, 300);
    for (const PopupRow& p : PopupRows) {
        const SoundBox& row = p.soundBox;
        auto* l = MakeChild<QLabel>(ClientArea(this), row.labelName);
        l->setText(QString::fromUtf8(row.caption));
        l->setFrameStyle(QFrame::Box | QFrame::Plain);
        SetBackground(l, QColor(128, 128, 128));
        MoveTwips(l, 120, row.top, 1095, 255);
        if (row.systemFont) {
            QFont f("System");
            f.setPointSizeF(13.5);
            // Fitted last, since contentsRect() depends on the frame style and the size set above.
            l->setFont(FittedFont(f, l->text(), l->contentsRect().size()));
        }
        soundFields_[IndexOf(p.kind)] =
            field(ClientArea(this), row.fieldName, PathMaxLength, 1320, row.top, 2775, 285);
        // A click on the label puts the pop-up's default sound back, in the field and in force.
        OnClick(l, [this, kind = p.kind] {
            // The default goes straight into the shared state. showSoundPath() then renews
            // soundShown_ as well, so ok() sees an unedited field and keeps this path; cancel()
            // replaces it with the file's.
            services_.state.soundPath(kind) = DefaultSoundPath(services_.state.ProgramDir, kind);
            showSoundPath(kind);
        });
    }
}

void SettingsDialog::buildFrame(const ReminderKindRow& kind) {
    const ReminderFrame& lay = kind.frame;
    // The handlers below keep a reference to f, so the elements of frames_ must stay where they
    // are as long as the dialog lives.
    Frame& f = frameOf(kind.kind);
    f.kind = &kind;
    f.box = new QGroupBox(QString::fromUtf8(lay.title), ClientArea(this));
    MoveTwips(f.box, lay.left, lay.top, lay.width, FrameHeight);

    f.on = MakeChild<QCheckBox>(f.box, lay.onName);
    f.on->setText("ON");
    f.on->setFont(checkBoxFont());
    SetBackground(f.on, QColor(224, 224, 224));
    MoveTwips(f.on, lay.onLeft, 360, 660, RowHeight);
    QLabel* heading =
        label(f.box, lay.heading, lay.headingLeft, 360, lay.width - lay.headingLeft - 120, 300);

    auto* ok = MakeChild<QPushButton>(f.box, lay.okName);
    ok->setText("OK");
    MoveTwips(ok, lay.onLeft, 720, 660, 405);
    connect(ok, &QPushButton::clicked, this, [this, &f] { frameOk(f); });
    // What enableFrame() switches on and off; the text fields and the list are appended as they
    // are made.
    f.switched = {f.on, heading, ok};

    for (const FrameInput& in : lay.inputs) {
        if (in.part == EntryPart::Weekday) {
            f.weekday = MakeChild<QComboBox>(f.box, in.name);
            // Editable, so frameOk reads whatever text stands there; NoInsert keeps typed text
            // from being added to the list of days.
            f.weekday->setEditable(true);
            f.weekday->setInsertPolicy(QComboBox::NoInsert);
            MoveTwips(f.weekday, in.left, 720, in.width, RowHeight);
            continue;
        }
        QLineEdit* e =
            field(f.box, in.name, RowOf(in.part).typingLimit, in.left, 720, in.width, RowHeight);
        // Indexed by part. A part the kind lacks leaves its pointer null, so each use of fields
        // has to allow for that.
        f.fields[IndexOf(in.part)] = e;
        f.switched.push_back(e);
    }

    f.list = MakeChild<QListWidget>(f.box, lay.listName);
    MoveTwips(f.list, lay.listLeft, 1200, lay.listWidth, 1110);
    f.switched.push_back(f.list);
    connect(f.list, &QListWidget::itemDoubleClicked, this,
            [this, &f](QListWidgetItem* item) { editEntry(f, f.list->row(item)); });
}

void SettingsDialog::buildPortrait() {
    // The hearts first, so that the portrait's frame covers them until its pan has ended.
    const struct {
        const char* file;
        int left, top;
    } hearts[] = {{"HEART1.PNG", 1320, 4320}, {"HEART2.PNG", 360, 4440}, {"HEART3.PNG", 960, 4800}};
    int n = 0;
    for (const auto& h : hearts) {
        auto* heart = new PictureBox(ClientArea(this));
        heart->setObjectName(QString("Heart%1").arg(++n));
        heart->setPicture(pictures_.load(h.file));
        heart->setGeometry(PixelsX(h.left), PixelsY(h.top), 32, 32);
    }
    portraitFrame_ = MakeChild<QFrame>(ClientArea(this), "Picture1");
    portraitFrame_->setFrameStyle(QFrame::Box | QFrame::Plain);
    MoveTwips(portraitFrame_, 120, 4200, 1935, 1095);
    // As a child of the frame the portrait is clipped by it, so moving it upwards in panStep()
    // looks like a pan.
    portrait_ = new PictureBox(portraitFrame_);
    portrait_->setObjectName("Image5");
    portrait_->setPicture(pictures_.load("PORTRAIT.BMP"));
    portrait_->setGeometry(0, 0, 132, 132);
}

void SettingsDialog::enableFrame(Frame& f, bool on) {
    for (QWidget* w : f.switched)
        w->setEnabled(on);
}

// Finds the box by its object name, so the names in Options must be unique in the dialog. Before
// buildOptions() has made the boxes this gives null, which the callers do not test for.
QCheckBox* SettingsDialog::optionBox(Option o) const {
    return findChild<QCheckBox*>(RowOf(o).box.name);
}

SettingsDialog::Frame& SettingsDialog::frameOf(ReminderKind kind) {
    return frames_[IndexOf(kind)];
}

// A reference into the shared state, so what frameOk stores through it is in force before the file
// is written.
ReminderTable& SettingsDialog::tableOf(const Frame& f) {
    return services_.state.reminders[f.kind->kind];
}

void SettingsDialog::fillList(Frame& f, ListLayout layout) {
    // Clearing also drops the selected line, so after a frame's OK a line has to be picked again
    // before the next one can store anything.
    f.list->clear();
    for (const std::string& line : ListLines(*f.kind, tableOf(f), layout))
        f.list->addItem(QtText(line));
}

void SettingsDialog::onLoad() {
    SharedState& s = services_.state;
    // The rest of onLoad reads s, so the file's values must be in it first.
    ReloadOptions(s);
    hooks_.settingsChanged();
    hooks_.enableDozeTimer(s.settings.doze());
    // Only boxes that show a stored value are set here; showStartAtLogin() sets its own box
    // further down.
    for (const OptionRow& r : Options)
        if (r.box.shows == BoxShows::Value)
            optionBox(r.option)->setChecked(s.settings.get(r.option));
    for (Frame& f : frames_)
        fillList(f, ListLayout::AtOpen);

    portraitFrame_->hide();
    for (Frame& f : frames_) {
        if (!f.weekday)
            continue;
        // A string_view need not end in a null byte, so the size is passed along.
        for (std::string_view day : WeekdayNames)
            f.weekday->addItem(QString::fromUtf8(day.data(), qsizetype(day.size())));
        // Adding the first item to an empty combo makes it current; -1 takes that back, so no day
        // is chosen beforehand.
        f.weekday->setCurrentIndex(-1);
    }
    panTimer_->setEnabled(false);

    for (const PopupRow& p : PopupRows)
        showSoundPath(p.kind);
    // Done before the field is filled, so an empty name in the file shows as the default one, and
    // the main caption follows.
    if (FillInDefaultName(s))
        hooks_.setMainCaption(s.CharacterName);
    ShowWhole(name_, QtText(s.CharacterName));

    // Begins the pan from the top, also when an earlier one was stopped halfway or had ended and
    // hidden the portrait.
    panOffset_ = 0;
    portrait_->move(0, 0);
    portrait_->show();
    portraitFrame_->show();
    panTimer_->setEnabled(true);

    showStartAtLogin();
    placeWindow();
}

// The box shows whether the entry is there now: the user may have removed it by hand.
void SettingsDialog::showStartAtLogin() {
    SharedState& s = services_.state;
    const bool on = StartsAtLogin(s.AutostartEntry);
    QCheckBox* box = optionBox(Option::StartAtLogin);
    // Without an entry path there is nothing to write, so the box is hidden; applyStartAtLogin()
    // leaves the entry alone in that case too.
    box->setVisible(!s.AutostartEntry.empty());
    box->setChecked(on);
    s.settings.set(Option::StartAtLogin, on);
}

// Writes or removes the entry when the box no longer says what the folder holds; a failure is
// told and the box goes back to the truth.
void SettingsDialog::applyStartAtLogin() {
    SharedState& s = services_.state;
    QCheckBox* box = optionBox(Option::StartAtLogin);
    const bool on = box->isChecked();
    // Evaluated left to right: with no path, or with the box already matching the entry,
    // SetStartAtLogin() is not called. The message therefore appears only after a real attempt
    // failed.
    if (!s.AutostartEntry.empty() && on != StartsAtLogin(s.AutostartEntry) &&
        !SetStartAtLogin(s.AutostartEntry, s.ProgramPath, on)) {
        services_.dialogs.messageBox(StartAtLoginFailedMessage(s.AutostartEntry, on),
                                     Box::Exclamation, "注意");
        box->setChecked(StartsAtLogin(s.AutostartEntry));
    }
    // Read from the box again and not from `on`, because a failure has just set the box back.
    s.settings.set(Option::StartAtLogin, box->isChecked());
}

void SettingsDialog::showSoundPath(PopupKind kind) {
    // A path is bytes: its name need not be UTF-8. The field shows it readably; left as shown,
    // the path stays the same bytes.
    const std::size_t i = IndexOf(kind);
    // Remembers exactly what the field was given, so that ok() can tell an edited path from an
    // untouched one.
    soundShown_[i] = QtText(NameForDisplay(services_.state.soundPath(kind)));
    ShowWhole(soundFields_[i], soundShown_[i]);
}

void SettingsDialog::placeWindow() {
    SetFixedOuterSize(this, OuterSizePixels);
    CentreOnScreen(this);
}

void SettingsDialog::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    // A spontaneous show comes from the window system, such as a restore after minimising.
    // Rereading the entry then would undo a tick the user has made but not saved.
    if (!event->spontaneous())
        showStartAtLogin(); // the dialog may have been loaded unseen long before
    placeWindow();          // now that the frame is known
}

void SettingsDialog::onUnload() {
    // The dialog may be closed while the pan is still running.
    panTimer_->setEnabled(false);
}

void SettingsDialog::panStep() {
    // Ten twips every 100 ms: the offset reaches 840 at the 84th step, so the pan takes about 8.4
    // seconds.
    panOffset_ += 10;
    portrait_->move(0, -PixelsY(panOffset_));
    if (panOffset_ >= 840) {
        // The pan has ended: the hearts behind the portrait show.
        panOffset_ = 0;
        portrait_->hide();
        portraitFrame_->hide();
        panTimer_->setEnabled(false);
    }
}

void SettingsDialog::editEntry(Frame& f, int row) {
    if (row < 0)
        return;
    // frameOk stores into the current row, so making this one current sends the edited values back
    // to the entry they came from, unless another line is picked meanwhile.
    f.list->setCurrentRow(row);
    // Rows count from 0 and entries from 1: row 0 is entry 1.
    const EntryInput in = InputFromEntry(*f.kind, tableOf(f).entry(row + 1));
    f.on->setChecked(in.on);
    for (auto [part, value] : {std::pair{EntryPart::Date, &in.date},
                               {EntryPart::Time, &in.time},
                               {EntryPart::Message, &in.message}})
        if (QLineEdit* e = f.fields[IndexOf(part)])
            e->setText(QtText(*value));
    if (f.weekday)
        f.weekday->setCurrentText(QtText(in.weekday));
}

void SettingsDialog::frameOk(Frame& f) {
    EntryInput in;
    in.on = f.on->isChecked();
    in.date = text(f.fields[IndexOf(EntryPart::Date)]);
    in.time = text(f.fields[IndexOf(EntryPart::Time)]);
    in.message = text(f.fields[IndexOf(EntryPart::Message)]);
    if (f.weekday)
        in.weekday = f.weekday->currentText().toStdString();
    // The input is checked before the row, so a bad time is told even when no line is selected;
    // nothing has been stored yet.
    if (auto problem = CheckEntryInput(*f.kind, in)) {
        services_.dialogs.messageBox(*problem, Box::Exclamation, EntryErrorTitle);
        return;
    }
    // In Qt a row can be current without being selected, so both are tested. With no selected line
    // the typed input stays in the fields and nothing is stored.
    const int row = f.list->currentRow();
    if (row < 0 || !f.list->item(row)->isSelected())
        return;

    // The order matters: save() writes the table out of the shared state, and fillList() rereads
    // it for the new line.
    StoreEntry(*f.kind, tableOf(f).entry(row + 1), in);
    save();
    fillList(f, ListLayout::AfterFrameOk);
    f.on->setChecked(false);
    for (QLineEdit* e : f.fields)
        if (e)
            e->clear();
}

// Shared by a frame's OK and the dialog's OK. A frame's OK thus saves the option boxes as they
// stand, but not a name or sound path still being typed, since only ok() reads those fields.
void SettingsDialog::save() {
    SharedState& s = services_.state;
    for (const OptionRow& r : Options)
        if (r.box.shows == BoxShows::Value)
            s.settings.set(r.option, optionBox(r.option)->isChecked());
    // Has to come before SaveOptions(), because it may change the StartAtLogin option that goes
    // with the settings.
    applyStartAtLogin();
    hooks_.settingsChanged();
    // Nothing is returned to the callers: after a failed write frameOk still refills its list and
    // ok() still unloads the dialog.
    if (const Status st = SaveOptions(s); !st)
        services_.dialogs.messageBox(SaveFailedMessage(s.SettingsPath, st.error()),
                                     Box::Exclamation, "注意");
}

void SettingsDialog::ok() {
    SharedState& s = services_.state;
    // Tested before anything is taken over, so a refused name leaves the paths and options in the
    // shared state untouched.
    if (auto unsavable = UnsavableCharacterMessage(text(name_))) {
        services_.dialogs.messageBox(*unsavable, Box::Exclamation, EntryErrorTitle);
        name_->setFocus();
        return; // stays open with what was typed
    }
    for (const PopupRow& p : PopupRows) {
        const std::size_t i = IndexOf(p.kind);
        // An untouched field is skipped, because its readable text may differ from the path's real
        // bytes. An emptied field does differ from what was shown and gives the default path.
        if (soundFields_[i]->text() != soundShown_[i])
            s.soundPath(p.kind) = SoundPathFromField(s, p.kind, text(soundFields_[i]));
    }
    s.CharacterName = text(name_);
    save();
    // The file keeps the empty name; the running program goes on with the default one.
    if (FillInDefaultName(s))
        hooks_.setMainCaption(s.CharacterName);
    forms().unload(Name);
}

void SettingsDialog::cancel() {
    SharedState& s = services_.state;
    // Each click passed the box's state on, so the boxes tell what the other windows were last
    // told. They are compared after the reload: with the box ticked and the file saying off,
    // enableDozeTimer(false) is called.
    const bool dozing = optionBox(Option::Doze)->isChecked();
    const bool notesAbove = optionBox(Option::NotesOnTop)->isChecked();
    // Brings back the file's values over all that was changed only in memory, such as a default
    // sound path set by a click on its label.
    ReloadOptions(s);
    hooks_.settingsChanged();
    if (FillInDefaultName(s))
        hooks_.setMainCaption(s.CharacterName);
    // Undo what the two immediate options did to other windows while the dialog was open.
    if (dozing != s.settings.doze())
        hooks_.enableDozeTimer(s.settings.doze());
    if (notesAbove != s.settings.notesOnTop())
        hooks_.keepNotesAbove(s.settings.notesOnTop());
    forms().unload(Name);
}

void SettingsDialog::closeEvent(QCloseEvent* event) {
    // The close is let through and handled as Cancel, so changes not yet saved are dropped.
    event->accept();
    cancel();
}

} // namespace lumika
