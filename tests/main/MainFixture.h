#pragma once

// What every main-window test needs: a private settings folder, a help system and a shell
// that record instead of opening anything, and message boxes that are recorded, not shown.
// The window's controls are private; tests find them by objectName, as a user finds them by
// their captions.

#include "HelpSystem.h"
#include "MainWindow.h"
#include "MessageBox.h"
#include "NumericField.h"
#include "RememberedFolders.h"
#include "Shell.h"
#include "StatusBar.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>
#include <stdexcept>
#include <vector>

class RecordingHelp : public hw::HelpSystem {
public:
    void setHelpFile(const QString& path) override { file = path; }
    QString helpFile() const override { return file; }
    bool showContents() override {
        calls.push_back(QStringLiteral("contents"));
        return true;
    }
    bool showContext(int number) override {
        calls.push_back(QStringLiteral("context %1").arg(number));
        return succeed;
    }
    void closeAll() override { calls.push_back(QStringLiteral("close")); }

    QString file;
    QStringList calls;
    bool succeed = true;
};

class RecordingShell : public hw::Shell {
public:
    bool open(const QString& address) override {
        if (throws)
            throw std::runtime_error("shell failed");
        opened.push_back(address);
        return succeed;
    }
    QStringList opened;
    bool succeed = true;
    // A shell that fails in a way nobody expected, as an exception.
    bool throws = false;
};

class MainFixture {
public:
    MainFixture() {
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        hw::MessageBox::setInterceptor(
            [this](const hw::MessageBox::Shown& shown) { boxes.push_back(shown); });
    }
    ~MainFixture() {
        window.reset();
        hw::MessageBox::setInterceptor({});
    }

    QString settingsFolder() const {
        return config.path() + QStringLiteral("/Corvessa/Hearthwise/");
    }
    QString iniPath() const { return settingsFolder() + QStringLiteral("hearthw.ini"); }

    void writeIni(const QByteArray& text) const {
        QDir().mkpath(settingsFolder());
        QFile file(iniPath());
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(text);
    }
    QByteArray readIni() const {
        QFile file(iniPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    hw::MainWindow* start() {
        window = std::make_unique<hw::MainWindow>(shell, *helpSystem, folders);
        return window.get();
    }

    QTemporaryDir config;
    RecordingHelp help;
    // The help the window gets; a test may point it elsewhere before start().
    hw::HelpSystem* helpSystem = &help;
    RecordingShell shell;
    hw::RememberedFolders folders;
    std::vector<hw::MessageBox::Shown> boxes;
    std::unique_ptr<hw::MainWindow> window;
};

// The control of `window` with that objectName; a test cannot go on without it.
template <typename T = QWidget> T* child(const QObject* window, const char* name) {
    T* found = window->findChild<T*>(QLatin1String(name));
    if (!found)
        qFatal("no control named %s", name);
    return found;
}

inline hw::NumericField* field(const QObject* window, const char* name) {
    return child<hw::NumericField>(window, name);
}

inline QComboBox* taxRateBox(const QObject* window) {
    return child<QComboBox>(window, "cbTaxRate");
}

// What the status bar's hint line shows.
inline QString hintLine(const QObject* window) {
    const auto* bar = child<hw::StatusBar>(window, "statusBar");
    return bar->panel(bar->indexOf(QStringLiteral("HintPanel"))).text;
}

inline QString money(double value) {
    return QString::number(value, 'f', 2);
}
