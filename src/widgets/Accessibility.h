#pragma once

#include <QString>

class QWidget;

namespace hw {

// What screen readers need beyond what Qt infers from labels and texts.
class Accessibility {
public:
    // A widget that paints a chart is heard as a chart by this name; describe() says what it
    // shows.
    static void makeChart(QWidget* widget, const QString& name);
    // What a widget shows now, in words; screen readers are told when it changes.
    static void describe(QWidget* widget, const QString& description);
    // Tells screen readers that the text a widget paints itself has changed.
    static void textChanged(QWidget* widget);
    // Names the parts Qt leaves unnamed under `root` after the control they belong to: the
    // drop-down lists of combo boxes and the buttons inside line edits.
    static void nameInnerParts(QWidget* root);
    // A label's caption as a control's name: without the access-key ampersand and the colon.
    static QString nameFromCaption(const QString& caption);
    // Gives the program's own painted widgets their roles; each such widget calls it.
    static void install();
};

} // namespace hw
