#include "ChmObjectStream.h"
#include "HelpFileReader.h"
#include "HelpPageCheck.h"
#include "HelpResources.h"
#include "HelpViewer.h"
#include "Shell.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QtTest>

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using hw::HelpViewer;

class TestHelpViewer : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void buildsWithoutWarnings();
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
    void everyTopicOfTheBuiltFilePassesTheCheck();
    void hostileTopicIsShownAsDamaged_data();
    void hostileTopicIsShownAsDamaged();
    void picturesOutsideTheFileAreNeverRead_data();
    void picturesOutsideTheFileAreNeverRead();
    void picturesAreMeasuredBeforeTheyAreDecoded();

private:
    bool openAndWait(const QString& path);
    // A help file like the built one whose start topic is html, with more objects beside it;
    // it is handed to the viewer as the reader's stream, which a stand-in reader passes on.
    QString builtFileWith(const QByteArray& html, const QList<hw::ChmObject>& more = {});
    QTreeWidget* tree(const char* name) const { return m_viewer->findChild<QTreeWidget*>(name); }
    QLineEdit* field(const char* name) const { return m_viewer->findChild<QLineEdit*>(name); }
    QTabWidget* pages() const { return m_viewer->findChild<QTabWidget*>("helpNavigation"); }
    QTextBrowser* browser() const { return m_viewer->findChild<QTextBrowser*>("helpTopic"); }
    QTreeWidget* contents() const { return m_viewer->findChild<QTreeWidget*>("helpContents"); }
    QAction* action(const char* name) const { return m_viewer->findChild<QAction*>(name); }
    QString shownText() const { return browser()->toPlainText(); }

    QString m_builtFile;
    int m_madeFiles = 0;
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
    hw::HelpFileReader::setReaderProgram({});
    delete m_viewer;
    m_viewer = nullptr;
}

void TestHelpViewer::buildsWithoutWarnings() {
    // The program builds its viewer at start; a warning then is printed at every start.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    HelpViewer viewer(m_shell);
    QVERIFY(viewer.findChild<QTextBrowser*>("helpTopic"));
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

QString TestHelpViewer::builtFileWith(const QByteArray& html, const QList<hw::ChmObject>& more) {
    const hw::ChmFile built = hw::HelpFileReader::readNow(m_builtFile);
    if (!built.isOpen())
        return {};
    QList<hw::ChmObject> objects;
    for (const QString& name : built.objectNames()) {
        const bool start = name.compare(built.defaultTopic(), Qt::CaseInsensitive) == 0;
        objects.append({name.toUtf8(), start ? html : built.read(name).value_or(QByteArray())});
    }
    objects += more;
    const QString path = m_scratch.filePath(QStringLiteral("made-%1.chm").arg(++m_madeFiles));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(hw::ChmObjectStream::encode(objects)) < 0)
        return {};
    file.close();
    hw::HelpFileReader::setReaderProgram(QStringLiteral("/bin/cat"));
    return path;
}

void TestHelpViewer::everyTopicOfTheBuiltFilePassesTheCheck() {
    const hw::ChmFile built = hw::HelpFileReader::readNow(m_builtFile);
    QVERIFY(built.isOpen());
    QVERIFY(built.topics().size() > 10);
    for (const hw::ChmFile::Topic& topic : built.topics()) {
        const QString html = QString::fromUtf8(built.read(topic.path).value_or(QByteArray()));
        QVERIFY2(!hw::HelpPageCheck::problem(html), qPrintable(topic.path));
        QVERIFY2(hw::HelpPageCheck::depth(html) < hw::HelpPageCheck::MaxDepth / 4,
                 qPrintable(topic.path));
    }
}

void TestHelpViewer::hostileTopicIsShownAsDamaged_data() {
    QTest::addColumn<QByteArray>("html");
    const auto repeated = [](const QByteArray& part, int times) { return part.repeated(times); };
    QTest::newRow("200,000 nested divisions") << repeated("<div>", 200000);
    QTest::newRow("100,000 nested divisions, within the size") << repeated("<div>", 100000);
    QTest::newRow("nested tables") << repeated("<table><tr><td>", 30000);
    QTest::newRow("nested lists") << repeated("<ul><li>", 50000);
    QTest::newRow("nested inline elements") << repeated("<font><b><i>", 40000);
    QTest::newRow("a 50 MB topic") << QByteArray(50 * 1024 * 1024, 'x');
}

// A topic Qt could not lay out without holding up the program for seconds never reaches it; the
// page says it is damaged and everything else goes on.
void TestHelpViewer::hostileTopicIsShownAsDamaged() {
    QFETCH(QByteArray, html);
    const QString path = builtFileWith(html);
    QVERIFY(!path.isEmpty());
    QVERIFY(openAndWait(path));
    QVERIFY(m_viewer->showDefaultTopic());
    QVERIFY2(shownText().startsWith(QStringLiteral("This page is damaged")),
             qPrintable(shownText().left(200)));
    QVERIFY(shownText().contains(QStringLiteral("/default.html")));
    QVERIFY(browser()->document()->blockCount() < 10);
    // The other topics show as before.
    QVERIFY(m_viewer->showTopic(QStringLiteral("errors.html")));
    QVERIFY(!shownText().contains(QStringLiteral("damaged")));
}

void TestHelpViewer::picturesOutsideTheFileAreNeverRead_data() {
    QTest::addColumn<QString>("reference");
    QTest::addColumn<bool>("styleSheet");
    QTest::newRow("a picture at a file address") << "file://%1" << false;
    QTest::newRow("a picture at an absolute path") << "%1" << false;
    QTest::newRow("a picture climbing out of the file") << "../../../../../../../..%1" << false;
    QTest::newRow("a background from a style") << "file://%1" << true;
}

// A FIFO blocks whoever opens it until someone writes to it: if the viewer ever opened one the
// test would hang there; a watchdog opens it for writing after a while, which frees the
// viewer, and notes that it had to.
void TestHelpViewer::picturesOutsideTheFileAreNeverRead() {
    QFETCH(QString, reference);
    QFETCH(bool, styleSheet);
    const QString fifo = m_scratch.filePath(QStringLiteral("picture-fifo"));
    QFile::remove(fifo);
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString png = m_scratch.filePath(QStringLiteral("outside.png"));
    QImage(8, 8, QImage::Format_RGB32).save(png);
    QByteArray html = "<html><body><p>Start</p>";
    for (const QString& target : {fifo, png}) {
        const QString address = reference.arg(target).toHtmlEscaped();
        html += styleSheet
                    ? "<div style=\"background-image: url(" + address.toUtf8() + ")\">x</div>"
                    : "<img src=\"" + address.toUtf8() + "\">";
    }
    html += "</body></html>";
    const QString path = builtFileWith(html);
    QVERIFY(!path.isEmpty());

    std::atomic<bool> done = false;
    std::atomic<bool> freed = false;
    std::thread watchdog([&] {
        for (int i = 0; i < 100 && !done; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // Every layout opens it again, so it is freed for as long as the viewer is at it.
        while (!done) {
            const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                freed = true;
                ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    const bool opened = openAndWait(path);
    if (opened) {
        m_viewer->showDefaultTopic();
        m_viewer->show();
        m_viewer->grab();
    }
    done = true;
    watchdog.join();
    QVERIFY(opened);
    QVERIFY(!freed);
    QVERIFY(shownText().contains(QStringLiteral("Start")));
    for (const QString& target : {fifo, png}) {
        const QUrl url(reference.arg(target));
        QCOMPARE(browser()->document()->resource(QTextDocument::ImageResource, url).value<QImage>(),
                 hw::HelpResources::refusedPicture());
    }
}

// The size a picture's header gives is what decoding it would take: a picture larger than any
// help picture is not decoded, and the pictures of one page share a budget.
void TestHelpViewer::picturesAreMeasuredBeforeTheyAreDecoded() {
    const auto pngOf = [](int side) {
        QImage image(side, side, QImage::Format_Mono);
        image.fill(1);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    };
    const QByteArray html = "<html><body><p>Pictures</p><img src=\"huge.png\"><img src=\"a.png\">"
                            "<img src=\"b.png\"><img src=\"c.png\"></body></html>";
    const QByteArray large = pngOf(4096);
    const QString path = builtFileWith(
        html,
        {{"/huge.png", pngOf(5600)}, {"/a.png", large}, {"/b.png", large}, {"/c.png", large}});
    QVERIFY(openAndWait(path));
    QVERIFY(m_viewer->showDefaultTopic());
    QTextDocument* document = browser()->document();
    document->size();
    const auto side = [document](const char* name) {
        return document->resource(QTextDocument::ImageResource, QUrl(QLatin1String(name)))
            .value<QImage>()
            .width();
    };
    QCOMPARE(side("huge.png"), 1);
    QCOMPARE(side("a.png"), 4096);
    QCOMPARE(side("b.png"), 4096);
    QCOMPARE(side("c.png"), 1);
}

QTEST_MAIN(TestHelpViewer)
#include "tst_helpviewer.moc"
