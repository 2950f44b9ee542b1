"""Shared by the accessibility-bus tests: finding the program and its parts
on the AT-SPI bus, acting on them as a screen reader would, and waiting.
The windows' titles (MAIN, HELP) and the controls' names (ui_form's
control_name) come from the forms, the boxes' texts from the product's
constants (program_text); what the sessions expect of the lists they compute
on their own or take from the product's formatters (program_text)."""
import os
import subprocess
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

from ui_form import window_title  # noqa: E402

# Roles are compared by value: their names change between libatspi versions
# ("push button" became "button").
Role = Atspi.Role

# Debian's libatspi marks get_action_name deprecated without a replacement in Python.
warnings.filterwarnings("ignore", category=DeprecationWarning)

# The titles of the main window and the help window.
MAIN = window_title("Form1")
HELP = window_title("Form2")


def program_text(*args):
    """One of the texts the program shows, from its own constants
    (rundal_program_texts, named by the test registration)."""
    return subprocess.run([os.environ["RUNDAL_PROGRAM_TEXTS"], *args], check=True,
                          capture_output=True, text=True).stdout.rstrip("\n")


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


# Deadlines grow with the machine's load by one factor for the whole test
# (tests/support/deadline_factor.sh; run_contained.sh fixes it).
DEADLINE_FACTOR = max(int(os.environ.get("RUNDAL_DEADLINE_FACTOR", "1")), 1)


def deadline_after(seconds):
    """The moment `seconds` from now on a quiet machine, scaled by the factor."""
    return time.monotonic() + seconds * DEADLINE_FACTOR


def out_of_time(what, seconds, seen=""):
    """Fails with `what`, the deadline of `seconds` on a quiet machine as
    scaled, and what was seen last."""
    fail(f"{what}: not within {seconds * DEADLINE_FACTOR} s ({seconds} s scaled by {DEADLINE_FACTOR})"
         + (f"; {seen}" if seen else ""))


def wait_for(what, condition, seconds=20):
    """Polls `condition` until it returns something true, and returns that;
    `seconds` is the deadline on a quiet machine, scaled by the factor."""
    deadline = deadline_after(seconds)
    while time.monotonic() < deadline:
        result = condition()
        if result:
            return result
        time.sleep(0.1)
    out_of_time(what, seconds)


def application(name):
    def find():
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_name() == name:
                return app
        return None
    return wait_for(f"the program \"{name}\" on the accessibility bus", find)


def descendants(node):
    yield node
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from descendants(child)


def find(root, role, name):
    for node in descendants(root):
        if node.get_role() == role and node.get_name() == name:
            return node
    return None


def role_words(role):
    return Atspi.role_get_name(role)


def showing(node):
    return node.get_state_set().contains(Atspi.StateType.SHOWING)


def window(app, role, name):
    """Waits for the showing top-level window `name` of the program."""
    def find_window():
        for i in range(app.get_child_count()):
            child = app.get_child_at_index(i)
            if child is not None and child.get_role() == role \
                    and child.get_name() == name and showing(child):
                return child
        return None
    return wait_for(f"the {role_words(role)} \"{name}\"", find_window)


def window_gone(app, name):
    def gone():
        for i in range(app.get_child_count()):
            child = app.get_child_at_index(i)
            if child is not None and child.get_name() == name and showing(child):
                return False
        return True
    wait_for(f"the window \"{name}\" to close", gone)


def part(root, role, name):
    node = find(root, role, name)
    if node is None:
        fail(f"no {role_words(role)} \"{name}\" in \"{root.get_name()}\"")
    return node


def press(button):
    for i in range(Atspi.Action.get_n_actions(button)):
        if Atspi.Action.get_action_name(button, i) == "Press":
            Atspi.Action.do_action(button, i)
            return
    fail(f"the button \"{button.get_name()}\" cannot be pressed")


def text_of(node):
    return Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))


def lines_of(node):
    text = text_of(node)
    return text.split("\n") if text else []


def set_text(node, text):
    Atspi.EditableText.set_text_contents(node, text)


def relations(node):
    """{"labelled-by": ["Modul"], …}: each relation with its targets' names."""
    found = {}
    for relation in node.get_relation_set():
        targets = [relation.get_target(i).get_name() for i in range(relation.get_n_targets())]
        found.setdefault(relation.get_relation_type().value_nick, []).extend(targets)
    return found
