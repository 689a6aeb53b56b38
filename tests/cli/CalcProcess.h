#pragma once

// Runs the hearthwise-calc built beside the test, as a script would, and reads its JSON.

#include <QByteArray>
#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace {

struct Run {
    int exitCode = -1; // -1: it did not start, or it crashed
    QByteArray out;
    QByteArray err;
};

// Standard output goes to outputFile when one is given.
inline Run calc(const QStringList& args, const QByteArray& input = {},
                const QString& outputFile = {}) {
    QProcess p;
    if (!outputFile.isEmpty())
        p.setStandardOutputFile(outputFile);
    p.start(QCoreApplication::applicationDirPath() + "/hearthwise-calc", args);
    if (!p.waitForStarted())
        return {};
    p.write(input);
    p.closeWriteChannel();
    p.waitForFinished(-1);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            p.readAllStandardError()};
}

// The document's object, or an empty one when the text is not JSON.
inline QJsonObject json(const QByteArray& text) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    return error.error == QJsonParseError::NoError ? doc.object() : QJsonObject();
}

} // namespace
