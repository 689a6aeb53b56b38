// The classic window's geometry at 96 dpi, and the tax-rate box wide enough for a rate with a
// decimal, and no wider than that needs.

#include "MainFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTest>

#include <cmath>

namespace {

// The room a line edit has for its text, as it lays the text out.
int textRoom(const QLineEdit* edit) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->contentsRect();
    option.lineWidth = edit->hasFrame()
                           ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                           : 0;
    const QMargins margins = edit->textMargins();
    return edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).width() -
           margins.left() - margins.right() - 2 * 2;
}

// What a text needs so that the line edit shows it whole, without scrolling.
int textNeed(const QFont& font, const QString& text) {
    const QFontMetricsF m(font);
    return int(std::ceil(std::max(0.0, -m.minLeftBearing()) + std::ceil(m.horizontalAdvance(text)) +
                         1 + std::max(0.0, -m.minRightBearing())));
}

} // namespace

class TestClassicLayout : public QObject {
    Q_OBJECT
private slots:
    void init() {
        fixture = std::make_unique<MainFixture>();
        fixture->writeIni("[GeneralValues]\nRun=1\n");
        w = fixture->start();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }
    void cleanup() { fixture.reset(); }

    void controlsStandWhereTheyWereDrawn_data();
    void controlsStandWhereTheyWereDrawn();
    void taxRateShowsWhole_data();
    void taxRateShowsWhole();
    void taxRateBoxGrowsOnlyAsFarAsNeeded();

private:
    std::unique_ptr<MainFixture> fixture;
    hw::MainWindow* w = nullptr;
};

void TestClassicLayout::controlsStandWhereTheyWereDrawn_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("at96");
    QTest::newRow("pnlTop") << "pnlTop" << QRect(0, 0, 658, 32);
    QTest::newRow("nbkMain") << "nbkMain" << QRect(0, 32, 658, 381);
    QTest::newRow("statusBar") << "statusBar" << QRect(0, 413, 658, 19);
    QTest::newRow("btnExit") << "btnExit" << QRect(628, 3, 26, 26);
    const struct {
        const char* name;
        int x;
        int y;
    } fields[] = {
        {"edtCurrentRent", 213, 34},
        {"edtAnnualRentIncreasePercent", 213, 58},
        {"edtPurchasePrice", 213, 82},
        {"edtDownpaymentPercent", 213, 106},
        {"edtAmountBorrowed", 213, 130},
        {"edtTermYears", 213, 154},
        {"edtInterestRate", 213, 178},
        {"edtMonthlyPayment", 213, 202},
        {"edtYearsUntilSell", 213, 226},
        {"edtAppreciationRate", 213, 250},
        {"edtPropertyTaxRate", 213, 274},
        {"edtAnnualHomeownersInsurance", 213, 298},
        {"edtTotalExpendituresBUYING", 538, 34},
        {"edtRemainingBalance", 538, 58},
        {"edtAppreciatedValue", 538, 82},
        {"edtTotalEquity", 538, 106},
        {"edtTaxSavings", 538, 130},
        {"edtAveragePaymentBuy", 538, 154},
        {"edtTotalPaidBuy", 538, 178},
        {"edtAveragePaymentRent", 538, 226},
        {"edtTotalPaidRent", 538, 250},
        {"edtTotalSavings", 538, 274},
    };
    for (const auto& f : fields)
        QTest::newRow(f.name) << QString::fromLatin1(f.name) << QRect(f.x, f.y, 103, 23);
}

void TestClassicLayout::controlsStandWhereTheyWereDrawn() {
    QFETCH(QString, name);
    QFETCH(QRect, at96);
    auto* control = w->findChild<QWidget*>(name);
    QVERIFY(control);
    const QRect expected(w->scaled(at96.x()), w->scaled(at96.y()), w->scaled(at96.width()),
                         w->scaled(at96.height()));
    QCOMPARE(control->geometry(), expected);
}

void TestClassicLayout::taxRateShowsWhole_data() {
    QTest::addColumn<QString>("rate");
    for (const char* rate : {"25", "35", "27.5", "39.6", "10.0", "88.8", "99.9"})
        QTest::newRow(rate) << QString::fromLatin1(rate);
}

void TestClassicLayout::taxRateShowsWhole() {
    QFETCH(QString, rate);
    QComboBox* box = taxRateBox(w);
    box->setEditText(rate);
    QCOMPARE(box->lineEdit()->displayText(), rate);
    QVERIFY2(textNeed(box->lineEdit()->font(), rate) <= textRoom(box->lineEdit()),
             qPrintable(QStringLiteral("needs %1, has %2")
                            .arg(textNeed(box->lineEdit()->font(), rate))
                            .arg(textRoom(box->lineEdit()))));
    // The line edit sits in the room the style gives the box's text.
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = true;
    option.frame = box->hasFrame();
    const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                     QStyle::SC_ComboBoxEditField, box);
    QVERIFY(field.contains(box->lineEdit()->geometry()));
}

void TestClassicLayout::taxRateBoxGrowsOnlyAsFarAsNeeded() {
    QComboBox* box = taxRateBox(w);
    // Its right edge, row and height stay; the label ends 5 pixels left of it, as before.
    QCOMPARE(box->geometry().right() + 1, w->scaled(442 + 41));
    QCOMPARE(box->y(), w->scaled(130));
    QCOMPARE(box->height(), w->scaled(23));
    QVERIFY(box->width() >= w->scaled(41));
    auto* label = child<QLabel>(w, "Label15");
    QCOMPARE(label->geometry().right() + 1, box->x() - w->scaled(5));
    // One pixel narrower and the widest rate would no longer show whole.
    const QString widest = hw::widestTaxRate(box->fontMetrics(), box->locale());
    if (box->width() > w->scaled(41)) {
        QCOMPARE(hw::taxRateBoxWidth(box, box->width() - 1, box->height()), box->width());
        box->resize(box->width() - 1, box->height());
        QVERIFY(textNeed(box->font(), widest) > textRoom(box->lineEdit()));
    }
    // Its neighbours keep clear of it.
    for (const char* neighbour : {"Label12", "edtAmountBorrowed", "Label15"})
        QVERIFY2(!child<QWidget>(w, neighbour)->geometry().intersects(box->geometry()), neighbour);
}

QTEST_MAIN(TestClassicLayout)
#include "tst_classiclayout.moc"
