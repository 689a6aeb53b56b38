#include "FileQuestion.h"

#include "Accessibility.h"

#include <QFileDialog>
#include <QTimer>

namespace hw {

namespace {
FileQuestion::Answerer& answerer() {
    static FileQuestion::Answerer answer;
    return answer;
}
} // namespace

QString FileQuestion::ask(QWidget* parent, Mode mode, const QString& caption, const QString& path,
                          const QString& filter) {
    if (answerer())
        return answerer()(parent, mode, caption, path, filter);
    QFileDialog dialog(parent, caption, path, filter);
    if (mode == Mode::Open) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
    }
    // The dialog builds its controls when it is shown.
    QTimer::singleShot(0, &dialog, [&dialog] { Accessibility::nameInnerParts(&dialog); });
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

void FileQuestion::setAnswerer(Answerer answer) {
    answerer() = std::move(answer);
}

} // namespace hw
