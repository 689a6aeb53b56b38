#include "HelpViewer.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QtTest>

using hw::HelpViewer;

class TestHelpViewer : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void defaultTopicShowsWithItsContentsEntry();
    void contextOpensItsTopic();
    void unknownContextShowsDefaultTopicWithNote_data();
    void unknownContextShowsDefaultTopicWithNote();
    void contentsListsTheTopicsNested();
    void choosingAnEntryShowsItsTopic();
    void linksLeadToOtherTopics();
    void linkToAMissingPageSaysSo();
    void backAndForwardRetraceTheTopics();
    void picturesAndStyleComeFromTheFile();
    void nothingIsReadFromOutsideTheFile();
    void unusableFileIsExplainedInTheWindow_data();
    void unusableFileIsExplainedInTheWindow();
    void aGoodFileAfterABadOneShowsNormally();

private:
    QTextBrowser* browser() const { return viewer_->findChild<QTextBrowser*>("helpTopic"); }
    QTreeWidget* contents() const { return viewer_->findChild<QTreeWidget*>("helpContents"); }
    QAction* action(const char* name) const { return viewer_->findChild<QAction*>(name); }
    QString shownText() const { return browser()->toPlainText(); }

    QString builtFile_;
    QTemporaryDir scratch_;
    HelpViewer* viewer_ = nullptr;
};

void TestHelpViewer::initTestCase() {
    builtFile_ = QCoreApplication::applicationDirPath() + QStringLiteral("/hearthw.chm");
    QVERIFY2(QFileInfo::exists(builtFile_), qPrintable(builtFile_));
    QVERIFY(scratch_.isValid());
}

void TestHelpViewer::init() {
    viewer_ = new HelpViewer;
}

void TestHelpViewer::cleanup() {
    delete viewer_;
    viewer_ = nullptr;
}

void TestHelpViewer::defaultTopicShowsWithItsContentsEntry() {
    QVERIFY(viewer_->openFile(builtFile_));
    QCOMPARE(viewer_->windowTitle(), QStringLiteral("Hearthwise Help"));
    QVERIFY(viewer_->showDefaultTopic());
    QCOMPARE(viewer_->currentTopic(), QStringLiteral("/default.html"));
    QVERIFY(shownText().contains(QStringLiteral("Welcome to Hearthwise")));
    QVERIFY(viewer_->noteText().isEmpty());
    QCOMPARE(contents()->currentItem()->text(0), QStringLiteral("Welcome to Hearthwise"));
}

void TestHelpViewer::contextOpensItsTopic() {
    QVERIFY(viewer_->openFile(builtFile_));
    QVERIFY(viewer_->showContext(10000));
    QCOMPARE(viewer_->currentTopic(), QStringLiteral("/newuser.html"));
    QVERIFY(shownText().contains(QStringLiteral("Getting started")));
    QCOMPARE(contents()->currentItem()->text(0), QStringLiteral("Getting started"));
}

void TestHelpViewer::unknownContextShowsDefaultTopicWithNote_data() {
    QTest::addColumn<int>("context");
    QTest::newRow("tax-rate box's number") << 130;
    QTest::newRow("zero") << 0;
    QTest::newRow("negative") << -1;
}

void TestHelpViewer::unknownContextShowsDefaultTopicWithNote() {
    QFETCH(int, context);
    QVERIFY(viewer_->openFile(builtFile_));
    QVERIFY(!viewer_->showContext(context));
    QCOMPARE(viewer_->currentTopic(), QStringLiteral("/default.html"));
    QVERIFY(viewer_->noteText().contains(QString::number(context)));
    // The note belongs to that one showing only.
    QVERIFY(viewer_->showContext(10000));
    QVERIFY(viewer_->noteText().isEmpty());
}

void TestHelpViewer::contentsListsTheTopicsNested() {
    QVERIFY(viewer_->openFile(builtFile_));
    QTreeWidget* tree = contents();
    QStringList top;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        top << tree->topLevelItem(i)->text(0);
    QCOMPARE(top,
             (QStringList{"Welcome to Hearthwise", "Getting started", "How the comparison works",
                          "What you enter", "What Hearthwise works out", "The verdict",
                          "Commands, menus and keys", "Where your values are saved",
                          "When a message appears"}));
    QCOMPARE(tree->topLevelItem(3)->childCount(), 11);
    QCOMPARE(tree->topLevelItem(4)->childCount(), 12);
    QCOMPARE(tree->topLevelItem(4)->child(1)->text(0),
             QStringLiteral("Your Monthly Payment (P&I)"));
}

void TestHelpViewer::choosingAnEntryShowsItsTopic() {
    QVERIFY(viewer_->openFile(builtFile_));
    QVERIFY(viewer_->showDefaultTopic());
    contents()->setCurrentItem(contents()->topLevelItem(3)->child(9));
    QCOMPARE(viewer_->currentTopic(), QStringLiteral("/in_insurance.html"));
    QVERIFY(shownText().contains(QStringLiteral("Annual Homeowners Insurance")));
}

void TestHelpViewer::linksLeadToOtherTopics() {
    QVERIFY(viewer_->openFile(builtFile_));
    QVERIFY(viewer_->showTopic(QStringLiteral("inputs.html")));
    // What a click on <a href="in_rent.html"> hands on, resolved against the page.
    emit browser()->anchorClicked(browser()->source().resolved(QUrl("in_rent.html")));
    QCOMPARE(viewer_->currentTopic(), QStringLiteral("/in_rent.html"));
    QVERIFY(shownText().contains(QStringLiteral("twelve times")));
    QCOMPARE(contents()->currentItem()->text(0), QStringLiteral("Current Rent"));
}

void TestHelpViewer::linkToAMissingPageSaysSo() {
    QVERIFY(viewer_->openFile(builtFile_));
    QVERIFY(viewer_->showDefaultTopic());
    emit browser()->anchorClicked(browser()->source().resolved(QUrl("nothere.html")));
    QVERIFY(shownText().contains(QStringLiteral("This page is missing")));
}

void TestHelpViewer::backAndForwardRetraceTheTopics() {
    QVERIFY(viewer_->openFile(builtFile_));
    QVERIFY(!action("helpBack")->isEnabled());
    QVERIFY(viewer_->showDefaultTopic());
    QVERIFY(viewer_->showTopic(QStringLiteral("verdict.html")));
    QVERIFY(viewer_->showTopic(QStringLiteral("errors.html")));
    action("helpBack")->trigger();
    QCOMPARE(viewer_->currentTopic(), QStringLiteral("/verdict.html"));
    action("helpBack")->trigger();
    QCOMPARE(viewer_->currentTopic(), QStringLiteral("/default.html"));
    QVERIFY(!action("helpBack")->isEnabled());
    QVERIFY(action("helpForward")->isEnabled());
    action("helpForward")->trigger();
    QCOMPARE(viewer_->currentTopic(), QStringLiteral("/verdict.html"));
    action("helpHome")->trigger();
    QCOMPARE(viewer_->currentTopic(), QStringLiteral("/default.html"));
}

void TestHelpViewer::picturesAndStyleComeFromTheFile() {
    QVERIFY(viewer_->openFile(builtFile_));
    QVERIFY(viewer_->showDefaultTopic());
    QTextDocument* document = browser()->document();
    const QVariant picture =
        document->resource(QTextDocument::ImageResource, QUrl("images/house.png"));
    QCOMPARE(picture.value<QImage>().size(), QSize(96, 96));
    const QVariant style =
        browser()->loadResource(QTextDocument::StyleSheetResource, QUrl("chm:/style.css"));
    QVERIFY(style.toString().contains(QStringLiteral(".formula")));
}

void TestHelpViewer::nothingIsReadFromOutsideTheFile() {
    const QString outside = scratch_.filePath(QStringLiteral("outside.html"));
    QFile file(outside);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<p>outside</p>");
    file.close();
    QVERIFY(viewer_->openFile(builtFile_));
    QVERIFY(viewer_->showDefaultTopic());
    QVERIFY(browser()
                ->loadResource(QTextDocument::HtmlResource, QUrl::fromLocalFile(outside))
                .isNull());
    emit browser()->anchorClicked(QUrl::fromLocalFile(outside));
    QCOMPARE(viewer_->currentTopic(), QStringLiteral("/default.html"));
}

void TestHelpViewer::unusableFileIsExplainedInTheWindow_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QString>("problem");

    QFile built(QCoreApplication::applicationDirPath() + QStringLiteral("/hearthw.chm"));
    QVERIFY(built.open(QIODevice::ReadOnly));
    const QByteArray whole = built.readAll();
    QTest::newRow("missing file") << QByteArray() << false << "The help file could not be found.";
    QTest::newRow("truncated file")
        << whole.left(whole.size() / 3) << true << "The help file is damaged.";
    QTest::newRow("empty file") << QByteArray() << true << "The help file is damaged.";
}

void TestHelpViewer::unusableFileIsExplainedInTheWindow() {
    QFETCH(QByteArray, content);
    QFETCH(bool, exists);
    QFETCH(QString, problem);
    const QString path = scratch_.filePath(QString::fromLatin1(QTest::currentDataTag()) + ".chm");
    if (exists) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QVERIFY(!viewer_->openFile(path));
    QCOMPARE(viewer_->problemText(), problem);
    QVERIFY(shownText().contains(problem));
    QVERIFY(shownText().contains(path));
    QVERIFY(!viewer_->showDefaultTopic());
    QVERIFY(!viewer_->showContext(10000));
    QVERIFY(shownText().contains(problem));
    QCOMPARE(contents()->topLevelItemCount(), 0);
}

void TestHelpViewer::aGoodFileAfterABadOneShowsNormally() {
    QVERIFY(!viewer_->openFile(scratch_.filePath(QStringLiteral("absent.chm"))));
    QVERIFY(viewer_->openFile(builtFile_));
    QVERIFY(viewer_->problemText().isEmpty());
    QVERIFY(viewer_->showContext(10000));
    QVERIFY(shownText().contains(QStringLiteral("Getting started")));
    QVERIFY(contents()->isEnabled());
}

QTEST_MAIN(TestHelpViewer)
#include "tst_helpviewer.moc"
