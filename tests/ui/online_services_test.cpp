// The update check and the news against a local HTTP server on 127.0.0.1:
// what the windows list, what is written where, and requests that stall,
// redirect forever or send too much; the HTTP module's loading.
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <fstream>

#include "budget/addons/service_files.h"
#include "budget/addons/ui/http_loader.h"
#include "budget/addons/ui/http_transport.h"
#include "budget/addons/ui/news.h"
#include "budget/addons/ui/online_services.h"
#include "budget/addons/update_check.h"
#include "common/atomic_file.h"
#include "common/cp1250.h"
#include "common/ini_file.h"
#include "tests/support/temp_dir.h"
#include "tests/ui/local_http_server.h"

namespace fs = std::filesystem;
using testing_support::LocalHttpServer;

namespace {

// Short limits keep the failing requests quick.
constexpr int kTestTimeoutMs = 700;
// The byte cap given to transport_, so a body that never ends is cut off quickly.
constexpr std::size_t kTestMaxBytes = 64 * 1024;

// Implements ServiceWindow by recording what a run shows. The status and lines are converted from
// CP1250 to UTF-8, and each OK state is kept in order. cancelled always returns false, so no run
// is ever cut short from this window.
class RecordingWindow : public budget::ServiceWindow {
 public:
  void setStatus(std::string_view text) override { status = common::cp1250ToUtf8(text); }
  void clearMemo() override { lines.clear(); }
  void addLine(std::string_view text) override { lines << QString::fromStdString(common::cp1250ToUtf8(text)); }
  void setOkEnabled(bool enabled) override { okStates << enabled; }
  bool cancelled() const override { return false; }
  std::string status;
  QStringList lines;
  QList<bool> okStates;
};

// Wraps common::cp's result in a QByteArray, so it can be served as a response body.
QByteArray cp(const char* utf8) { return QByteArray::fromStdString(common::cp(utf8)); }

}  // namespace

// init gives every test function a fresh program folder and a fresh local server. transport_ is
// shared by all of them, with the short limits.
class OnlineServicesTest : public QObject {
  Q_OBJECT

 private:
  testing_support::TempDir dir_;
  common::ProgramFolders folders_;
  budget::SettingsFile settings_;
  std::unique_ptr<LocalHttpServer> server_;
  // The constructor takes the timeout in milliseconds first and the byte cap second, in the same
  // order as the other transports here.
  budget::ui::QtHttpTransport transport_{kTestTimeoutMs, kTestMaxBytes};

  // The raw text becomes the settings file and is loaded again. Loading replaces the whole config,
  // so newsURL has to be pointed back at this test's server afterwards.
  void writeSettings(const std::string& text) {
    std::ofstream(folders_.settingsFile(), std::ios::binary) << text;
    settings_.values = budget::loadSettings(settings_.path);
    settings_.values.config.newsURL = server_->base();
  }
  // Each check downloads into the writable "download" folder from the server's base. It runs the
  // whole update check against settings_ and folders_ and returns the lines the window ended with.
  QStringList check(RecordingWindow& window) {
    budget::ServiceFiles files(server_->base(), folders_.writableFile("download"), transport_,
                               window);
    budget::runUpdateCheck(window, files, settings_, folders_);
    return window.lines;
  }
  QStringList check() {
    RecordingWindow window;
    return check(window);
  }
  // "<brak>" is returned when the key is absent from the settings file on disk, which lets the
  // tests tell "not written" apart from an empty value.
  std::string settingsValue(const char* section, const char* key) {
    return common::IniFile(settings_.path).readString(section, key, "<brak>");
  }

 private slots:
  // Removing the previous program folder keeps files from leaking between test functions. All four
  // folders are the same directory, and settings are loaded from a file that may not exist yet.
  void init() {
    fs::remove_all(dir_.path() / "program");
    folders_ = {dir_.path() / "program", dir_.path() / "program", dir_.path() / "program",
                dir_.path() / "program"};
    fs::create_directories(folders_.installDir);
    settings_ = {budget::loadSettings(folders_.settingsFile()), folders_.settingsFile()};
    server_ = std::make_unique<LocalHttpServer>();
    settings_.values.config.newsURL = server_->base();
  }

  // Each row pairs the local settings text with the served upgradeinfo.ini and the exact lines the
  // check must list.
  void updateCheckLists_data() {
    QTest::addColumn<QByteArray>("local");
    QTest::addColumn<QByteArray>("remote");
    QTest::addColumn<QStringList>("expected");
    const QString none = "Brak aktualizacji. Posiadasz najnowszą wersję programu";
    // With no local settings and no main version on the server, the check reports a newer program
    // with an empty number, followed by three empty lines.
    QTest::newRow("no main version") << QByteArray() << QByteArray("[TOOLS]\r\n")
                                     << QStringList{"Jest już nowsza wersja programu o numerze ",
                                                    "", "", ""};
    // The main version and add-on 3 match what is installed, so only the no-update line is listed
    // and the server's comment is not shown.
    QTest::newRow("nothing new") << QByteArray("[TOOLS]\r\nver3=1.0\r\n")
                                 << QByteArray("[VERSION]\r\nmain=6.0.6\r\n[TOOLS]\r\nver3=1.0\r\n"
                                               "[INFORMATION]\r\ncomment=Zapraszamy\r\n")
                                 << QStringList{none};
    // Versions 1.0a and 1.0A differ only in letter case, and that still counts as a newer add-on.
    QTest::newRow("letter case differs")
        << QByteArray("[TOOLS]\r\nver3=1.0a\r\n")
        << QByteArray("[VERSION]\r\nmain=6.0.6\r\n[TOOLS]\r\nname3=Kursy\r\nver3=1.0A\r\n")
        << QStringList{"Jest już nowsza wersja dodatku Kursy o numerze 1.0A", "", "", ""};
    // Main 6.0.7 is newer. Add-on 2 is newer and its comment follows its line; add-on 5 is unknown
    // locally, so it is listed as new. The server's INFORMATION comment closes the list after two
    // empty lines.
    QTest::newRow("new and newer add-ons")
        << QByteArray("[TOOLS]\r\nver2=1.0\r\n")
        << (QByteArray("[VERSION]\r\nmain=6.0.7\r\n[INFORMATION]\r\ncomment=") +
            cp("Zapraszamy do pobrania") +
            "\r\n[TOOLS]\r\nname2=Kursy\r\nver2=1.1\r\ncomment2=" + cp("Poprawki błędów") +
            "\r\nname5=Adresy\r\nver5=0.9\r\n")
        << QStringList{"Jest już nowsza wersja programu o numerze 6.0.7", "",
                       "Jest już nowsza wersja dodatku Kursy o numerze 1.1", "Poprawki błędów", "",
                       "Ukazał się nowy dodatek Adresy o numerze 0.9", "", "",
                       "Zapraszamy do pobrania"};
  }
  // In every row the status stays empty, OK is disabled at the start and enabled at the end, and
  // no tips version is written because none is served.
  void updateCheckLists() {
    QFETCH(QByteArray, local);
    QFETCH(QByteArray, remote);
    QFETCH(QStringList, expected);
    writeSettings(local.toStdString());
    server_->serve("upgradeinfo.ini", remote);
    RecordingWindow window;
    QCOMPARE(check(window), expected);
    QCOMPARE(window.status, std::string());
    QCOMPARE(window.okStates, (QList<bool>{false, true}));
    QCOMPARE(settingsValue("VERSION", "tips"), std::string("<brak>"));
  }

  void tipsOnlyRefreshReplacesTheTipsFile() {
    server_->serve("upgradeinfo.ini", "[VERSION]\r\nmain=6.0.6\r\ntips=7\r\n");
    // The server sends LF line ends, and the installed porady.dat must have CRLF. Tips version 7
    // is then recorded, so the second check does not fetch it again.
    server_->serve("porady.dat", cp("pierwsza\nżółta druga\n"));
    QCOMPARE(check(), (QStringList{"Pobrano nowy komplet porad dnia", "",
                                   "Brak aktualizacji. Posiadasz najnowszą wersję programu"}));
    QCOMPARE(common::readWholeFile(folders_.installDir / "porady.dat"),
             common::cp("pierwsza\r\nżółta druga\r\n"));
    QCOMPARE(settingsValue("VERSION", "tips"), std::string("7"));
    QCOMPARE(check(), (QStringList{"Brak aktualizacji. Posiadasz najnowszą wersję programu"}));
  }

  // A tips file that cannot be fetched leaves the installed one and the
  // recorded version alone, and the next check tries again.
  void failedTipsDownloadKeepsTheGoodTipsFile() {
    std::ofstream(folders_.installDir / "porady.dat", std::ios::binary) << "dobra\r\nporada\r\n";
    server_->serve("upgradeinfo.ini", "[VERSION]\r\nmain=6.0.6\r\ntips=7\r\n");
    // The endless body goes past kTestMaxBytes, so the tips download fails.
    server_->serve("porady.dat", {200, {}, LocalHttpServer::Behaviour::Endless, {}});
    QCOMPARE(check(), (QStringList{"Brak aktualizacji. Posiadasz najnowszą wersję programu"}));
    QCOMPARE(common::readWholeFile(folders_.installDir / "porady.dat"),
             std::string("dobra\r\nporada\r\n"));
    // The tips version stays unrecorded, which is what makes the next check try again.
    QCOMPARE(settingsValue("VERSION", "tips"), std::string("<brak>"));
  }

  void configurationChangeIsAppliedOnceAndStaysInside() {
    // "lacze" is a symlink inside the install folder that points to a folder outside it.
    fs::create_directories(dir_.path() / "obok");
    fs::create_symlink(dir_.path() / "obok", folders_.installDir / "lacze");
    server_->serve("upgradeinfo.ini", "[VERSION]\r\nmain=6.0.6\r\n[INI]\r\nfile=zmiana1.txt\r\n");
    // Each change takes four lines: a path starting with a backslash, a section, a key and a
    // value. The first two changes must be applied. The last group has only three lines, and it is
    // dropped without being reported.
    server_->serve("zmiana1.txt",
                   "\\grosiwo.ini\r\nOPTIONS\r\nnewsFileName\r\nwiadomosci.txt\r\n"
                   "\\dodatki\\kursy.ini\r\nKURSY\r\nbank\r\nNBP\r\n"
                   "\\..\\poza.ini\r\nA\r\nb\r\nc\r\n"
                   "\\/tmp/poza.ini\r\nA\r\nb\r\nc\r\n"
                   "\\lacze\\poza.ini\r\nA\r\nb\r\nc\r\n"
                   "\\notatki.txt\r\nA\r\nb\r\nc\r\n"
                   "\\grosiwo.ini\r\nTOOLS\r\nDIR3\r\n/bin/sh -c zle\r\n"
                   "\\GROSIWO.INI\r\nTools\r\ndir12\r\n/bin/sh\r\n"
                   "\\grosiwo.ini\r\nTOOLS\r\nname3\r\n");
    // The rejected groups are listed first, with their 1-based line ranges. They are the parent
    // path, the absolute path, the path through the symlink, notatki.txt, and TOOLS dir keys in
    // any letter case of file, section or key.
    QCOMPARE(check(),
             (QStringList{"Odrzucono zmiany konfiguracji, których serwer nie może wprowadzać:",
                          "wiersze 9-12: \\..\\poza.ini, sekcja \"A\", klucz \"b\"",
                          "wiersze 13-16: \\/tmp/poza.ini, sekcja \"A\", klucz \"b\"",
                          "wiersze 17-20: \\lacze\\poza.ini, sekcja \"A\", klucz \"b\"",
                          "wiersze 21-24: \\notatki.txt, sekcja \"A\", klucz \"b\"",
                          "wiersze 25-28: \\grosiwo.ini, sekcja \"TOOLS\", klucz \"DIR3\"",
                          "wiersze 29-32: \\GROSIWO.INI, sekcja \"Tools\", klucz \"dir12\"",
                          "", "Zaktualizowano pliki konfiguracyjne", "",
                          "Brak aktualizacji. Posiadasz najnowszą wersję programu"}));
    QCOMPARE(settingsValue("OPTIONS", "newsFileName"), std::string("wiadomosci.txt"));
    QCOMPARE(common::IniFile(folders_.installDir / "dodatki" / "kursy.ini")
                 .readString("KURSY", "bank", ""),
             std::string("NBP"));
    QCOMPARE(settingsValue("TOOLS", "dir3"), std::string("<brak>"));
    QCOMPARE(settingsValue("TOOLS", "dir12"), std::string("<brak>"));
    QCOMPARE(settingsValue("TOOLS", "name3"), std::string("<brak>"));  // incomplete group
    // Nothing was written outside the install folder, not even through the symlink.
    QVERIFY(!fs::exists(dir_.path() / "poza.ini"));
    QVERIFY(!fs::exists(dir_.path() / "obok" / "poza.ini"));
    QVERIFY(!fs::exists(folders_.installDir / "notatki.txt"));
    // The applied file's name is recorded, which is what lets a later check skip it.
    QCOMPARE(settingsValue("INI", "file"), std::string("zmiana1.txt"));

    // The same file is skipped; a new name is applied.
    server_->serve("zmiana1.txt", "\\grosiwo.ini\r\nOPTIONS\r\nnewsFileName\r\ninne.txt\r\n");
    QCOMPARE(check(), (QStringList{"Brak aktualizacji. Posiadasz najnowszą wersję programu"}));
    QCOMPARE(settingsValue("OPTIONS", "newsFileName"), std::string("wiadomosci.txt"));
    server_->serve("upgradeinfo.ini", "[VERSION]\r\nmain=6.0.6\r\n[INI]\r\nfile=zmiana2.txt\r\n");
    server_->serve("zmiana2.txt", "\\grosiwo.ini\r\nOPTIONS\r\nnewsFileName\r\nnowe.txt\r\n");
    QCOMPARE(check().first(), QString("Zaktualizowano pliki konfiguracyjne"));
    QCOMPARE(settingsValue("OPTIONS", "newsFileName"), std::string("nowe.txt"));
  }

  // With no upgradeinfo.ini served, the check stops at the failed download. The lines are left as
  // they were, the status shows the download error, and OK is still enabled again.
  void failedDescriptionEndsTheCheckWithTheError() {
    RecordingWindow window;
    window.lines << "poprzednio";
    QCOMPARE(check(window), QStringList{"poprzednio"});
    QCOMPARE(window.status, std::string("Nastąpił błąd podczas pobierania pliku z Internetu (0)"));
    QCOMPARE(window.okStates, (QList<bool>{false, true}));
  }

  // The first fetch splits the CP1250 body at CRLF and shows it as UTF-8 lines.
  void secondNewsFetchThatFailsKeepsTheEarlierNews() {
    server_->serve("news.txt", cp("Nowości:\r\nwersja 6.1 już wkrótce\r\n"));
    RecordingWindow window;
    budget::ServiceFiles files(server_->base(), folders_.writableFile("download"), transport_,
                               window);
    budget::runNewsFetch(window, files, "news.txt");
    QCOMPARE(window.lines, (QStringList{"Nowości:", "wersja 6.1 już wkrótce"}));
    QCOMPARE(window.status, std::string());
    // Once the file is removed from the server, the second fetch fails. The lines shown earlier
    // stay, and only the status changes.
    server_->remove("news.txt");
    budget::runNewsFetch(window, files, "news.txt");
    QCOMPARE(window.lines, (QStringList{"Nowości:", "wersja 6.1 już wkrótce"}));
    QCOMPARE(window.status, std::string("Nastąpił błąd podczas pobierania pliku z Internetu (0)"));
    // The earlier file stays whole in the download folder.
    QCOMPARE(common::readWholeFile(folders_.installDir / "download" / "news.txt"),
             common::cp("Nowości:\r\nwersja 6.1 już wkrótce\r\n"));
  }

  // Each row is one way for a GET of a.txt to fail. In "not found" only inny.txt is served, so
  // a.txt is unknown to the server.
  void requestsThatMustFail_data() {
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<int>("behaviour");
    QTest::addColumn<int>("status");
    QTest::newRow("stalls") << QByteArray("a.txt") << int(LocalHttpServer::Behaviour::Stall) << 200;
    QTest::newRow("redirects forever")
        << QByteArray("a.txt") << int(LocalHttpServer::Behaviour::RedirectForever) << 302;
    QTest::newRow("sends without end")
        << QByteArray("a.txt") << int(LocalHttpServer::Behaviour::Endless) << 200;
    QTest::newRow("server error") << QByteArray("a.txt") << int(LocalHttpServer::Behaviour::Answer)
                                  << 500;
    QTest::newRow("not found") << QByteArray("inny.txt")
                               << int(LocalHttpServer::Behaviour::Answer) << 200;
  }
  void requestsThatMustFail() {
    QFETCH(QByteArray, path);
    QFETCH(int, behaviour);
    QFETCH(int, status);
    server_->serve(path, {status, "tekst", LocalHttpServer::Behaviour(behaviour), {}});
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!transport_.get(server_->base() + "a.txt"));
    // Ten times the timeout bounds every failure, a stalled one included.
    QVERIFY(clock.elapsed() < 10 * kTestTimeoutMs);
  }

  // The 301 carries Location /nowy.txt, and get must return the new file's body. The headers are
  // checked on the first recorded request, the one for stary.txt.
  void requestCarriesTheServiceHeadersAndFollowsARedirect() {
    server_->serve("stary.txt", {301, {}, LocalHttpServer::Behaviour::Answer, "/nowy.txt"});
    server_->serve("nowy.txt", "tresc");
    QCOMPARE(transport_.get(server_->base() + "stary.txt"), std::optional<std::string>("tresc"));
    const QByteArray first = server_->requests().first();
    QVERIFY(first.startsWith("GET /stary.txt HTTP/1."));
    QVERIFY(first.contains("User-Agent: Mozilla/4.0 (compatible; ICS)\r\n"));
    QVERIFY(first.contains("Accept: image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*\r\n"));
    QVERIFY(!first.toLower().contains("no-cache"));
  }

  // get returns nothing for a relative, file or ftp address. ServiceFiles with an empty base fails
  // with the download error. A name with a separator, "..", or an empty name fails with the disk
  // error before any request.
  void addressesThatAreNotTheServiceAreNeverRequested() {
    for (const std::string& url : {std::string("upgradeinfo.ini"), std::string("file:///etc/passwd"),
                                   std::string("ftp://127.0.0.1/a")}) {
      QVERIFY(!transport_.get(url));
    }
    RecordingWindow window;
    budget::ServiceFiles files("", folders_.writableFile("download"), transport_, window);
    QVERIFY(!files.DownloadServiceFile("upgradeinfo.ini"));
    QCOMPARE(window.status, std::string("Nastąpił błąd podczas pobierania pliku z Internetu (0)"));
    budget::ServiceFiles named(server_->base(), folders_.writableFile("download"), transport_,
                               window);
    for (const char* name : {"../grosiwo.ini", "a/b.txt", "..", ""}) {
      window.status.clear();
      QVERIFY(!named.DownloadServiceFile(name));
      QCOMPARE(window.status, std::string("Nastąpił błąd podczas zapisywania pliku na dysku (1)"));
    }
    // The server recorded no request from any of these calls.
    QVERIFY(server_->requests().isEmpty());
  }

  // A server that trickles its answer one byte a second is never silent for
  // long; the request still ends at its deadline, counted from its start.
  void trickledAnswerEndsAtItsDeadline() {
    // The 120 bytes would take far longer than the deadline to trickle in. 1500 ms of slack is
    // allowed beyond the 2500 ms deadline.
    constexpr int kDeadlineMs = 2500;
    server_->serve("news.txt", {200, QByteArray(120, 'x'), LocalHttpServer::Behaviour::Trickle, {}});
    budget::ui::QtHttpTransport transport(kDeadlineMs, kTestMaxBytes);
    RecordingWindow window;
    budget::ServiceFiles files(server_->base(), folders_.writableFile("download"), transport,
                               window);
    QElapsedTimer clock;
    clock.start();
    budget::runNewsFetch(window, files, "news.txt");
    QVERIFY2(clock.elapsed() < kDeadlineMs + 1500, QByteArray::number(clock.elapsed()));
    QCOMPARE(window.status, std::string("Nastąpił błąd podczas pobierania pliku z Internetu (0)"));
    QCOMPARE(window.okStates, (QList<bool>{false, true}));
  }

  // "Anuluj", Esc and the close box leave the waiting window at once, however
  // long the request's deadline: the request is cancelled, nothing more is
  // fetched or written, and the next showing fetches afresh.
  void waitingWindowCanBeLeftAtAnyTime_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Esc") << "Esc";
    QTest::newRow("Anuluj") << "Anuluj";
    QTest::newRow("close box") << "close";
  }
  // The 60 s timeout means only leaving the window can end the wait quickly.
  void waitingWindowCanBeLeftAtAnyTime() {
    QFETCH(QString, how);
    server_->serve("upgradeinfo.ini", "[VERSION]\r\nmain=6.0.6\r\ntips=7\r\n[INI]\r\nfile=z.txt\r\n");
    server_->serve("porady.dat", {200, "porada\r\n", LocalHttpServer::Behaviour::Trickle, {}});
    server_->serve("z.txt", "\\grosiwo.ini\r\nOPTIONS\r\nnewsFileName\r\nn.txt\r\n");
    QWidget parent;
    budget::ui::OnlineServices services(
        settings_, folders_, &parent,
        std::make_unique<budget::ui::QtHttpTransport>(60000, kTestMaxBytes));
    budget::ui::Taktualizacja& update = services.updateWindow();
    QElapsedTimer clock;
    // Left while the tips file trickles in, from the request's own wait.
    server_->onRequest = [&](const QByteArray& request) {
      if (!request.startsWith("GET /porady.dat")) return;
      QTimer::singleShot(1500, &update, [&] {
        QVERIFY(update.findChild<QPushButton*>("anuluj")->isVisible());
        clock.start();
        if (how == "Esc")
          QTest::keyClick(&update, Qt::Key_Escape);
        else if (how == "Anuluj")
          update.findChild<QPushButton*>("anuluj")->click();
        else
          update.close();
      });
    };
    services.checkForUpdates();
    // checkForUpdates must return within a second of the window being left.
    QVERIFY2(clock.isValid() && clock.elapsed() < 1000, QByteArray::number(clock.elapsed()));
    QVERIFY(!update.isVisible());
    // Only upgradeinfo.ini and porady.dat were requested; z.txt was never fetched.
    QCOMPARE(server_->requests().size(), 2);
    QCOMPARE(settingsValue("VERSION", "tips"), std::string("<brak>"));
    QCOMPARE(settingsValue("OPTIONS", "newsFileName"), std::string("<brak>"));

    // On the second showing porady.dat is served whole. The checks are queued with singleShot(0)
    // because checkForUpdates blocks in the window.
    server_->onRequest = nullptr;
    server_->serve("porady.dat", "porada\r\n");
    QTimer::singleShot(0, [&] {
      // Five requests means the two from before plus upgradeinfo.ini, porady.dat and z.txt from
      // this run. OK becoming enabled marks the end of the run.
      QTRY_VERIFY_WITH_TIMEOUT(server_->requests().size() == 5 &&
                                   update.findChild<QPushButton*>("ok")->isEnabled(),
                               5000);
      QVERIFY(!update.findChild<QPushButton*>("anuluj")->isVisible());
      QTest::keyClick(&update, Qt::Key_Escape);
    });
    services.checkForUpdates();
    // The tips were fetched again, and the configuration change skipped on the first showing is
    // now applied.
    QCOMPARE(update.lines().first(), QString("Pobrano nowy komplet porad dnia"));
    QCOMPARE(settingsValue("OPTIONS", "newsFileName"), std::string("n.txt"));
  }

  // The program's own transport comes from the module beside the executable;
  // without the module every request fails and the reason is reported.
  void transportIsLoadedFromTheModulesFolder() {
    // GROSIWO_BUILD_ROOT is the folder the module is loaded from, so this transport reaches the
    // server.
    server_->serve("news.txt", "z modułu\r\n");
    const std::string address = server_->base() + "news.txt";
    const auto loaded = budget::ui::loadHttpTransport(GROSIWO_BUILD_ROOT, kTestTimeoutMs);
    QCOMPARE(loaded->get(address), std::optional<std::string>("z modułu\r\n"));
    // Loading from the temporary directory, which has no module, must log this warning and give a
    // transport whose get returns nothing.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Nie można wczytać modułu HTTP:"));
    const auto missing = budget::ui::loadHttpTransport(dir_.path(), kTestTimeoutMs);
    QCOMPARE(missing->get(address), std::nullopt);
    // The one request is from the loaded transport; the failed one never reached the server.
    QCOMPARE(server_->requests().size(), 1);
  }

  // The window disables OK and says "proszę czekać..." while the request
  // waits, and shows the news when it has come.
  void newsWindowWaitsWithOkDisabled() {
    // newsFileName tells showNews which file to fetch.
    settings_.values.config.newsFileName = "news.txt";
    server_->serve("news.txt", "pierwsza\r\ndruga\r\n");
    QWidget parent;
    budget::ui::OnlineServices services(settings_, folders_, &parent,
                                        std::make_unique<budget::ui::QtHttpTransport>(
                                            kTestTimeoutMs, kTestMaxBytes));
    budget::ui::TNews& news = services.newsWindow();
    bool okDuringRequest = true;
    QString statusDuringRequest;
    // onRequest runs while the request is in flight, so it samples the window's OK state and
    // status during the wait.
    server_->onRequest = [&](const QByteArray&) {
      okDuringRequest = news.findChild<QPushButton*>("ok")->isEnabled();
      statusDuringRequest = news.findChild<QLabel*>("status")->text();
    };
    // The checks are queued because showNews blocks in the window. Escape on the memo closes it
    // once OK is enabled and the lines have come.
    QTimer::singleShot(0, [&] {
      QTRY_VERIFY_WITH_TIMEOUT(news.findChild<QPushButton*>("ok")->isEnabled() &&
                                   !news.lines().isEmpty(),
                               5000);
      QTest::keyClick(news.findChild<QPlainTextEdit*>("memo"), Qt::Key_Escape);
    });
    services.showNews();
    QVERIFY(!okDuringRequest);
    QCOMPARE(statusDuringRequest, QString("proszę czekać..."));
    QCOMPARE(news.lines(), (QStringList{"pierwsza", "druga"}));
  }
};

QTEST_MAIN(OnlineServicesTest)
#include "online_services_test.moc"
