// The one question for a file to open or a place to save: the dialog each mode shows, and the
// answerer tests put in its place.

#include "FileQuestion.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <optional>

// Drives FileQuestion both ways it can be answered: by a real modal file dialog and by a function
// installed in its place. Since a modal dialog blocks the caller, the dialog tests first start a
// polling timer, then ask; the timer fires inside the dialog's own event loop, records what it
// shows and closes it. The answerer tests return a fixed path and check that the arguments arrive
// and that no window is made. Answerers are shared between tests, so init() clears the path
// answerer before each run.
Q_DECLARE_METATYPE(hw::FileQuestion::Mode)
Q_DECLARE_METATYPE(QFileDialog::AcceptMode)
Q_DECLARE_METATYPE(QFileDialog::FileMode)

namespace {

// What the modal dialog looked like when it came up; it is then cancelled or accepted.
struct SeenDialog {
    // Stays false if no dialog came up, which tells a cancelled dialog from one that was never
    // shown, as both can give an empty answer.
    bool seen = false;
    QString title;
    QFileDialog::AcceptMode acceptMode = QFileDialog::AcceptOpen;
    QFileDialog::FileMode fileMode = QFileDialog::AnyFile;
    QString directory;
    QStringList filters;
};

// Waits for the dialog the question opens, records it and answers with `choose` (cancels when
// empty).
void answerDialog(SeenDialog& seen, const QString& choose) {
    // Call this before the question is asked, because the asking call does not return until the
    // dialog closes. The caller's record is held by reference and must live until the timer has
    // fired on the dialog; the path is copied.
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, &seen, choose] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // The timer may fire before the dialog is up; it then does nothing and tries again 10 ms
        // later.
        if (!dialog)
            return;
        seen.seen = true;
        seen.title = dialog->windowTitle();
        seen.acceptMode = dialog->acceptMode();
        seen.fileMode = dialog->fileMode();
        seen.directory = dialog->directory().absolutePath();
        seen.filters = dialog->nameFilters();
        if (choose.isEmpty()) {
            dialog->reject();
        } else {
            // As the user types a name into the dialog's name field.
            if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                name->setText(choose);
            // QFileDialog makes accept() protected, while QDialog has it public. The call is
            // virtual, so the file dialog's own handling still runs.
            static_cast<QDialog*>(dialog)->accept();
        }
        // One dialog, one answer: the timer goes away so that it cannot close a later dialog.
        poll->deleteLater();
    });
    poll->start(10);
}

} // namespace

class TestFileQuestion : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before every test function and every data row. Some answerers capture a
    // test's locals by reference, so none may survive into the next run.
    void init() { hw::FileQuestion::setAnswerer({}); }
    void dialogForEachMode_data();
    void dialogForEachMode();
    void savingReturnsTheChosenPath();
    void answererTakesTheQuestion_data();
    void answererTakesTheQuestion();
    void emptyAnswererRestoresTheDialog();
    void choiceStandsBelowTheFileType_data();
    void choiceStandsBelowTheFileType();
    void answererTakesTheChoiceToo_data();
    void answererTakesTheChoiceToo();
};

void TestFileQuestion::dialogForEachMode_data() {
    // The enum can be a column type because it is declared as a metatype at the top.
    QTest::addColumn<hw::FileQuestion::Mode>("mode");
    QTest::addColumn<QFileDialog::AcceptMode>("acceptMode");
    QTest::addColumn<QFileDialog::FileMode>("fileMode");
    QTest::newRow("open asks for an existing file")
        << hw::FileQuestion::Mode::Open << QFileDialog::AcceptOpen << QFileDialog::ExistingFile;
    QTest::newRow("save asks for any name")
        << hw::FileQuestion::Mode::Save << QFileDialog::AcceptSave << QFileDialog::AnyFile;
}

void TestFileQuestion::dialogForEachMode() {
    QFETCH(hw::FileQuestion::Mode, mode);
    QFETCH(QFileDialog::AcceptMode, acceptMode);
    QFETCH(QFileDialog::FileMode, fileMode);
    QTemporaryDir folder;
    SeenDialog seen;
    // An empty path makes the helper cancel, so the answer checked below must be empty.
    answerDialog(seen, QString());
    const QString answer =
        hw::FileQuestion::ask(nullptr, mode, QStringLiteral("Pick One"), folder.path(),
                              QStringLiteral("Hearthwise scenarios (*.hearthwise)"));
    QVERIFY(seen.seen);
    QVERIFY(answer.isEmpty());
    QCOMPARE(seen.title, QStringLiteral("Pick One"));
    QCOMPARE(seen.acceptMode, acceptMode);
    QCOMPARE(seen.fileMode, fileMode);
    // Both sides go through QDir, so the paths are compared in the same form.
    QCOMPARE(seen.directory, QDir(folder.path()).absolutePath());
    QCOMPARE(seen.filters, QStringList{QStringLiteral("Hearthwise scenarios (*.hearthwise)")});
}

void TestFileQuestion::savingReturnsTheChosenPath() {
    QTemporaryDir folder;
    // Differs from the proposed name passed below, so the test fails if the proposal is returned
    // in place of what was typed.
    const QString chosen = QDir(folder.path()).filePath(QStringLiteral("report.pdf"));
    SeenDialog seen;
    answerDialog(seen, chosen);
    const QString answer =
        hw::FileQuestion::ask(nullptr, hw::FileQuestion::Mode::Save, QStringLiteral("Save"),
                              QDir(folder.path()).filePath(QStringLiteral("proposed.pdf")),
                              QStringLiteral("PDF (*.pdf)"));
    QVERIFY(seen.seen);
    QCOMPARE(answer, chosen);
}

void TestFileQuestion::answererTakesTheQuestion_data() {
    QTest::addColumn<hw::FileQuestion::Mode>("mode");
    QTest::newRow("open") << hw::FileQuestion::Mode::Open;
    QTest::newRow("save") << hw::FileQuestion::Mode::Save;
}

void TestFileQuestion::answererTakesTheQuestion() {
    QFETCH(hw::FileQuestion::Mode, mode);
    QWidget parent;
    QStringList asked;
    QWidget* askedParent = nullptr;
    // Empty until the answerer runs, so the comparison below also fails if it was never called.
    std::optional<hw::FileQuestion::Mode> askedMode;
    hw::FileQuestion::setAnswerer([&](QWidget* p, hw::FileQuestion::Mode m, const QString& caption,
                                      const QString& path, const QString& filter) {
        askedParent = p;
        askedMode = m;
        asked << caption << path << filter;
        return QStringLiteral("/answered/file");
    });
    QCOMPARE(hw::FileQuestion::ask(&parent, mode, QStringLiteral("Caption"),
                                   QStringLiteral("/start/here"), QStringLiteral("All (*)")),
             QStringLiteral("/answered/file"));
    QCOMPARE(askedParent, &parent);
    QCOMPARE(askedMode, std::optional(mode));
    QCOMPARE(asked, (QStringList{QStringLiteral("Caption"), QStringLiteral("/start/here"),
                                 QStringLiteral("All (*)")}));
    // The one top-level widget is the parent made above, which counts even though it is never
    // shown.
    QVERIFY(QApplication::topLevelWidgets().size() == 1); // no dialog was made
}

void TestFileQuestion::emptyAnswererRestoresTheDialog() {
    hw::FileQuestion::setAnswerer([](QWidget*, hw::FileQuestion::Mode, const QString&,
                                     const QString&,
                                     const QString&) { return QStringLiteral("/answered"); });
    // An empty function removes the answerer set just before. Were it still in place, the answer
    // would be "/answered" and no dialog would be seen.
    hw::FileQuestion::setAnswerer({});
    SeenDialog seen;
    answerDialog(seen, QString());
    QVERIFY(hw::FileQuestion::ask(nullptr, hw::FileQuestion::Mode::Open, QStringLiteral("Open"),
                                  QDir::tempPath(), QString())
                .isEmpty());
    QVERIFY(seen.seen);
}

void TestFileQuestion::choiceStandsBelowTheFileType_data() {
    QTest::addColumn<bool>("accept");
    QTest::addColumn<int>("selected");
    // The timer switches the box to option 0 in both rows. Saving takes that over, so 1 becomes 0;
    // cancelling leaves the proposed 1.
    QTest::newRow("the other option, saved") << true << 0;
    QTest::newRow("the other option, then cancelled") << false << 1;
}

// The choice is a labelled box in the dialog's own grid, under the file type, proposing the
// option given; the option in it when the user saves is the one chosen.
void TestFileQuestion::choiceStandsBelowTheFileType() {
    QFETCH(bool, accept);
    QFETCH(int, selected);
    QTemporaryDir folder;
    const QString chosen = QDir(folder.path()).filePath(QStringLiteral("report.pdf"));
    hw::FileQuestion::Choice choice;
    choice.Label = QStringLiteral("&Paper size:");
    choice.ObjectName = QStringLiteral("cboPaper");
    choice.Options = {QStringLiteral("Letter"), QStringLiteral("A4")};
    // Proposes the second option, since a box that ignored the proposal would show the first one,
    // index 0.
    choice.Selected = 1;

    bool seen = false;
    QString label;
    QStringList options;
    // Starts at a value no filled box reports, so a box, grid or file type that is not found makes
    // the test fail.
    int proposed = -1;
    bool belowType = false;
    auto* poll = new QTimer(qApp);
    // Works like answerDialog(), but also reads and changes the added box while the dialog is
    // open.
    QObject::connect(poll, &QTimer::timeout, poll, [&, poll] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        seen = true;
        auto* box = dialog->findChild<QComboBox*>(QStringLiteral("cboPaper"));
        auto* grid = qobject_cast<QGridLayout*>(dialog->layout());
        auto* type = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        if (box && grid && type) {
            // The label is recognised by being the box's buddy, so a label merely placed next to
            // it would leave the text empty and fail.
            for (QLabel* l : dialog->findChildren<QLabel*>())
                if (l->buddy() == box)
                    label = l->text();
            for (int i = 0; i < box->count(); ++i)
                options << box->itemText(i);
            proposed = box->currentIndex();
            // Only the rows matter; span takes the column and both spans and is thrown away.
            int boxRow = 0, typeRow = 0, span = 0;
            grid->getItemPosition(grid->indexOf(box), &boxRow, &span, &span, &span);
            grid->getItemPosition(grid->indexOf(type), &typeRow, &span, &span, &span);
            belowType = boxRow > typeRow;
            // Must follow the reading of currentIndex(), or the proposed option would be recorded
            // as 0 instead of 1.
            box->setCurrentIndex(0);
        }
        if (accept) {
            if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                name->setText(chosen);
            static_cast<QDialog*>(dialog)->accept();
        } else {
            dialog->reject();
        }
        poll->deleteLater();
    });
    poll->start(10);
    // Blocks here while the timer above answers. The chosen option comes back in choice.Selected,
    // the path as the return value.
    const QString answer =
        hw::FileQuestion::askToSave(nullptr, QStringLiteral("Save Report"),
                                    QDir(folder.path()).filePath(QStringLiteral("proposed.pdf")),
                                    QStringLiteral("PDF (*.pdf)"), choice);
    QVERIFY(seen);
    QCOMPARE(label, QStringLiteral("&Paper size:"));
    QCOMPARE(options, choice.Options);
    QCOMPARE(proposed, 1);
    QVERIFY(belowType);
    QCOMPARE(answer, accept ? chosen : QString());
    QCOMPARE(choice.Selected, selected);
}

void TestFileQuestion::answererTakesTheChoiceToo_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("choiceAnswerer");
    QTest::addColumn<int>("selected");
    // The three rows cover a path with a choice answerer (1 becomes 0), a path without one (1
    // stays), and an empty path, where the choice answerer is set but must not be asked (1 stays).
    QTest::newRow("answered with a choice answerer") << QStringLiteral("/a.pdf") << true << 0;
    QTest::newRow("answered without one: the proposed option")
        << QStringLiteral("/a.pdf") << false << 1;
    QTest::newRow("cancelled: nothing chosen") << QString() << true << 1;
}

void TestFileQuestion::answererTakesTheChoiceToo() {
    QFETCH(QString, answer);
    QFETCH(bool, choiceAnswerer);
    QFETCH(int, selected);
    hw::FileQuestion::setAnswerer([&](QWidget*, hw::FileQuestion::Mode, const QString&,
                                      const QString&, const QString&) { return answer; });
    QStringList offered;
    if (choiceAnswerer)
        hw::FileQuestion::setChoiceAnswerer([&](const hw::FileQuestion::Choice& c) {
            // Records the options it was given, so an empty list afterwards shows that it was not
            // called.
            offered = c.Options;
            return 0;
        });
    hw::FileQuestion::Choice choice;
    choice.Options = {QStringLiteral("Letter"), QStringLiteral("A4")};
    choice.Selected = 1;
    QCOMPARE(hw::FileQuestion::askToSave(nullptr, QStringLiteral("Save"), QStringLiteral("/x.pdf"),
                                         QString(), choice),
             answer);
    // Cleared by hand because init() calls only setAnswerer(), and this function refers to the
    // local list above.
    hw::FileQuestion::setChoiceAnswerer({});
    QCOMPARE(choice.Selected, selected);
    // The options are offered only when there is both a choice answerer and a path; in the other
    // two rows the list stays empty.
    QCOMPARE(offered, choiceAnswerer && !answer.isEmpty() ? choice.Options : QStringList());
    // No parent is created in this test, so even a hidden dialog would show up as a top-level
    // widget.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

QTEST_MAIN(TestFileQuestion)
#include "tst_filequestion.moc"
