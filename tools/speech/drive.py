#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Drives one program end to end through AT-SPI, as a screen reader or
another assistive-technology client would: set texts, press buttons, toggle
options and read the result labels back, each named by its person or case and its form.

Usage: drive.py tenselle|casora  (the program must already be running on
the same accessibility bus, with Qt's bridge on)
       drive.py open-result tenselle|casora WORD
       drive.py focus-option WINDOW OPTION
"""
import configparser
import pathlib
import sys
import time

import pyatspi

FACTS = configparser.ConfigParser(delimiters=("=",), interpolation=None)
FACTS.read(pathlib.Path(__file__).resolve().parent.parent / "desktops" / "programs.ini")


def result_title(which, word):
    """The title of the program's result window for `word`."""
    return FACTS[which]["result"].replace("{word}", word)


def paradigm(which, forms):
    """The result labels as a screen reader reads them: each label with its
    form, the forms given as one text."""
    labels = FACTS[which]["labels"].split("; ")
    return [f"{label}: {form}" for label, form in zip(labels, forms.split(), strict=True)]


def wait_for(what, find, timeout=15):
    end = time.time() + timeout
    while time.time() < end:
        found = find()
        if found is not None:
            return found
        time.sleep(0.1)
    raise SystemExit(f"FAIL: no {what}")


def application(name):
    def find():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        return None
    return wait_for(f"application {name}", find)


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def window(app, title):
    def find():
        for w in app:
            if w is not None and w.name == title and w.getState().contains(pyatspi.STATE_SHOWING):
                return w
        return None
    return wait_for(f"window '{title}'", find)


# The roles looked for, by the names Debian 12's AT-SPI library gives them
# (Debian 13's names a push button "button"; the role itself is the same).
ROLES = {
    "push button": pyatspi.ROLE_PUSH_BUTTON,
    "radio button": pyatspi.ROLE_RADIO_BUTTON,
    "text": pyatspi.ROLE_TEXT,
}


def control(node, role, name):
    def find():
        for d in descendants(node):
            if d.getRole() == ROLES[role] and d.name == name:
                return d
        return None
    return wait_for(f"{role} '{name}'", find)


def act(node, preferred=("Press", "Toggle", "click")):
    wait_for(f"'{node.name}' enabled",
             lambda: node if node.getState().contains(pyatspi.STATE_ENABLED) else None)
    actions = node.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    for want in preferred:
        if want in names:
            actions.doAction(names.index(want))
            return
    raise SystemExit(f"FAIL: '{node.name}' offers only {names}")


def set_text(node, text):
    node.queryEditableText().setTextContents(text)
    got = node.queryText().getText(0, -1)
    expect(got == text, f"the text box holds {text!r}", f"it holds {got!r}")


def text_queries(node):
    """What a screen reader asks of a text box: the attribute run of its
    last character holds it, and the word at its end, where Qt's own text
    interface never answered, comes back as the last word."""
    text = node.queryText()
    length = text.characterCount
    whole = text.getText(0, -1)
    _, start, end = text.getAttributeRun(length - 1, False)
    expect(start <= length - 1 < end, "the last character lies in an attribute run",
           f"the run is {start}-{end} of {length}")
    word, start, end = text.getTextAtOffset(length, pyatspi.TEXT_BOUNDARY_WORD_START)
    last = whole.split()[-1]
    expect(word.strip() == last, f"the word at the end is {last!r}", f"it is {word!r}")


def checked(node):
    return node.getState().contains(pyatspi.STATE_CHECKED)


def expect(holds, what, otherwise=""):
    if not holds:
        raise SystemExit(f"FAIL: {what} {otherwise}")
    print(f"ok: {what}")


def result_labels(win):
    labels = [d for d in descendants(win) if d.getRole() == pyatspi.ROLE_LABEL]
    return [l.name for l in labels]


def tenselle():
    facts = FACTS["tenselle"]
    app = application(facts["name"])
    main = window(app, facts["name"])
    control(main, "radio button", "Future perfect")  # "Fut. Perfect", spelt out
    perfect = control(main, "radio button", "Perfect")
    act(perfect)
    expect(checked(perfect), "Perfect is selected")
    prompt = "Enter the third part of the verb:"
    wait_for("prompt on Perfect",
             lambda: perfect if perfect.description == prompt else None, timeout=5)
    expect(perfect.description == prompt,
           "Perfect carries the prompt it changed to", f"it carries {perfect.description!r}")
    # Found by its name: the prompt for the perfect, which labels it.
    box = control(main, "text", "Enter the third part of the verb:")
    set_text(box, "amavi")
    text_queries(box)
    act(control(main, "push button", facts["button"]))
    result = window(app, result_title("tenselle", "amavi"))
    labels = result_labels(result)
    expect(labels == paradigm("tenselle", "amavi amavisti amavit amavimus amavistis amaverunt"),
           "the six forms with their persons", f"got {labels}")
    act(control(result, "push button", "Conjugate Another"))
    main = window(app, facts["name"])
    act(control(main, "push button", "Exit"))


def casora():
    facts = FACTS["casora"]
    app = application(facts["name"])
    main = window(app, facts["name"])
    # Found by its name, the prompt spelt out.
    nominative = control(main, "text", facts["box"])
    set_text(nominative, "rex")
    text_queries(nominative)
    act(control(main, "push button", facts["button"]))

    question = window(app, "Declension")
    third = control(question, "radio button", "3rd")
    expect(checked(third), "3rd is preselected")
    act(control(question, "radio button", "2nd"))
    expect(checked(control(question, "radio button", "2nd")), "2nd can be chosen")
    act(third)
    expect(checked(third), "and 3rd again")
    act(control(question, "push button", "OK"))

    question = window(app, "Gender")
    expect(checked(control(question, "radio button", "Masculine")), "Masculine is preselected")
    act(control(question, "radio button", "Neuter"))
    act(control(question, "radio button", "Masculine"))
    act(control(question, "push button", "OK"))

    question = window(app, "Genitive Singular")
    set_text(control(question, "text", "Please enter the genitive singular:"), "regis")
    act(control(question, "push button", "OK"))

    result = window(app, result_title("casora", "rex"))
    labels = result_labels(result)
    expect(labels == paradigm("casora", "rex regis regi regem rege reges regum regibus reges regibus"),
           "the ten forms with their cases", f"got {labels}")
    act(control(result, "push button", "New Word"))
    main = window(app, facts["name"])
    act(control(main, "push button", "Exit"))


def open_result(which, word):
    """Types `word` into the main window and presses its button, for a
    listener to hear the result window open."""
    facts = FACTS[which]
    main = window(application(facts["name"]), facts["name"])
    set_text(control(main, "text", facts["box"]), word)
    act(control(main, "push button", facts["button"]))


def focus_option(title, name):
    """Puts the keyboard focus on the option `name` of the window `title`
    of the program of that name, as a screen reader's own navigation can,
    without selecting it."""
    option = control(window(application(title), title), "radio button", name)
    expect(option.queryComponent().grabFocus(), f"the focus goes to {name}")
    wait_for(f"the focus on {name}",
             lambda: option if option.getState().contains(pyatspi.STATE_FOCUSED) else None)


if __name__ == "__main__":
    if sys.argv[1] == "open-result":
        open_result(sys.argv[2], sys.argv[3])
    elif sys.argv[1] == "focus-option":
        focus_option(sys.argv[2], sys.argv[3])

    else:
        {"tenselle": tenselle, "casora": casora}[sys.argv[1]]()
