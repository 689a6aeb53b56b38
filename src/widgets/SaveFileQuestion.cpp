#include "SaveFileQuestion.h"

#include "Accessibility.h"

#include <QFileDialog>
#include <QTimer>

namespace hw {

namespace {
SaveFileQuestion& answerer() {
    static SaveFileQuestion answer;
    return answer;
}
} // namespace

QString askSaveFileName(QWidget* parent, const QString& caption, const QString& proposedPath,
                        const QString& filter) {
    if (answerer())
        return answerer()(parent, caption, proposedPath, filter);
    QFileDialog dialog(parent, caption, proposedPath, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The dialog builds its controls when it is shown.
    QTimer::singleShot(0, &dialog, [&dialog] { Accessibility::nameInnerParts(&dialog); });
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

void setSaveFileQuestion(SaveFileQuestion answer) {
    answerer() = std::move(answer);
}

} // namespace hw
