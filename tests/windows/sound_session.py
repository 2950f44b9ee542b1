"""Types into the modulus field with real keys (xdotool) while a sound
server's output is recorded, and checks what a pupil hears: a refused key
gives one burst of sound, an accepted key gives silence. With --silent, the
refused key must stay silent as well (event sounds turned off, or no sound
server). Prints the peak and RMS level of each key's recording.
Usage: sound_session.py [--silent] PROGRAM_TITLE RECORDING
RECORDING is the raw recording (s16le, mono, RATE Hz) as it grows; with
--silent and no sound server, "-" (nothing is recorded)."""
import math
import os
import struct
import subprocess
import sys
import time

from atspi_kit import MAIN, Atspi, Role, application, deadline_after, fail, part, text_of, wait_for, window
from ui_form import control_name

RATE = 16000
WINDOW = RATE // 100                 # 10 ms of samples, the unit of the level
THRESHOLD = 10 ** (-40 / 20)         # sound is louder than -40 dBFS
QUIET_AFTER_BURST = 1.0              # seconds of quiet that end a burst
LISTEN_AFTER_ACCEPTED = 1.0          # seconds recorded after an accepted key


class Recording:
    """The growing recording, read from a given sample on."""

    def __init__(self, path):
        self.path = path

    def samples(self):
        return os.path.getsize(self.path) // 2

    def read(self, start):
        with open(self.path, "rb") as raw:
            raw.seek(start * 2)
            data = raw.read()
        count = len(data) // 2
        return struct.unpack(f"<{count}h", data[:count * 2])

    def wait_for_samples(self, count, seconds):
        wait_for(f"{count} recorded samples", lambda: self.samples() >= count, seconds)


def level(samples):
    """Peak and RMS of the samples, as a share of full scale."""
    if not samples:
        return 0.0, 0.0
    peak = max(abs(s) for s in samples) / 32768
    rms = math.sqrt(sum(s * s for s in samples) / len(samples)) / 32768
    return peak, rms


def dbfs(share):
    return f"{20 * math.log10(share):.1f} dBFS" if share > 0 else "-inf dBFS"


def loud_windows(samples):
    return [level(samples[i:i + WINDOW])[0] > THRESHOLD for i in range(0, len(samples), WINDOW)]


def bursts(samples):
    """The number of loud stretches, apart by at least 100 ms of quiet."""
    count, quiet = 0, 10
    for loud in loud_windows(samples):
        if loud:
            if quiet >= 10:
                count += 1
            quiet = 0
        else:
            quiet += 1
    return count


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "50", *names], check=True)


def report(what, samples):
    peak, rms = level(samples)
    print(f"{what}: peak {dbfs(peak)}, RMS {dbfs(rms)}, "
          f"{bursts(samples)} burst(s) in {len(samples) / RATE:.2f} s")


def listen_for_burst(recording, start):
    """Records from `start` until a burst has sounded and is followed by
    quiet, or until the deadline; returns what was recorded."""
    quiet_windows = int(QUIET_AFTER_BURST * 100)
    deadline = deadline_after(10)
    while time.monotonic() < deadline:
        loud = loud_windows(recording.read(start))
        if any(loud) and len(loud) - (max(i for i, x in enumerate(loud) if x) + 1) >= quiet_windows:
            break
        time.sleep(0.1)
    return recording.read(start)


def focused(node):
    return node.get_state_set().contains(Atspi.StateType.FOCUSED)


def main():
    silent = sys.argv[1] == "--silent"
    title, path = sys.argv[-2:]
    recording = Recording(path) if path != "-" else None

    main_window = window(application(title), Role.FRAME, MAIN)
    field = part(main_window, Role.TEXT, control_name("Form1.IntEdit1"))
    cycle_list = part(main_window, Role.TEXT, control_name("Form1.Memo1"))
    # The cycle list has the first focus; the field is two Tabs on. On
    # Wayland the window can show before the compositor gives it the
    # keyboard, and keys typed in between reach no window: the first focus
    # comes only with the keyboard.
    wait_for("the first focus in the cycle list", lambda: focused(cycle_list))
    keys("Tab", "Tab")
    wait_for("the focus in the field", lambda: focused(field))
    before = text_of(field)

    start = recording.samples() if recording else 0
    keys("a")
    if recording:
        if silent:
            recording.wait_for_samples(start + int(LISTEN_AFTER_ACCEPTED * RATE), 10)
            refused = recording.read(start)
        else:
            refused = listen_for_burst(recording, start)
        report("refused key", refused)
    if text_of(field) != before:
        fail(f"the refused key changed the field from \"{before}\" to \"{text_of(field)}\"")

    # Typed over the selected text, the digit is the field's whole text.
    start = recording.samples() if recording else 0
    keys("5")
    wait_for("the digit in the field", lambda: text_of(field) == "5", seconds=10)
    if recording:
        arrived = recording.samples()
        recording.wait_for_samples(arrived + int(LISTEN_AFTER_ACCEPTED * RATE), 10)
        accepted = recording.read(start)
        report("accepted key", accepted)

    if not recording:
        return
    if silent:
        if bursts(refused):
            fail("the refused key sounded although event sounds are off")
    elif bursts(refused) != 1:
        fail(f"the refused key gave {bursts(refused)} bursts of sound, not one")
    if bursts(accepted):
        fail("the accepted key was not silent")


if __name__ == "__main__":
    main()
