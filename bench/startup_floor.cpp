// The floor for start-up time: a plain Qt Widgets window with about as many widgets as the
// main window (a menu bar, a toolbar row, two tabs, 22 line edits with labels, a combo box and
// a status line), doing nothing else. bench/startup.sh times it beside the real program.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Startup floor"));
    for (const char* title : {"&File", "&Online Resources", "&Help"}) {
        QMenu* menu = window.menuBar()->addMenu(QString::fromLatin1(title));
        for (int i = 0; i < 8; ++i)
            menu->addAction(QStringLiteral("Entry %1").arg(i));
    }
    auto* client = new QWidget;
    client->setFixedSize(658, 432);
    for (int i = 0; i < 5; ++i)
        (new QToolButton(client))->setGeometry(3 + 26 * i, 3, 26, 26);
    auto* tabs = new QTabWidget(client);
    tabs->setGeometry(0, 32, 658, 381);
    auto* page = new QWidget;
    tabs->addTab(page, QStringLiteral("Page 1"));
    tabs->addTab(new QWidget, QStringLiteral("Page 2"));
    for (int i = 0; i < 22; ++i) {
        const int x = i < 11 ? 213 : 538;
        const int y = 34 + 24 * (i % 11);
        (new QLabel(QStringLiteral("Label %1").arg(i), page))->setGeometry(x - 150, y + 4, 143, 16);
        auto* edit = new QLineEdit(QStringLiteral("$1,234.56"), page);
        edit->setGeometry(x, y, 103, 23);
    }
    auto* combo = new QComboBox(page);
    combo->setEditable(true);
    combo->addItems({"25", "28", "33", "35"});
    combo->setGeometry(442, 130, 41, 23);
    window.setCentralWidget(client);
    window.statusBar()->showMessage(QStringLiteral("Ready"));
    window.show();
    return app.exec();
}
