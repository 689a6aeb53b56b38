#pragma once

#include <QString>

#include <functional>

namespace hw {

// The shell's "open" action: hands an address to the user's browser or mail client. The
// application makes one and hands it to every window and control that opens addresses, so
// tests can hand them a recording shell and see what would have been opened.
class Shell {
public:
    // Told, once and later on, that a launcher which had started could not open the address.
    using FailureHandler = std::function<void()>;

    virtual ~Shell() = default;

    // Opens the address; true when it was handed on. At most the first MaxAddressLength
    // characters are handed on. Whatever the launcher makes of it afterwards goes unnoticed.
    virtual bool open(const QString& address) = 0;

    // Like open(), and calls failed() on this thread if the launcher, once started, fails after
    // all. A shell that knows the outcome at once keeps this default, which is open().
    virtual bool openWatched(const QString& address, FailureHandler failed);

    static constexpr int MaxAddressLength = 1023;
};

// The real one: runs the desktop's launcher, xdg-open, found on PATH when the address is opened,
// with the address as its one argument and without waiting for it. The address is taken as
// written (tolerant parsing only), so queries and fragments reach the browser unchanged; an
// absolute local path opens as a file. Only absolute addresses go out, so none can pass for
// one of the launcher's options. The launcher fails when it cannot be started, exits with an
// error (as when no browser is set) or crashes.
class DesktopShell : public Shell {
public:
    bool open(const QString& address) override;
    bool openWatched(const QString& address, FailureHandler failed) override;

    static constexpr const char* Launcher = "xdg-open";
};

// The default system beep that tells the user an action failed.
void systemBeep();

// While set, systemBeep() calls the handler instead of sounding (tests count beeps with it).
using BeepHandler = std::function<void()>;
void setBeepHandler(BeepHandler handler);

} // namespace hw
