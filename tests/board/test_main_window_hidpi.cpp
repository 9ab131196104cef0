// The main window at a device pixel ratio of 2 (the test runs with QT_SCALE_FACTOR=2): the
// same design at twice the pixels, pixel art doubled without blur.
#include <QApplication>
#include <QTest>

#include "board_controls.h"
#include "design.h"
#include "dialog_font.h"
#include "main_window.h"

using namespace luventa;

namespace {

QImage rgb(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

// Every pixel of `picture` as a 2 x 2 block.
QImage doubled(const QImage& picture) {
    return rgb(picture).scaled(picture.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QRect doubled(const QRect& r) {
    return {r.topLeft() * 2, r.size() * 2};
}

} // namespace

class TestMainWindowHiDpi : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar); // as the program does
        installDialogFont();
    }

    void twiceThePixels() {
        frmMain w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.devicePixelRatio(), 2.0);
        QCOMPARE(w.drawing->size(), QSize(791, 504)); // the design, in logical pixels

        QTest::mouseClick(w.drawing, Qt::LeftButton, {},
                          w.drawing->imageBox(w.imgI[3]).rect.center());
        QCoreApplication::processEvents();
        QImage screen = rgb(w.drawing->grab().toImage());
        screen.setDevicePixelRatio(1); // compare device pixels
        QCOMPARE(screen.size(), QSize(1582, 1008));

        // Pictures: each of their pixels is a sharp 2 x 2 block.
        QCOMPARE(screen.copy(doubled(w.drawing->imageBox(w.imgI[3]).rect)),
                 doubled(design::committedPicture(QStringLiteral("closed_switch"))));
        QCOMPARE(screen.copy(doubled(w.drawing->imageBox(w.imgD[3]).rect)),
                 doubled(design::committedPicture(QStringLiteral("lit_lamp"))));
        QCOMPARE(screen.copy(doubled(w.drawing->imageBox(w.imgI[4]).rect)),
                 doubled(design::committedPicture(QStringLiteral("open_switch"))));
        const QRect hint = w.imgStartHelp->geometry().adjusted(0, 0, 0, -1); // above cmdReset
        QCOMPARE(screen.copy(doubled(hint)),
                 doubled(design::committedPicture(QStringLiteral("hint_bubble")))
                     .copy(0, 0, hint.width() * 2, hint.height() * 2));

        // A wire 2 pixels wide is 4 device pixels wide.
        const QColor wire = QGuiApplication::palette().color(QPalette::Text);
        const QPoint onWire = design::at(3000, 3720) * 2;
        int thickness = 0;
        for (int y = onWire.y() - 8; y <= onWire.y() + 8; ++y)
            thickness += screen.pixelColor(onWire.x(), y) == wire;
        QCOMPARE(thickness, 4);

        // A junction dot is its round 9 x 9 pixel disc with every pixel a 2 x 2 block.
        const QRect dot = doubled(design::box(520, 3720 - 70, 135, 135));
        const int widths[] = {5, 7, 9, 9, 9, 9, 9, 7, 5};
        for (int y = 0; y < dot.height(); ++y) {
            const int width = 2 * widths[y / 2];
            const int margin = (dot.width() - width) / 2;
            for (int x = 0; x < dot.width(); ++x) {
                const bool ink = x >= margin && x < margin + width;
                QVERIFY2((screen.pixel(dot.left() + x, dot.top() + y) != qRgb(255, 255, 255)) ==
                             ink,
                         qPrintable(QStringLiteral("dot at (%1, %2)").arg(x).arg(y)));
            }
        }
    }
};

QTEST_MAIN(TestMainWindowHiDpi)
#include "test_main_window_hidpi.moc"
