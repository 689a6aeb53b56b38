// The one question for a file to open or a place to save: the dialog each mode shows, and the
// answerer tests put in its place.

#include "FileQuestion.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <optional>

Q_DECLARE_METATYPE(hw::FileQuestion::Mode)
Q_DECLARE_METATYPE(QFileDialog::AcceptMode)
Q_DECLARE_METATYPE(QFileDialog::FileMode)

namespace {

// What the modal dialog looked like when it came up; it is then cancelled or accepted.
struct SeenDialog {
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
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, &seen, choose] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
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
            static_cast<QDialog*>(dialog)->accept();
        }
        poll->deleteLater();
    });
    poll->start(10);
}

} // namespace

class TestFileQuestion : public QObject {
    Q_OBJECT
private slots:
    void init() { hw::FileQuestion::setAnswerer({}); }
    void dialogForEachMode_data();
    void dialogForEachMode();
    void savingReturnsTheChosenPath();
    void answererTakesTheQuestion_data();
    void answererTakesTheQuestion();
    void emptyAnswererRestoresTheDialog();
};

void TestFileQuestion::dialogForEachMode_data() {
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
    answerDialog(seen, QString());
    const QString answer =
        hw::FileQuestion::ask(nullptr, mode, QStringLiteral("Pick One"), folder.path(),
                              QStringLiteral("Hearthwise scenarios (*.hearthwise)"));
    QVERIFY(seen.seen);
    QVERIFY(answer.isEmpty());
    QCOMPARE(seen.title, QStringLiteral("Pick One"));
    QCOMPARE(seen.acceptMode, acceptMode);
    QCOMPARE(seen.fileMode, fileMode);
    QCOMPARE(seen.directory, QDir(folder.path()).absolutePath());
    QCOMPARE(seen.filters, QStringList{QStringLiteral("Hearthwise scenarios (*.hearthwise)")});
}

void TestFileQuestion::savingReturnsTheChosenPath() {
    QTemporaryDir folder;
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
    QVERIFY(QApplication::topLevelWidgets().size() == 1); // no dialog was made
}

void TestFileQuestion::emptyAnswererRestoresTheDialog() {
    hw::FileQuestion::setAnswerer([](QWidget*, hw::FileQuestion::Mode, const QString&,
                                     const QString&,
                                     const QString&) { return QStringLiteral("/answered"); });
    hw::FileQuestion::setAnswerer({});
    SeenDialog seen;
    answerDialog(seen, QString());
    QVERIFY(hw::FileQuestion::ask(nullptr, hw::FileQuestion::Mode::Open, QStringLiteral("Open"),
                                  QDir::tempPath(), QString())
                .isEmpty());
    QVERIFY(seen.seen);
}

QTEST_MAIN(TestFileQuestion)
#include "tst_filequestion.moc"
