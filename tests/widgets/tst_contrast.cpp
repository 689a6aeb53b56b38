// Contrast ratios as WCAG defines them, and colours made readable on light and dark backgrounds.

#include "Contrast.h"

#include <QLabel>
#include <QTest>

class TestContrast : public QObject {
    Q_OBJECT
private slots:
    void ratio_data();
    void ratio();
    void readable_data();
    void readable();
    void backgroundIsTheNearestFilledOne();
};

void TestContrast::ratio_data() {
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("expected");
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("order does not matter") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("same colour") << QColor(0x80, 0x40, 0x20) << QColor(0x80, 0x40, 0x20) << 1.0;
    // Published reference values.
    QTest::newRow("grey 777 on white") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
    QTest::newRow("blue on white") << QColor(Qt::blue) << QColor(Qt::white) << 8.59;
    QTest::newRow("red on white") << QColor(Qt::red) << QColor(Qt::white) << 4.0;
    QTest::newRow("black on yellow") << QColor(Qt::black) << QColor(Qt::yellow) << 19.56;
}

void TestContrast::ratio() {
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, expected);
    QVERIFY2(std::abs(hw::contrastRatio(a, b) - expected) < 0.01,
             qPrintable(QString::number(hw::contrastRatio(a, b))));
}

void TestContrast::readable_data() {
    QTest::addColumn<QColor>("preferred");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<bool>("kept");
    const QColor face(0xEF, 0xEF, 0xEF);
    const QColor dark(0x35, 0x35, 0x35);
    QTest::newRow("blue link on light face") << QColor(Qt::blue) << face << 4.5 << true;
    QTest::newRow("classic red on light face") << QColor(Qt::red) << face << 4.5 << true;
    QTest::newRow("pale yellow on light face") << QColor(0xFF, 0xF0, 0x80) << face << 4.5 << false;
    QTest::newRow("blue link on dark") << QColor(Qt::blue) << dark << 4.5 << false;
    QTest::newRow("red on dark") << QColor(Qt::red) << dark << 4.5 << false;
    QTest::newRow("black text on dark") << QColor(Qt::black) << dark << 4.5 << false;
    QTest::newRow("white text on dark") << QColor(Qt::white) << dark << 4.5 << true;
    QTest::newRow("series blue on dark") << QColor(0x2E, 0x6F, 0xBA) << dark << 3.0 << false;
    QTest::newRow("series teal on dark") << QColor(0x2A, 0x9D, 0x8F) << dark << 3.0 << true;
    QTest::newRow("mid grey background")
        << QColor(0x77, 0x77, 0x77) << QColor(0x76, 0x76, 0x76) << 4.5 << false;
}

void TestContrast::readable() {
    QFETCH(QColor, preferred);
    QFETCH(QColor, background);
    QFETCH(double, minimum);
    QFETCH(bool, kept);
    const QColor result = hw::readableOn(preferred, background, minimum);
    QCOMPARE(result == preferred, kept);
    // Kept classic colours on a light background reach at least 3:1; everything else the minimum.
    const double needed = kept && hw::isLight(background) ? std::min(minimum, 3.0) : minimum;
    QVERIFY2(hw::contrastRatio(result, background) >= needed,
             qPrintable(result.name() + QStringLiteral(" on ") + background.name()));
    // A changed colour keeps its hue where it has one, so blue stays a blue.
    if (!kept && preferred.hsvHue() >= 0 && result.hsvSaturation() > 0)
        QVERIFY(std::abs(result.hsvHue() - preferred.hsvHue()) <= 3);
}

void TestContrast::backgroundIsTheNearestFilledOne() {
    QWidget window;
    QPalette windowPalette = window.palette();
    windowPalette.setColor(QPalette::Window, QColor(0x10, 0x20, 0x30));
    window.setPalette(windowPalette);
    auto* panel = new QWidget(&window);
    auto* label = new QLabel(QStringLiteral("text"), panel);
    QCOMPARE(hw::backgroundBehind(label), QColor(0x10, 0x20, 0x30));
    QPalette panelPalette = panel->palette();
    panelPalette.setColor(QPalette::Window, QColor(0xF0, 0xE0, 0xD0));
    panel->setPalette(panelPalette);
    panel->setAutoFillBackground(true);
    QCOMPARE(hw::backgroundBehind(label), QColor(0xF0, 0xE0, 0xD0));
}

QTEST_MAIN(TestContrast)
#include "tst_contrast.moc"
