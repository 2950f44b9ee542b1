"""The facts of the program's windows as their forms (ui/*.ui) give them, so
that the real-window tests find and click what the program builds from the
same files: a window's title and its place on the screen, a control's name as
a screen reader says it (its accessible name, else its caption), and its place
in its window in layout pixels, "X Y WIDTH HEIGHT". A control in a strip along
the window's bottom keeps its distance from that edge, so its Y counts from
the bottom, negative. A window is named as the program names it: Form1 is the
form of class TForm1, and Form1.IntEdit1 its control IntEdit1.
Usage: ui_form.py title WINDOW
       ui_form.py position WINDOW
       ui_form.py name WINDOW.CONTROL
       ui_form.py place WINDOW.CONTROL"""
import pathlib
import sys
import xml.etree.ElementTree as ElementTree

FORMS = pathlib.Path(__file__).resolve().parents[2] / "ui"


def form(window):
    """The root element of the form of the window `window` ("Form1")."""
    for path in sorted(FORMS.glob("*.ui")):
        root = ElementTree.parse(path).getroot()
        if root.findtext("class") == f"T{window}":
            return root
    raise LookupError(f"no form of class T{window} in {FORMS}")


def string_property(widget, name):
    value = widget.find(f"property[@name='{name}']/string")
    return value.text if value is not None else None


def spoken_name(widget):
    """The name a screen reader gives the control: its accessible name, else its caption."""
    return string_property(widget, "accessibleName") or string_property(widget, "text")


def window_title(window):
    return string_property(form(window).find("widget"), "windowTitle")


def window_position(window):
    point = form(window).find("widget/property[@name='formPosition']/point")
    return int(point.findtext("x")), int(point.findtext("y"))


def _path_to(control):
    """The form's top widget, then each widget down to the control
    "Form1.IntEdit1"."""
    window, name = control.split(".", 1)
    top = form(window).find("widget")

    def down(widget):
        if widget.get("name") == name:
            return [widget]
        for child in widget.findall("widget"):
            if found := down(child):
                return [widget] + found
        return None
    path = down(top)
    if path is None or len(path) < 2:
        raise LookupError(f"no control {name} in the form of {window}")
    return path


def control_name(control):
    return spoken_name(_path_to(control)[-1])


def _rect(widget):
    rect = widget.find("property[@name='geometry']/rect")
    return [int(rect.findtext(edge)) for edge in ("x", "y", "width", "height")]


def control_place(control):
    path = _path_to(control)
    x, y, width, height = _rect(path[-1])
    for parent in path[1:-1]:
        x += _rect(parent)[0]
        y += _rect(parent)[1]
    if any(string_property(widget, "Align") == "alBottom" for widget in path[1:]):
        y -= _rect(path[0])[3]
    return x, y, width, height


def main(query, subject):
    if query == "title":
        print(window_title(subject))
    elif query == "position":
        print(*window_position(subject))
    elif query == "name":
        print(control_name(subject))
    elif query == "place":
        print(*control_place(subject))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    try:
        main(*sys.argv[1:])
    except LookupError as error:
        sys.exit(str(error))
