#include "OpenFileQuestion.h"

#include <QFileDialog>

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
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

void setOpenFileQuestion(OpenFileQuestion answer) {
    answerer() = std::move(answer);
}

} // namespace hw
