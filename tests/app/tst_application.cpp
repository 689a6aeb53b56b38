// The application object's process-wide set-up, with the real main window.

#include "Application.h"
#include "MainFixture.h"

#include <QTest>

#include <sys/resource.h>

// Lowers the soft file-size limit for as long as it lives; the hard limit stays, so the old one
// can be put back.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        const rlimit lower{bytes, m_old.rlim_max};
        m_set = ::setrlimit(RLIMIT_FSIZE, &lower) == 0;
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &m_old); }
    bool isSet() const { return m_set; }

private:
    rlimit m_old{};
    bool m_set = false;
};

class TestApplication : public QObject {
    Q_OBJECT

private slots:
    void init() { fixture = std::make_unique<MainFixture>(); }
    void cleanup() { fixture.reset(); }
    void closeUnderAFileSizeLimitSaysWhy();

private:
    std::unique_ptr<MainFixture> fixture;
};

// Under ulimit -f the save at close fails with the saver's own reason; the program is not ended
// by SIGXFSZ, and the settings file is left as it was.
void TestApplication::closeUnderAFileSizeLimitSaysWhy() {
    const QByteArray before = "[GeneralValues]\nRun=1\n";
    fixture->writeIni(before);
    hw::MainWindow* window = fixture->start();
    field(window, "edtCurrentRent")->setAsFloat(900);
    window->recalculate();
    {
        const FileSizeLimit none(0);
        QVERIFY(none.isSet());
        window->close();
    }
    QCOMPARE(fixture->boxes.size(), size_t(1));
    QCOMPARE(fixture->boxes.front().icon, QMessageBox::Warning);
    QCOMPARE(fixture->boxes.front().text,
             QStringLiteral("Hearthwise could not save its settings to %1: the file would be "
                            "larger than the system allows; the file was left as it was.")
                 .arg(fixture->iniPath()));
    QCOMPARE(fixture->readIni(), before);
}

int main(int argc, char** argv) {
    hw::Application app(argc, argv);
    TestApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_application.moc"
