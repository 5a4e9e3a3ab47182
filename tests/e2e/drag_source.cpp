// A small drag source for the end-to-end tests: it shows a grey square at the given place,
// and a mouse press on it starts an XDND drag of the given files as a text/uri-list, the way
// a file manager sends them: each path's bytes percent-encoded, whatever their encoding.
// While the pointer is over a target that would take the drop it prints "accepted" (once a
// time the target says so), so that a test lets go only then. When the drag ends it prints the
// action taken ("copy", "move", "none"), and exits a few seconds later: the target asks for the
// data after the drop, so the source must stay to answer.
//
//   drag_source X Y PATH...

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

QByteArray uriList(int argc, char** argv) {
    QByteArray list;
    for (int i = 3; i < argc; ++i)
        list += "file://" + QByteArray(argv[i]).toPercentEncoding("/") + "\r\n";
    return list;
}

class Source : public QWidget {
public:
    explicit Source(QByteArray uris) : uris_(std::move(uris)) {}

protected:
    void mousePressEvent(QMouseEvent*) override {
        auto* drag = new QDrag(this);
        auto* data = new QMimeData;
        data->setData("text/uri-list", uris_);
        drag->setMimeData(data);
        QObject::connect(drag, &QDrag::actionChanged, [](Qt::DropAction action) {
            if (action != Qt::IgnoreAction) {
                std::puts("accepted");
                std::fflush(stdout);
            }
        });
        const Qt::DropAction done = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
        std::puts(done == Qt::CopyAction ? "copy" : done == Qt::MoveAction ? "move" : "none");
        std::fflush(stdout);
        QTimer::singleShot(3000, qApp, &QApplication::quit);
    }

private:
    QByteArray uris_;
};

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fputs("usage: drag_source X Y PATH...\n", stderr);
        return 2;
    }
    QApplication app(argc, argv);
    Source source(uriList(argc, argv));
    source.setWindowTitle("drag_source");
    source.setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    source.setStyleSheet("background: grey;");
    source.setGeometry(std::atoi(argv[1]), std::atoi(argv[2]), 60, 60);
    source.show();
    return app.exec();
}
