// hearthwise-helpreader FILE: reads a help file and writes its objects to standard output in
// the form of ChmObjectStream. The program runs it as a child with limits on time and memory,
// and the reader fences itself in (ReaderSandbox) before it opens the file, so whatever a
// damaged file does to the reading can only fail the help, never the program or anything else.
// Exit status: 0 read, 2 the file cannot be opened, 3 the file is damaged, 4 the output could
// not be written, 5 the fence could not be put up, 64 wrong use.

#include "ChmLayout.h"
#include "ChmObjectStream.h"
#include "ChmUnpacker.h"
#include "ReaderSandbox.h"

#include <QFile>

#include <cstdio>

namespace {

bool writeAll(const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const size_t written =
            std::fwrite(bytes.constData() + done, 1, size_t(bytes.size() - done), stdout);
        if (written == 0)
            return false;
        done += qsizetype(written);
    }
    return std::fflush(stdout) == 0;
}

int damaged(const QString& why) {
    std::fprintf(stderr, "%s\n", why.toUtf8().constData());
    return 3;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: hearthwise-helpreader FILE\n");
        return 64;
    }
    if (!hw::ReaderSandbox::enter()) {
        std::fprintf(stderr, "the help reader could not fence itself in\n");
        return 5;
    }
    QFile file(QFile::decodeName(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s\n", file.errorString().toUtf8().constData());
        return 2;
    }
    const QByteArray bytes = file.read(hw::ChmLayout::MaxFileSize + 1);
    if (file.error() != QFileDevice::NoError) {
        std::fprintf(stderr, "%s\n", file.errorString().toUtf8().constData());
        return 2;
    }
    if (bytes.size() > hw::ChmLayout::MaxFileSize)
        return damaged(QStringLiteral("the file is larger than any help file"));
    QString problem;
    const std::optional<QList<hw::ChmObject>> objects = hw::ChmUnpacker::unpack(bytes, &problem);
    if (!objects)
        return damaged(problem);
    return writeAll(hw::ChmObjectStream::encode(*objects)) ? 0 : 4;
}
