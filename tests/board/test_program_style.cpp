// The program's style: the menu bar's extension arrow, made only when it is needed, shows
// the picture of the style the program's style stands in for.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>

#include "program_style.h"

class TestProgramStyle : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // The run at twice the pixels says so: a scale factor lost on the way fails it.
        const QByteArray ratio = qgetenv("LUVENTA_SCREEN_RATIO");
        if (!ratio.isEmpty())
            QCOMPARE(qApp->devicePixelRatio(), ratio.toDouble());
        QApplication::setStyle(new luventa::ProgramStyle);
    }

    void extensionArrowShowsTheBaseStylesPicture_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<qreal>("ratio"); // device pixels per pixel
        QTest::newRow("8 px") << 8 << 1.0;
        QTest::newRow("16 px") << 16 << 1.0;
        QTest::newRow("32 px") << 32 << 1.0;
        QTest::newRow("8 px at 2") << 8 << 2.0;
        QTest::newRow("16 px at 1.25") << 16 << 1.25;
    }
    void extensionArrowShowsTheBaseStylesPicture() {
        QFETCH(int, size);
        QFETCH(qreal, ratio);
        // A menu bar too narrow for its items shows the arrow.
        QMainWindow window;
        for (int i = 0; i < 8; ++i)
            window.menuBar()->addAction(QStringLiteral("Пункт %1").arg(i));
        window.resize(120, 80);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto* arrow =
            window.menuBar()->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
        QVERIFY(arrow);
        QTRY_VERIFY(arrow->isVisible());

        const auto* style = qobject_cast<QProxyStyle*>(QApplication::style());
        QVERIFY(style);
        const QIcon expected =
            style->baseStyle()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
        const QIcon shown = arrow->icon();
        QVERIFY(!shown.isNull());
        QCOMPARE(shown.availableSizes(), expected.availableSizes());
        QCOMPARE(shown.actualSize(QSize(size, size)), expected.actualSize(QSize(size, size)));
        QCOMPARE(shown.pixmap(QSize(size, size), ratio).toImage(),
                 expected.pixmap(QSize(size, size), ratio).toImage());
    }
};

QTEST_MAIN(TestProgramStyle)
#include "test_program_style.moc"
