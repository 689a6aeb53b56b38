#include "OpenFileQuestion.h"

#include "Accessibility.h"

#include <QFileDialog>
#include <QTimer>

namespace hw {

namespace {
OpenFileQuestion& answerer() {
    static OpenFileQuestion answer;
    return answer;
}
} // namespace

QString askOpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                        const QString& filter) {
    if (answerer())
        return answerer()(parent, caption, folder, filter);
    QFileDialog dialog(parent, caption, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // The dialog builds its controls when it is shown.
    QTimer::singleShot(0, &dialog, [&dialog] { Accessibility::nameInnerParts(&dialog); });
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

void setOpenFileQuestion(OpenFileQuestion answer) {
    answerer() = std::move(answer);
}

} // namespace hw
