/*
 * Puts file questions to the user through a modal QFileDialog, or to a replacement function when
 * one is set. Both ways of asking look for the replacement first, so no dialog is even constructed
 * while it is there. Saving with a choice adds a row to the dialog before it runs and reads the
 * row back only after the user accepts. The two replacement functions are shared by the whole
 * process and stay until they are set again.
 */
#include "FileQuestion.h"

#include "Accessibility.h"

#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QTimer>

#include <algorithm>

namespace hw {

namespace {
FileQuestion::Answerer& answerer() {
    static FileQuestion::Answerer answer;
    return answer;
}
FileQuestion::ChoiceAnswerer& choiceAnswerer() {
    static FileQuestion::ChoiceAnswerer answer;
    return answer;
}

// Brings an option into the range of the list: of three options, 5 becomes 2 and -1 becomes 0. An
// empty list gives 0 without calling std::clamp, whose upper bound of -1 would lie below the lower
// one.
int clampedOption(const FileQuestion::Choice& choice, int option) {
    return choice.Options.isEmpty() ? 0 : std::clamp(option, 0, int(choice.Options.size()) - 1);
}

// The choice as one more row of Qt's own dialog, under the file type: its label in the labels'
// column and its box under the type's.
QComboBox* addChoiceRow(QFileDialog& dialog, const FileQuestion::Choice& choice) {
    // Relies on the dialog's layout being a grid. If it is not, no row is added and the caller
    // gets a null box, which it must check.
    auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
    if (!grid)
        return nullptr;
    auto* label = new QLabel(choice.Label, &dialog);
    auto* box = new QComboBox(&dialog);
    box->setObjectName(choice.ObjectName);
    box->addItems(choice.Options);
    box->setCurrentIndex(clampedOption(choice, choice.Selected));
    box->setAccessibleName(Accessibility::nameFromCaption(choice.Label));
    label->setBuddy(box);
    // Read once before adding, since the first addWidget makes the grid one row longer and the box
    // has to land beside its label.
    const int row = grid->rowCount();
    grid->addWidget(label, row, 0);
    grid->addWidget(box, row, 1);
    return box;
}

} // namespace

QString FileQuestion::askToSave(QWidget* parent, const QString& caption, const QString& path,
                                const QString& filter, Choice& choice) {
    if (answerer()) {
        const QString answer = answerer()(parent, Mode::Save, caption, path, filter);
        // An empty answer counts as cancelling, so the choice answerer is not asked and the
        // selection stays as it was.
        if (!answer.isEmpty())
            choice.Selected = clampedOption(choice, choiceAnswerer() ? choiceAnswerer()(choice)
                                                                     : choice.Selected);
        return answer;
    }
    QFileDialog dialog(parent, caption, path, filter);
    // Comes before addChoiceRow, which needs the grid layout of Qt's own dialog.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QComboBox* box = addChoiceRow(dialog, choice);
    // The zero timer fires once exec() runs its event loop. With the dialog as its context, the
    // call is dropped if the dialog goes first, so the captured reference cannot dangle.
    QTimer::singleShot(0, &dialog, [&dialog] { Accessibility::nameInnerParts(&dialog); });
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    if (box)
        choice.Selected = box->currentIndex();
    return dialog.selectedFiles().value(0);
}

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

void FileQuestion::setChoiceAnswerer(ChoiceAnswerer answer) {
    choiceAnswerer() = std::move(answer);
}

} // namespace hw
