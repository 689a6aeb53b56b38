#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace hw {

// Asks the user which file to open or where to save one. Every such question goes through here
// so that a test can answer it itself instead of racing a modal file dialog.
class FileQuestion {
public:
    enum class Mode { Open, Save };

    // Opening asks for a file that exists; saving asks before an existing file is replaced.
    // `path` is the folder to start in, or for saving the proposed file. The chosen path, or an
    // empty string when the user cancelled.
    static QString ask(QWidget* parent, Mode mode, const QString& caption, const QString& path,
                       const QString& filter);

    // A choice offered below the file name and type, such as the paper a report is laid out on.
    struct Choice {
        QString Label;      // with its access key: "&Paper size:"
        QString ObjectName; // the choice box's
        QStringList Options;
        int Selected = 0; // the one proposed, and after an answer the one chosen
    };
    // Asks where to save, with `choice` offered beside the file name; on an answer
    // choice.Selected is the option chosen, on cancelling it is left as it was. The dialog is Qt's
    // own, as a desktop's file dialog has no room for the choice.
    static QString askToSave(QWidget* parent, const QString& caption, const QString& path,
                             const QString& filter, Choice& choice);

    using Answerer = std::function<QString(QWidget* parent, Mode mode, const QString& caption,
                                           const QString& path, const QString& filter)>;
    // While set, questions go to `answerer` and no dialog opens; an empty function restores the
    // dialog.
    static void setAnswerer(Answerer answerer);
    // While an answerer is set, the option a choice takes when the answer is a path: what this
    // returns, or without one the option proposed. An empty function drops it.
    using ChoiceAnswerer = std::function<int(const Choice& choice)>;
    static void setChoiceAnswerer(ChoiceAnswerer answerer);
};

} // namespace hw
