#pragma once
// A title bar Lumika draws itself, for windows whose title bar has no buttons or only some of
// them: no window manager can be made to leave out its close button, some not minimise and
// maximise either (openbox shows a maximise button that does nothing beside the minimise button
// of a fixed-size window), so such a window is frameless and carries this strip along its top
// instead. It shows the window's caption exactly, dark blue with white bold text while the
// window is active and grey while it is not, the minimise and close buttons the window asks
// for at its right end, and dragging it moves the window. It looks the same with and without a
// window manager. A sizable window gets a sizing border around the strip and its controls.

#include <QFont>
#include <QPoint>
#include <QWidget>

#include <vector>

namespace lumika {

class DrawnTitleBar : public QWidget {
public:
    static constexpr int Height = 18; // pixels
    enum Border { Plain, Sizable };
    enum Button : unsigned { Minimise = 1u << 0, Close = 1u << 1 }; // may be or'ed

    // Makes `window` frameless and lays the strip along its top, with `buttons` at its right
    // end; the window's controls belong in client(), which takes the rest of the window below
    // the strip. With a Sizable border both lie inside a SizingBorder.
    explicit DrawnTitleBar(QWidget* window, Border border = Plain, unsigned buttons = 0);

    QWidget* client() const { return client_; }
    // The face the caption is drawn in: bold, made smaller only for a caption that would not
    // fit the window's width otherwise.
    QFont captionFont() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitToWindow();
    QRect captionRoom() const;

    QWidget* client_;
    std::vector<QWidget*> buttons_; // left to right
    int inset_;                     // the sizing border's width, or 0
    bool pressed_ = false;          // we move the window: the platform has no system move
    bool moving_ = false;
    QPoint pressedAt_; // global
    QPoint windowFrom_;
};

// The part of `window` its controls go in: below its drawn title bar, or the window itself.
QWidget* ClientArea(QWidget* window);
// The height of the title bar drawn in `window`; 0 when it has none.
int DrawnTitleHeight(const QWidget* window);

} // namespace lumika
