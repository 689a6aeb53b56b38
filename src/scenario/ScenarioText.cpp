/*
 * Shortens text by UTF-16 units for display; shown() builds on cut().
 */
#include "ScenarioText.h"

namespace hw {

QString ScenarioText::cut(const QString& text, qsizetype length) {
    if (text.size() <= length)
        return text;
    qsizetype end = length;
    if (end > 0 && text[end - 1].isHighSurrogate())
        --end;
    return text.left(end);
}

QString ScenarioText::shown(const QString& name, qsizetype length) {
    // Cutting first bounds the work of simplified() on a huge text.
    const QString line = cut(name, MaxNameLength * 2).simplified();
    if (line.size() <= length)
        return line;
    // One unit goes to the ellipsis.
    return cut(line, length - 1).trimmed() + QChar(0x2026);
}

} // namespace hw
