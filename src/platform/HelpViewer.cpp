#include "HelpViewer.h"

#include "EscapeShortcut.h"
#include "HelpFileReader.h"
#include "HelpResources.h"
#include "Shell.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFormat>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace hw {

namespace {

const QString TopicScheme = QLatin1String(HelpResources::Scheme);

// An index entry's item keeps the topic it leads to; one that leads to several keeps none and
// has an item for each topic under it, marked as such.
constexpr int LocalRole = Qt::UserRole;
constexpr int TopicChoiceRole = Qt::UserRole + 1;
// Enough marks for a reader to find the words; a page full of them helps no one.
constexpr int MaxHighlights = 500;

QUrl topicUrl(const QString& pathInFile) {
    QUrl url;
    url.setScheme(TopicScheme);
    url.setPath(pathInFile);
    return url;
}

QString plainPage(const QString& heading, const QString& body) {
    return QStringLiteral("<html><body><h2>%1</h2>%2</body></html>").arg(heading, body);
}

// Hangs each entry under the deepest one open; a jump of several levels hangs it under the
// deepest there is.
template <typename Entry, typename MakeItem>
void fillTree(QTreeWidget* tree, const QList<Entry>& entries, MakeItem makeItem) {
    QList<QTreeWidgetItem*> open;
    for (const Entry& entry : entries) {
        while (open.size() > entry.level)
            open.removeLast();
        QTreeWidgetItem* item =
            open.isEmpty() ? new QTreeWidgetItem(tree) : new QTreeWidgetItem(open.last());
        makeItem(item, entry);
        open.append(item);
    }
}

} // namespace

// The topic pane. Everything a topic refers to comes from the help file through HelpResources;
// its document never falls back on the disk, as a plain QTextDocument would for an answer it
// did not get.
class HelpBrowser : public QTextBrowser {
public:
    HelpBrowser(const ChmFile& file, QWidget* parent)
        : QTextBrowser(parent), m_resources(file), m_document(new Document(this)) {
        setDocument(m_document);
    }

    QVariant loadResource(int type, const QUrl& name) override {
        if (type != QTextDocument::HtmlResource)
            return m_resources.resource(type, name, source());
        m_loaded.clear();
        return m_resources.page(name, source());
    }

private:
    class Document : public QTextDocument {
    public:
        explicit Document(HelpBrowser* browser) : QTextDocument(browser), m_browser(browser) {}

    protected:
        QVariant loadResource(int type, const QUrl& name) override {
            return m_browser->documentResource(type, name);
        }

    private:
        HelpBrowser* m_browser;
    };

    // Each is asked for many times while a page is laid out and painted; the first answer
    // stands for the page, and counts against its budget once.
    QVariant documentResource(int type, const QUrl& name) {
        const QString key = QString::number(type) + QLatin1Char(' ') + name.toString();
        const auto known = m_loaded.constFind(key);
        if (known != m_loaded.cend())
            return *known;
        const QVariant answer = m_resources.resource(type, name, source());
        m_loaded.insert(key, answer);
        return answer;
    }

    HelpResources m_resources;
    Document* m_document;
    QHash<QString, QVariant> m_loaded;
};

HelpViewer::HelpViewer(Shell& shell, QWidget* parent) : QMainWindow(parent), m_shell(shell) {
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(tr("Hearthwise Help"));
    // The help never keeps the program running once its own windows are closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(920, 640);

    m_reader = new HelpFileReader(this);
    connect(m_reader, &HelpFileReader::finished, this, &HelpViewer::fileRead);

    m_contents = new QTreeWidget;
    m_contents->setObjectName(QStringLiteral("helpContents"));
    m_contents->setHeaderHidden(true);
    m_contents->setColumnCount(1);

    m_navigation = new QTabWidget;
    m_navigation->setObjectName(QStringLiteral("helpNavigation"));
    m_navigation->addTab(m_contents, tr("&Contents"));
    m_navigation->addTab(buildIndexPage(), tr("I&ndex"));
    m_navigation->addTab(buildSearchPage(), tr("&Search"));

    m_browser = new HelpBrowser(m_file, nullptr);
    m_browser->setObjectName(QStringLiteral("helpTopic"));
    m_browser->setOpenLinks(false);
    {
        // The topics are written for white paper (their style sheet says so), and so are the
        // plain pages: the page keeps paper colours whatever the desktop's palette.
        QPalette paper = m_browser->palette();
        paper.setColor(QPalette::Base, Qt::white);
        paper.setColor(QPalette::Text, QColor(0x1E, 0x1E, 0x1E));
        paper.setColor(QPalette::Link, QColor(0x00, 0x00, 0xEE));
        paper.setColor(QPalette::LinkVisited, QColor(0x55, 0x1A, 0x8B));
        m_browser->setPalette(paper);
        // Links take the application's link colour when a page is read, unless told otherwise.
        m_browser->document()->setDefaultStyleSheet(
            QStringLiteral("a { color: %1; }").arg(paper.color(QPalette::Link).name()));
    }

    m_note = new QLabel;
    m_note->setObjectName(QStringLiteral("helpNote"));
    m_note->setWordWrap(true);
    m_note->setMargin(6);
    m_note->setStyleSheet(QStringLiteral("background: #fff6d5; color: #3b3b3b;"));
    m_note->hide();

    auto* topicPane = new QWidget;
    auto* topicLayout = new QVBoxLayout(topicPane);
    topicLayout->setContentsMargins(0, 0, 0, 0);
    topicLayout->setSpacing(0);
    topicLayout->addWidget(m_note);
    topicLayout->addWidget(m_browser);

    auto* splitter = new QSplitter(Qt::Horizontal);
    splitter->addWidget(m_navigation);
    splitter->addWidget(topicPane);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({280, 640});
    setCentralWidget(splitter);

    // Tab goes from the navigation's tabs down its current page, then on to the topic; set
    // once both sides are in the window, where Qt can link them.
    QWidget* order[] = {m_navigation->findChild<QTabBar*>(),
                        m_contents,
                        m_indexFilter,
                        m_index,
                        m_indexDisplay,
                        m_searchWords,
                        m_searchList,
                        m_searchResults,
                        m_searchDisplay,
                        m_browser};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    auto* toolbar = addToolBar(tr("Navigation"));
    toolbar->setObjectName(QStringLiteral("helpToolbar"));
    toolbar->setMovable(false);
    toolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_back = toolbar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), tr("Back"));
    m_back->setObjectName(QStringLiteral("helpBack"));
    m_back->setShortcut(QKeySequence::Back);
    m_back->setEnabled(false);
    m_forward = toolbar->addAction(style()->standardIcon(QStyle::SP_ArrowForward), tr("Forward"));
    m_forward->setObjectName(QStringLiteral("helpForward"));
    m_forward->setShortcut(QKeySequence::Forward);
    m_forward->setEnabled(false);
    m_home = toolbar->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), tr("Home"));
    m_home->setObjectName(QStringLiteral("helpHome"));
    m_home->setShortcut(Qt::ALT | Qt::Key_Home);
    new EscapeShortcut(this);

    connect(m_back, &QAction::triggered, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QAction::triggered, m_browser, &QTextBrowser::forward);
    connect(m_home, &QAction::triggered, this, &HelpViewer::showDefaultTopic);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::anchorClicked, this, &HelpViewer::followLink);
    connect(m_browser, &QTextBrowser::sourceChanged, this, &HelpViewer::topicShown);
    connect(m_contents, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (m_selectingItem || !item)
            return;
        const QString topic = m_file.resolve(item->data(0, LocalRole).toString());
        if (!topic.isEmpty())
            navigate(topic);
    });
    // Choosing a page puts the keyboard where that page's work begins.
    connect(m_navigation, &QTabWidget::currentChanged, this, [this](int page) {
        if (page == 1)
            m_indexFilter->setFocus();
        else if (page == 2)
            m_searchWords->setFocus();
    });
    nameForScreenReaders(toolbar);
    enableNavigation(false);
}

void HelpViewer::nameForScreenReaders(QToolBar* toolbar) {
    m_contents->setAccessibleName(tr("Contents"));
    m_index->setAccessibleName(tr("Index"));
    m_searchResults->setAccessibleName(tr("Topics found"));
    m_browser->setAccessibleName(tr("Topic"));
    // The buttons Qt puts inside the keyword fields and at the end of a toolbar too narrow for
    // its buttons.
    for (QLineEdit* field : {m_indexFilter, m_searchWords}) {
        for (QToolButton* button : field->findChildren<QToolButton*>())
            button->setAccessibleName(tr("Clear"));
    }
    for (QToolButton* button : toolbar->findChildren<QToolButton*>()) {
        if (button->accessibleName().isEmpty() && !button->defaultAction())
            button->setAccessibleName(tr("More navigation buttons"));
    }
}

HelpViewer::~HelpViewer() {
    // The panes refer to m_file, which as a member goes before the child widgets would.
    m_selectingItem = true;
    m_reader->cancel();
    delete takeCentralWidget();
}

QWidget* HelpViewer::buildIndexPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("helpIndexPage"));
    auto* label = new QLabel(tr("&Type the keyword to find:"));
    m_indexFilter = new QLineEdit;
    m_indexFilter->setObjectName(QStringLiteral("helpIndexKeyword"));
    m_indexFilter->setClearButtonEnabled(true);
    label->setBuddy(m_indexFilter);
    m_index = new QTreeWidget;
    m_index->setObjectName(QStringLiteral("helpIndex"));
    m_index->setHeaderHidden(true);
    m_index->setColumnCount(1);
    m_index->setRootIsDecorated(false);
    m_indexDisplay = new QPushButton(tr("&Display"));
    m_indexDisplay->setObjectName(QStringLiteral("helpIndexDisplay"));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(label);
    layout->addWidget(m_indexFilter);
    layout->addWidget(m_index, 1);
    layout->addWidget(m_indexDisplay, 0, Qt::AlignRight);

    m_indexFilter->installEventFilter(this);
    connect(m_indexFilter, &QLineEdit::textEdited, this, &HelpViewer::findInIndex);
    connect(m_indexFilter, &QLineEdit::returnPressed, this,
            [this] { showIndexEntry(m_index->currentItem()); });
    connect(m_index, &QTreeWidget::itemActivated, this, &HelpViewer::showIndexEntry);
    connect(m_indexDisplay, &QPushButton::clicked, this,
            [this] { showIndexEntry(m_index->currentItem()); });
    return page;
}

QWidget* HelpViewer::buildSearchPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("helpSearchPage"));
    auto* label = new QLabel(tr("Type the &words to find:"));
    m_searchWords = new QLineEdit;
    m_searchWords->setObjectName(QStringLiteral("helpSearchWords"));
    m_searchWords->setClearButtonEnabled(true);
    label->setBuddy(m_searchWords);
    m_searchList = new QPushButton(tr("&List Topics"));
    m_searchList->setObjectName(QStringLiteral("helpSearchList"));
    m_searchCount = new QLabel;
    m_searchCount->setObjectName(QStringLiteral("helpSearchCount"));
    m_searchResults = new QTreeWidget;
    m_searchResults->setObjectName(QStringLiteral("helpSearchResults"));
    m_searchResults->setHeaderLabels({tr("Topic")});
    m_searchResults->setRootIsDecorated(false);
    m_searchDisplay = new QPushButton(tr("D&isplay"));
    m_searchDisplay->setObjectName(QStringLiteral("helpSearchDisplay"));
    auto* layout = new QGridLayout(page);
    layout->addWidget(label, 0, 0, 1, 2);
    layout->addWidget(m_searchWords, 1, 0, 1, 2);
    layout->addWidget(m_searchCount, 2, 0);
    layout->addWidget(m_searchList, 2, 1);
    layout->addWidget(m_searchResults, 3, 0, 1, 2);
    layout->addWidget(m_searchDisplay, 4, 1);
    layout->setRowStretch(3, 1);
    layout->setColumnStretch(0, 1);

    m_searchWords->installEventFilter(this);
    connect(m_searchWords, &QLineEdit::returnPressed, this, &HelpViewer::runSearch);
    connect(m_searchList, &QPushButton::clicked, this, &HelpViewer::runSearch);
    connect(m_searchResults, &QTreeWidget::itemActivated, this, &HelpViewer::showSearchHit);
    connect(m_searchDisplay, &QPushButton::clicked, this,
            [this] { showSearchHit(m_searchResults->currentItem()); });
    return page;
}

bool HelpViewer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool moves = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp ||
                           key == Qt::Key_PageDown;
        // The arrows move through the list below the field, as in any help index.
        if (watched == m_indexFilter && moves) {
            QApplication::sendEvent(m_index, event);
            return true;
        }
        if (watched == m_searchWords && key == Qt::Key_Down &&
            m_searchResults->topLevelItemCount() > 0) {
            m_searchResults->setFocus();
            if (!m_searchResults->currentItem())
                m_searchResults->setCurrentItem(m_searchResults->topLevelItem(0));
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void HelpViewer::openFile(const QString& path) {
    m_requestedPath = path;
    m_problem.clear();
    m_pending.reset();
    m_search.reset();
    setNote({});
    m_browser->clear();
    m_browser->clearHistory();
    m_file = ChmFile();
    fillContents();
    fillIndex();
    m_searchResults->clear();
    m_searchCount->clear();
    setWindowTitle(tr("Hearthwise Help"));
    m_home->setEnabled(false);
    enableNavigation(false);
    showOpening();
    m_reader->start(path);
}

bool HelpViewer::isOpening() const {
    return m_reader->isRunning();
}

void HelpViewer::fileRead() {
    m_file = m_reader->result();
    const bool opened = m_file.isOpen();
    fillContents();
    fillIndex();
    setWindowTitle(opened && !m_file.title().isEmpty() ? m_file.title() : tr("Hearthwise Help"));
    m_home->setEnabled(opened);
    enableNavigation(opened);
    const std::optional<Request> pending = std::exchange(m_pending, std::nullopt);
    if (!opened) {
        showProblem();
    } else {
        m_browser->clear();
        m_browser->clearHistory();
        perform(pending.value_or(Request{}));
    }
    emit fileOpened(opened);
}

bool HelpViewer::perform(const Request& request) {
    switch (request.kind) {
    case Request::Context:
        return showContext(request.context);
    case Request::Topic:
        return showTopic(request.reference);
    case Request::DefaultTopic:
        break;
    }
    return showDefaultTopic();
}

bool HelpViewer::showDefaultTopic() {
    if (isOpening()) {
        m_pending = Request{};
        return true;
    }
    if (!m_file.isOpen())
        return false;
    navigate(m_file.defaultTopic());
    return true;
}

bool HelpViewer::showContext(int contextNumber) {
    if (isOpening()) {
        m_pending = Request{Request::Context, contextNumber, {}};
        return true;
    }
    if (!m_file.isOpen())
        return false;
    const QString topic = m_file.topicForContext(quint32(contextNumber));
    if (topic.isEmpty()) {
        navigate(m_file.defaultTopic(),
                 tr("The help page number %1 is not in this help file, so its first page is "
                    "shown instead.")
                     .arg(contextNumber));
        return false;
    }
    navigate(topic);
    return true;
}

bool HelpViewer::showTopic(const QString& reference) {
    if (isOpening()) {
        m_pending = Request{Request::Topic, 0, reference};
        return true;
    }
    const QString topic = m_file.isOpen() ? m_file.resolve(reference) : QString();
    if (topic.isEmpty())
        return false;
    navigate(topic);
    return true;
}

QString HelpViewer::currentTopic() const {
    const QUrl source = m_browser->source();
    return m_file.isOpen() && source.scheme() == TopicScheme ? source.path() : QString();
}

QString HelpViewer::noteText() const {
    return m_note->isHidden() ? QString() : m_note->text();
}

void HelpViewer::navigate(const QString& pathInFile, const QString& note) {
    m_browser->setSource(topicUrl(pathInFile));
    setNote(note);
}

void HelpViewer::followLink(const QUrl& url) {
    if (url.scheme() == TopicScheme) {
        const QString topic = m_file.resolve(url.path());
        QUrl target = topicUrl(topic.isEmpty() ? url.path() : topic);
        target.setFragment(url.fragment());
        m_browser->setSource(target);
        setNote({});
        return;
    }
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
        scheme == QLatin1String("mailto")) {
        if (!m_shell.open(url.toString()))
            systemBeep();
    }
}

void HelpViewer::topicShown(const QUrl& url) {
    setNote({});
    m_browser->setExtraSelections({});
    QTreeWidgetItem* item = m_itemsByTopic.value(url.path().toLower());
    if (!item)
        return;
    m_selectingItem = true;
    m_contents->setCurrentItem(item);
    m_contents->scrollToItem(item);
    m_selectingItem = false;
}

void HelpViewer::fillContents() {
    m_selectingItem = true;
    m_contents->clear();
    m_itemsByTopic.clear();
    fillTree(m_contents, m_file.tableOfContents(),
             [this](QTreeWidgetItem* item, const ChmTocEntry& entry) {
                 item->setText(0, entry.name.isEmpty() ? entry.local : entry.name);
                 item->setData(0, LocalRole, entry.local);
                 const QString topic = m_file.resolve(entry.local);
                 if (!topic.isEmpty() && !m_itemsByTopic.contains(topic.toLower()))
                     m_itemsByTopic.insert(topic.toLower(), item);
             });
    m_contents->expandToDepth(0);
    m_selectingItem = false;
}

void HelpViewer::fillIndex() {
    m_index->clear();
    m_indexFilter->clear();
    fillTree(m_index, m_file.index(), [](QTreeWidgetItem* item, const ChmIndexEntry& entry) {
        item->setText(0, entry.keyword);
        if (entry.topics.size() == 1) {
            item->setData(0, LocalRole, entry.topics.first().local);
            return;
        }
        for (const ChmIndexTopic& topic : entry.topics) {
            auto* choice = new QTreeWidgetItem(item);
            choice->setText(0, topic.title);
            choice->setData(0, LocalRole, topic.local);
            choice->setData(0, TopicChoiceRole, true);
        }
    });
    m_index->expandAll();
    if (m_index->topLevelItemCount() > 0)
        m_index->setCurrentItem(m_index->topLevelItem(0));
}

void HelpViewer::findInIndex(const QString& text) {
    const QString wanted = text.trimmed();
    if (wanted.isEmpty())
        return;
    // The first keyword that begins with the text; failing that, the first that would come
    // after it in the list.
    QTreeWidgetItem* after = nullptr;
    for (QTreeWidgetItemIterator it(m_index); *it; ++it) {
        QTreeWidgetItem* item = *it;
        if (item->data(0, TopicChoiceRole).toBool())
            continue;
        const QString keyword = item->text(0);
        if (keyword.startsWith(wanted, Qt::CaseInsensitive)) {
            after = item;
            break;
        }
        if (!after && keyword.compare(wanted, Qt::CaseInsensitive) > 0)
            after = item;
    }
    if (!after)
        return;
    m_index->setCurrentItem(after);
    m_index->scrollToItem(after, QAbstractItemView::PositionAtTop);
}

void HelpViewer::showIndexEntry(QTreeWidgetItem* item) {
    if (!item)
        return;
    const QString topic = m_file.resolve(item->data(0, LocalRole).toString());
    if (!topic.isEmpty()) {
        navigate(topic);
        return;
    }
    // A keyword that leads to several topics offers them below itself.
    if (item->childCount() > 0) {
        item->setExpanded(true);
        m_index->setCurrentItem(item->child(0));
        m_index->setFocus();
    }
}

void HelpViewer::runSearch() {
    if (!m_file.isOpen())
        return;
    if (!m_search) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_search = std::make_unique<HelpSearch>(m_file);
        QApplication::restoreOverrideCursor();
    }
    const QList<HelpSearch::Hit> hits = m_search->find(m_searchWords->text());
    m_searchResults->clear();
    for (const HelpSearch::Hit& hit : hits) {
        auto* item = new QTreeWidgetItem(m_searchResults);
        item->setText(0, hit.title);
        item->setData(0, LocalRole, hit.path);
    }
    if (HelpSearch::words(m_searchWords->text()).isEmpty())
        m_searchCount->setText(tr("Type one or more words."));
    else if (hits.isEmpty())
        m_searchCount->setText(tr("No topics found."));
    else {
        // English picks its form here, so that it needs no translator; each form carries the
        // count for languages with other plural rules.
        const int found = int(hits.size());
        m_searchCount->setText(found == 1 ? tr("%n topic found.", nullptr, found)
                                          : tr("%n topics found.", nullptr, found));
    }
    if (!hits.isEmpty())
        m_searchResults->setCurrentItem(m_searchResults->topLevelItem(0));
}

void HelpViewer::showSearchHit(QTreeWidgetItem* item) {
    if (!item)
        return;
    const QString topic = m_file.resolve(item->data(0, LocalRole).toString());
    if (topic.isEmpty())
        return;
    navigate(topic);
    m_highlightWords = HelpSearch::words(m_searchWords->text());
    highlightWords();
}

void HelpViewer::highlightWords() {
    QList<QTextEdit::ExtraSelection> marks;
    QTextCharFormat format;
    format.setBackground(QColor(0xFF, 0xE8, 0x6B));
    for (const QString& word : std::as_const(m_highlightWords)) {
        const QRegularExpression pattern(QStringLiteral("\\b") + QRegularExpression::escape(word) +
                                             QStringLiteral("\\w*"),
                                         QRegularExpression::CaseInsensitiveOption |
                                             QRegularExpression::UseUnicodePropertiesOption);
        QTextCursor cursor(m_browser->document());
        while (marks.size() < MaxHighlights) {
            cursor = m_browser->document()->find(pattern, cursor);
            if (cursor.isNull())
                break;
            marks.append({cursor, format});
        }
    }
    m_browser->setExtraSelections(marks);
}

void HelpViewer::showOpening() {
    m_browser->setHtml(plainPage(tr("Opening the help"), QString()));
}

void HelpViewer::showProblem() {
    const QString where = QStringLiteral("<p style=\"margin-left: 18px\"><b>%1</b></p>");
    const QString rest = tr("<p>Everything else in Hearthwise works as usual. Installing "
                            "Hearthwise again puts a good copy of the help back.</p>");
    QString body;
    switch (m_file.status()) {
    case ChmFile::Status::Missing:
        m_problem = tr("The help file could not be found.");
        body = tr("<p>Hearthwise looked for its help file here, but it is not there:</p>") +
               where.arg(m_requestedPath.toHtmlEscaped());
        break;
    case ChmFile::Status::NoReader:
        m_problem = tr("The help could not be opened.");
        body = tr("<p>Hearthwise reads its help with a small program of its own, which could "
                  "not be started:</p>") +
               where.arg(HelpFileReader::readerProgram().toHtmlEscaped());
        break;
    default:
        m_problem = tr("The help file is damaged.");
        body = tr("<p>The help file is there, but it is damaged or is not a help file, so it "
                  "cannot be read:</p>") +
               where.arg(m_requestedPath.toHtmlEscaped());
        if (!m_file.problemDetail().isEmpty())
            body += tr("<p>What is wrong: %1.</p>").arg(m_file.problemDetail().toHtmlEscaped());
        break;
    }
    m_browser->setHtml(plainPage(m_problem, body + rest));
}

void HelpViewer::setNote(const QString& note) {
    m_note->setText(note);
    m_note->setVisible(!note.isEmpty());
}

void HelpViewer::enableNavigation(bool enabled) {
    m_contents->setEnabled(enabled);
    m_indexFilter->setEnabled(enabled);
    m_index->setEnabled(enabled);
    m_indexDisplay->setEnabled(enabled);
    m_searchWords->setEnabled(enabled);
    m_searchList->setEnabled(enabled);
    m_searchResults->setEnabled(enabled);
    m_searchDisplay->setEnabled(enabled);
}

} // namespace hw
