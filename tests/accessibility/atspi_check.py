#!/usr/bin/env python3
"""Checks the program as a screen reader sees it, through the accessibility bus (AT-SPI).

    atspi_check.py names   PROGRAM
    atspi_check.py spanish PROGRAM TRANSLATION
    atspi_check.py verdict PROGRAM CALCULATOR

"names" walks the accessible tree of the main window and of every window that the File and
Help menus open, and fails on any control a user can reach that has no name. "spanish" walks the
same windows with the program in Spanish (LANG=es_ES.UTF-8) and fails, besides, on any name or
description that is still the English of a text TRANSLATION (the .ts file) gives in Spanish.
"verdict" opens
the net-worth window, types a rent into the Current Rent field through AT-SPI, leaves the field
and reads the new verdicts through AT-SPI, both from the labels and from the name-change events a
screen reader receives; CALCULATOR (hearthwise-calc) says what the verdicts must be.

Run it inside its own D-Bus session (dbus-run-session). It starts its own X server, gives the
program a throw-away home and settings folder, and ends everything it started; every wait has a
time limit. Exit status 77 means the check could not run here (the reason is printed).
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree

SKIP = 77
# The words the walk looks for, in the program's language.
WORDS = {
    None: {"menus": ("File", "Help"), "exit": "Exit", "close": ("OK", "Close", "Cancel")},
    "es": {"menus": ("Archivo", "Ayuda"), "exit": "Salir",
           "close": ("Aceptar", "Cerrar", "Cancelar")},
}
LOCALES = {None: "C.UTF-8", "es": "es_ES.UTF-8"}
# Roles whose objects are containers or decoration: a name is welcome but not required.
UNNAMED_ROLES = {
    "filler", "panel", "separator", "scroll pane", "scroll bar", "viewport", "layered pane",
    "split pane", "root pane", "redundant object", "unknown", "section", "menu bar",
    "tool bar", "status bar", "table column header", "table row header", "header", "frame",
    "dialog", "window", "application", "page tab list", "label", "text", "static",
}
# Roles a user operates: these always need a name, focusable or not.
CONTROL_ROLES = {
    "push button", "toggle button", "check box", "radio button", "combo box", "entry",
    "password text", "spin button", "slider", "page tab", "menu item", "check menu item",
    "radio menu item", "link", "progress bar", "table", "tree", "tree table", "list",
    "chart", "canvas", "image", "editbar",
}
MAX_NODES = 6000
# Of a table, tree or list only the first rows are looked at: their cells are data.
MAX_ITEMS = 40


def fail(message):
    print("atspi_check: " + message, flush=True)
    sys.exit(1)


def skip(message):
    print("atspi_check: skipped: " + message, flush=True)
    sys.exit(SKIP)


def wait_for(what, predicate, timeout, step=0.1, pump=None):
    deadline = time.monotonic() + timeout
    while True:
        if pump:
            pump()
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            fail("timed out after %g s waiting for %s" % (timeout, what))
        time.sleep(step)


class Session:
    """The X server, the program and the accessibility client, ended together."""

    def __init__(self):
        self.processes = []
        self.home = tempfile.mkdtemp(prefix="hearthwise-a11y-")

    def start(self, program, settings, language=None):
        self.start_x_server()
        config = os.path.join(self.home, "config")
        ini_folder = os.path.join(config, "Corvessa", "Hearthwise")
        os.makedirs(ini_folder)
        with open(os.path.join(ini_folder, "hearthw.ini"), "w", encoding="ascii") as ini:
            ini.write(settings)
        runtime = os.path.join(self.home, "runtime")
        os.makedirs(runtime, mode=0o700)
        env = dict(os.environ)
        env.update({
            "DISPLAY": self.display,
            "HOME": self.home,
            "XDG_CONFIG_HOME": config,
            "XDG_DATA_HOME": os.path.join(self.home, "data"),
            "XDG_CACHE_HOME": os.path.join(self.home, "cache"),
            "XDG_RUNTIME_DIR": runtime,
            "QT_QPA_PLATFORM": "xcb",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "QT_ACCESSIBILITY": "1",
            "LC_ALL": LOCALES[language],
            "LANG": LOCALES[language],
        })
        if language:
            env["LANGUAGE"] = language
        else:
            env.pop("LANGUAGE", None)
        env.pop("QT_SCALE_FACTOR", None)
        self.program = subprocess.Popen([program], env=env, stdin=subprocess.DEVNULL)
        self.processes.append(self.program)
        os.environ["DISPLAY"] = self.display

        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi, Gio, GLib
        import pyatspi
        self.Atspi, self.Gio, self.GLib, self.pyatspi = Atspi, Gio, GLib, pyatspi
        Atspi.set_timeout(5000, 15000)
        self.app = wait_for("the program on the accessibility bus", self.find_app, 30)
        self.bus = self.a11y_bus()

    def start_x_server(self):
        xvfb = shutil.which("Xvfb")
        if not xvfb:
            skip("Xvfb is not installed")
        read_end, write_end = os.pipe()
        server = subprocess.Popen(
            [xvfb, "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten",
             "tcp", "-noreset"], pass_fds=(write_end,), stdin=subprocess.DEVNULL,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.processes.append(server)
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + 20
        os.set_blocking(read_end, False)
        while not number.endswith(b"\n"):
            if time.monotonic() > deadline or server.poll() is not None:
                fail("the X server did not start")
            try:
                chunk = os.read(read_end, 16)
                if not chunk:
                    fail("the X server did not say its display")
                number += chunk
            except BlockingIOError:
                time.sleep(0.05)
        os.close(read_end)
        self.display = ":" + number.decode().strip()

    def find_app(self):
        if self.program.poll() is not None:
            fail("the program ended with status %d" % self.program.returncode)
        desktop = self.Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            try:
                if app is not None and app.get_process_id() == self.program.pid:
                    return app
            except Exception:
                continue
        return None

    def a11y_bus(self):
        session = self.Gio.bus_get_sync(self.Gio.BusType.SESSION, None)
        reply = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                  None, self.GLib.VariantType.new("(s)"),
                                  self.Gio.DBusCallFlags.NONE, 5000, None)
        address = reply.unpack()[0]
        return self.Gio.DBusConnection.new_for_address_sync(
            address, self.Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT |
            self.Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)

    def pump(self):
        context = self.GLib.MainContext.default()
        while context.pending():
            context.iteration(False)

    def do_action_later(self, obj, index=0):
        """Runs an action without waiting for it: an action that opens a modal window returns
        only when the window closes."""
        self.bus.call(obj.app.bus_name, obj.path, "org.a11y.atspi.Action", "DoAction",
                      self.GLib.Variant("(i)", (index,)), None, self.Gio.DBusCallFlags.NONE,
                      60000, None, None, None)
        self.bus.flush_sync(None)

    def windows(self):
        """The program's top-level windows that are showing."""
        found = []
        for i in range(self.app.get_child_count()):
            window = self.app.get_child_at_index(i)
            if window is not None and showing(window):
                found.append(window)
        return found

    def close(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait(5)
        shutil.rmtree(self.home, ignore_errors=True)


def role(obj):
    try:
        return obj.get_role_name()
    except Exception:
        return "?"


def name(obj):
    try:
        return obj.get_name() or ""
    except Exception:
        return ""


def description(obj):
    try:
        return obj.get_description() or ""
    except Exception:
        return ""


def states(obj):
    try:
        return obj.get_state_set()
    except Exception:
        return None


def showing(obj):
    from gi.repository import Atspi
    s = states(obj)
    return s is not None and s.contains(Atspi.StateType.SHOWING)


def children(obj):
    try:
        count = obj.get_child_count()
    except Exception:
        return []
    result = []
    for i in range(count):
        try:
            child = obj.get_child_at_index(i)
        except Exception:
            continue
        if child is not None:
            result.append(child)
    return result


def plain(text):
    """A text as a screen reader says it: without its access key's mark."""
    return re.sub(r"&(.)", r"\1", text).strip()


def translated_sources(ts_file):
    """The English texts that the translation file gives in another wording."""
    sources = set()
    for message in xml.etree.ElementTree.parse(ts_file).getroot().iter("message"):
        source = message.findtext("source") or ""
        translation = message.find("translation")
        if translation is None or translation.get("type") or message.get("numerus"):
            continue
        if plain(translation.text or "") != plain(source) and "%" not in source:
            sources.add(plain(source))
    sources.discard("")
    return sources


def unnamed_controls(window, english=frozenset()):
    """Every control under `window` that a user reaches and that has no name, and every name or
    description still in English where a translation has it otherwise, as lines."""
    from gi.repository import Atspi
    offenders = []
    visited = 0
    stack = [(window, [])]
    while stack:
        obj, trail = stack.pop()
        visited += 1
        if visited > MAX_NODES:
            offenders.append("(more than %d objects; the walk stopped)" % MAX_NODES)
            break
        r = role(obj)
        n = name(obj)
        s = states(obj)
        focusable = s is not None and s.contains(Atspi.StateType.FOCUSABLE)
        needs_name = r in CONTROL_ROLES or (focusable and r not in UNNAMED_ROLES)
        if r in ("text", "entry") and focusable:
            needs_name = True
        if needs_name and not n.strip():
            offenders.append(" > ".join(trail + ["[%s]" % r]))
        for text in (n, description(obj)):
            if plain(text) in english:
                offenders.append(" > ".join(trail + ["[%s] still in English: '%s'" % (r, text)]))
        # A chart is a picture: it must also say in words what it shows.
        if r == "chart" and not description(obj).strip():
            offenders.append(" > ".join(trail + ["[chart '%s' without a description]" % n]))
        here = trail + ["%s '%s'" % (r, n[:40])]
        kids = children(obj)
        if r in ("table", "tree", "tree table", "list"):
            kids = kids[:MAX_ITEMS]
        # Cells of a table are its data; an empty cell is an empty value, not a nameless control.
        if r in ("table cell",):
            kids = []
        for child in reversed(kids):
            if role(child) in ("table cell", "list item", "tree item"):
                continue
            stack.append((child, here))
    return offenders


def menu_items(menubar, menu_names):
    """The entries of the named menus of the menu bar (submenus' entries included)."""
    found = []
    for menu in children(menubar):
        if name(menu).replace("&", "") not in menu_names:
            continue
        stack = list(children(menu))
        while stack:
            item = stack.pop(0)
            r = role(item)
            if r == "separator":
                continue
            # A menu's popup, or an entry that opens a submenu: its entries count instead.
            if r in ("menu", "popup menu") or children(item):
                stack[0:0] = children(item)
                continue
            found.append(item)
    return found


def find(obj, predicate, limit=MAX_NODES):
    stack = [obj]
    seen = 0
    while stack and seen < limit:
        current = stack.pop()
        seen += 1
        if predicate(current):
            return current
        stack.extend(children(current))
    return None


def main_window(session):
    return wait_for("the main window", lambda: next(
        (w for w in session.windows() if name(w).startswith("Hearthwise,")), None), 30)


def close_window(session, window, language=None):
    """Closes a window the way a keyboard user would: its OK, Close or Cancel button when it
    has one, Escape otherwise."""
    title = name(window)
    button = find(window, lambda o: role(o) == "push button" and
                  name(o).replace("&", "") in WORDS[language]["close"])
    if button is not None:
        session.do_action_later(button)
    else:
        windows = subprocess.run(["xdotool", "search", "--name", "^%s$" % title],
                                 capture_output=True, text=True, timeout=10).stdout.split()
        for xid in windows:
            subprocess.run(["xdotool", "windowfocus", "--sync", xid], timeout=10,
                           capture_output=True)
            subprocess.run(["xdotool", "key", "--clearmodifiers", "Escape"], timeout=10)
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        if all(name(w) != title for w in session.windows()):
            return True
        time.sleep(0.1)
    return False


def check_names(program, language=None, ts_file=None):
    settings = "[GeneralValues]\nRun=1\n"
    words = WORDS[language]
    english = frozenset(translated_sources(ts_file)) if ts_file else frozenset()
    if ts_file and len(english) < 100:
        fail("%s gives only %d texts in other words" % (ts_file, len(english)))
    session = Session()
    try:
        session.start(program, settings, language)
        offenders = {}
        main = main_window(session)
        offenders[name(main)] = unnamed_controls(main, english)
        menubar = find(main, lambda o: role(o) == "menu bar", 200)
        if menubar is None:
            fail("the main window has no menu bar on the accessibility bus")
        # Every entry of the File and Help menus but Exit: whatever window one opens is walked.
        items = [i for i in menu_items(menubar, words["menus"])
                 if name(i).replace("&", "") != words["exit"]]
        if len(items) < 4:
            fail("the File and Help menus show only %d entries" % len(items))
        opened = []
        for item in items:
            entry = name(item).replace("&", "")
            before = {w.path for w in session.windows()}
            session.do_action_later(item)
            deadline = time.monotonic() + 8
            new = []
            while time.monotonic() < deadline and not new:
                time.sleep(0.2)
                new = [w for w in session.windows() if w.path not in before]
            if not new:
                print("atspi_check: '%s' opened no window" % entry)
                continue
            # A window fills itself in once shown; give it a moment.
            time.sleep(1.0)
            for window in new:
                title = name(window) or "(untitled %s)" % role(window)
                opened.append("%s -> %s" % (entry, title))
                offenders[title] = unnamed_controls(window, english)
                if not title.strip() or title.startswith("(untitled"):
                    offenders[title].append("the window itself has no title")
                if not close_window(session, window, language):
                    print("atspi_check: '%s' stayed open" % title)
        print("atspi_check: windows walked:\n  " + "\n  ".join([name(main)] + opened))
        bad = {title: lines for title, lines in offenders.items() if lines}
        if bad:
            for title, lines in bad.items():
                print("atspi_check: in '%s', controls without a name or in English:" % title)
                for line in lines:
                    print("    " + line)
            fail("%d controls without a name or in English" % sum(len(v) for v in bad.values()))
        if len(opened) < 4:
            fail("only %d windows opened from the menus" % len(opened))
        print("atspi_check: every control has a name")
    finally:
        session.close()


def calculator_results(calculator, inputs):
    """The classic results and the net-worth comparison for these inputs."""
    import json
    out = subprocess.run([calculator, "--net-worth"] + ["%s=%s" % kv for kv in inputs.items()],
                         capture_output=True, text=True, timeout=30, check=True).stdout
    document = json.loads(out)
    return dict(document["results"], NetWorthVerdict=document["netWorth"]["Verdict"])


def check_verdict(program, calculator):
    inputs = {
        "CurrentRent": "500", "AnnualRentIncrease": "2", "PurchasePrice": "150000",
        "DownPaymentPercentage": "20", "TermInYears": "30", "InterestRate": "7",
        "YearsUntilSell": "10", "HomeAppreciationPercentage": "1", "PropertyTaxRate": "1",
        "AnnualHomeownersInsurance": "1500", "IncomeTaxRate": "25",
    }
    before = calculator_results(calculator, inputs)
    after = calculator_results(calculator, dict(inputs, CurrentRent="1500"))
    if before["Verdict"] == after["Verdict"] or \
            before["NetWorthVerdict"] == after["NetWorthVerdict"]:
        fail("the chosen rents do not change the verdicts; pick others")
    settings = "[LastValues]\n" + "".join("%s=%s\n" % kv for kv in inputs.items()) + \
        "[GeneralValues]\nRun=1\n"
    session = Session()
    try:
        session.start(program, settings)
        main = main_window(session)
        summary_text = before["SummaryText"]
        summary = wait_for("the verdict line", lambda: find(
            main, lambda o: name(o) == summary_text), 10)
        rent = find(main, lambda o: role(o) == "text" and name(o) == "Current Rent")
        if rent is None:
            fail("no text field named 'Current Rent'")
        insurance = find(main, lambda o: role(o) == "text" and
                         name(o) == "Annual Homeowners Insurance")
        if insurance is None:
            fail("no text field named 'Annual Homeowners Insurance'")

        # The net-worth window follows the main window; its headline is announced as well.
        menubar = find(main, lambda o: role(o) == "menu bar", 200)
        entry = next((i for i in menu_items(menubar, ("File",))
                      if name(i).replace("&", "").startswith("Net Worth")), None)
        if entry is None:
            fail("no File > Net Worth entry")
        session.do_action_later(entry)
        wait_for("the Net Worth window", lambda: any(
            name(w).startswith("Net Worth") for w in session.windows()), 15)

        heard = []

        def listener(event):
            heard.append((event.type, name(event.source)))

        session.pyatspi.Registry.registerEventListener(
            listener, "object:property-change:accessible-name")
        # The bridge sends events once it has seen that someone listens.
        time.sleep(1.0)
        session.pump()

        # Focus as a keyboard user would, then replace the text as a screen reader can.
        subprocess.run(["xdotool", "search", "--name", "^Hearthwise,", "windowfocus", "--sync"],
                       timeout=10, capture_output=True)
        if "EditableText" not in rent.get_interfaces():
            fail("the Current Rent field offers no editable text")
        if not rent.grab_focus():
            fail("the Current Rent field does not take the focus")
        wait_for("the focus in Current Rent",
                 lambda: states(rent).contains(session.Atspi.StateType.FOCUSED), 5)
        rent.delete_text(0, rent.get_character_count())
        rent.insert_text(0, "1500", 4)
        typed = rent.get_text(0, -1)
        if "1500" not in typed.replace(",", ""):
            fail("the Current Rent field shows '%s' after typing 1500" % typed)
        # Leaving the field runs the comparison.
        insurance.grab_focus()
        expected = after["SummaryText"]
        wait_for("the verdict '%s'" % expected, lambda: any(
            n == expected for _, n in heard), 10, pump=session.pump)
        if name(summary) != expected:
            fail("the verdict line reads '%s', expected '%s'" % (name(summary), expected))
        side = {"BuyingAhead": "buying", "RentingAhead": "renting"}[after["NetWorthVerdict"]]
        headline = "After %s years, %s leaves you" % (inputs["YearsUntilSell"], side)
        wait_for("the net-worth headline '%s ...'" % headline, lambda: any(
            n.startswith(headline) for _, n in heard), 15, pump=session.pump)
        caption = after["ResultsCaption"]
        wait_for("the caption '%s'" % caption, lambda: any(
            n == caption for _, n in heard), 10, pump=session.pump)
        savings = find(main, lambda o: role(o) == "text" and name(o) == caption)
        if savings is None:
            fail("no result field named '%s'" % caption)
        # A result field is announced as read-only, with its value as its text.
        if not states(savings).contains(session.Atspi.StateType.READ_ONLY):
            fail("the result field '%s' is not read-only" % caption)
        if "EditableText" in savings.get_interfaces():
            fail("the result field '%s' offers editable text" % caption)
        value = savings.get_text(0, -1)
        digits = "".join(c for c in value if c.isdigit() or c == ".")
        if digits != "%.2f" % abs(after["TotalSavings"]):
            fail("'%s' shows %s, expected %.2f" % (caption, value, after["TotalSavings"]))
        print("atspi_check: heard %s" % ["%s: %s" % e for e in heard])
        print("atspi_check: the verdict reads '%s'; '%s' is %s" % (name(summary), caption, value))
        session.pyatspi.Registry.deregisterEventListener(
            listener, "object:property-change:accessible-name")
    finally:
        session.close()


def main():
    if len(sys.argv) < 3 or sys.argv[1] not in ("names", "spanish", "verdict") or \
            (sys.argv[1] in ("spanish", "verdict") and len(sys.argv) < 4):
        print(__doc__)
        return 2
    if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
        skip("no D-Bus session; run under dbus-run-session")
    try:
        import gi
        gi.require_version("Atspi", "2.0")
        import pyatspi  # noqa: F401
    except (ImportError, ValueError) as error:
        skip("the AT-SPI client library is missing (%s)" % error)
    if not shutil.which("xdotool"):
        skip("xdotool is not installed")
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    if sys.argv[1] == "names":
        check_names(sys.argv[2])
    elif sys.argv[1] == "spanish":
        check_names(sys.argv[2], "es", sys.argv[3])
    else:
        check_verdict(sys.argv[2], sys.argv[3])
    return 0


if __name__ == "__main__":
    sys.exit(main())
