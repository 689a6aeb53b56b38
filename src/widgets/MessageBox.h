#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

class QWidget;

namespace hw {

// Every message box of the program goes through here, so that a test can answer it instead of
// blocking in a modal loop.
class MessageBox {
public:
    enum class Placement { OverParent, ScreenCentre };

    struct Shown {
        QString title;
        QString text;
        QMessageBox::Icon icon;
    };
    using Interceptor = std::function<void(const Shown&)>;

    // A modal box with a single OK button.
    static void showOk(QWidget* parent, const QString& title, const QString& text,
                       QMessageBox::Icon icon, Placement placement = Placement::OverParent);

    // A modal question with the given buttons; the button chosen, or the escape button's answer
    // when the box is closed otherwise.
    static QMessageBox::StandardButton ask(QWidget* parent, const QString& title,
                                           const QString& text,
                                           QMessageBox::StandardButtons buttons,
                                           QMessageBox::StandardButton defaultButton,
                                           QMessageBox::Icon icon = QMessageBox::Question);

    // While set, boxes are handed to the interceptor and not shown. A question is then answered
    // with the answer set by setNextAnswer(), once, or else with Cancel.
    static void setInterceptor(Interceptor interceptor);
    static void setNextAnswer(QMessageBox::StandardButton answer);

    // The title of boxes that speak for the program as a whole. Kept here rather than as Qt's
    // application display name, which Qt would append to every window's title; until it is
    // set, the display name stands in.
    static void setApplicationTitle(const QString& title);
    static QString applicationTitle();
};

} // namespace hw
