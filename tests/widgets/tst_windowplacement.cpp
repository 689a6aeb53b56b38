// Centring a window by its frame over another window or on the screen, with the frame it has
// or will get.

#include "WindowPlacement.h"

#include <QTest>
#include <QWidget>

#include <cstdlib>

// Test columns are typed, so QMargins has to be known as a metatype before addColumn() and QFETCH
// use it.
Q_DECLARE_METATYPE(QMargins)

class TestWindowPlacement : public QObject {
    Q_OBJECT
private slots:
    void centredOver_data();
    void centredOver();
    void centredOverClamped_data();
    void centredOverClamped();
    void frameCentredOnScreen_data();
    void frameCentredOnScreen();
    void unframedWindowBorrowsAShownWindowsFrame();
};

// The expected left edge is that of the lower window plus half the width difference, and the top
// likewise: the first row gives 100 + (700 - 453) / 2 = 223 and 50 + (500 - 316) / 2 = 142.
void TestWindowPlacement::centredOver_data() {
    QTest::addColumn<QRect>("over");
    QTest::addColumn<QSize>("form");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("about window over main at left 100")
        << QRect(100, 50, 700, 500) << QSize(453, 316) << QPoint(223, 142);
    QTest::newRow("disclaimer window over main at left 100")
        << QRect(100, 50, 700, 500) << QSize(344, 159) << QPoint(278, 220);
    QTest::newRow("main beyond the left edge stays beyond")
        << QRect(-300, -40, 700, 100) << QSize(453, 316) << QPoint(-177, -148);
    // Integer division truncates toward zero, so -5 / 2 is -2; halving by a right shift would give
    // -3 and fail this row.
    QTest::newRow("difference of -5 moves by -2, not -3")
        << QRect(0, 0, 100, 100) << QSize(105, 105) << QPoint(-2, -2);
    QTest::newRow("odd positive difference truncates")
        << QRect(10, 10, 105, 105) << QSize(100, 100) << QPoint(12, 12);
}

void TestWindowPlacement::centredOver() {
    QFETCH(QRect, over);
    QFETCH(QSize, form);
    QFETCH(QPoint, expected);
    QCOMPARE(hw::centredOver(over, form), expected);
}

void TestWindowPlacement::centredOverClamped_data() {
    QTest::addColumn<QRect>("over");
    QTest::addColumn<QSize>("form");
    QTest::addColumn<QPoint>("expected");
    // Plain centring gives (-119, -110); both coordinates are raised to 0.
    QTest::newRow("larger window at the top-left corner")
        << QRect(0, 0, 662, 480) << QSize(900, 700) << QPoint(0, 0);
    // Plain centring gives (-177, 292), so each axis has to be clamped by itself.
    QTest::newRow("main beyond the left edge clamps left only")
        << QRect(-300, 200, 700, 500) << QSize(453, 316) << QPoint(0, 292);
    QTest::newRow("nothing limits right and bottom")
        << QRect(5000, 4000, 700, 500) << QSize(453, 316) << QPoint(5123, 4092);
}

void TestWindowPlacement::centredOverClamped() {
    QFETCH(QRect, over);
    QFETCH(QSize, form);
    QFETCH(QPoint, expected);
    QCOMPARE(hw::centredOverClamped(over, form), expected);
}

void TestWindowPlacement::frameCentredOnScreen_data() {
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QPoint>("expected");
    // The main window under a window manager with a 20-pixel title bar and 1-pixel borders: the
    // frame's top-left, which is what moving a window places, stands 10 pixels higher than
    // when the client area alone is centred (311, 174).
    QTest::newRow("title bar: the frame, not the client area, is centred")
        << QRect(0, 0, 1280, 800) << QSize(658, 451) << QMargins(1, 20, 1, 1) << QPoint(310, 164);
    QTest::newRow("no window manager: the client area is the frame")
        << QRect(0, 0, 1280, 800) << QSize(658, 451) << QMargins() << QPoint(311, 174);
    // The frame makes the window 408 by 332, so x is 1920 + (1280 - 408) / 2 = 2356 and y is 32 +
    // (768 - 332) / 2 = 250.
    QTest::newRow("second screen to the right, below a top panel")
        << QRect(1920, 32, 1280, 768) << QSize(400, 300) << QMargins(4, 28, 4, 4)
        << QPoint(2356, 250);
    QTest::newRow("larger than the screen: negative, truncated toward zero")
        << QRect(0, 0, 800, 600) << QSize(901, 701) << QMargins(0, 0, 0, 0) << QPoint(-50, -50);
}

void TestWindowPlacement::frameCentredOnScreen() {
    QFETCH(QRect, area);
    QFETCH(QSize, client);
    QFETCH(QMargins, frame);
    QFETCH(QPoint, expected);
    const QPoint topLeft = hw::centredOver(area, client.grownBy(frame));
    QCOMPARE(topLeft, expected);
    // The frame's centre lies on the area's centre, to the pixel the halving allows.
    const QRect outer(topLeft, client.grownBy(frame));
    // QRect::center() halves whole numbers too, so the centres can differ by one: in the oversized
    // row the outer rectangle spans x -50 to 850 with centre 400, while the area's centre is 399.
    QVERIFY(std::abs(outer.center().x() - area.center().x()) <= 1);
    QVERIFY(std::abs(outer.center().y() - area.center().y()) <= 1);
}

void TestWindowPlacement::unframedWindowBorrowsAShownWindowsFrame() {
    QWidget shown;
    shown.resize(300, 200);
    shown.show();
    // The real frame is known only once the window system has put the window up, so the geometry
    // is read after this wait.
    QVERIFY(QTest::qWaitForWindowExposed(&shown));
    const QRect frame = shown.frameGeometry();
    const QRect client = shown.geometry();
    // right() is left plus width minus one, and bottom() likewise, but this holds for both
    // rectangles and cancels out in the differences.
    const QMargins margins(client.left() - frame.left(), client.top() - frame.top(),
                           frame.right() - client.right(), frame.bottom() - client.bottom());
    QCOMPARE(hw::expectedFrameMargins(&shown), margins);

    // This window has no frame of its own to measure, so the margins have to come from the other
    // one, which must stay shown until the check. The smaller size must not change them.
    QWidget unshown;
    unshown.resize(120, 80);
    QCOMPARE(hw::expectedFrameMargins(&unshown), margins);
}

QTEST_MAIN(TestWindowPlacement)
#include "tst_windowplacement.moc"
