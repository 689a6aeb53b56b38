// Names, roles and descriptions that the program adds for screen readers where Qt has none.

#include "Accessibility.h"
#include "HtmlLabel.h"
#include "Shell.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

using hw::Accessibility;

namespace {

QAccessibleInterface* accessible(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    if (!iface)
        qFatal("no accessible interface");
    return iface;
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void nameFromCaption_data();
    void nameFromCaption();
    void chartsReadAsChartsWithWhatTheyShow();
    void htmlLabelReadsAsItsText();
    void innerPartsTakeTheirControlsName();
};

void TestAccessibility::nameFromCaption_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("name");
    QTest::newRow("access key") << "&Defaults"
                                << "Defaults";
    QTest::newRow("access key inside, colon") << "File &name:"
                                              << "File name";
    QTest::newRow("doubled ampersand shows one") << "Your Monthly Payment (P&&I)"
                                                 << "Your Monthly Payment (P&I)";
    QTest::newRow("colon and blanks") << "  Look in: "
                                      << "Look in";
    QTest::newRow("plain") << "Current Rent"
                           << "Current Rent";
    QTest::newRow("empty") << ""
                           << "";
}

void TestAccessibility::nameFromCaption() {
    QFETCH(QString, caption);
    QFETCH(QString, name);
    QCOMPARE(Accessibility::nameFromCaption(caption), name);
}

void TestAccessibility::chartsReadAsChartsWithWhatTheyShow() {
    QWidget chart;
    Accessibility::makeChart(&chart, QStringLiteral("Costs by year"));
    Accessibility::describe(&chart, QStringLiteral("Buying pays from year 6."));
    QAccessibleInterface* iface = accessible(&chart);
    QCOMPARE(iface->role(), QAccessible::Chart);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Costs by year"));
    QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("Buying pays from year 6."));
    Accessibility::describe(&chart, QStringLiteral("Buying never pays."));
    QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("Buying never pays."));
}

void TestAccessibility::htmlLabelReadsAsItsText() {
    hw::DesktopShell shell;
    hw::HtmlLabel label(shell);
    label.setHtml(QStringLiteral("<p align=\"center\">There is <b>NO WARRANTY</b>, see "
                                 "<a href=\"http://example.com\">our site</a>.</p>"));
    QAccessibleInterface* iface = accessible(&label);
    QCOMPARE(iface->role(), QAccessible::StaticText);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("There is NO WARRANTY, see our site."));
    label.setHtml(QStringLiteral("<p>Changed</p>"));
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Changed"));
}

// Labels standing beside their controls, as a form lays them out, without being their buddies.
void TestAccessibility::innerPartsTakeTheirControlsName() {
    QWidget form;
    auto* grid = new QGridLayout(&form);
    auto* typeLabel = new QLabel(QStringLiteral("Files of type:"));
    auto* types = new QComboBox;
    types->addItems({QStringLiteral("PDF files (*.pdf)"), QStringLiteral("All files (*)")});
    auto* wordsLabel = new QLabel(QStringLiteral("&Words:"));
    auto* words = new QLineEdit;
    words->setClearButtonEnabled(true);
    wordsLabel->setBuddy(words);
    auto* editable = new QComboBox;
    editable->setEditable(true);
    editable->setAccessibleName(QStringLiteral("Tax rate"));
    grid->addWidget(typeLabel, 0, 0);
    grid->addWidget(types, 0, 1);
    grid->addWidget(wordsLabel, 1, 0);
    grid->addWidget(words, 1, 1);
    grid->addWidget(editable, 2, 1);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    Accessibility::nameInnerParts(&form);
    QCOMPARE(types->view()->accessibleName(), QStringLiteral("Files of type"));
    QCOMPARE(typeLabel->buddy(), types);
    QCOMPARE(editable->view()->accessibleName(), QStringLiteral("Tax rate"));
    QCOMPARE(editable->lineEdit()->accessibleName(), QStringLiteral("Tax rate"));
    const QList<QToolButton*> clear = words->findChildren<QToolButton*>();
    QVERIFY(!clear.isEmpty());
    for (QToolButton* button : clear)
        QCOMPARE(accessible(button)->text(QAccessible::Name), QStringLiteral("Clear"));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
