// Where the About and Disclaimer windows stand over the main window, with its frame.

#include "MainFixture.h"

#include "WindowPlacement.h"

#include <QTest>

class TestPlacement : public QObject {
    Q_OBJECT
private slots:
    void unshownWindowBorrowsTheMainWindowsFrame();
    void centerFormKeepsLargeWindowOnScreen();
};

void TestPlacement::unshownWindowBorrowsTheMainWindowsFrame() {
    MainFixture fixture;
    hw::MainWindow* main = fixture.start();
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    const QSize frame = main->frameGeometry().size() - main->size();
    QWidget unshown;
    unshown.resize(300, 200);
    QCOMPARE(hw::outerSize(&unshown, main), QSize(300, 200) + frame);
    unshown.show();
    QVERIFY(QTest::qWaitForWindowExposed(&unshown));
    QCOMPARE(hw::outerSize(&unshown, main), unshown.frameGeometry().size());
}

void TestPlacement::centerFormKeepsLargeWindowOnScreen() {
    MainFixture fixture;
    hw::MainWindow* main = fixture.start();
    main->move(0, 0);
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    QWidget large;
    large.resize(main->width() + 400, main->height() + 300);
    main->centerForm(&large);
    QCOMPARE(large.pos(), QPoint(0, 0));

    QWidget small;
    small.resize(101, 81);
    main->centerForm(&small);
    const QRect m = main->frameGeometry();
    const QSize outer = hw::outerSize(&small, main);
    QCOMPARE(small.pos(), QPoint(m.left() + (m.width() - outer.width()) / 2,
                                 m.top() + (m.height() - outer.height()) / 2));
}

QTEST_MAIN(TestPlacement)
#include "tst_placement.moc"
