// The program block: the application's title, the one main window, the event loop.

#include "Application.h"
#include "MainWindow.h"
#include "Version.h"
#include "WindowPlacement.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    // A scripting convenience that needs no display; everything else on the command line is
    // ignored.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::fputs("hearthwise " HEARTHWISE_VERSION "\n", stdout);
            return 0;
        }
    }
    hw::Application app(argc, argv);
    auto* window = new hw::MainWindow(app.shell(), app.help(), app.rememberedFolders());
    app.setMainWindow(window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // The frame, not only the client area, is centred on the screen.
    window->adjustSize();
    hw::centreOnScreen(window);
    window->show();
    return app.exec();
}
