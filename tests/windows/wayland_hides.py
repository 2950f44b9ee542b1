"""Opens and closes every kind of window the program hides on Wayland, with
real keys typed into weston's window on the X server: the context menus of
the cycle list and of the field (the Menu key held until the menu shows, as
weston takes a menu opened by a key no longer down for one to dismiss; then
Down and Escape), the notice box (0 and Enter; Space on OK) and the help
window (its button; Space on "Schließen"). Each way of closing paints the
window once more just before it goes (the highlighted item, the pressed
button), as a user's does, so that a frame is asked for then. Each step
waits, in the client's protocol log, until the window shows and has the
keyboard, and until it has gone and the main window has the keyboard back.
Usage: wayland_hides.py ROUNDS PROGRAM_TITLE WAYLAND_DEBUG_LOG"""
import subprocess
import sys

from atspi_kit import HELP, MAIN, fail, wait_for
from wayland_log import ProtocolLog, describe


class Follower:
    """The protocol log as the program writes it."""

    def __init__(self, path):
        self.log = ProtocolLog()
        self.file = open(path, encoding="utf-8", errors="replace")
        self.rest = ""

    def catch_up(self):
        self.rest += self.file.read()
        *lines, self.rest = self.rest.split("\n")
        for line in lines:
            self.log.feed(line)
        return self.log


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "50", *names], check=True)


def shown(follower, count, kind, title=None):
    """The window made after the first `count`, once it shows: a menu once
    its first frame is answered, a box or the help window once it has the
    keyboard."""
    def ready():
        windows = follower.catch_up().windows[count:]
        window = next((w for w in windows if w.kind == kind and (title is None or w.title == title)), None)
        if window is None:
            return None
        if window.dismissed:
            fail(f"the compositor dismissed {describe(window)} at once")
        if kind == "popup":
            return window if window.answered else None
        return window if follower.log.keyboard_on == window.surface else None
    return wait_for(f"a {kind} {title or ''} that shows".replace("  ", " "), ready)


def gone(follower, window, main):
    wait_for(f"{describe(window)} gone, the keyboard back with the main window",
             lambda: follower.catch_up().keyboard_on == main.surface and window.gone is not None)


def context_menu(follower, main):
    count = len(follower.catch_up().windows)
    subprocess.run(["xdotool", "keydown", "Menu"], check=True)
    try:
        menu = shown(follower, count, "popup")
    finally:
        subprocess.run(["xdotool", "keyup", "Menu"], check=True)
    keys("Down", "Escape")
    gone(follower, menu, main)


def notice_box(follower, main, title):
    count = len(follower.catch_up().windows)
    keys("ctrl+a", "0", "Return")
    box = shown(follower, count, "toplevel", title)
    keys("space")
    gone(follower, box, main)


def help_window(follower, main, first):
    count = len(follower.catch_up().windows)
    keys("Return")
    window = shown(follower, count, "toplevel", HELP)
    # The focus starts on the help text, and the window keeps it where it
    # was when it closed: on "Schließen".
    keys(*(["Tab"] if first else []), "space")
    gone(follower, window, main)


def main():
    rounds, title, log_path = int(sys.argv[1]), sys.argv[2], sys.argv[3]
    follower = Follower(log_path)
    main_window = wait_for("the main window with the keyboard", lambda: next(
        (w for w in follower.catch_up().windows
         if w.title == MAIN and follower.log.keyboard_on == w.surface), None))
    # The focus starts in the cycle list; the tab order goes on to the
    # statistics list, the field, "Zyklen erstellen", the door and "Hilfe".
    for round in range(rounds):
        context_menu(follower, main_window)
        keys("Tab", "Tab")
        context_menu(follower, main_window)
        notice_box(follower, main_window, title)
        keys("Tab", "Tab", "Tab")
        help_window(follower, main_window, first=round == 0)
        # From "Hilfe" round to the cycle list.
        keys("Tab")
    hides = len(follower.catch_up().gone())
    print(f"{rounds} rounds: {hides} windows opened and closed")


if __name__ == "__main__":
    main()
