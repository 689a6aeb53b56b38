#pragma once

// A choice of the catalogue as the windows show it: its name with the words apart, translated
// ("Married filing jointly" for MarriedJointly); the name itself where it has no caption.

#include "InputCatalogue.h"

#include <QString>

namespace hw {

QString choiceCaption(const InputInfo& info, int index);

} // namespace hw
