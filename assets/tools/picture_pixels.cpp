// Turns one PNG picture into the raw pixels the program embeds, so that the program reads
// its pictures without Qt's image reader. Run by the build:
//   picture_pixels INPUT.png OUTPUT
// OUTPUT holds the width and the height, then the ARGB32 pixels row by row, every number
// 32 bits little-endian.
#include <QFile>
#include <QImage>
#include <QtEndian>

#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s INPUT.png OUTPUT\n", argv[0]);
        return 2;
    }
    const QImage image =
        QImage(QString::fromLocal8Bit(argv[1]), "PNG").convertToFormat(QImage::Format_ARGB32);
    if (image.isNull()) {
        std::fprintf(stderr, "%s: no PNG picture\n", argv[1]);
        return 1;
    }
    const qsizetype rowBytes = qsizetype{4} * image.width();
    QByteArray data(8 + rowBytes * image.height(), '\0');
    qToLittleEndian<quint32>(static_cast<quint32>(image.width()), data.data());
    qToLittleEndian<quint32>(static_cast<quint32>(image.height()), data.data() + 4);
    for (int y = 0; y < image.height(); ++y)
        qToLittleEndian<quint32>(image.constScanLine(y), image.width(),
                                 data.data() + 8 + rowBytes * y);
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(data) != data.size()) {
        std::fprintf(stderr, "%s: cannot write\n", argv[2]);
        return 1;
    }
    return 0;
}
