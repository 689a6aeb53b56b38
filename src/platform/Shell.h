#pragma once

#include <QString>

#include <functional>

namespace hw {

// The shell's "open" action: hands an address to the user's browser or mail client.
// Everything that opens an address goes through Shell::current(), so tests can install a
// recording shell and see what would have been opened.
class Shell {
public:
    virtual ~Shell() = default;

    // Opens the address; true when the desktop accepted it. At most the first
    // MaxAddressLength characters are handed on.
    virtual bool open(const QString& address) = 0;

    static constexpr int MaxAddressLength = 1023;

    static Shell& current();
    // Replaces the shell for the whole program (nullptr restores the desktop's); not owned.
    static void setCurrent(Shell* shell);
};

// The real one: QDesktopServices. The address is taken as written (tolerant parsing only), so
// queries and fragments reach the browser unchanged; an absolute local path opens as a file.
class DesktopShell : public Shell {
public:
    bool open(const QString& address) override;
};

// The default system beep that tells the user an action failed.
void systemBeep();

// While set, systemBeep() calls the handler instead of sounding (tests count beeps with it).
using BeepHandler = std::function<void()>;
void setBeepHandler(BeepHandler handler);

} // namespace hw
