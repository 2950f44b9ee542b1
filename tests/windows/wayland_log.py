"""Reads a Wayland client's protocol log (WAYLAND_DEBUG=client) as the
program's windows come and go: which surface is which window, what it asked
for and was answered, when it had the keyboard, and how it went.
With Qt older than 6.4.3, a window that goes while a frame it asked for is
unanswered may abort the program; the program waits for that answer, for a
bound, and says when the bound ran out (rundal.lastframe.info)."""
import re

from ui_form import window_title

# The protocol log names an object interface@id up to libwayland 1.22 and
# interface#id from 1.23 on.
AT = "[@#]"

# A wait that ran out is excused: the compositor held its answer, which is
# beyond the program. Now and then that happens on a starved machine; more
# often means the program waits for something that does not come.
MOST_EXCUSED = 2

_TIME = re.compile(r"^\[\s*(\d+)\.(\d+)\]")


def _ms(line):
    m = _TIME.match(line)
    return int(m[1]) + int(m[2]) / 1000 if m else None


class Window:
    def __init__(self, surface, kind, made):
        self.surface, self.kind, self.made = surface, kind, made
        self.title = None
        self.parent = None
        # Frames asked for and not yet answered; how many were answered.
        self.pending = set()
        self.answered = 0
        self.dismissed = False
        # Set when the window went: when, and after which key press.
        self.gone = None
        self.key_before_gone = None
        self.wait_ran_out = False
        self.unanswered_at_end = False


class ProtocolLog:
    """Follows the log line by line (feed), as it is written or afterwards."""

    def __init__(self):
        self.windows = []
        self.keyboard_on = None
        self._by_surface, self._xdg, self._role = {}, {}, {}
        self._callbacks = {}
        self._last_key_press = None
        self._gave_up = False
        self.frames = 0

    def feed(self, line):
        if m := re.search(rf"-> xdg_wm_base{AT}\d+\.get_xdg_surface\(new id xdg_surface{AT}(\d+), "
                          rf"wl_surface{AT}(\d+)\)", line):
            self._xdg[m[1]] = m[2]
        elif m := re.search(rf"-> xdg_surface{AT}(\d+)\.get_(toplevel|popup)\(new id xdg_\w+{AT}(\d+)", line):
            window = Window(self._xdg.get(m[1]), m[2], _ms(line))
            self.windows.append(window)
            self._by_surface[window.surface] = window
            self._role[m[3]] = window
        elif m := re.search(rf"-> xdg_toplevel{AT}(\d+)\.set_title\(\"(.*)\"\)", line):
            if window := self._role.get(m[1]):
                window.title = m[2]
        elif m := re.search(rf"-> xdg_toplevel{AT}(\d+)\.set_parent\((?:xdg_toplevel{AT}(\d+)|nil)\)", line):
            if window := self._role.get(m[1]):
                window.parent = self._role.get(m[2]) if m[2] else None
        elif m := re.search(rf" xdg_popup{AT}(\d+)\.popup_done\(", line):
            if window := self._role.get(m[1]):
                window.dismissed = True
        elif m := re.search(rf"-> wl_surface{AT}(\d+)\.frame\(new id wl_callback{AT}(\d+)\)", line):
            self.frames += 1
            self._callbacks[m[2]] = m[1]
            if window := self._by_surface.get(m[1]):
                window.pending.add(m[2])
        elif m := re.search(rf" wl_callback{AT}(\d+)\.done\(", line):
            if (window := self._by_surface.get(self._callbacks.pop(m[1], None))) and m[1] in window.pending:
                window.pending.discard(m[1])
                window.answered += 1
        elif m := re.search(rf" wl_keyboard{AT}\d+\.enter\(\d+, wl_surface{AT}(\d+)", line):
            self.keyboard_on = m[1]
        elif re.search(rf" wl_keyboard{AT}\d+\.leave\(", line):
            self.keyboard_on = None
        elif re.search(rf" wl_keyboard{AT}\d+\.key\(\d+, \d+, \d+, 1\)", line):
            self._last_key_press = _ms(line)
        elif "rundal.lastframe: hiding without an answer" in line:
            self._gave_up = True
        elif m := re.search(rf"-> wl_surface{AT}(\d+)\.destroy\(\)", line):
            if window := self._by_surface.pop(m[1], None):
                window.gone = _ms(line)
                window.key_before_gone = self._last_key_press
                window.wait_ran_out = self._gave_up
                window.unanswered_at_end = bool(window.pending)
            self._gave_up = False
            if self.keyboard_on == m[1]:
                self.keyboard_on = None

    def read(self, path):
        with open(path, encoding="utf-8", errors="replace") as log:
            for line in log:
                self.feed(line)
        return self

    def gone(self):
        return [w for w in self.windows if w.gone is not None]


def frame_check(path):
    """Checks that no window went while a frame it asked for was unanswered,
    unless the program said its wait ran out; those are counted, and more
    than MOST_EXCUSED of them fail. Returns a failure's words, or None."""
    log = ProtocolLog().read(path)
    gone = log.gone()
    # A log in a form these patterns miss would pass with nothing checked.
    if log.frames == 0 or not gone:
        return (f"the protocol log shows {log.frames} frame requests and {len(gone)} windows gone;"
                " the check found nothing to check")
    early = [w for w in gone if w.unanswered_at_end and not w.wait_ran_out]
    excused = [w for w in gone if w.unanswered_at_end and w.wait_ran_out]
    print(f"{len(gone)} windows went; {len(excused)} of them excused, as the program's wait ran out"
          f" with their last frame unanswered (at most {MOST_EXCUSED} may)")
    if early:
        return f"windows went while their frame was unanswered: {[describe(w) for w in early]}"
    if len(excused) > MOST_EXCUSED:
        return f"{len(excused)} windows went after the program's wait ran out, more than {MOST_EXCUSED}"
    return None


def describe(window):
    return f"{window.kind} {window.title or ''} (surface {window.surface})".replace("  ", " ")


def print_hide_times(path):
    """For bench/wayland-hides: each kind of window that went after a key
    press, with the time from that press to the window's destruction."""
    # The main window goes only at the end, on SIGTERM.
    gone = [w for w in ProtocolLog().read(path).gone()
            if w.key_before_gone is not None and w.title != window_title("Form1")]
    kinds = {"context menu": [w for w in gone if w.kind == "popup"],
             "help window": [w for w in gone if w.kind == "toplevel" and w.title == window_title("Form2")]}
    kinds["box"] = [w for w in gone if w.kind == "toplevel" and w not in kinds["help window"]]
    kinds["all"] = gone
    for kind, windows in kinds.items():
        if not windows:
            continue
        times = sorted(w.gone - w.key_before_gone for w in windows)
        median = (times[(len(times) - 1) // 2] + times[len(times) // 2]) / 2
        ran_out = sum(w.wait_ran_out for w in windows)
        early = sum(w.unanswered_at_end and not w.wait_ran_out for w in windows)
        print(f"{kind:>12}: {len(windows):4} hides, key to destruction median {median:7.1f} ms,"
              f" max {times[-1]:7.1f} ms; {ran_out} at the bound; {early} gone with a frame unanswered")


if __name__ == "__main__":
    import sys
    print_hide_times(sys.argv[1])
