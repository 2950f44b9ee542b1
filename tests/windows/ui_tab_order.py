"""Prints a window layout's tab order as a screen reader announces it: one
control a line, as "OBJECT<tab>NAME<tab>ROLE", where NAME is the control's
accessible name (else its caption) and ROLE the role's words in Orca's speech.
Usage: ui_tab_order.py LAYOUT.ui"""
import sys
import xml.etree.ElementTree as ElementTree

# The roles of the layouts' control classes as Orca speaks them.
SPOKEN_ROLES = {"TMemo": "text", "TIntEdit": "text", "TButton": "push button",
                "TBitBtn": "push button"}


def string_property(widget, name):
    value = widget.find(f"property[@name='{name}']/string")
    return value.text if value is not None else None


def main(layout):
    root = ElementTree.parse(layout).getroot()
    widgets = {widget.get("name"): widget for widget in root.iter("widget")}
    for stop in root.iterfind("tabstops/tabstop"):
        widget = widgets[stop.text]
        name = string_property(widget, "accessibleName") or string_property(widget, "text")
        role = SPOKEN_ROLES[widget.get("class")]
        if widget.findtext("property[@name='readOnly']/bool") == "true":
            role = "read only " + role
        print(f"{stop.text}\t{name}\t{role}")


if __name__ == "__main__":
    main(sys.argv[1])
