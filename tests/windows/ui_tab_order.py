"""Prints a window's tab order, from its form, as a screen reader announces
it: one control a line, as "OBJECT<tab>NAME<tab>ROLE", where NAME is the
control's accessible name (else its caption) and ROLE the role's words in
Orca's speech. With --spoken-role, prints only the words of one control
class's role.
Usage: ui_tab_order.py WINDOW          (Form1 or Form2, as ui_form.py names them)
       ui_tab_order.py --spoken-role CLASS"""
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

from ui_form import form, spoken_name  # noqa: E402

# The roles of the layouts' control classes. Orca speaks a role by the name
# that libatspi gives it, which changes between versions ("push button" up to
# 2.46, "button" in 2.56).
ROLES = {"TMemo": Atspi.Role.TEXT, "TIntEdit": Atspi.Role.TEXT, "TButton": Atspi.Role.PUSH_BUTTON,
         "TBitBtn": Atspi.Role.PUSH_BUTTON}


def spoken_role(widget_class):
    return Atspi.role_get_name(ROLES[widget_class])


def main(window):
    root = form(window)
    widgets = {widget.get("name"): widget for widget in root.iter("widget")}
    for stop in root.iterfind("tabstops/tabstop"):
        widget = widgets[stop.text]
        name = spoken_name(widget)
        role = spoken_role(widget.get("class"))
        if widget.findtext("property[@name='readOnly']/bool") == "true":
            role = "read only " + role
        print(f"{stop.text}\t{name}\t{role}")


if __name__ == "__main__":
    if sys.argv[1] == "--spoken-role":
        print(spoken_role(sys.argv[2]))
    else:
        main(sys.argv[1])
