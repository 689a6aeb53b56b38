#include "Shell.h"
#include "UrlLabel.h"

#include <QSignalSpy>
#include <QTest>

using hw::UrlLabel;

namespace {
class RecordingShell : public hw::Shell {
public:
    QStringList opened;
    bool succeeds = true;
    bool open(const QString& address) override {
        opened << address;
        return succeeds;
    }
};

const QColor Blue(0, 0, 255);
const QColor Red(255, 0, 0);
} // namespace

class TestUrlLabel : public QObject {
    Q_OBJECT

    RecordingShell shell_;
    int beeps_ = 0;

    static QColor textColour(const UrlLabel& label) {
        return label.palette().color(label.foregroundRole());
    }

private slots:
    void initTestCase() {
        hw::Shell::setCurrent(&shell_);
        hw::setBeepHandler([this] { ++beeps_; });
    }
    void cleanupTestCase() {
        hw::Shell::setCurrent(nullptr);
        hw::setBeepHandler({});
    }
    void init() {
        shell_.opened.clear();
        shell_.succeeds = true;
        beeps_ = 0;
    }

    void launchHandsUrlToShell_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("shellSucceeds");
        QTest::addColumn<bool>("result");
        QTest::addColumn<int>("opened");
        QTest::addColumn<int>("beeps");
        QTest::newRow("opened") << "http://maker.example/?ref=HWSE451" << true << true << 1 << 0;
        QTest::newRow("shell fails, beep")
            << "mailto:help@maker.example" << false << false << 1 << 1;
        QTest::newRow("empty, nothing happens") << "" << true << false << 0 << 0;
    }

    void launchHandsUrlToShell() {
        QFETCH(QString, url);
        QFETCH(bool, shellSucceeds);
        QFETCH(bool, result);
        QFETCH(int, opened);
        QFETCH(int, beeps);
        shell_.succeeds = shellSucceeds;
        UrlLabel launcher;
        launcher.setUrl(url);
        QCOMPARE(launcher.url(), url);
        QCOMPARE(launcher.launch(), result);
        QCOMPARE(shell_.opened.size(), opened);
        if (opened)
            QCOMPARE(shell_.opened.first(), url);
        QCOMPARE(beeps_, beeps);
    }

    void leftClickNotifiesThenLaunches_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<int>("opened");
        QTest::newRow("no address of its own") << "" << int(Qt::LeftButton) << 1 << 0;
        QTest::newRow("with address") << "http://maker.example/" << int(Qt::LeftButton) << 1 << 1;
        QTest::newRow("right button ignored")
            << "http://maker.example/" << int(Qt::RightButton) << 0 << 0;
    }

    void leftClickNotifiesThenLaunches() {
        QFETCH(QString, url);
        QFETCH(int, button);
        QFETCH(int, clicks);
        QFETCH(int, opened);
        UrlLabel label;
        label.setText("maker.example");
        label.setUrl(url);
        label.resize(150, 16);
        QSignalSpy clicked(&label, &UrlLabel::clicked);
        QTest::mouseClick(&label, Qt::MouseButton(button));
        QCOMPARE(clicked.count(), clicks);
        QCOMPARE(shell_.opened.size(), opened);
    }

    void looksLikeALink() {
        UrlLabel label;
        QFont tahoma(QStringLiteral("Tahoma"));
        tahoma.setPointSize(10);
        label.setFont(tahoma);
        QVERIFY(label.font().underline());
        QCOMPARE(label.font().pointSize(), 10);
        QCOMPARE(label.cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(textColour(label), Blue);
    }

    void hotWhileMouseIsOver() {
        QWidget window;
        window.resize(300, 100);
        auto* label = new UrlLabel(&window);
        label->setText("maker.example");
        label->setGeometry(10, 10, 150, 16);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mouseMove(&window, QPoint(250, 80));
        QTest::mouseMove(label, QPoint(20, 8));
        QTRY_VERIFY(label->isHot());
        QCOMPARE(textColour(*label), Red);
        QTest::mouseMove(&window, QPoint(250, 80));
        QTRY_VERIFY(!label->isHot());
        QCOMPARE(textColour(*label), Blue);
    }

    void hotEndsWithoutLeaveEvent() {
        QWidget window;
        window.resize(300, 100);
        auto* label = new UrlLabel(&window);
        label->setGeometry(10, 10, 150, 16);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QEnterEvent enter(QPointF(5, 5), QPointF(15, 15), label->mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(label, &enter);
        QVERIFY(label->isHot());
        QTRY_VERIFY(!label->isHot());
        QCOMPARE(textColour(*label), Blue);
    }
};

QTEST_MAIN(TestUrlLabel)
#include "tst_urllabel.moc"
