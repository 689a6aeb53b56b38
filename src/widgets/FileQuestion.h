#pragma once

#include <QString>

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

    using Answerer = std::function<QString(QWidget* parent, Mode mode, const QString& caption,
                                           const QString& path, const QString& filter)>;
    // While set, questions go to `answerer` and no dialog opens; an empty function restores the
    // dialog.
    static void setAnswerer(Answerer answerer);
};

} // namespace hw
