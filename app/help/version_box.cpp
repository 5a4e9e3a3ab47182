/*
 * Builds a box of two centred text lines and two buttons on the client area of a window that draws
 * its own title bar and border. placeWindow sets the outer size and centres the box, at load and
 * again at the first show. From then on keepHeight restores only the height at each activation, so
 * a width chosen by the user lasts.
 */
#include "help/version_box.h"

#include "help/program_title.h"
#include "ui/drawn_title_bar.h"
#include "ui/stacking.h"
#include "ui/window_look.h"
#include "ui/window_ops.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

namespace lumika {
namespace {

QLabel* line(QWidget* parent, const char* name, const QString& text, const QFont& font) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setFont(font);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

} // namespace

VersionBox::VersionBox(Forms& forms, PictureStore& pictures) : Form(Name, forms) {
    setWindowFlags(Qt::Window);
    StackAboveCharacter(this);
    // A caption without buttons over a sizable border: no window manager leaves its buttons
    // out of the frame it draws, so the box draws both.
    new DrawnTitleBar(this, DrawnTitleBar::Sizable);
    setWindowTitle(QString(" %1 について").arg(ProgramTitle::Name));
    setWindowIcon(QIcon(pictures.load("LUMIKA.PNG").pixmap()));
    SetBackground(this, QColor(192, 192, 192));

    QWidget* client = ClientArea(this);
    QLabel* title =
        line(client, "Label1",
             QString::fromUtf8(ProgramTitle::Title) + "　" + QString(ProgramTitle::Version),
             FaceFont("標準明朝", 12, true));
    MoveTwips(title, 180, 90, 5385, 315);
    QLabel* latin =
        line(client, "Label2", ProgramTitle::Latin, FaceFont("標準明朝", 15, true, true));
    SetTextColour(latin, QColor(0, 0, 255));
    MoveTwips(latin, 30, 420, 5505, 435);

    auto* ok = new QPushButton("OK", client);
    ok->setObjectName("Command1");
    ok->setFont(FaceFont("標準明朝", 9.75));
    MoveTwips(ok, 2190, 900, 1095, 405);
    connect(ok, &QPushButton::clicked, this, [this] { this->forms().unload(formName()); });
    auto* manual = new QPushButton("説明書", client);
    manual->setObjectName("Command4");
    manual->setFont(FaceFont("標準明朝", 9.75));
    MoveTwips(manual, 4380, 900, 1005, 405);
    connect(manual, &QPushButton::clicked, this, [this] { this->forms().show(FormName::Help); });
}

void VersionBox::onLoad() {
    placeWindow();
}

void VersionBox::placeWindow() {
    SetOuterSize(this, {PixelsX(WidthTwips), PixelsY(HeightTwips)});
    CentreOnScreen(this);
}

void VersionBox::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    // placed_ keeps a later show from undoing the user's width and position.
    if (!placed_) {
        placed_ = true;
        placeWindow(); // again, now that the frame is known
    }
}

// Feeds the current outer width back in and, unlike placeWindow, does not centre.
void VersionBox::keepHeight() {
    SetOuterSize(this, {OuterSize(this).width(), PixelsY(HeightTwips)});
}

// The height is put back before the base class sees the activation. Every event is still passed
// on, as Form and Qt have their own handling to do.
bool VersionBox::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate)
        keepHeight();
    return Form::event(event);
}

} // namespace lumika
