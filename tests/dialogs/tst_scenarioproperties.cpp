// The Scenario Properties window on its own. How the main window uses it is tested with the
// main window.

#include "HelpSystem.h"
#include "ScenarioPropertiesDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

class RecordingHelp : public hw::HelpSystem {
public:
    void setHelpFile(const QString&) override {}
    QString helpFile() const override { return {}; }
    bool showContents() override {
        calls << QStringLiteral("contents");
        return true;
    }
    bool showContext(int number) override {
        calls << QStringLiteral("context %1").arg(number);
        return true;
    }
    void closeAll() override { calls << QStringLiteral("close"); }
    QStringList calls;
};

} // namespace

class TestScenarioProperties : public QObject {
    Q_OBJECT
private slots:
    void showsAndReturnsNameAndNotes_data();
    void showsAndReturnsNameAndNotes();
    void helpOpensTheScenariosTopic();

private:
    RecordingHelp m_help;
};

void TestScenarioProperties::showsAndReturnsNameAndNotes_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("fileShown");
    QTest::addColumn<QString>("typedName");
    QTest::addColumn<QString>("name");
    QTest::newRow("saved") << "/home/ann/oak.hearthwise"
                           << "/home/ann/oak.hearthwise"
                           << "Oak Lane"
                           << "Oak Lane";
    QTest::newRow("not saved, blanks around the name") << ""
                                                       << "Not saved yet"
                                                       << "  Oak Lane \t"
                                                       << "Oak Lane";
    QTest::newRow("name cleared") << "/s/a.hearthwise"
                                  << "/s/a.hearthwise"
                                  << "   "
                                  << "";
}

void TestScenarioProperties::showsAndReturnsNameAndNotes() {
    QFETCH(QString, path);
    QFETCH(QString, fileShown);
    QFETCH(QString, typedName);
    QFETCH(QString, name);
    hw::ScenarioPropertiesDialog dialog(m_help, QStringLiteral("Maple"),
                                        QStringLiteral("line 1\nline 2"), path);
    auto* nameField = dialog.findChild<QLineEdit*>(QStringLiteral("edtScenarioName"));
    auto* notes = dialog.findChild<QPlainTextEdit*>(QStringLiteral("memScenarioNotes"));
    QVERIFY(nameField && notes);
    QCOMPARE(nameField->text(), QStringLiteral("Maple"));
    QCOMPARE(notes->toPlainText(), QStringLiteral("line 1\nline 2"));
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("lblScenarioFile"))->text(), fileShown);

    nameField->setText(typedName);
    notes->setPlainText(QStringLiteral("asked the bank\n"));
    QCOMPARE(dialog.name(), name);
    QCOMPARE(dialog.notes(), QStringLiteral("asked the bank\n"));
}

void TestScenarioProperties::helpOpensTheScenariosTopic() {
    m_help.calls.clear();
    hw::ScenarioPropertiesDialog dialog(m_help, QStringLiteral("Maple"), QString(), QString());
    auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("btnsScenarioProperties"));
    QVERIFY(buttons);
    buttons->button(QDialogButtonBox::Help)->click();
    QCOMPARE(m_help.calls, QStringList{QStringLiteral("context 15200")});
}

QTEST_MAIN(TestScenarioProperties)
#include "tst_scenarioproperties.moc"
