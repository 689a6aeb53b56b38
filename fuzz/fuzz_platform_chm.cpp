#include "ChmParsers.h"

#include <QtEndian>

#include <cstddef>
#include <cstdint>

// The readers of a help file's table of contents, #SYSTEM and context map, over raw bytes. The
// whole input is read as a sitemap and as #SYSTEM; as a context map it is the byte count of
// #IVB (4 bytes, little-endian), #IVB, then #STRINGS. The views are not copied, so a read past
// either part is caught.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const char* bytes = reinterpret_cast<const char*>(data);
    const QByteArray whole = QByteArray::fromRawData(bytes, qsizetype(size));

    for (const hw::ChmTocEntry& entry : hw::parseSitemap(whole))
        hw::topicPathCandidates(entry.local);
    const hw::ChmSystemInfo system = hw::parseSystem(whole);
    hw::topicPathCandidates(system.defaultTopic);

    if (size >= 4) {
        const size_t rest = size - 4;
        const size_t ivbSize = qMin<size_t>(qFromLittleEndian<quint32>(data), rest);
        const QByteArray ivb = QByteArray::fromRawData(bytes + 4, qsizetype(ivbSize));
        const QByteArray strings =
            QByteArray::fromRawData(bytes + 4 + ivbSize, qsizetype(rest - ivbSize));
        for (const QString& topic : hw::parseContextMap(ivb, strings))
            hw::topicPathCandidates(topic);
    }
    return 0;
}
