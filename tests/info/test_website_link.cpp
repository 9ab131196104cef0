// The website address the build was configured with, as the About window's link shows and
// opens it, and the launcher that hands web addresses, and nothing else, to the desktop.
#include <QDesktopServices>
#include <QLabel>
#include <QScopeGuard>
#include <QTest>
#include <QWidget>

#include <string_view>

#include "about_window.h"
#include "info_design.h"
#include "info_test_support.h"
#include "shell_execute.h"
#include "website.h"

using namespace luventa;

namespace {
// Leaves off the caption's last element, which is not part of the visible text, so that the rest
// compares with a plain literal. The view points into the caption and must not outlive it; below,
// the temporary lives until its comparison is done.
constexpr std::string_view view(const auto& caption) {
    return {caption.data(), caption.size() - 1};
}
// Checked while compiling, so linkCaption must stay usable in constant expressions. The 27
// characters of this address give a caption of the same length, with only the two slashes turned
// round.
static_assert(view(linkCaption("https://luventa.example.org")) == R"(https:\\luventa.example.org)");
static_assert(view(linkCaption("http://a.example")) == R"(http:\\a.example)");

// Every scheme under which a launcher, right or wrong, could hand `file` to the desktop:
// as written, trimmed, or guessed from user input.
QStringList schemesFor(const QString& file) {
    // For "luventa.example.org" the plain reading has an empty scheme and the guess from user
    // input gives http, so both are listed, each once.
    QStringList schemes;
    for (const QUrl& url :
         {QUrl(file), QUrl(file.trimmed()), QUrl::fromUserInput(file), QUrl(file.toLower())})
        if (!schemes.contains(url.scheme()))
            schemes << url.scheme();
    return schemes;
}
} // namespace

// Handlers registered with QDesktopServices send what the code under test opens to catcher_, where
// the tests count and compare it.
class TestWebsiteLink : public QObject {
    Q_OBJECT

    const QString kConfigured = design::configuredWebsite();
    // Registered by pointer and called by the name "open", so it must outlive every registration;
    // cleanup() and the guard in launcher() end them.
    test::UrlCatcher catcher_;
    const QStringList schemes_{"http", "https",  "HTTPS",      "file",
                               "ftp",  "mailto", "javascript", "data"};

private slots:
    // Runs before each test function and each data row, so every count of caught addresses starts
    // at zero.
    void init() {
        catcher_.urls.clear();
        for (const QString& scheme : schemes_)
            QDesktopServices::setUrlHandler(scheme, &catcher_, "open");
    }
    void cleanup() {
        for (const QString& scheme : schemes_)
            QDesktopServices::unsetUrlHandler(scheme);
    }

    // The address the build was configured with: scheme and host in plain ASCII, nothing
    // after the host.
    void address() {
        // Strict parsing refuses a malformed address where the tolerant mode would repair it.
        const QUrl url(kConfigured, QUrl::StrictMode);
        QVERIFY(url.isValid());
        QVERIFY(url.scheme() == u"http" || url.scheme() == u"https");
        QVERIFY(!url.host().isEmpty());
        // Full encoding rewrites a non-ASCII host and lowers capitals in scheme and host, so only
        // an address already in that form comes back unchanged.
        QCOMPARE(url.toString(QUrl::FullyEncoded), kConfigured);
        // Even a single slash after the host counts as a path and fails here; port -1 means that
        // none is given.
        QVERIFY(url.path().isEmpty() && !url.hasQuery() && !url.hasFragment() && url.port() == -1);
    }

    // The About window's link shows that address as the scheme, its colon, two backslashes
    // and the host, and a click on it asks the desktop to open exactly that address.
    void linkOpensTheConfiguredAddress() {
        frmAbout about;
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QCOMPARE(about.Label3->text(), design::websiteCaption());

        QTest::mouseClick(about.Label3, Qt::LeftButton);
        // A failed comparison returns from the test, so front() below is never called on an empty
        // list.
        QCOMPARE(catcher_.urls.size(), 1);
        QCOMPARE(catcher_.urls.front().toString(QUrl::FullyEncoded), kConfigured);
    }

    // A row opens only with the verb "Open", in either case shown, and an http or https address
    // that has two slashes, a host and no blanks.
    void launcher_data() {
        QTest::addColumn<QString>("verb");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("opened");
        QTest::newRow("the website") << "Open" << kConfigured << true;
        QTest::newRow("http") << "Open"
                              << "http://luventa.example.org" << true;
        QTest::newRow("verb in lower case") << "open"
                                            << "https://luventa.example.org" << true;
        QTest::newRow("scheme in capitals") << "Open"
                                            << "HTTPS://luventa.example.org" << true;
        QTest::newRow("other verb") << "Print"
                                    << "https://luventa.example.org" << false;
        QTest::newRow("no verb") << QString() << "https://luventa.example.org" << false;
        QTest::newRow("local file") << "Open"
                                    << "file:///etc/passwd" << false;
        QTest::newRow("ftp") << "Open"
                             << "ftp://luventa.example.org" << false;
        QTest::newRow("mail") << "Open"
                              << "mailto:someone@luventa.example.org" << false;
        QTest::newRow("script") << "Open"
                                << "javascript:alert(1)" << false;
        QTest::newRow("data") << "Open"
                              << "data:text/html,<b>x</b>" << false;
        QTest::newRow("no host") << "Open"
                                 << "https://" << false;
        QTest::newRow("no scheme") << "Open"
                                   << "luventa.example.org" << false;
        // This is the text the link shows, so the link has to hand over the configured address and
        // not its own caption.
        QTest::newRow("the caption's form") << "Open"
                                            << R"(https:\\luventa.example.org)" << false;
        QTest::newRow("empty") << "Open"
                               << "" << false;
        // Near misses of a web address.
        QTest::newRow("http in capitals") << "Open"
                                          << "HTTP://luventa.example.org" << true;
        // A launcher that compared only the beginning of the scheme would let this and the next
        // row through.
        QTest::newRow("httpx") << "Open"
                               << "httpx://luventa.example.org" << false;
        QTest::newRow("https-x") << "Open"
                                 << "https-x://luventa.example.org" << false;
        QTest::newRow("https with a sign") << "Open"
                                           << "http+s://luventa.example.org" << false;
        QTest::newRow("a sign inside") << "Open"
                                       << "ht+tp://luventa.example.org" << false;
        QTest::newRow("a blank inside") << "Open"
                                        << "ht tp://luventa.example.org" << false;
        // Blanks must be refused, not trimmed: a launcher that trimmed would deliver the address
        // and fail the row.
        QTest::newRow("leading blank") << "Open"
                                       << " https://luventa.example.org" << false;
        QTest::newRow("trailing blank") << "Open"
                                        << "https://luventa.example.org " << false;
        QTest::newRow("blank in the host") << "Open"
                                           << "https://luventa example.org" << false;
        QTest::newRow("http: and no host") << "Open"
                                           << "http:" << false;
        // Without the two slashes the name is parsed as a path, so the scheme is right but the
        // host is empty.
        QTest::newRow("http: and a path") << "Open"
                                          << "http:luventa.example.org" << false;
        // The host between the second and third slash is empty, and the name becomes the path.
        QTest::newRow("three slashes") << "Open"
                                       << "https:///luventa.example.org" << false;
        QTest::newRow("file: and a path") << "Open"
                                          << "file:luventa.example.org" << false;
        QTest::newRow("script in capitals") << "Open"
                                            << "JAVASCRIPT:alert(1)" << false;
    }
    void launcher() {
        QFETCH(QString, verb);
        QFETCH(QString, file);
        QFETCH(bool, opened);
        // A launcher that lets this through must reach the catcher, never the desktop.
        const QStringList schemes = schemesFor(file);
        for (const QString& scheme : schemes)
            QDesktopServices::setUrlHandler(scheme, &catcher_, "open");
        // Also runs when a comparison below fails and returns early. It is declared after schemes,
        // which it holds by reference, and so is destroyed before it.
        auto unset = qScopeGuard([&schemes] {
            for (const QString& scheme : schemes)
                QDesktopServices::unsetUrlHandler(scheme);
        });
        QWidget owner;
        // Each row is launched with an owner window and without one, so an accepted address
        // arrives twice and a refused one not at all.
        shellExecute(&owner, verb, file, QString(), QString(), 1);
        shellExecute(nullptr, verb, file, QString(), QString(), 1);
        QCOMPARE(catcher_.urls.size(), opened ? 2 : 0);
        for (const QUrl& url : catcher_.urls)
            QCOMPARE(url, QUrl(file));
    }
};

QTEST_MAIN(TestWebsiteLink)
#include "test_website_link.moc"
