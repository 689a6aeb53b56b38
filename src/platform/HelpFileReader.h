#pragma once

#include "ChmFile.h"
#include "ChmLayout.h"

#include <QByteArray>
#include <QObject>
#include <QString>

class QProcess;
class QTimer;

namespace hw {

// Reads a help file in a child process, hearthwise-helpreader, beside the program. chmlib's
// handling of a damaged file can crash or run on, so it never runs in the program itself: the
// child has limits on its processor time and memory and a deadline, an empty environment, the
// root folder, no new privileges and a process group of its own, killed as a whole at the
// deadline; the reader fences itself in further (ReaderSandbox). All the program takes from it
// is a stream of objects that it checks again. Any failure of the child makes the
// file Damaged; the program goes on.
class HelpFileReader : public QObject {
    Q_OBJECT

public:
    // A sound help file takes a small part of each.
    struct Limits {
        int cpuSeconds = 10;
        quint64 memoryBytes = quint64(1) << 30;
        int deadlineMs = 15000;
        // The file and everything it expands to, with their paths.
        qint64 outputBytes =
            ChmLayout::MaxFileSize + qint64(ChmLayout::MaxUncompressedSize) + 16 * 1024 * 1024;
    };

    explicit HelpFileReader(QObject* parent = nullptr);
    ~HelpFileReader() override;

    // Starts reading; finished() follows, at once when there is no file to read.
    void start(const QString& path);
    // Stops a read under way; no finished() follows.
    void cancel();
    bool isRunning() const { return m_process != nullptr; }
    void setLimits(const Limits& limits) { m_limits = limits; }
    // What the last finished read found.
    ChmFile result() const { return m_result; }

    // Reads a file and waits for the result.
    static ChmFile readNow(const QString& path);

    // The reader program; by default the one beside the running program.
    static QString readerProgram();
    static void setReaderProgram(const QString& program);

signals:
    void finished();

private:
    void collectOutput();
    void processEnded();
    void fail(ChmFile::Status status, const QString& detail);
    void finish(const ChmFile& file);
    void endGroup();

    Limits m_limits;
    QString m_path;
    QProcess* m_process = nullptr;
    // The reader's process group, whose number is the reader's; 0 when there is none.
    qint64 m_group = 0;
    QTimer* m_deadline = nullptr;
    QByteArray m_output;
    QByteArray m_errors;
    ChmFile m_result;
};

} // namespace hw
