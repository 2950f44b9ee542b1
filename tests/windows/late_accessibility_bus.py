"""Stands in for at-spi-bus-launcher on a test's own session bus: runs an
accessibility bus and answers for it as org.a11y.Bus does (its address, and
that a screen reader is on), but keeps the program's question for the
address unanswered until the file RELEASE exists. Qt starts its bridge to
the accessibility bus only with that answer, so the test can let it come
once the program's window has become active, as it may on a busy machine.
Ends with the session bus, and the accessibility bus with it.
Usage: late_accessibility_bus.py PROGRAM_NAME RELEASE"""
import os
import subprocess
import sys

from gi.repository import Gio, GLib

INTERFACES = Gio.DBusNodeInfo.new_for_xml("""<node>
  <interface name="org.a11y.Bus">
    <method name="GetAddress"><arg type="s" direction="out"/></method>
  </interface>
  <interface name="org.a11y.Status">
    <property name="IsEnabled" type="b" access="read"/>
    <property name="ScreenReaderEnabled" type="b" access="read"/>
  </interface>
</node>""").interfaces


def main():
    program, release = sys.argv[1], sys.argv[2]
    bus = subprocess.Popen(
        ["dbus-daemon", "--config-file=/usr/share/defaults/at-spi2/accessibility.conf",
         "--nofork", "--print-address"], stdout=subprocess.PIPE, text=True)
    address = GLib.Variant("(s)", (bus.stdout.readline().strip(),))
    loop = GLib.MainLoop()

    def asked_by(connection, sender):
        pid = connection.call_sync(
            "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
            "GetConnectionUnixProcessID", GLib.Variant("(s)", (sender,)), None, 0, -1, None).unpack()[0]
        with open(f"/proc/{pid}/comm") as comm:
            return comm.read().strip()

    def answer_when_released(invocation):
        if not os.path.exists(release):
            return True
        invocation.return_value(address)
        return False

    def method_call(connection, sender, path, interface, method, parameters, invocation):
        if asked_by(connection, sender) == program:
            GLib.timeout_add(50, answer_when_released, invocation)
        else:
            invocation.return_value(address)

    def get_property(*_):
        return GLib.Variant("b", True)

    def on_bus(connection, _name):
        # Left to itself, the connection would end this process at once,
        # and leave the accessibility bus behind.
        connection.set_exit_on_close(False)
        connection.connect("closed", lambda *_: loop.quit())
        for interface in INTERFACES:
            connection.register_object("/org/a11y/bus", interface, method_call, get_property, None)

    Gio.bus_own_name(Gio.BusType.SESSION, "org.a11y.Bus", Gio.BusNameOwnerFlags.NONE,
                     on_bus, None, lambda *_: loop.quit())
    try:
        loop.run()
    finally:
        bus.terminate()
        bus.wait()


if __name__ == "__main__":
    main()
