#pragma once

#include "ChmFile.h"
#include "HelpSearch.h"

#include <QHash>
#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace hw {

class HelpBrowser;
class HelpFileReader;
class Shell;

// The help window: the file's table of contents, its index and a full-text search beside the
// topic, with back and forward. Topics, style sheets and pictures come from the help file
// itself; links between topics stay inside it. The file is read in the background (see
// HelpFileReader): a topic asked for meanwhile is shown once the file is read, and when the
// file is missing or damaged the window says so in its own page. Web and mail links in a topic
// go to `shell`.
class HelpViewer : public QMainWindow {
    Q_OBJECT

public:
    explicit HelpViewer(Shell& shell, QWidget* parent = nullptr);
    ~HelpViewer() override;

    // Starts reading a help file; fileOpened() follows when it is read or has failed.
    void openFile(const QString& path);
    bool isOpening() const;
    bool isFileOpen() const { return m_file.isOpen(); }
    QString filePath() const { return m_requestedPath; }
    const ChmFile& file() const { return m_file; }

    // Each returns true when the asked-for topic is shown, or will be once the file is read.
    bool showDefaultTopic();
    // An unknown number shows the default topic with a note saying so.
    bool showContext(int contextNumber);
    bool showTopic(const QString& reference);

    // The path inside the file of the topic on show; empty when none is.
    QString currentTopic() const;
    // The note above the topic, empty when there is none.
    QString noteText() const;
    // The plain-words message shown instead of a topic when the file cannot be used.
    QString problemText() const { return m_problem; }

signals:
    void fileOpened(bool ok);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Request {
        enum Kind { DefaultTopic, Context, Topic } kind = DefaultTopic;
        int context = 0;
        QString reference;
    };

    QWidget* buildIndexPage();
    QWidget* buildSearchPage();
    // Names for the parts a screen reader would otherwise announce without one.
    void nameForScreenReaders(QToolBar* toolbar);
    void fileRead();
    bool perform(const Request& request);
    void navigate(const QString& pathInFile, const QString& note = {});
    void followLink(const QUrl& url);
    void topicShown(const QUrl& url);
    void fillContents();
    void fillIndex();
    void findInIndex(const QString& text);
    void showIndexEntry(QTreeWidgetItem* item);
    void runSearch();
    void showSearchHit(QTreeWidgetItem* item);
    void highlightWords();
    void showOpening();
    void showProblem();
    void setNote(const QString& note);
    void enableNavigation(bool enabled);

    Shell& m_shell;
    ChmFile m_file;
    QString m_requestedPath;
    QString m_problem;
    HelpFileReader* m_reader = nullptr;
    std::optional<Request> m_pending;
    std::unique_ptr<HelpSearch> m_search;
    QStringList m_highlightWords;
    HelpBrowser* m_browser = nullptr;
    QTabWidget* m_navigation = nullptr;
    QTreeWidget* m_contents = nullptr;
    QLineEdit* m_indexFilter = nullptr;
    QTreeWidget* m_index = nullptr;
    QPushButton* m_indexDisplay = nullptr;
    QLineEdit* m_searchWords = nullptr;
    QPushButton* m_searchList = nullptr;
    QLabel* m_searchCount = nullptr;
    QTreeWidget* m_searchResults = nullptr;
    QPushButton* m_searchDisplay = nullptr;
    QLabel* m_note = nullptr;
    QAction* m_back = nullptr;
    QAction* m_forward = nullptr;
    QAction* m_home = nullptr;
    QHash<QString, QTreeWidgetItem*> m_itemsByTopic;
    bool m_selectingItem = false;
};

} // namespace hw
