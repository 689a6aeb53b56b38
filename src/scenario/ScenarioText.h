#pragma once

#include <QString>

namespace hw {

// The people's texts of a scenario, its name and notes: how long they may be, and how a name
// is shown where space is short.
class ScenarioText {
public:
    // Lengths a person types, with room to spare; a file with longer ones was not written by
    // hand, and keeping them would only slow every window that shows them.
    static constexpr qsizetype MaxNameLength = 200;
    static constexpr qsizetype MaxNotesLength = 20000;
    // Headings, titles and menus show this much of a name.
    static constexpr qsizetype ShownNameLength = 60;

    // The text cut to at most length characters, never inside a pair of UTF-16 halves.
    static QString cut(const QString& text, qsizetype length);
    // The name on one line, blanks run together, and past length cut with an ellipsis.
    static QString shown(const QString& name, qsizetype length = ShownNameLength);
};

} // namespace hw
