#pragma once

#include "ChmFile.h"

#include <QHash>
#include <QMainWindow>
#include <QString>

class QAction;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace hw {

class HelpBrowser;

// The help window: the file's table of contents beside the topic, with back and forward.
// Topics, style sheets and pictures are read from the help file itself; links between topics
// stay inside it. When the file is missing or damaged the window says so in its own page.
class HelpViewer : public QMainWindow {
    Q_OBJECT

public:
    explicit HelpViewer(QWidget* parent = nullptr);
    ~HelpViewer() override;

    // Opens a help file and fills the contents; false when it cannot be read, in which case
    // the window shows why.
    bool openFile(const QString& path);
    bool isFileOpen() const { return file_.isOpen(); }
    QString filePath() const { return requestedPath_; }
    const ChmFile& file() const { return file_; }

    // Each returns true when the asked-for topic is shown.
    bool showDefaultTopic();
    // An unknown number shows the default topic with a note saying so.
    bool showContext(int contextNumber);
    bool showTopic(const QString& reference);

    // The path inside the file of the topic on show; empty when none is.
    QString currentTopic() const;
    // The note above the topic, empty when there is none.
    QString noteText() const;
    // The plain-words message shown instead of a topic when the file cannot be used.
    QString problemText() const { return problem_; }

private:
    void navigate(const QString& pathInFile, const QString& note = {});
    void followLink(const QUrl& url);
    void topicShown(const QUrl& url);
    void fillContents();
    void showProblem();
    void setNote(const QString& note);

    ChmFile file_;
    QString requestedPath_;
    QString problem_;
    HelpBrowser* browser_ = nullptr;
    QTreeWidget* contents_ = nullptr;
    QLabel* note_ = nullptr;
    QAction* back_ = nullptr;
    QAction* forward_ = nullptr;
    QAction* home_ = nullptr;
    QHash<QString, QTreeWidgetItem*> itemsByTopic_;
    bool selectingItem_ = false;
};

} // namespace hw
