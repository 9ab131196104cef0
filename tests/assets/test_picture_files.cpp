// The committed pictures and icons are exactly what their generator paints: it runs into a
// scratch folder, and each file there must show the same pixels as the committed one.
#include <QDirIterator>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "design.h"

using namespace luventa;

namespace {

const QString kAssets = QStringLiteral(LUVENTA_ASSETS_DIR);

// Every file below root, or below the given folders of root, by its path from root.
QStringList filesBelow(const QString& root, const QStringList& folders = {QString()}) {
    QStringList files;
    for (const QString& folder : folders) {
        QDirIterator it(root + '/' + folder, QDir::Files | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            files << QDir(root).relativeFilePath(it.next());
    }
    return files;
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every image of a picture or icon file as straight ARGB, whatever the file's colour type,
// depth or compression; empty where it does not decode.
QList<QImage> decoded(const QString& path) {
    QImageReader reader(path);
    QList<QImage> images;
    for (int i = 0; i < qMax(1, reader.imageCount()); ++i) {
        if (i > 0 && !reader.jumpToImage(i))
            return {};
        const QImage image = reader.read();
        if (image.isNull())
            return {};
        images << image.convertToFormat(QImage::Format_ARGB32);
    }
    return images;
}

// An ICO file's header and directory, without each image's length and place: those
// follow the PNG encoder's output for the large images.
QByteArray icoDirectory(const QByteArray& ico) {
    QByteArray directory = ico.left(6);
    const int count = ico.size() >= 6 ? quint8(ico[4]) | quint8(ico[5]) << 8 : 0;
    for (int i = 0; i < count; ++i)
        directory += ico.mid(6 + 16 * i, 8);
    return directory;
}

// A user's own fontconfig settings on top of the caller's, which the generator must not
// follow: full hinting and colour fringes in place of Debian's slight hinting and grey
// antialiasing.
const char kUserFontSettings[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">%1</include>
  <match target="pattern">
    <edit name="hintstyle" mode="assign"><const>hintfull</const></edit>
    <edit name="rgba" mode="assign"><const>rgb</const></edit>
  </match>
</fontconfig>
)";

} // namespace

class TestPictureFiles : public QObject {
    Q_OBJECT

    QTemporaryDir painted_;

private slots:
    void initTestCase();
    void committedAsPainted_data();
    void committedAsPainted();
};

void TestPictureFiles::initTestCase() {
    QVERIFY(painted_.isValid());
    // Started from a folder of its own and with a desktop's scaling and font settings in
    // the environment: the pixels it paints depend on none of them.
    const QTemporaryDir elsewhere;
    QFile fontSettings(elsewhere.filePath(QStringLiteral("fonts.conf")));
    QVERIFY(fontSettings.open(QIODevice::WriteOnly));
    const QString callersFonts =
        qEnvironmentVariable("FONTCONFIG_FILE", QStringLiteral("/etc/fonts/fonts.conf"));
    const QByteArray settings = QString::fromLatin1(kUserFontSettings).arg(callersFonts).toUtf8();
    QCOMPARE(fontSettings.write(settings), settings.size());
    fontSettings.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_FONT_DPI"), QStringLiteral("144"));
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
    environment.insert(QStringLiteral("QT_SCREEN_SCALE_FACTORS"), QStringLiteral("1.5"));
    environment.insert(QStringLiteral("FONTCONFIG_FILE"), fontSettings.fileName());
    QProcess generator;
    generator.setWorkingDirectory(elsewhere.path());
    generator.setProcessEnvironment(environment);
    generator.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    generator.start(QStringLiteral(LUVENTA_MAKE_PICTURES), {painted_.path()});
    QVERIFY2(generator.waitForFinished(-1), qPrintable(generator.errorString()));
    const QString said = QString::fromLocal8Bit(generator.readAllStandardError()).trimmed();
    QCOMPARE(generator.exitStatus(), QProcess::NormalExit);
    QVERIFY2(generator.exitCode() == 0,
             qPrintable(QStringLiteral("the generator failed (exit code %1): %2")
                            .arg(generator.exitCode())
                            .arg(said)));
}

// One row for each file on either side: whatever the generator writes is committed, and
// every committed picture and icon is written.
void TestPictureFiles::committedAsPainted_data() {
    QTest::addColumn<QString>("file");
    QStringList files = filesBelow(painted_.path()) +
                        filesBelow(kAssets, {QStringLiteral("pictures"), QStringLiteral("icons")});
    files.sort();
    files.removeDuplicates();
    for (const QString& file : files)
        QTest::newRow(qPrintable(file)) << file;
}

void TestPictureFiles::committedAsPainted() {
    QFETCH(QString, file);
    const QString painted = painted_.filePath(file);
    const QString committed = kAssets + '/' + file;
    QVERIFY2(QFile::exists(painted), "committed, but the generator does not write it");
    QVERIFY2(QFile::exists(committed), "written by the generator, but not committed");
    if (file.endsWith(QLatin1String(".ico")))
        QCOMPARE(icoDirectory(contents(painted)), icoDirectory(contents(committed)));
    const QList<QImage> paintedImages = decoded(painted);
    const QList<QImage> committedImages = decoded(committed);
    QVERIFY2(!paintedImages.isEmpty(), "the generator's file does not decode");
    QVERIFY2(!committedImages.isEmpty(), "the committed file does not decode");
    QCOMPARE(paintedImages.size(), committedImages.size());
    for (qsizetype i = 0; i < paintedImages.size(); ++i) {
        const QString fault = design::differences(paintedImages[i], committedImages[i],
                                                  QStringLiteral("%1 painted").arg(file));
        QVERIFY2(fault.isEmpty(),
                 qPrintable(QStringLiteral("image %1: %2; after a deliberate change to the "
                                           "generator, rebuild the target luventa_pictures "
                                           "and commit its files")
                                .arg(i)
                                .arg(fault)));
    }
}

QTEST_MAIN(TestPictureFiles)
#include "test_picture_files.moc"
