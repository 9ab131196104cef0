// The committed pictures and icons are exactly what their generator paints: it runs into a
// scratch folder, and each file there must match the committed one byte for byte.
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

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
    // Started from a folder of its own and with a desktop's scaling in the environment:
    // the bytes it writes depend on neither.
    const QTemporaryDir elsewhere;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_FONT_DPI"), QStringLiteral("144"));
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
    QProcess generator;
    generator.setWorkingDirectory(elsewhere.path());
    generator.setProcessEnvironment(environment);
    generator.setProcessChannelMode(QProcess::ForwardedChannels);
    generator.start(QStringLiteral(LUVENTA_MAKE_PICTURES), {painted_.path()});
    QVERIFY2(generator.waitForFinished(-1), qPrintable(generator.errorString()));
    QCOMPARE(generator.exitStatus(), QProcess::NormalExit);
    QCOMPARE(generator.exitCode(), 0);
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
    QVERIFY2(contents(painted) == contents(committed),
             "differs from the generator's output: rebuild the target luventa_pictures");
}

QTEST_MAIN(TestPictureFiles)
#include "test_picture_files.moc"
