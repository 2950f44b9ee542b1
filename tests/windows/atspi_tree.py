"""Reads the program's accessibility tree as a screen reader sees it: window
roles only on windows, labels linked to their controls and named without the
colon that follows them on screen, a short German description on every
control that the user works with.
Usage: atspi_tree.py PROGRAM_TITLE"""
import sys

from atspi_kit import (HELP, MAIN, Role, application, descendants, fail, part, press, relations,
                       role_words, window, window_gone)

WINDOW_ROLES = {Role.FRAME, Role.WINDOW, Role.DIALOG, Role.ALERT}

# role, name, description, relations
MAIN_PARTS = [
    (Role.LABEL, "Modul", "", {"label-for": ["Modul"]}),
    (Role.TEXT, "Modul", "ganze Zahl von 1 bis 255", {"labelled-by": ["Modul"]}),
    (Role.PUSH_BUTTON, "Zyklen erstellen", "listet die Zyklen aller Elemente zum Modul auf", {}),
    (Role.PUSH_BUTTON, "Hilfe", "öffnet die Hilfe", {}),
    (Role.PUSH_BUTTON, "Schließen", "beendet das Programm", {}),
    (Role.LABEL, "Zyklen der Modulo-Potenzen", "",
     {"label-for": ["Zyklen der Modulo-Potenzen"]}),
    (Role.TEXT, "Zyklen der Modulo-Potenzen", "ein Zyklus oder eine Schleife je Element",
     {"labelled-by": ["Zyklen der Modulo-Potenzen"]}),
    (Role.LABEL, "Zyklenlängen", "", {"label-for": ["Zyklenlängen"]}),
    (Role.TEXT, "Zyklenlängen", "wie oft jede Zykluslänge vorkommt, zuletzt die Schleifen",
     {"labelled-by": ["Zyklenlängen"]}),
]
HELP_PARTS = [
    (Role.TEXT, "Hilfetext", "erklärt, was Rundal berechnet", {}),
    (Role.PUSH_BUTTON, "Schließen", "schließt die Hilfe", {}),
]


def check_parts(window_node, expected_parts):
    for role, name, description, expected_relations in expected_parts:
        node = part(window_node, role, name)
        if node.get_description() != description:
            fail(f"{role_words(role)} \"{name}\" describes itself as \"{node.get_description()}\"")
        found = {kind: targets for kind, targets in relations(node).items()
                 if kind in ("label-for", "labelled-by")}
        if found != expected_relations:
            fail(f"{role_words(role)} \"{name}\" has the relations {found}, expected {expected_relations}")


def check_window_roles(window_node):
    """Only the window itself has a window role; its panels are panels."""
    panels = 0
    for node in descendants(window_node):
        if node is window_node:
            continue
        if node.get_role() in WINDOW_ROLES:
            fail(f"\"{node.get_name()}\" inside \"{window_node.get_name()}\""
                 f" reports the window role {node.get_role_name()}")
        panels += node.get_role() == Role.PANEL
    if panels != 1:
        fail(f"\"{window_node.get_name()}\" has {panels} panels, expected its one strip")


def main():
    app = application(sys.argv[1])
    main_window = window(app, Role.FRAME, MAIN)
    check_window_roles(main_window)
    check_parts(main_window, MAIN_PARTS)
    print("main window: frame with one panel, labels linked, controls described")

    press(part(main_window, Role.PUSH_BUTTON, "Hilfe"))
    help_window = window(app, Role.FRAME, HELP)
    check_window_roles(help_window)
    check_parts(help_window, HELP_PARTS)
    press(part(help_window, Role.PUSH_BUTTON, "Schließen"))
    window_gone(app, HELP)
    print("help window: frame with one panel, controls described")


if __name__ == "__main__":
    main()
