// The yardstick for Lumika's footprint: a bare Qt window of the same size, shown and left idle.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget w;
    w.setWindowTitle("bare");
    w.setFixedSize(121, 129);
    w.show();
    return QApplication::exec();
}
