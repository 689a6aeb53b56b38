#pragma once

#include <QApplication>

// The application object. Every exception that escapes an event handler ends here and goes to
// the main window's AppOnException, so Qt itself never sees one and the program carries on.
class THearthwiseApplication : public QApplication {
public:
    THearthwiseApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
