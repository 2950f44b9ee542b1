"""Drives the running program through the accessibility bus, as a screen
reader user would on a Wayland desktop: moduli in, both lists read back, a
notice box answered, the help window read and closed. Then checks in the
client's Wayland protocol log that the help window and the box named the
main window as their parent.
With --frames, only checks in the log that no window was destroyed while
its last frame was unanswered, where the Qt that runs it (RUNDAL_QT_VERSION)
would abort on that, save for a few whose wait ran out (wayland_log.py).
With --startup-failure, answers the start-up failure box of a program whose
start fails instead, and checks that this box has no parent.
Usage: atspi_wayland_session.py [--startup-failure] PROGRAM_TITLE WAYLAND_DEBUG_LOG
       atspi_wayland_session.py --frames WAYLAND_DEBUG_LOG"""
import os
import sys

from atspi_kit import (HELP, MAIN, Role, application, descendants, fail, lines_of, part, press,
                       program_text, set_text, text_of, wait_for, window, window_gone)
from ui_form import control_name
from wayland_log import ProtocolLog, frame_check

RUNS = {
    "4": (["(1)", "  --- Kein Zyklus: [2, 0, 0....] ---", "(3, 1)"],
          ["   2 (1)", "   1 (1)", "   1 Schleifen"]),
    "12": (["(1)", "  --- Kein Zyklus: [2, 4, 8, 4....] ---", "(3, 9)", "(4)", "(5, 1)",
            "  --- Kein Zyklus: [6, 0, 0....] ---", "(7, 1)", "(8, 4)", "(9)",
            "  --- Kein Zyklus: [10, 4, 4....] ---", "(11, 1)"],
           ["   2 (5)", "   1 (3)", "   3 Schleifen"]),
    "1": ([], []),
}


def run_command(main, modulus):
    set_text(part(main, Role.TEXT, control_name("Form1.IntEdit1")), modulus)
    press(part(main, Role.PUSH_BUTTON, control_name("Form1.BtnCreateCycls")))


def check_runs(main):
    cycles = part(main, Role.TEXT, control_name("Form1.Memo1"))
    statistics = part(main, Role.TEXT, control_name("Form1.Memo2"))
    for modulus, expected in RUNS.items():
        run_command(main, modulus)
        wait_for(f"both lists for n = {modulus}",
                 lambda: (lines_of(cycles), lines_of(statistics)) == expected, seconds=10)
        print(f"n = {modulus}: {len(expected[0])} cycle lines, {len(expected[1])} statistics lines")


def check_notice(app, main, title):
    run_command(main, "12")
    statistics = part(main, Role.TEXT, control_name("Form1.Memo2"))
    wait_for("the list for n = 12", lambda: len(lines_of(statistics)) == 3)
    run_command(main, "0")
    box = window(app, Role.ALERT, title)
    if find_label(box) != program_text("notice-not-positive"):
        fail(f"the box says \"{find_label(box)}\"")
    press(part(box, Role.PUSH_BUTTON, "OK"))
    window_gone(app, title)
    if len(lines_of(statistics)) != 3:
        fail("the refused modulus changed the lists")
    print("notice box shown and closed with OK")


def find_label(box):
    for node in descendants(box):
        if node.get_role() == Role.LABEL and node.get_name():
            return node.get_name()
    return None


def check_help(app, main):
    press(part(main, Role.PUSH_BUTTON, control_name("Form1.BtnHelp")))
    help_window = window(app, Role.FRAME, HELP)
    lines = lines_of(part(help_window, Role.TEXT, control_name("Form2.Memo1")))
    if len(lines) != 28 or lines[8] != "  (12, 18, 6, 9, 3, 15)":
        fail(f"the help text has {len(lines)} lines: {lines[:9]}")
    press(part(help_window, Role.PUSH_BUTTON, control_name("Form2.BtnClose")))
    window_gone(app, HELP)
    print("help window: 28 lines, opened and closed")


def toplevels(log_path):
    """Every toplevel window the program made, in order: its title and the
    title of the window it named as parent (None for none)."""
    return [(w.title, w.parent.title if w.parent else None)
            for w in ProtocolLog().read(log_path).windows if w.kind == "toplevel"]


def qt_has_frame_race():
    """Qt's Wayland client before 6.4.3 aborts when a window goes while its
    frame is unanswered; the program waits for the answer only there."""
    version = tuple(int(part) for part in os.environ["RUNDAL_QT_VERSION"].split("."))
    return version < (6, 4, 3)


def check_frames(log_path):
    if not qt_has_frame_race():
        print(f"Qt {os.environ['RUNDAL_QT_VERSION']} has no race over a window's last frame:"
              " no frame check")
        return
    if failure := frame_check(log_path):
        fail(failure)
    print("every window hid after its last frame was answered, or after the program's wait ran out")


def check_parents(log_path, title):
    windows = toplevels(log_path)
    print("toplevels (title, parent):", windows)
    for child in (HELP, title):
        if (child, MAIN) not in windows:
            fail(f"the window \"{child}\" did not name \"{MAIN}\" as its parent")
    if (MAIN, None) not in windows:
        fail("the main window is missing or has a parent")


def check_startup_failure(title, log_path):
    app = application(title)
    caption = program_text("startup-failure-caption")
    box = window(app, Role.ALERT, caption)
    press(part(box, Role.PUSH_BUTTON, "OK"))
    windows = toplevels(log_path)
    print("toplevels (title, parent):", windows)
    if (caption, None) not in windows:
        fail("the start-up failure box names a parent")


def main():
    if sys.argv[1] == "--frames":
        check_frames(sys.argv[2])
        return
    if sys.argv[1] == "--startup-failure":
        check_startup_failure(sys.argv[2], sys.argv[3])
        return
    title, log_path = sys.argv[1], sys.argv[2]
    app = application(title)
    main_window = window(app, Role.FRAME, MAIN)
    check_runs(main_window)
    check_notice(app, main_window, title)
    check_help(app, main_window)
    check_parents(log_path, title)
    check_frames(log_path)


if __name__ == "__main__":
    main()
