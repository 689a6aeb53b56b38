#include "HelpViewer.h"

#include "Shell.h"

#include <QAction>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QSplitter>
#include <QStringDecoder>
#include <QStyle>
#include <QTextBrowser>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace hw {

namespace {

const QString TopicScheme = QStringLiteral("chm");
const QString DefaultTitle = QStringLiteral("Hearthwise Help");

QUrl topicUrl(const QString& pathInFile) {
    QUrl url;
    url.setScheme(TopicScheme);
    url.setPath(pathInFile);
    return url;
}

QString plainPage(const QString& heading, const QString& body) {
    return QStringLiteral("<html><body><h2>%1</h2>%2</body></html>").arg(heading, body);
}

QString decodeTopic(const QByteArray& data) {
    QStringDecoder decoder = QStringDecoder::decoderForHtml(data);
    if (!decoder.isValid())
        return QString::fromUtf8(data);
    return decoder.decode(data);
}

} // namespace

// The topic pane: asks the help file, never the disk, for everything a topic refers to.
class HelpBrowser : public QTextBrowser {
public:
    HelpBrowser(const ChmFile& file, QWidget* parent) : QTextBrowser(parent), file_(file) {}

    QVariant loadResource(int type, const QUrl& name) override {
        const QUrl url = name.isRelative() ? source().resolved(name) : name;
        if (url.scheme() != TopicScheme)
            return {};
        const QString path = file_.resolve(url.path());
        const std::optional<QByteArray> data = path.isEmpty() ? std::nullopt : file_.read(path);
        switch (type) {
        case QTextDocument::HtmlResource:
            if (!data)
                return plainPage(tr("This page is missing"),
                                 tr("<p>The page %1 is not in the help file, or the file is "
                                    "damaged and the page cannot be read.</p>")
                                     .arg(url.path().toHtmlEscaped()));
            return decodeTopic(*data);
        case QTextDocument::StyleSheetResource:
            return data ? QString::fromUtf8(*data) : QString();
        case QTextDocument::ImageResource:
            return data ? QImage::fromData(*data) : QImage();
        default:
            return {};
        }
    }

private:
    const ChmFile& file_;
};

HelpViewer::HelpViewer(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(DefaultTitle);
    // The help never keeps the program running once its own windows are closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(920, 640);

    contents_ = new QTreeWidget;
    contents_->setObjectName(QStringLiteral("helpContents"));
    contents_->setHeaderHidden(true);
    contents_->setColumnCount(1);

    browser_ = new HelpBrowser(file_, nullptr);
    browser_->setObjectName(QStringLiteral("helpTopic"));
    browser_->setOpenLinks(false);

    note_ = new QLabel;
    note_->setObjectName(QStringLiteral("helpNote"));
    note_->setWordWrap(true);
    note_->setMargin(6);
    note_->setStyleSheet(QStringLiteral("background: #fff6d5; color: #3b3b3b;"));
    note_->hide();

    auto* topicPane = new QWidget;
    auto* topicLayout = new QVBoxLayout(topicPane);
    topicLayout->setContentsMargins(0, 0, 0, 0);
    topicLayout->setSpacing(0);
    topicLayout->addWidget(note_);
    topicLayout->addWidget(browser_);

    auto* splitter = new QSplitter(Qt::Horizontal);
    splitter->addWidget(contents_);
    splitter->addWidget(topicPane);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({260, 660});
    setCentralWidget(splitter);

    auto* toolbar = addToolBar(tr("Navigation"));
    toolbar->setObjectName(QStringLiteral("helpToolbar"));
    toolbar->setMovable(false);
    toolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    back_ = toolbar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), tr("Back"));
    back_->setObjectName(QStringLiteral("helpBack"));
    back_->setShortcut(QKeySequence::Back);
    back_->setEnabled(false);
    forward_ = toolbar->addAction(style()->standardIcon(QStyle::SP_ArrowForward), tr("Forward"));
    forward_->setObjectName(QStringLiteral("helpForward"));
    forward_->setShortcut(QKeySequence::Forward);
    forward_->setEnabled(false);
    home_ = toolbar->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), tr("Home"));
    home_->setObjectName(QStringLiteral("helpHome"));

    connect(back_, &QAction::triggered, browser_, &QTextBrowser::backward);
    connect(forward_, &QAction::triggered, browser_, &QTextBrowser::forward);
    connect(home_, &QAction::triggered, this, &HelpViewer::showDefaultTopic);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpViewer::followLink);
    connect(browser_, &QTextBrowser::sourceChanged, this, &HelpViewer::topicShown);
    connect(contents_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (selectingItem_ || !item)
            return;
        const QString topic = file_.resolve(item->data(0, Qt::UserRole).toString());
        if (!topic.isEmpty())
            navigate(topic);
    });
}

HelpViewer::~HelpViewer() {
    // The panes refer to file_, which as a member goes before the child widgets would.
    selectingItem_ = true;
    delete takeCentralWidget();
}

bool HelpViewer::openFile(const QString& path) {
    requestedPath_ = path;
    problem_.clear();
    setNote({});
    browser_->clear();
    browser_->clearHistory();
    const bool opened = file_.open(path);
    fillContents();
    setWindowTitle(opened && !file_.title().isEmpty() ? file_.title() : DefaultTitle);
    home_->setEnabled(opened);
    if (!opened)
        showProblem();
    return opened;
}

bool HelpViewer::showDefaultTopic() {
    if (!file_.isOpen())
        return false;
    navigate(file_.defaultTopic());
    return true;
}

bool HelpViewer::showContext(int contextNumber) {
    if (!file_.isOpen())
        return false;
    const QString topic = file_.topicForContext(quint32(contextNumber));
    if (topic.isEmpty()) {
        navigate(file_.defaultTopic(),
                 tr("The help page number %1 is not in this help file, so its first page is "
                    "shown instead.")
                     .arg(contextNumber));
        return false;
    }
    navigate(topic);
    return true;
}

bool HelpViewer::showTopic(const QString& reference) {
    const QString topic = file_.isOpen() ? file_.resolve(reference) : QString();
    if (topic.isEmpty())
        return false;
    navigate(topic);
    return true;
}

QString HelpViewer::currentTopic() const {
    const QUrl source = browser_->source();
    return file_.isOpen() && source.scheme() == TopicScheme ? source.path() : QString();
}

QString HelpViewer::noteText() const {
    return note_->isHidden() ? QString() : note_->text();
}

void HelpViewer::navigate(const QString& pathInFile, const QString& note) {
    browser_->setSource(topicUrl(pathInFile));
    setNote(note);
}

void HelpViewer::followLink(const QUrl& url) {
    if (url.scheme() == TopicScheme) {
        const QString topic = file_.resolve(url.path());
        QUrl target = topicUrl(topic.isEmpty() ? url.path() : topic);
        target.setFragment(url.fragment());
        browser_->setSource(target);
        setNote({});
        return;
    }
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
        scheme == QLatin1String("mailto")) {
        if (!Shell::current().open(url.toString()))
            systemBeep();
    }
}

void HelpViewer::topicShown(const QUrl& url) {
    setNote({});
    QTreeWidgetItem* item = itemsByTopic_.value(url.path().toLower());
    if (!item)
        return;
    selectingItem_ = true;
    contents_->setCurrentItem(item);
    contents_->scrollToItem(item);
    selectingItem_ = false;
}

void HelpViewer::fillContents() {
    selectingItem_ = true;
    contents_->clear();
    itemsByTopic_.clear();
    // Entries come in document order with their depth; a jump of several levels hangs the
    // entry under the deepest one open.
    QList<QTreeWidgetItem*> open;
    for (const ChmTocEntry& entry : file_.tableOfContents()) {
        while (open.size() > entry.level)
            open.removeLast();
        QTreeWidgetItem* item =
            open.isEmpty() ? new QTreeWidgetItem(contents_) : new QTreeWidgetItem(open.last());
        item->setText(0, entry.name.isEmpty() ? entry.local : entry.name);
        item->setData(0, Qt::UserRole, entry.local);
        const QString topic = file_.resolve(entry.local);
        if (!topic.isEmpty() && !itemsByTopic_.contains(topic.toLower()))
            itemsByTopic_.insert(topic.toLower(), item);
        open.append(item);
    }
    contents_->expandToDepth(0);
    contents_->setEnabled(file_.isOpen());
    selectingItem_ = false;
}

void HelpViewer::showProblem() {
    const QString where = QStringLiteral("<p style=\"margin-left: 18px\"><b>%1</b></p>")
                              .arg(requestedPath_.toHtmlEscaped());
    const QString rest = tr("<p>Everything else in Hearthwise works as usual. Installing "
                            "Hearthwise again puts a good copy of the help file back.</p>");
    if (file_.status() == ChmFile::Status::Missing) {
        problem_ = tr("The help file could not be found.");
        browser_->setHtml(plainPage(
            problem_, tr("<p>Hearthwise looked for its help file here, but it is not there:</p>") +
                          where + rest));
    } else {
        problem_ = tr("The help file is damaged.");
        browser_->setHtml(plainPage(
            problem_, tr("<p>The help file is there, but it is damaged or is not a help file, "
                         "so it cannot be read:</p>") +
                          where + rest));
    }
}

void HelpViewer::setNote(const QString& note) {
    note_->setText(note);
    note_->setVisible(!note.isEmpty());
}

} // namespace hw
