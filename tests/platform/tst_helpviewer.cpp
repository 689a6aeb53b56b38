#include "HelpViewer.h"
#include "Shell.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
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
    void topicAskedForWhileReadingShowsOnceRead_data();
    void topicAskedForWhileReadingShowsOnceRead();
    void titlesShowTheirAmpersand();
    void indexFindsKeywordsAsTheyAreTyped_data();
    void indexFindsKeywordsAsTheyAreTyped();
    void indexKeywordWithSeveralTopicsOffersThem();
    void searchListsTopicsAndMarksTheWords();
    void searchWithoutResultsSaysSo_data();
    void searchWithoutResultsSaysSo();
    void eachPageTakesTheKeyboard();
    void tabGoesDownThePageToTheTopic_data();
    void tabGoesDownThePageToTheTopic();

private:
    bool openAndWait(const QString& path);
    QTreeWidget* tree(const char* name) const { return m_viewer->findChild<QTreeWidget*>(name); }
    QLineEdit* field(const char* name) const { return m_viewer->findChild<QLineEdit*>(name); }
    QTabWidget* pages() const { return m_viewer->findChild<QTabWidget*>("helpNavigation"); }
    QTextBrowser* browser() const { return m_viewer->findChild<QTextBrowser*>("helpTopic"); }
    QTreeWidget* contents() const { return m_viewer->findChild<QTreeWidget*>("helpContents"); }
    QAction* action(const char* name) const { return m_viewer->findChild<QAction*>(name); }
    QString shownText() const { return browser()->toPlainText(); }

    QString m_builtFile;
    QTemporaryDir m_scratch;
    hw::DesktopShell m_shell;
    HelpViewer* m_viewer = nullptr;
};

bool TestHelpViewer::openAndWait(const QString& path) {
    QSignalSpy opened(m_viewer, &HelpViewer::fileOpened);
    m_viewer->openFile(path);
    if (opened.isEmpty() && !opened.wait(30000))
        return false;
    return !m_viewer->isOpening() && m_viewer->isFileOpen();
}

void TestHelpViewer::initTestCase() {
    m_builtFile = QCoreApplication::applicationDirPath() + QStringLiteral("/hearthw.chm");
    QVERIFY2(QFileInfo::exists(m_builtFile), qPrintable(m_builtFile));
    QVERIFY(m_scratch.isValid());
}

void TestHelpViewer::init() {
    m_viewer = new HelpViewer(m_shell);
}

void TestHelpViewer::cleanup() {
    delete m_viewer;
    m_viewer = nullptr;
}

void TestHelpViewer::defaultTopicShowsWithItsContentsEntry() {
    QVERIFY(openAndWait(m_builtFile));
    QCOMPARE(m_viewer->windowTitle(), QStringLiteral("Hearthwise Help"));
    QVERIFY(m_viewer->showDefaultTopic());
    QCOMPARE(m_viewer->currentTopic(), QStringLiteral("/default.html"));
    QVERIFY(shownText().contains(QStringLiteral("Welcome to Hearthwise")));
    QVERIFY(m_viewer->noteText().isEmpty());
    QCOMPARE(contents()->currentItem()->text(0), QStringLiteral("Welcome to Hearthwise"));
}

void TestHelpViewer::contextOpensItsTopic() {
    QVERIFY(openAndWait(m_builtFile));
    QVERIFY(m_viewer->showContext(10000));
    QCOMPARE(m_viewer->currentTopic(), QStringLiteral("/newuser.html"));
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
    QVERIFY(openAndWait(m_builtFile));
    QVERIFY(!m_viewer->showContext(context));
    QCOMPARE(m_viewer->currentTopic(), QStringLiteral("/default.html"));
    QVERIFY(m_viewer->noteText().contains(QString::number(context)));
    // The note belongs to that one showing only.
    QVERIFY(m_viewer->showContext(10000));
    QVERIFY(m_viewer->noteText().isEmpty());
}

void TestHelpViewer::contentsListsTheTopicsNested() {
    QVERIFY(openAndWait(m_builtFile));
    QTreeWidget* tree = contents();
    QStringList top;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        top << tree->topLevelItem(i)->text(0);
    QCOMPARE(top,
             (QStringList{"Welcome to Hearthwise", "Getting started", "How the comparison works",
                          "What you enter", "What Hearthwise works out", "The verdict",
                          "The fair comparison: net worth", "Compare Scenarios",
                          "Commands, menus and keys", "Scenarios", "Where your values are saved",
                          "When a message appears"}));
    QCOMPARE(tree->topLevelItem(3)->childCount(), 11);
    QCOMPARE(tree->topLevelItem(4)->childCount(), 12);
    QCOMPARE(tree->topLevelItem(4)->child(1)->text(0),
             QStringLiteral("Your Monthly Payment (P&I)"));
}

void TestHelpViewer::choosingAnEntryShowsItsTopic() {
    QVERIFY(openAndWait(m_builtFile));
    QVERIFY(m_viewer->showDefaultTopic());
    contents()->setCurrentItem(contents()->topLevelItem(3)->child(9));
    QCOMPARE(m_viewer->currentTopic(), QStringLiteral("/in_insurance.html"));
    QVERIFY(shownText().contains(QStringLiteral("Annual Homeowners Insurance")));
}

void TestHelpViewer::linksLeadToOtherTopics() {
    QVERIFY(openAndWait(m_builtFile));
    QVERIFY(m_viewer->showTopic(QStringLiteral("inputs.html")));
    // What a click on <a href="in_rent.html"> hands on, resolved against the page.
    emit browser()->anchorClicked(browser()->source().resolved(QUrl("in_rent.html")));
    QCOMPARE(m_viewer->currentTopic(), QStringLiteral("/in_rent.html"));
    QVERIFY(shownText().contains(QStringLiteral("twelve times")));
    QCOMPARE(contents()->currentItem()->text(0), QStringLiteral("Current Rent"));
}

void TestHelpViewer::linkToAMissingPageSaysSo() {
    QVERIFY(openAndWait(m_builtFile));
    QVERIFY(m_viewer->showDefaultTopic());
    emit browser()->anchorClicked(browser()->source().resolved(QUrl("nothere.html")));
    QVERIFY(shownText().contains(QStringLiteral("This page is missing")));
}

void TestHelpViewer::backAndForwardRetraceTheTopics() {
    QVERIFY(openAndWait(m_builtFile));
    QVERIFY(!action("helpBack")->isEnabled());
    QVERIFY(m_viewer->showDefaultTopic());
    QVERIFY(m_viewer->showTopic(QStringLiteral("verdict.html")));
    QVERIFY(m_viewer->showTopic(QStringLiteral("errors.html")));
    action("helpBack")->trigger();
    QCOMPARE(m_viewer->currentTopic(), QStringLiteral("/verdict.html"));
    action("helpBack")->trigger();
    QCOMPARE(m_viewer->currentTopic(), QStringLiteral("/default.html"));
    QVERIFY(!action("helpBack")->isEnabled());
    QVERIFY(action("helpForward")->isEnabled());
    action("helpForward")->trigger();
    QCOMPARE(m_viewer->currentTopic(), QStringLiteral("/verdict.html"));
    action("helpHome")->trigger();
    QCOMPARE(m_viewer->currentTopic(), QStringLiteral("/default.html"));
}

void TestHelpViewer::picturesAndStyleComeFromTheFile() {
    QVERIFY(openAndWait(m_builtFile));
    QVERIFY(m_viewer->showDefaultTopic());
    QTextDocument* document = browser()->document();
    const QVariant picture =
        document->resource(QTextDocument::ImageResource, QUrl("images/house.png"));
    QCOMPARE(picture.value<QImage>().size(), QSize(96, 96));
    const QVariant style =
        browser()->loadResource(QTextDocument::StyleSheetResource, QUrl("chm:/style.css"));
    QVERIFY(style.toString().contains(QStringLiteral(".formula")));
}

void TestHelpViewer::nothingIsReadFromOutsideTheFile() {
    const QString outside = m_scratch.filePath(QStringLiteral("outside.html"));
    QFile file(outside);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<p>outside</p>");
    file.close();
    QVERIFY(openAndWait(m_builtFile));
    QVERIFY(m_viewer->showDefaultTopic());
    QVERIFY(browser()
                ->loadResource(QTextDocument::HtmlResource, QUrl::fromLocalFile(outside))
                .isNull());
    emit browser()->anchorClicked(QUrl::fromLocalFile(outside));
    QCOMPARE(m_viewer->currentTopic(), QStringLiteral("/default.html"));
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
    QByteArray middle = whole;
    for (qsizetype i = 0; i < 300; ++i)
        middle[whole.size() / 2 + i] = char(i * 37 + 11);
    QTest::newRow("300 bytes overwritten in the middle")
        << middle << true << "The help file is damaged.";
}

void TestHelpViewer::unusableFileIsExplainedInTheWindow() {
    QFETCH(QByteArray, content);
    QFETCH(bool, exists);
    QFETCH(QString, problem);
    const QString path = m_scratch.filePath(QString::fromLatin1(QTest::currentDataTag()) + ".chm");
    if (exists) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QVERIFY(!openAndWait(path));
    QCOMPARE(m_viewer->problemText(), problem);
    QVERIFY(shownText().contains(problem));
    QVERIFY(shownText().contains(path));
    QVERIFY(!m_viewer->showDefaultTopic());
    QVERIFY(!m_viewer->showContext(10000));
    QVERIFY(shownText().contains(problem));
    QCOMPARE(contents()->topLevelItemCount(), 0);
    QCOMPARE(tree("helpIndex")->topLevelItemCount(), 0);
    QVERIFY(!contents()->isEnabled());
    QVERIFY(!field("helpSearchWords")->isEnabled());
}

void TestHelpViewer::aGoodFileAfterABadOneShowsNormally() {
    QVERIFY(!openAndWait(m_scratch.filePath(QStringLiteral("absent.chm"))));
    QVERIFY(openAndWait(m_builtFile));
    QVERIFY(m_viewer->problemText().isEmpty());
    QVERIFY(m_viewer->showContext(10000));
    QVERIFY(shownText().contains(QStringLiteral("Getting started")));
    QVERIFY(contents()->isEnabled());
}

void TestHelpViewer::topicAskedForWhileReadingShowsOnceRead_data() {
    QTest::addColumn<int>("context");
    QTest::addColumn<QString>("topic");
    QTest::newRow("nothing asked: the default topic") << -2 << "/default.html";
    QTest::newRow("the default topic") << -1 << "/default.html";
    QTest::newRow("the new user's topic") << 10000 << "/newuser.html";
}

void TestHelpViewer::topicAskedForWhileReadingShowsOnceRead() {
    QFETCH(int, context);
    QFETCH(QString, topic);
    QSignalSpy opened(m_viewer, &HelpViewer::fileOpened);
    m_viewer->openFile(m_builtFile);
    QVERIFY(m_viewer->isOpening());
    QVERIFY(m_viewer->currentTopic().isEmpty());
    if (context == -1)
        QVERIFY(m_viewer->showDefaultTopic());
    else if (context >= 0)
        QVERIFY(m_viewer->showContext(context));
    QVERIFY(opened.wait(30000));
    QCOMPARE(opened.first().first().toBool(), true);
    QCOMPARE(m_viewer->currentTopic(), topic);
    // What was on show while the file was read is no page to go back to.
    QVERIFY(!action("helpBack")->isEnabled());
}

void TestHelpViewer::titlesShowTheirAmpersand() {
    QVERIFY(openAndWait(m_builtFile));
    QVERIFY(m_viewer->showTopic(QStringLiteral("res_payment.html")));
    QVERIFY(shownText().startsWith(QStringLiteral("Your Monthly Payment (P&I)")));
    QVERIFY(!shownText().contains(QStringLiteral("amp;")));
    QCOMPARE(contents()->currentItem()->text(0), QStringLiteral("Your Monthly Payment (P&I)"));
}

void TestHelpViewer::indexFindsKeywordsAsTheyAreTyped_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("topic");
    QTest::newRow("first letters") << "pri"
                                   << "Print Report"
                                   << "/printreport.html";
    QTest::newRow("any case") << "BREAK-EVEN Y"
                              << "Break-even year"
                              << "/yearbyyear.html";
    QTest::newRow("no keyword begins so: the one after") << "Pz"
                                                         << "Recent scenario files"
                                                         << "/scenarios.html";
}

void TestHelpViewer::indexFindsKeywordsAsTheyAreTyped() {
    QFETCH(QString, typed);
    QFETCH(QString, keyword);
    QFETCH(QString, topic);
    QVERIFY(openAndWait(m_builtFile));
    pages()->setCurrentIndex(1);
    QTest::keyClicks(field("helpIndexKeyword"), typed);
    QCOMPARE(tree("helpIndex")->currentItem()->text(0), keyword);
    QTest::keyClick(field("helpIndexKeyword"), Qt::Key_Return);
    QCOMPARE(m_viewer->currentTopic(), topic);
}

void TestHelpViewer::indexKeywordWithSeveralTopicsOffersThem() {
    QVERIFY(openAndWait(m_builtFile));
    pages()->setCurrentIndex(1);
    QTest::keyClicks(field("helpIndexKeyword"), QStringLiteral("report"));
    QTreeWidget* index = tree("helpIndex");
    QCOMPARE(index->currentItem()->text(0), QStringLiteral("Report"));
    QTest::keyClick(field("helpIndexKeyword"), Qt::Key_Return);
    // The keyword itself leads nowhere; its first topic is offered.
    QCOMPARE(index->currentItem()->text(0), QStringLiteral("The report"));
    QCOMPARE(index->currentItem()->parent()->text(0), QStringLiteral("Report"));
    // The arrows in the keyword field move through the list.
    QTest::keyClick(field("helpIndexKeyword"), Qt::Key_Down);
    QCOMPARE(index->currentItem()->text(0), QStringLiteral("Save Report as PDF"));
    QTest::keyClick(field("helpIndexKeyword"), Qt::Key_Return);
    QCOMPARE(m_viewer->currentTopic(), QStringLiteral("/savereport.html"));
}

void TestHelpViewer::searchListsTopicsAndMarksTheWords() {
    QVERIFY(openAndWait(m_builtFile));
    pages()->setCurrentIndex(2);
    QTest::keyClicks(field("helpSearchWords"), QStringLiteral("monthly payment"));
    QTest::keyClick(field("helpSearchWords"), Qt::Key_Return);
    QTreeWidget* results = tree("helpSearchResults");
    QVERIFY(results->topLevelItemCount() > 1);
    QCOMPARE(results->topLevelItem(0)->text(0), QStringLiteral("Your Monthly Payment (P&I)"));
    QCOMPARE(m_viewer->findChild<QLabel*>("helpSearchCount")->text(),
             QStringLiteral("%1 topics found.").arg(results->topLevelItemCount()));
    QTest::keyClick(field("helpSearchWords"), Qt::Key_Down);
    QCOMPARE(results->currentItem(), results->topLevelItem(0));
    emit results->itemActivated(results->currentItem(), 0);
    QCOMPARE(m_viewer->currentTopic(), QStringLiteral("/res_payment.html"));
    const QList<QTextEdit::ExtraSelection> marks = browser()->extraSelections();
    QVERIFY(marks.size() >= 2);
    for (const QTextEdit::ExtraSelection& mark : marks)
        QVERIFY2(mark.cursor.selectedText().toLower().startsWith(QStringLiteral("monthly")) ||
                     mark.cursor.selectedText().toLower().startsWith(QStringLiteral("payment")),
                 qPrintable(mark.cursor.selectedText()));
    // Marks belong to the page the search led to.
    QVERIFY(m_viewer->showTopic(QStringLiteral("verdict.html")));
    QVERIFY(browser()->extraSelections().isEmpty());
}

void TestHelpViewer::searchWithoutResultsSaysSo_data() {
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("message");
    QTest::newRow("no topic holds every word") << "mortgage zebra"
                                               << "No topics found.";
    QTest::newRow("no words") << " ;; "
                              << "Type one or more words.";
}

void TestHelpViewer::searchWithoutResultsSaysSo() {
    QFETCH(QString, words);
    QFETCH(QString, message);
    QVERIFY(openAndWait(m_builtFile));
    field("helpSearchWords")->setText(words);
    m_viewer->findChild<QPushButton*>("helpSearchList")->click();
    QCOMPARE(tree("helpSearchResults")->topLevelItemCount(), 0);
    QCOMPARE(m_viewer->findChild<QLabel*>("helpSearchCount")->text(), message);
}

void TestHelpViewer::eachPageTakesTheKeyboard() {
    QVERIFY(openAndWait(m_builtFile));
    m_viewer->show();
    QVERIFY(QTest::qWaitForWindowActive(m_viewer));
    pages()->setCurrentIndex(1);
    QVERIFY(field("helpIndexKeyword")->hasFocus());
    pages()->setCurrentIndex(2);
    QVERIFY(field("helpSearchWords")->hasFocus());
}

void TestHelpViewer::tabGoesDownThePageToTheTopic_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("visited");
    const QString tabs = QStringLiteral("tabs");
    const QString topic = QStringLiteral("helpTopic");
    QTest::newRow("contents") << 0 << QStringList{tabs, QStringLiteral("helpContents"), topic};
    QTest::newRow("index") << 1
                           << QStringList{tabs, QStringLiteral("helpIndexKeyword"),
                                          QStringLiteral("helpIndex"),
                                          QStringLiteral("helpIndexDisplay"), topic};
    QTest::newRow("search") << 2
                            << QStringList{tabs,
                                           QStringLiteral("helpSearchWords"),
                                           QStringLiteral("helpSearchList"),
                                           QStringLiteral("helpSearchResults"),
                                           QStringLiteral("helpSearchDisplay"),
                                           topic};
}

void TestHelpViewer::tabGoesDownThePageToTheTopic() {
    QFETCH(int, page);
    QFETCH(QStringList, visited);
    QVERIFY(openAndWait(m_builtFile));
    m_viewer->show();
    QVERIFY(QTest::qWaitForWindowActive(m_viewer));
    pages()->setCurrentIndex(page);
    auto* tabs = pages()->findChild<QTabBar*>();
    tabs->setFocus(Qt::TabFocusReason);
    QStringList seen;
    for (qsizetype i = 0; i < visited.size(); ++i) {
        QWidget* focus = QApplication::focusWidget();
        seen << (focus == tabs ? QStringLiteral("tabs") : focus->objectName());
        // Tab inside the topic walks its links; from the last field Tab is not needed.
        if (i + 1 < visited.size())
            QTest::keyClick(focus, Qt::Key_Tab);
    }
    QCOMPARE(seen, visited);

    // Escape closes the viewer.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!m_viewer->isVisible());
}

QTEST_MAIN(TestHelpViewer)
#include "tst_helpviewer.moc"
