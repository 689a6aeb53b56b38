#include "HintWindow.h"

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QToolTip>

#include <memory>

using hw::HintWindow;

class TestHintWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> window_;
    QLabel* hinted_ = nullptr;
    QLabel* other_ = nullptr;
    QLabel* plain_ = nullptr;

    HintWindow* hints() { return HintWindow::instance(); }

private slots:
    void initTestCase() {
        QVERIFY(HintWindow::install(qApp));
        QCOMPARE(HintWindow::install(qApp), HintWindow::instance());
    }

    void init() {
        window_ = std::make_unique<QWidget>();
        window_->resize(400, 200);
        hinted_ = new QLabel("Remaining Mortgage Balance", window_.get());
        hinted_->setGeometry(10, 10, 180, 20);
        hinted_->setToolTip(
            "This is what you will still owe on your mortgage loan at the time you plan to sell.");
        other_ = new QLabel("Appreciated Home Value", window_.get());
        other_->setGeometry(10, 40, 180, 20);
        other_->setToolTip(
            "This is the appreciated value of your home at the time you plan to sell.");
        plain_ = new QLabel("Current Rent", window_.get());
        plain_->setGeometry(10, 70, 180, 20);
        window_->show();
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        hints()->setHintPause(400);
        hints()->setHintHidePause(4000);
        QTest::mouseMove(window_.get(), QPoint(300, 180));
    }

    void cleanup() { window_.reset(); }

    void tableHeadingsSayWhatTheirColumnHolds() {
        // The views' models give the headings' hints, as Qt's own tooltips would show them.
        QStandardItemModel model(2, 2);
        model.setHorizontalHeaderLabels({"Year", "Home value"});
        model.horizontalHeaderItem(0)->setToolTip("The year since the purchase");
        model.horizontalHeaderItem(1)->setToolTip("What the home is worth at the year's end");
        auto* table = new QTableView(window_.get());
        table->setModel(&model);
        table->setGeometry(200, 10, 190, 120);
        table->show();
        QHeaderView* header = table->horizontalHeader();
        const auto middleOf = [header](int section) {
            return QPoint(header->sectionViewportPosition(section) +
                              header->sectionSize(section) / 2,
                          header->height() / 2);
        };
        QTest::mouseMove(header->viewport(), middleOf(0));
        QTRY_COMPARE(hints()->visibleHintText(), QStringLiteral("The year since the purchase"));
        QTest::mouseMove(header->viewport(), middleOf(1));
        QTRY_COMPARE(hints()->visibleHintText(),
                     QStringLiteral("What the home is worth at the year's end"));
        delete table;
    }

    void defaultTiming() {
        QCOMPARE(hints()->hintPause(), 400);
        QCOMPARE(hints()->hintHidePause(), 4000);
    }

    void showsHintOfWidgetUnderRestingMouse() {
        QTest::mouseMove(hinted_, QPoint(20, 10));
        QVERIFY(!hints()->visibleHint());
        QTRY_VERIFY(hints()->visibleHint());
        QCOMPARE(hints()->visibleHintText(), hinted_->toolTip());
        QCOMPARE(hints()->hintedWidget(), hinted_);
        QWidget* popup = hints()->visibleHint();
        QVERIFY(popup->width() <= HintWindow::MaxWidth);
        QVERIFY2(popup->height() > 2 * popup->fontMetrics().height(), "long hint wraps");
        QCOMPARE(popup->font().family(), QStringLiteral("Arial"));
        QCOMPARE(popup->font().pointSize(), 9);
        QCOMPARE(popup->palette().color(QPalette::ToolTipBase),
                 QToolTip::palette().color(QPalette::ToolTipBase));
        QVERIFY(popup->geometry().top() > hinted_->mapToGlobal(QPoint(20, 10)).y());
    }

    void movingToAnotherWidgetSwitchesHint() {
        QTest::mouseMove(hinted_, QPoint(20, 10));
        QTRY_COMPARE(hints()->hintedWidget(), hinted_);
        QTest::mouseMove(other_, QPoint(20, 10));
        QVERIFY(!hints()->visibleHint());
        QTRY_COMPARE(hints()->hintedWidget(), other_);
        QCOMPARE(hints()->visibleHintText(), other_->toolTip());
    }

    void widgetWithoutHintShowsNone() {
        hints()->setHintPause(0);
        QTest::mouseMove(plain_, QPoint(20, 10));
        QTest::qWait(50);
        QVERIFY(!hints()->visibleHint());
        QTest::mouseMove(hinted_, QPoint(20, 10));
        QTRY_COMPARE(hints()->hintedWidget(), hinted_);
        QTest::mouseMove(plain_, QPoint(20, 10));
        QVERIFY(!hints()->visibleHint());
    }

    void hidesAfterHidePauseUntilMouseMovesOn() {
        hints()->setHintPause(0);
        hints()->setHintHidePause(100);
        QTest::mouseMove(hinted_, QPoint(20, 10));
        QTRY_VERIFY(hints()->visibleHint());
        QTRY_VERIFY(!hints()->visibleHint());
        QTest::mouseMove(hinted_, QPoint(30, 10));
        QTest::qWait(50);
        QVERIFY2(!hints()->visibleHint(), "an expired hint stays away over the same widget");
        QTest::mouseMove(other_, QPoint(20, 10));
        QTRY_COMPARE(hints()->hintedWidget(), other_);
    }

    void mousePressHidesHint() {
        QTest::mouseMove(hinted_, QPoint(20, 10));
        QTRY_VERIFY(hints()->visibleHint());
        QTest::mouseClick(hinted_, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
        QVERIFY(!hints()->visibleHint());
    }

    void hintGoesWithItsWidget() {
        QTest::mouseMove(hinted_, QPoint(20, 10));
        QTRY_VERIFY(hints()->visibleHint());
        hinted_->hide();
        QVERIFY(!hints()->visibleHint());
        QTest::mouseMove(other_, QPoint(20, 10));
        QTRY_VERIFY(hints()->visibleHint());
        delete other_;
        QVERIFY(!hints()->visibleHint());
    }

    void qtTooltipNeverShows() {
        QHelpEvent help(QEvent::ToolTip, QPoint(20, 10), hinted_->mapToGlobal(QPoint(20, 10)));
        QApplication::sendEvent(hinted_, &help);
        QVERIFY(!QToolTip::isVisible());
    }
};

QTEST_MAIN(TestHintWindow)
#include "tst_hintwindow.moc"
