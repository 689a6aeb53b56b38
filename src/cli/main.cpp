#include "CommandLine.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("hearthwise-calc");
    return hw::cli::runCommandLine(QCoreApplication::arguments(), stdin, stdout, stderr);
}
