#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace hw {

// Asks the user which file to open. Goes through one place so that a test can answer the
// question itself instead of racing a modal file dialog.
using OpenFileQuestion = std::function<QString(QWidget* parent, const QString& caption,
                                               const QString& folder, const QString& filter)>;

// The chosen path, or an empty string when the user cancelled.
QString askOpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                        const QString& filter);

// While set, questions go to `answer` and no dialog opens; an empty function restores the dialog.
void setOpenFileQuestion(OpenFileQuestion answer);

} // namespace hw
