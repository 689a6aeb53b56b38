/*
 * Turns a choice of the catalogue into the text shown for it: its name is looked up in a fixed
 * table, and the caption found there is translated.
 */
#include "ChoiceCaption.h"

#include <QCoreApplication>

#include <cstring>

namespace hw {

// The texts keep the context of the panel that first showed them, where their translations are.
QString choiceCaption(const InputInfo& info, int index) {
    // QT_TRANSLATE_NOOP only marks a text for translation; its context must equal the one given to
    // translate() below, or no translation is found.
    static const char* const captions[][2] = {
        {"Simple", QT_TRANSLATE_NOOP("NetWorthAssumptionsPanel", "Simple (one rate)")},
        {"Federal", QT_TRANSLATE_NOOP("NetWorthAssumptionsPanel", "Federal returns")},
        {"Single", QT_TRANSLATE_NOOP("NetWorthAssumptionsPanel", "Single")},
        {"MarriedJointly", QT_TRANSLATE_NOOP("NetWorthAssumptionsPanel", "Married filing jointly")},
        {"MarriedSeparately",
         QT_TRANSLATE_NOOP("NetWorthAssumptionsPanel", "Married filing separately")},
        {"HeadOfHousehold", QT_TRANSLATE_NOOP("NetWorthAssumptionsPanel", "Head of household")},
        {"Sell", QT_TRANSLATE_NOOP("NetWorthAssumptionsPanel", "Sell the home")},
        {"RentOut", QT_TRANSLATE_NOOP("NetWorthAssumptionsPanel", "Keep it and rent it out")},
    };
    // `index` must be valid for info.Choices, as it is not checked here.
    const char* name = info.Choices[index];
    for (const auto& c : captions) {
        if (std::strcmp(c[0], name) == 0)
            return QCoreApplication::translate("NetWorthAssumptionsPanel", c[1]);
    }
    return QString::fromLatin1(name);
}

} // namespace hw
