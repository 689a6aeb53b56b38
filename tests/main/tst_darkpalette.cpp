// With a dark palette on the application every text stays readable (4.5:1 by the WCAG formula),
// the yellow result fields keep black text, links are lightened rather than lost, and the charts
// take the palette's colours.

#include "AboutDialog.h"
#include "ChartView.h"
#include "Contrast.h"
#include "DisclaimerDialog.h"
#include "MainFixture.h"
#include "StatusBar.h"

#include <QAbstractAxis>
#include <QAction>
#include <QApplication>
#include <QChart>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QStyleFactory>
#include <QTest>
#include <QXYSeries>

namespace {

QPalette darkPalette() {
    QPalette p(QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
    p.setColor(QPalette::Base, QColor(0x23, 0x23, 0x23));
    p.setColor(QPalette::Text, QColor(0xEE, 0xEE, 0xEE));
    p.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::ButtonText, QColor(0xEE, 0xEE, 0xEE));
    p.setColor(QPalette::Link, QColor(0x2A, 0x82, 0xDA));
    return p;
}

// The colour a widget's text is drawn in and the colour behind it.
QPair<QColor, QColor> textAndBackground(const QWidget* w) {
    if (auto* edit = qobject_cast<const QLineEdit*>(w))
        return {edit->palette().color(QPalette::Text), edit->palette().color(QPalette::Base)};
    return {w->palette().color(w->foregroundRole()), hw::backgroundBehind(w)};
}

QString describe(const QPair<QColor, QColor>& colours) {
    return QStringLiteral("%1 on %2: %3")
        .arg(colours.first.name(), colours.second.name())
        .arg(hw::contrastRatio(colours.first, colours.second), 0, 'f', 2);
}

} // namespace

class TestDarkPalette : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(darkPalette());
    }
    void init() {
        fixture = std::make_unique<MainFixture>();
        fixture->writeIni("[GeneralValues]\nRun=1\n");
        w = fixture->start();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }
    void cleanup() { fixture.reset(); }

    void mainWindowTextReads_data();
    void mainWindowTextReads();
    void yellowFieldsKeepBlackText_data();
    void yellowFieldsKeepBlackText();
    void inputFieldsAlike();
    void statusBarPanelsRead();
    void secondaryWindowTextReads_data();
    void secondaryWindowTextReads();
    void chartsFollowThePalette();
    void paletteChangedWhileRunning();

private:
    std::unique_ptr<MainFixture> fixture;
    hw::MainWindow* w = nullptr;
};

void TestDarkPalette::mainWindowTextReads_data() {
    QTest::addColumn<QString>("name");
    for (const char* name :
         {"Label1", "Label19", "Label15", "Label22", "lblInformation", "lblResults", "lblSummary",
          "edtCurrentRent", "edtAnnualHomeownersInsurance", "edtTotalSavings", "HTMLabel2"})
        QTest::newRow(name) << QString::fromLatin1(name);
    QTest::newRow("tax-rate box") << QStringLiteral("cbTaxRate");
}

void TestDarkPalette::mainWindowTextReads() {
    QFETCH(QString, name);
    QWidget* control = w->findChild<QWidget*>(name);
    QVERIFY(control);
    if (auto* box = qobject_cast<QComboBox*>(control))
        control = box->lineEdit();
    const auto colours = textAndBackground(control);
    QVERIFY2(hw::contrastRatio(colours.first, colours.second) >= hw::TextContrast,
             qPrintable(describe(colours)));
}

void TestDarkPalette::yellowFieldsKeepBlackText_data() {
    QTest::addColumn<QString>("name");
    for (const char* name : {"edtAmountBorrowed", "edtMonthlyPayment", "edtTotalEquity",
                             "edtTotalExpendituresBUYING", "edtTotalSavings"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestDarkPalette::yellowFieldsKeepBlackText() {
    QFETCH(QString, name);
    hw::NumericField* yellow = field(w, name.toLatin1().constData());
    QCOMPARE(yellow->palette().color(QPalette::Base), QColor(Qt::yellow));
    QCOMPARE(yellow->palette().color(QPalette::Text), QColor(Qt::black));
    // And that is what is painted: inside the frame, the darkest pixel (a glyph's stem) reads
    // on the yellow.
    const QImage image = yellow->grab().toImage();
    const QRect inside =
        QRect(QPoint(0, 0), image.size() / image.devicePixelRatio()).adjusted(4, 4, -4, -4);
    QColor darkest(Qt::yellow);
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (hw::relativeLuminance(c) < hw::relativeLuminance(darkest))
                darkest = c;
        }
    }
    QVERIFY2(hw::contrastRatio(darkest, Qt::yellow) >= 10, qPrintable(darkest.name()));
}

// Every input field of the classic window has the same colours, whatever the palette.
void TestDarkPalette::inputFieldsAlike() {
    const hw::NumericField* rent = field(w, "edtCurrentRent");
    int inputs = 0;
    for (const hw::NumericField* f : w->findChildren<hw::NumericField*>()) {
        if (f->focusPolicy() != Qt::StrongFocus)
            continue; // a result field
        ++inputs;
        for (QPalette::ColorRole role : {QPalette::Base, QPalette::Text})
            QVERIFY2(
                f->palette().color(role) == rent->palette().color(role),
                qPrintable(f->objectName() + QLatin1Char(' ') + f->palette().color(role).name()));
    }
    // The eleventh input, the tax rate, is a box of its own.
    QCOMPARE(inputs, 10);
}

void TestDarkPalette::statusBarPanelsRead() {
    const auto* bar = child<hw::StatusBar>(w, "statusBar");
    const QColor background = bar->palette().color(QPalette::Window);
    for (int i = 0; i < bar->panelCount(); ++i) {
        const QColor text = bar->panel(i).color;
        QVERIFY2(hw::contrastRatio(text, background) >= hw::TextContrast,
                 qPrintable(bar->panel(i).name + QLatin1Char(' ') + describe({text, background})));
    }
}

void TestDarkPalette::secondaryWindowTextReads_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::newRow("about title") << "about"
                                 << "lblTitle";
    QTest::newRow("about edition in red") << "about"
                                          << "lblEdition";
    QTest::newRow("about link") << "about"
                                << "urlHome";
    QTest::newRow("disclaimer text") << "disclaimer"
                                     << "HTMLabel1";
}

void TestDarkPalette::secondaryWindowTextReads() {
    QFETCH(QString, window);
    QFETCH(QString, name);
    std::unique_ptr<QWidget> dialog;
    if (window == QLatin1String("about")) {
        hw::AboutDialog::Setup setup;
        setup.homePage = QStringLiteral("https://www.example.com/");
        dialog = std::make_unique<hw::AboutDialog>(fixture->shell, setup);
    } else {
        dialog = std::make_unique<hw::DisclaimerDialog>(fixture->shell, nullptr);
        dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    }
    QWidget* control = dialog->findChild<QWidget*>(name);
    QVERIFY(control);
    const auto colours = textAndBackground(control);
    QVERIFY2(hw::contrastRatio(colours.first, colours.second) >= hw::TextContrast,
             qPrintable(describe(colours)));
}

void TestDarkPalette::chartsFollowThePalette() {
    w->findChild<QAction*>(QStringLiteral("mnuFileYearByYear"))->trigger();
    w->findChild<QAction*>(QStringLiteral("mnuFileNetWorth"))->trigger();
    const QList<hw::ChartView*> views = w->findChildren<hw::ChartView*>();
    QCOMPARE(views.size(), 2);
    for (hw::ChartView* view : views) {
        QChart* chart = view->chart();
        const QColor background = chart->backgroundBrush().color();
        QCOMPARE(background, QApplication::palette().color(QPalette::Base));
        QVERIFY(hw::contrastRatio(chart->legend()->labelColor(), background) >= hw::TextContrast);
        for (QAbstractAxis* axis : chart->axes()) {
            QVERIFY(hw::contrastRatio(axis->labelsBrush().color(), background) >= hw::TextContrast);
            QVERIFY(hw::contrastRatio(axis->titleBrush().color(), background) >= hw::TextContrast);
        }
        for (QAbstractSeries* series : chart->series()) {
            if (auto* xy = qobject_cast<QXYSeries*>(series)) {
                const QColor colour =
                    xy->pen().style() == Qt::NoPen ? xy->color() : xy->pen().color();
                QVERIFY2(hw::contrastRatio(colour, background) >= hw::GraphicContrast,
                         qPrintable(series->objectName() + QLatin1Char(' ') +
                                    describe({colour, background})));
            }
        }
    }
}

void TestDarkPalette::paletteChangedWhileRunning() {
    // Back to a light palette: the classic black text and the blue web panel return.
    QApplication::setPalette(QPalette(QColor(0xEF, 0xEF, 0xEF)));
    // Qt passes the new palette on through posted events.
    QTRY_COMPARE(child<QLabel>(w, "Label1")->palette().color(QPalette::WindowText),
                 QColor(Qt::black));
    const auto* bar = child<hw::StatusBar>(w, "statusBar");
    QCOMPARE(bar->panel(0).color, QColor(Qt::blue));
    QApplication::setPalette(darkPalette());
    QTRY_VERIFY(!hw::isLight(w->palette().color(QPalette::Window)));
    QCoreApplication::processEvents();
    for (const char* name : {"Label1", "edtAnnualHomeownersInsurance"}) {
        const auto colours = textAndBackground(child<QWidget>(w, name));
        QVERIFY2(hw::contrastRatio(colours.first, colours.second) >= hw::TextContrast,
                 qPrintable(name + QLatin1Char(' ') + describe(colours)));
    }
    QVERIFY(hw::contrastRatio(bar->panel(0).color, bar->palette().color(QPalette::Window)) >=
            hw::TextContrast);
}

QTEST_MAIN(TestDarkPalette)
#include "tst_darkpalette.moc"
