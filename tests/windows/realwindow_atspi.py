# Acts on the running program through AT-SPI, the accessibility interface that
# screen readers and automation use. Run with Debian's python3 (python3-gi).
# Usage: realwindow_atspi.py PROGRAM WINDOW press NAME
#        realwindow_atspi.py PROGRAM WINDOW set-text NAME VALUE
#        realwindow_atspi.py PROGRAM WINDOW insert-text NAME POSITION VALUE
#        realwindow_atspi.py PROGRAM WINDOW text NAME
# PROGRAM is the application's name, WINDOW the title of one of its windows,
# NAME the accessible name of a control in it.
import sys
import warnings

from atspi_kit import Atspi, wait_for


def find_child(parent, name, role=None, skip_role=None):
    for index in range(parent.get_child_count()):
        child = parent.get_child_at_index(index)
        if child is None:
            continue
        if child.get_name() == name and (role is None or child.get_role() == role) \
                and child.get_role() != skip_role:
            return child
        found = find_child(child, name, role, skip_role)
        if found is not None:
            return found
    return None


def find_window(program, title):
    # The program registers with the accessibility bus shortly after it starts.
    def find():
        desktop = Atspi.get_desktop(0)
        for index in range(desktop.get_child_count()):
            application = desktop.get_child_at_index(index)
            if application is not None and application.get_name() == program:
                return find_child(application, title)
        return None
    return wait_for(f"the window \"{title}\" of \"{program}\" on the accessibility bus", find, seconds=10)


def control(window, name):
    # A caption bears the name of the control it names, but is never acted on.
    found = find_child(window, name, skip_role=Atspi.Role.LABEL)
    if found is None:
        sys.exit(f"no control \"{name}\" in \"{window.get_name()}\"")
    return found


def main(program, title, command, name, *values):
    target = control(find_window(program, title), name)
    if command == "press":
        # Debian 12's typelib marks the only name getter it offers as deprecated.
        warnings.simplefilter("ignore", DeprecationWarning)
        names = [Atspi.Action.get_action_name(target, i) for i in range(Atspi.Action.get_n_actions(target))]
        Atspi.Action.do_action(target, names.index("Press"))
    elif command == "set-text":
        Atspi.EditableText.set_text_contents(target, values[0])
    elif command == "insert-text":
        Atspi.EditableText.insert_text(target, int(values[0]), values[1], len(values[1]))
    elif command == "text":
        print(Atspi.Text.get_text(target, 0, Atspi.Text.get_character_count(target)))
    else:
        sys.exit(f"unknown command \"{command}\"")


if __name__ == "__main__":
    main(*sys.argv[1:])
