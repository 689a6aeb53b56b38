#include "ScenarioPropertiesDialog.h"

#include "HelpSystem.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace hw {

ScenarioPropertiesDialog::ScenarioPropertiesDialog(HelpSystem& help, const QString& name,
                                                   const QString& notes, const QString& path,
                                                   QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("frmScenarioProperties"));
    setWindowTitle(tr("Scenario Properties"));

    m_name = new QLineEdit(name, this);
    m_name->setObjectName(QStringLiteral("edtScenarioName"));
    m_name->setPlaceholderText(tr("The file's name when empty"));

    m_notes = new QPlainTextEdit(this);
    m_notes->setObjectName(QStringLiteral("memScenarioNotes"));
    m_notes->setPlainText(notes);
    m_notes->setPlaceholderText(
        tr("Where the figures came from, what to check, what was agreed ..."));
    m_notes->setTabChangesFocus(true);
    m_notes->setMinimumSize(360, 140);

    auto* file =
        new QLabel(path.isEmpty() ? tr("Not saved yet") : QDir::toNativeSeparators(path), this);
    file->setObjectName(QStringLiteral("lblScenarioFile"));
    file->setTextInteractionFlags(Qt::TextSelectableByMouse);
    file->setWordWrap(true);

    auto* form = new QFormLayout;
    auto* nameLabel = new QLabel(tr("&Name:"), this);
    nameLabel->setBuddy(m_name);
    auto* notesLabel = new QLabel(tr("N&otes:"), this);
    notesLabel->setBuddy(m_notes);
    form->addRow(nameLabel, m_name);
    form->addRow(notesLabel, m_notes);
    form->addRow(tr("File:"), file);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                                             QDialogButtonBox::Help,
                                         Qt::Horizontal, this);
    buttons->setObjectName(QStringLiteral("btnsScenarioProperties"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this,
            [&help] { help.showContext(HelpContext); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form, 1);
    layout->addWidget(buttons);
    m_name->setFocus();
    m_name->selectAll();
}

QString ScenarioPropertiesDialog::name() const {
    return m_name->text().trimmed();
}

QString ScenarioPropertiesDialog::notes() const {
    return m_notes->toPlainText();
}

} // namespace hw
