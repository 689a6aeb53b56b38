#pragma once

#include <QString>

namespace hw {

class UrlLabel;

// The steps every opening of an address takes: the launcher keeps the address, an empty one
// goes no further, and a shell that cannot open it gives the default beep (the launcher's own).
// The launcher holds at most Shell::MaxAddressLength characters, which is all the shell gets.
void openLinkThrough(UrlLabel& launcher, const QString& address);

} // namespace hw
