// A small window that drags the files named on its command line when the mouse is pressed
// and moved on it, as a file manager does; it prints the drop's outcome and ends a little later.

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <cstdio>

namespace {

class DragSource : public QWidget {
public:
    explicit DragSource(QList<QUrl> urls) : urls_(std::move(urls)) {}

protected:
    void mousePressEvent(QMouseEvent* e) override {
        pressAt_ = e->position().toPoint();
        pressed_ = true;
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (!pressed_ || (e->position().toPoint() - pressAt_).manhattanLength() <
                             QApplication::startDragDistance())
            return;
        pressed_ = false;
        auto* mime = new QMimeData;
        mime->setUrls(urls_);
        auto* drag = new QDrag(this);
        drag->setMimeData(mime);
        const Qt::DropAction done = drag->exec(Qt::CopyAction | Qt::MoveAction | Qt::LinkAction);
        std::printf("dropped %d\n", static_cast<int>(done));
        std::fflush(stdout);
        // The target asks for the data after the drop: stay until it surely has it.
        QTimer::singleShot(10000, &QApplication::quit);
    }

private:
    QList<QUrl> urls_;
    QPoint pressAt_;
    bool pressed_ = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QList<QUrl> urls;
    for (int i = 1; i < argc; ++i)
        urls.push_back(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[i])));
    DragSource source(urls);
    source.setWindowTitle("lumika-drag-source");
    source.setGeometry(400, 300, 100, 100);
    source.show();
    return app.exec();
}
