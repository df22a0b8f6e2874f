#!/usr/bin/python3
"""The window as a screen reader meets it: nameart on a virtual X display with a private session
bus and accessibility bus, its AT-SPI tree walked in English and in Chinese.

Checks that every control has a name of its own, that Tab visits every enabled control in order
and leaves the browser again, and that the browser's page shows its text in the tree.

    accessibility_tree_test.py NAMEART_PROGRAM

Exits 77 (skipped) when a package it needs is missing: at-spi2-core, dbus-daemon, python3-pyatspi,
xdotool, xvfb. Every process it starts is stopped when it ends, whatever happens.
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
STARTUP_SECONDS = 90
FOCUS_SECONDS = 5

# The English names must hold no Chinese: the English translation is built beside the program.
# NAMEART_A11Y_REQUIRE_ENGLISH=0 only reports what it finds (a build without the translation).
REQUIRE_ENGLISH = os.environ.get("NAMEART_A11Y_REQUIRE_ENGLISH", "1") == "1"

# Role names as libatspi gives them: a push button is "push button" up to at-spi2-core 2.46
# (Debian 12) and "button" in 2.56 (Debian 13).
CONTROL_ROLES = {
    "text",
    "entry",
    "password text",
    "push button",
    "button",
    "radio button",
    "check box",
    "combo box",
    "link",
}
DOCUMENT_ROLES = {"document web", "document frame"}
CJK = re.compile("[\u3000-\u303f\u3400-\u4dbf\u4e00-\u9fff\uff00-\uffef]")

# The names a user hears on the way round with Tab from the user name box, in Chinese: the
# first layout's controls, the author's links, the controls added since, the browser's page.
CHINESE_TAB_ROUND = [
    "密  码:",
    "开始任务",
    "每行个数:",
    "生成名字",
    "名字",
    "头像高度",
    "头像宽度",
    "间隔:",
    "岫园 (内置主页: 使用说明)",
    "点这里进入软件更新页面",
    "好友不重复",
    "16",  # the glyph size list reads its choice (its label, "点阵:", is tied to it)
    "人人网",  # the site list reads its choice (its label, "站点:", is tied to it)
    "网站地址",
]

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL: " + message, flush=True)
    return condition


def skip(message):
    print("SKIPPED: " + message, flush=True)
    sys.exit(SKIP)


def missing_packages():
    missing = []
    for program, package in [
        ("Xvfb", "xvfb"),
        ("dbus-daemon", "dbus-daemon"),
        ("xdotool", "xdotool"),
    ]:
        if not shutil.which(program):
            missing.append(package)
    if not os.access(BUS_LAUNCHER, os.X_OK):
        missing.append("at-spi2-core")
    try:
        import pyatspi  # noqa: F401  (only whether it is there)
    except ImportError:
        missing.append("python3-pyatspi")
    return missing


class Processes:
    """Every process started here, stopped in reverse order of starting."""

    def __init__(self):
        self.started = []

    def start(self, arguments, **options):
        process = subprocess.Popen(arguments, start_new_session=True, **options)
        self.started.append(process)
        return process

    def stop_all(self):
        for process in reversed(self.started):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                    process.wait(timeout=5)
                except (ProcessLookupError, subprocess.TimeoutExpired):
                    try:
                        os.killpg(process.pid, signal.SIGKILL)
                    except ProcessLookupError:
                        pass
                    process.wait()
        self.started.clear()


def start_display(processes):
    read_end, write_end = os.pipe()
    processes.start(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x800x24", "-nolisten", "tcp"],
        pass_fds=(write_end,),
        stderr=subprocess.DEVNULL,
    )
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        display = pipe.readline().strip()
    if not display:
        raise RuntimeError("Xvfb did not start")
    display = ":" + display
    # Programs are started only once the display answers them.
    deadline = time.monotonic() + 20
    while subprocess.run(["xdotool", "getdisplaygeometry"], env=dict(os.environ, DISPLAY=display),
                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode != 0:
        if time.monotonic() > deadline:
            raise RuntimeError("Xvfb on %s does not answer" % display)
        time.sleep(0.2)
    return display


def start_buses(processes, environment):
    """A private session bus and, on it, the accessibility bus; their addresses go into
    environment (and into this process's own, for pyatspi)."""
    bus = processes.start(
        ["dbus-daemon", "--session", "--nofork", "--print-address"],
        stdout=subprocess.PIPE,
        text=True,
        env=environment,
    )
    address = bus.stdout.readline().strip()
    if not address:
        raise RuntimeError("dbus-daemon did not start")
    environment["DBUS_SESSION_BUS_ADDRESS"] = address
    processes.start(
        [BUS_LAUNCHER, "--launch-immediately"],
        env=environment,
        stdout=subprocess.DEVNULL,
        stderr=subprocess.DEVNULL,
    )
    os.environ.update(environment)
    # The launcher registers org.a11y.Bus on the session bus: wait for it.
    deadline = time.monotonic() + 20
    while time.monotonic() < deadline:
        answer = subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
             "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
            env=environment,
            capture_output=True,
            text=True,
        )
        if answer.returncode == 0:
            return
        time.sleep(0.2)
    raise RuntimeError("the accessibility bus did not start")


def descendants(node, depth=0, inside_document=False):
    """(node, inside the page) for every node below node, depth first in the tree's order."""
    if depth > 60:
        return
    try:
        count = node.childCount
    except Exception:
        return
    for index in range(count):
        try:
            child = node.getChildAtIndex(index)
        except Exception:
            continue
        if child is None:
            continue
        yield child, inside_document
        in_page = inside_document or role_of(child) in DOCUMENT_ROLES
        yield from descendants(child, depth + 1, in_page)


def role_of(node):
    try:
        return node.getRoleName()
    except Exception:
        return ""


def name_of(node):
    try:
        return node.name or ""
    except Exception:
        return ""


def states_of(node):
    import pyatspi

    try:
        state = node.getState()
        return {
            "showing": state.contains(pyatspi.STATE_SHOWING),
            "enabled": state.contains(pyatspi.STATE_ENABLED),
            "focused": state.contains(pyatspi.STATE_FOCUSED),
        }
    except Exception:
        return {"showing": False, "enabled": False, "focused": False}


def find_application(process, deadline):
    """The program's application node once its window shows; None when the time is up or the
    program has ended."""
    import pyatspi

    pid = process.pid
    while time.monotonic() < deadline and process.poll() is None:
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            application = desktop.getChildAtIndex(index)
            try:
                if application is not None and application.get_process_id() == pid:
                    for window, _ in descendants(application):
                        if role_of(window) in ("frame", "window", "dialog"):
                            return application
            except Exception:
                continue
        time.sleep(0.5)
    return None


def window_controls(application):
    """The window's controls (outside the page) and the page's document node."""
    controls, document = [], None
    for node, in_page in descendants(application):
        role = role_of(node)
        if role in DOCUMENT_ROLES and document is None:
            document = node
        if not in_page and role in CONTROL_ROLES and states_of(node)["showing"]:
            controls.append(node)
    return controls, document


def page_text(document):
    texts = []
    for node, _ in descendants(document):
        text = name_of(node)
        try:
            text_interface = node.queryText()
            text = text_interface.getText(0, text_interface.characterCount) or text
        except Exception:
            pass
        if text.strip():
            texts.append(text.strip())
    return " ".join(texts)


def focused_node(application):
    """The node that has the focus: a window control, or (None, True) for the browser and its
    page. The page's own nodes may still say "focused" once the focus has left the browser, so a
    window control that has the focus wins."""
    in_browser = False
    for node, in_page in descendants(application):
        if not states_of(node)["focused"] or inside_combo_box(node):
            continue
        if in_page or role_of(node) in DOCUMENT_ROLES or is_browser(node):
            in_browser = True
        else:
            return node, False
    return None, in_browser


def inside_combo_box(node):
    """Whether node belongs to a combo box's drop-down: Qt 6.8 shows the closed drop-down's list
    in the tree, its chosen item "focused" all the time. The combo box itself says when it has
    the focus."""
    try:
        parent = node.parent
        while parent is not None and role_of(parent) not in ("application", "combo box"):
            parent = parent.parent
        return parent is not None and role_of(parent) == "combo box"
    except Exception:
        return False


def is_browser(node):
    """The browser's own node, the one that holds the page's document."""
    try:
        return any(role_of(node.getChildAtIndex(i)) in DOCUMENT_ROLES
                   for i in range(node.childCount))
    except Exception:
        return False


def wait_for_focus(application, previous):
    """The focus after a key: waits briefly for it to move off previous."""
    deadline = time.monotonic() + FOCUS_SECONDS
    found = (None, False)
    while time.monotonic() < deadline:
        found = focused_node(application)
        if found[0] is not None or found[1]:
            if found[0] is None or previous is None or found[0] != previous:
                return found
        time.sleep(0.1)
    return found


def key(environment, name):
    subprocess.run(["xdotool", "key", "--clearmodifiers", name], env=environment, check=True,
                   timeout=10)


def click_into(environment, node):
    import pyatspi

    extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    x, y = extents.x + extents.width // 2, extents.y + extents.height // 2
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], env=environment,
                   check=True, timeout=10)


def tab_round(environment, application, start, backwards):
    """Names of the controls Tab (Shift+Tab) reaches from start until it is back there; the
    page counts as one stop, "<page>"."""
    click_into(environment, start)
    node, _ = wait_for_focus(application, None)
    if not check(node == start, "a click gives the user name box the focus"):
        return []
    names, previous = [], start
    for _ in range(40):
        key(environment, "shift+Tab" if backwards else "Tab")
        node, in_page = wait_for_focus(application, previous)
        if in_page:
            if not names or names[-1] != "<page>":
                names.append("<page>")
            previous = None
            continue
        if node is None:
            names.append("<nothing>")
            continue
        if node == start:
            return names
        names.append(name_of(node))
        previous = node
    check(False, "Tab comes back to where it began (it went %s)" % names)
    return names


def private_desktop(processes, home):
    """The environment of a virtual display with its own session and accessibility buses."""
    environment = dict(os.environ)
    for variable in ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY"):
        environment.pop(variable, None)  # the locale is the test's; the engine's, the program's
    environment.update(
        {
            "QT_QPA_PLATFORM": "xcb",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "QTWEBENGINE_DISABLE_SANDBOX": "1",
            "HOME": home,
            "XDG_CONFIG_HOME": os.path.join(home, "config"),
            "XDG_CACHE_HOME": os.path.join(home, "cache"),
            "XDG_RUNTIME_DIR": os.path.join(home, "runtime"),
        }
    )
    os.makedirs(environment["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)
    environment["DISPLAY"] = start_display(processes)
    start_buses(processes, environment)
    return environment


def walk(program, language, desktop, home):
    environment = dict(desktop, LANG=language)
    programs = Processes()
    try:
        walk_program(program, language, environment, programs, home)
    finally:
        programs.stop_all()


def walk_program(program, language, environment, processes, home):
    import pyatspi  # after the buses: it connects to them as it loads

    log = open(os.path.join(home, "nameart-%s.log" % language), "w")
    program_process = processes.start([program], env=environment, stdout=log, stderr=log)
    application = find_application(program_process, time.monotonic() + STARTUP_SECONDS)
    if application is None and program_process.poll() is not None:
        # A program that could not open the display is started once more: on a busy machine
        # the display has been seen to refuse a client now and then.
        print("%s: nameart ended with %d before its window showed; once more"
              % (language, program_process.returncode), flush=True)
        program_process = processes.start([program], env=environment, stdout=log, stderr=log)
        application = find_application(program_process, time.monotonic() + STARTUP_SECONDS)
    if not check(application is not None, "%s: the window shows in the tree" % language):
        return

    controls, document = window_controls(application)
    names = [name_of(control) for control in controls]
    print("%s: %d controls: %s" % (language, len(controls), names), flush=True)
    check(len(controls) >= 16, "%s: all the window's controls are in the tree" % language)
    for control, name in zip(controls, names):
        check(name.strip() != "", "%s: a %s has a name" % (language, role_of(control)))
    duplicates = sorted({name for name in names if names.count(name) > 1})
    check(not duplicates, "%s: names are unique, not %s" % (language, duplicates))
    descriptions = {}
    for control, name in zip(controls, names):
        try:
            descriptions[name] = control.description or ""
        except Exception:
            descriptions[name] = ""
    if language.startswith("zh"):
        check(descriptions.get("名字") == "这里写上你的名字吧",
              "%s: a tool tip is the control's description" % language)
    roles = {role_of(control) for control in controls}
    check("link" in roles, "%s: the author's links are links" % language)

    if language.startswith("en"):
        chinese = [name for name in names if CJK.search(name)]
        if chinese and not REQUIRE_ENGLISH:
            print("SKIPPED (English translation not required yet): English names in Chinese: %s"
                  % chinese, flush=True)
        else:
            check(not chinese, "%s: no English name is Chinese, not %s" % (language, chinese))

    # The page's text is in the tree, not an empty document. The document is looked up afresh
    # while it waits: the engine replaces it as the page loads, and the old one answers nothing.
    if check(document is not None, "%s: the browser's page is in the tree" % language):
        deadline, text = time.monotonic() + 30, ""
        while time.monotonic() < deadline:
            text = page_text(document) if document is not None else ""
            if len(text) >= 10:
                break
            time.sleep(0.5)
            document = window_controls(application)[1]
        print("%s: page text: %s" % (language, text[:80]), flush=True)
        check(len(text) >= 10, "%s: the page's text is in the tree" % language)
        if language.startswith("zh"):
            check("使用说明" in text, "%s: the author's page reads as it shows" % language)

    # Tab round from the user name box, and Shift+Tab back.
    user_name = next((c for c in controls if role_of(c) in ("text", "entry")), None)
    if check(user_name is not None, "%s: the user name box is in the tree" % language):
        forward = tab_round(environment, application, user_name, backwards=False)
        print("%s: Tab: %s" % (language, forward), flush=True)
        # Every enabled control but the start and the unchosen option button, then the page.
        stops = len([c for c in controls if states_of(c)["enabled"]]) - 2 + 1
        check(len(forward) == stops, "%s: Tab stops once at each enabled control and the page "
              "(%d stops, %d expected)" % (language, len(forward), stops))
        check(forward[-1:] == ["<page>"], "%s: the page is the last stop, and Tab leaves it"
              % language)
        if language.startswith("zh"):
            # "记住密码" is a stop only while a secret store answers on the session bus (one
            # may be started for it there, as a desktop's bus does).
            expected = list(CHINESE_TAB_ROUND)
            remember = next((c for c in controls if name_of(c) == "记住密码"), None)
            if remember is not None and states_of(remember)["enabled"]:
                expected.insert(expected.index("密  码:") + 1, "记住密码")
            check(forward == expected + ["<page>"],
                  "%s: Tab goes in the window's order" % language)
        backward = tab_round(environment, application, user_name, backwards=True)
        print("%s: Shift+Tab: %s" % (language, backward), flush=True)
        check(backward == list(reversed(forward)),
              "%s: Shift+Tab goes the same way back" % language)


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    missing = missing_packages()
    if missing:
        skip("the accessibility tree test needs: " + " ".join(missing)
             + " (scripts/install-deps installs them)")
    program = os.path.abspath(sys.argv[1])
    processes = Processes()
    home = tempfile.mkdtemp(prefix="nameart-a11y-")
    try:
        desktop = private_desktop(processes, home)
        for language in ("zh_CN.UTF-8", "en_US.UTF-8"):
            walk(program, language, desktop, home)
    finally:
        processes.stop_all()
        if failures:
            for log in sorted(os.listdir(home)):
                if log.endswith(".log"):
                    with open(os.path.join(home, log), errors="replace") as text:
                        print("--- %s\n%s" % (log, text.read()[-3000:]))
        shutil.rmtree(home, ignore_errors=True)
    print("%d failure(s)" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
