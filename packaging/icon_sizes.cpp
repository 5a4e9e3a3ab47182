// Scales the program's large icon down to one size of the desktop's icon theme:
// icon_sizes IN OUT SIZE. It never enlarges: an enlarged picture is blurred, so a size larger
// than the source is an error (the asset generator draws the source at the theme's largest
// size). The PNG writer stores no time, so the same input always gives the same file.

#include <QImage>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s IN OUT SIZE\n", argv[0]);
        return 2;
    }
    const QImage in(QString::fromLocal8Bit(argv[1]));
    const int size = std::atoi(argv[3]);
    if (in.isNull() || size <= 0) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 1;
    }
    if (size > in.width() || size > in.height()) {
        std::fprintf(stderr, "%s: %s is smaller than %d pixels\n", argv[0], argv[1], size);
        return 1;
    }
    const QImage out = in.convertToFormat(QImage::Format_ARGB32)
                           .scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (!out.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
