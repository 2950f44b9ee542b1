"""A screen reader's session over the accessibility bus while the program
refills its lists: 21, 0 (the notice box) and 12 typed into the field and
run, both lists read again and again meanwhile, each read in two calls (the
length, then the text up to it) as screen readers read, so that a refill
falls between the two now and then; then reads at the lists' lengths from
before the last run, which must get answers from the text as it is now; the
help window opened and closed. All along, the lists' text-changed events are
followed into a copy of each list, as a screen reader keeps one: each must
fit the copy, and the copies must come out as the lists. The test around it
checks that the program printed nothing on stderr.
Usage: atspi_refill_session.py PROGRAM_TITLE"""
import sys
import time

from gi.repository import GLib

from atspi_kit import (HELP, MAIN, Atspi, Role, application, deadline_after, fail, out_of_time, part,
                       press, program_text, set_text, text_of, wait_for, window, window_gone)
from ui_form import control_name

LISTS = (control_name("Form1.Memo1"), control_name("Form1.Memo2"))


def handle_events():
    """Hands the events that have come to their listeners."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


class FollowedLists:
    """Each list's text as its text-changed events tell it, from the text it
    held when the following began."""

    def __init__(self, field, lists):
        self.lists = lists
        self.copies = None
        self.misfits = []
        self.events = 0
        self.field_changed = False
        self.field = field
        self.listener = Atspi.EventListener.new(self.on_event)
        self.listener.register("object:text-changed")

    def start(self):
        """Starts once the program sends text events: the field's, on a text
        set into it, is the sign."""
        set_text(self.field, "1")

        def field_event_came():
            handle_events()
            return self.field_changed
        wait_for("a text-changed event of the field", field_event_came)
        self.copies = [text_of(node) for node in self.lists]

    def on_event(self, event):
        if event.source == self.field:
            self.field_changed = True
            return
        if self.copies is None or event.source not in self.lists:
            return
        index = self.lists.index(event.source)
        self.events += 1
        copy = self.copies[index]
        position, length = event.detail1, event.detail2
        kind = event.type.rsplit(":", 1)[-1]
        name = LISTS[index]
        if kind == "insert" and 0 <= position <= len(copy):
            # The inserted text comes with the document's line separator,
            # which the text reads as a line break.
            inserted = event.any_data.replace("\u2029", "\n")
            self.copies[index] = copy[:position] + inserted + copy[position:]
        elif kind == "delete" and 0 <= position and position + length <= len(copy):
            self.copies[index] = copy[:position] + copy[position + length:]
        else:
            self.misfits.append(f"\"{name}\" of {len(copy)} characters: {kind} of {length}"
                                f" at {position}")

    def check(self, texts):
        """Waits until the copies have followed the lists to `texts`."""
        def followed():
            handle_events()
            return self.misfits or self.copies == list(texts)
        wait_for("the lists' text events to reach their texts", followed)
        if self.misfits:
            fail("text events that do not fit the text: " + "; ".join(self.misfits))


def expected_lists(modulus):
    return (program_text("cycle-list", modulus), program_text("statistics-list", modulus))


def run_and_read(main, lists, modulus, expected, followed):
    """Runs the modulus and reads both lists without a pause until they
    show the expected texts, and their events with them; returns how many
    reads that took."""
    set_text(part(main, Role.TEXT, control_name("Form1.IntEdit1")), modulus)
    press(part(main, Role.PUSH_BUTTON, control_name("Form1.BtnCreateCycls")))
    deadline = deadline_after(10)
    reads = 0
    while time.monotonic() < deadline:
        texts = tuple(text_of(node) for node in lists)
        reads += 1
        handle_events()
        if texts == expected:
            followed.check(expected)
            return reads
    out_of_time(f"both lists for n = {modulus}", 10, f"they read {texts}")


def check_notice(app, main, lists, before, followed):
    set_text(part(main, Role.TEXT, control_name("Form1.IntEdit1")), "0")
    press(part(main, Role.PUSH_BUTTON, control_name("Form1.BtnCreateCycls")))
    box = window(app, Role.ALERT, app.get_name())
    press(part(box, Role.PUSH_BUTTON, "OK"))
    window_gone(app, app.get_name())
    if tuple(text_of(node) for node in lists) != before:
        fail("the refused modulus changed the lists")
    followed.check(before)
    print("n = 0: notice box answered, the lists kept")


def check_stale_reads(node, stale_length):
    """Asks at a length that the list had before its refill, as a screen
    reader does whose first call came before it."""
    text = text_of(node)
    length = len(text)
    if stale_length <= length:
        fail(f"the list \"{node.get_name()}\" did not get shorter ({stale_length} to {length})")
    if (got := Atspi.Text.get_text(node, 0, stale_length)) != text:
        fail(f"the text up to {stale_length} of \"{node.get_name()}\" reads {got!r}, not its whole text")
    for boundary in (Atspi.TextBoundaryType.CHAR, Atspi.TextBoundaryType.LINE_START):
        for ask in (Atspi.Text.get_text_at_offset, Atspi.Text.get_text_before_offset,
                    Atspi.Text.get_text_after_offset):
            unit = ask(node, stale_length, boundary)
            if (unit.content, unit.start_offset, unit.end_offset) != ("", -1, -1):
                fail(f"{ask.__name__}({stale_length}, {boundary.value_nick}) on \"{node.get_name()}\""
                     f" gave {unit.content!r} at {unit.start_offset} … {unit.end_offset}")
    extents = Atspi.Text.get_character_extents(node, stale_length, Atspi.CoordType.SCREEN)
    if (extents.width, extents.height) != (0, 0):
        fail(f"a character at {stale_length} of \"{node.get_name()}\" has a size")
    Atspi.Text.get_attribute_run(node, stale_length, False)
    Atspi.Text.get_range_extents(node, 0, stale_length, Atspi.CoordType.SCREEN)
    print(f"\"{node.get_name()}\": reads at {stale_length} after the refill to {length} answered")


def check_help(app, main):
    press(part(main, Role.PUSH_BUTTON, control_name("Form1.BtnHelp")))
    help_window = window(app, Role.FRAME, HELP)
    help_text = part(help_window, Role.TEXT, control_name("Form2.Memo1"))
    if len(text_of(help_text).split("\n")) != 28:
        fail("the help text does not have 28 lines")
    press(part(help_window, Role.PUSH_BUTTON, control_name("Form2.BtnClose")))
    window_gone(app, HELP)
    print("help window opened, read and closed")


def main(title):
    app = application(title)
    main_window = window(app, Role.FRAME, MAIN)
    lists = [part(main_window, Role.TEXT, name) for name in LISTS]
    followed = FollowedLists(part(main_window, Role.TEXT, control_name("Form1.IntEdit1")), lists)
    followed.start()
    long_lists = expected_lists("21")
    reads = run_and_read(main_window, lists, "21", long_lists, followed)
    print(f"n = 21: both lists read {reads} times until filled")
    check_notice(app, main_window, lists, long_lists, followed)
    stale_lengths = [Atspi.Text.get_character_count(node) for node in lists]
    reads = run_and_read(main_window, lists, "12", expected_lists("12"), followed)
    print(f"n = 12: both lists read {reads} times until refilled")
    for node, stale_length in zip(lists, stale_lengths):
        check_stale_reads(node, stale_length)
    check_help(app, main_window)
    print(f"{followed.events} text events of the lists followed")


if __name__ == "__main__":
    main(*sys.argv[1:])
