#include "CommandLine.h"

#include <QCoreApplication>

#include <csignal>
#include <cstdio>

int main(int argc, char* argv[]) {
    // Past a file-size limit the output fails with EFBIG and the program says so, rather than
    // being ended by the signal with its answer cut short.
    std::signal(SIGXFSZ, SIG_IGN);
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("hearthwise-calc");
    return hw::cli::runCommandLine(QCoreApplication::arguments(), stdin, stdout, stderr);
}
