#include "MessageBox.h"

#include "WindowPlacement.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>

#include <utility>

namespace hw {

namespace {
MessageBox::Interceptor& interceptor() {
    static MessageBox::Interceptor i;
    return i;
}

QString& title() {
    static QString t;
    return t;
}

QMessageBox::StandardButton& nextAnswer() {
    static QMessageBox::StandardButton answer = QMessageBox::NoButton;
    return answer;
}

// Texts may break lines Windows-style, with carriage returns on either side of the line feed;
// only the line feed means anything on screen.
QString shownText(const QString& text) {
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1String("\n\r"), QLatin1String("\n"));
    shown.remove(QLatin1Char('\r'));
    return shown;
}

// What the icon says, for screen readers, which otherwise meet a nameless picture.
QString iconName(QMessageBox::Icon icon) {
    switch (icon) {
    case QMessageBox::Information:
        return QCoreApplication::translate("hw::MessageBox", "Information");
    case QMessageBox::Warning:
        return QCoreApplication::translate("hw::MessageBox", "Warning");
    case QMessageBox::Critical:
        return QCoreApplication::translate("hw::MessageBox", "Error");
    case QMessageBox::Question:
        return QCoreApplication::translate("hw::MessageBox", "Question");
    case QMessageBox::NoIcon:
        break;
    }
    return QString();
}
// Every button of a question takes an access key, as the program's other buttons do: the first
// letter of its text that no other button has taken.
void giveAccessKeys(QMessageBox& box) {
    const QList<QAbstractButton*> buttons = box.buttons();
    QString taken;
    for (const QAbstractButton* b : buttons) {
        const qsizetype at = b->text().indexOf(QLatin1Char('&'));
        if (at >= 0 && at + 1 < b->text().size())
            taken += b->text().at(at + 1).toLower();
    }
    for (QAbstractButton* b : buttons) {
        QString text = b->text();
        if (text.contains(QLatin1Char('&')))
            continue;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i).toLower();
            if (c.isLetter() && !taken.contains(c)) {
                taken += c;
                text.insert(i, QLatin1Char('&'));
                b->setText(text);
                break;
            }
        }
    }
}
} // namespace

void MessageBox::showOk(QWidget* parent, const QString& title, const QString& text,
                        QMessageBox::Icon icon, Placement placement) {
    if (interceptor()) {
        interceptor()(Shown{title, text, icon});
        return;
    }
    QMessageBox box(icon, title, shownText(text), QMessageBox::Ok, parent);
    if (auto* picture = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label")))
        picture->setAccessibleName(iconName(icon));
    if (placement == Placement::ScreenCentre) {
        box.adjustSize();
        centreOnScreen(&box);
    }
    box.exec();
}

QMessageBox::StandardButton MessageBox::ask(QWidget* parent, const QString& title,
                                            const QString& text,
                                            QMessageBox::StandardButtons buttons,
                                            QMessageBox::StandardButton defaultButton,
                                            QMessageBox::Icon icon) {
    if (interceptor()) {
        interceptor()(Shown{title, text, icon});
        const QMessageBox::StandardButton answer =
            std::exchange(nextAnswer(), QMessageBox::NoButton);
        return answer == QMessageBox::NoButton ? QMessageBox::Cancel : answer;
    }
    QMessageBox box(icon, title, shownText(text), buttons, parent);
    if (auto* picture = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label")))
        picture->setAccessibleName(iconName(icon));
    box.setDefaultButton(defaultButton);
    giveAccessKeys(box);
    const int chosen = box.exec();
    // Closing the box with Escape or its close box answers with the escape button, which Qt
    // reports as that button's value; anything else falls back to Cancel.
    return buttons.testFlag(QMessageBox::StandardButton(chosen))
               ? QMessageBox::StandardButton(chosen)
               : QMessageBox::Cancel;
}

void MessageBox::setNextAnswer(QMessageBox::StandardButton answer) {
    nextAnswer() = answer;
}

void MessageBox::setInterceptor(Interceptor i) {
    interceptor() = std::move(i);
}

void MessageBox::setApplicationTitle(const QString& applicationTitle) {
    title() = applicationTitle;
}

QString MessageBox::applicationTitle() {
    return title().isEmpty() ? QGuiApplication::applicationDisplayName() : title();
}

} // namespace hw
