"""Fails unless the Russian catalogue translates exactly the texts of the code."""

import re
import subprocess
import sys
import tempfile
from pathlib import Path
from xml.etree import ElementTree

ROOT = Path(__file__).resolve().parent.parent
LEFT_IN_ENGLISH = {
    ("MainWindow", "Cancel change visibly"),
    ("MainWindow", "Clear visibly array"),
    ("MainWindow", "Norvexa v1.1.0 local"),
}


def read_catalogue(path):
    """Maps (context, text) to the Russian, which is empty unless it is finished."""
    messages = {}
    for context in ElementTree.parse(path).iter("context"):
        for message in context.iter("message"):
            translation = message.find("translation")
            russian = translation.text if translation.get("type") is None else None
            messages[context.findtext("name"), message.findtext("source")] = russian or ""
    return messages


def texts_of_code():
    with tempfile.TemporaryDirectory() as folder:
        fresh = Path(folder, "fresh.ts")
        subprocess.run([ROOT / "scripts/update-translations", fresh], check=True)
        return set(read_catalogue(fresh))


def placeholders(text):
    return sorted(re.findall(r"%\d+|<[^>]+>", text))


def faults(catalogue, texts):
    for key in sorted((set(catalogue) | LEFT_IN_ENGLISH) - texts):
        yield "no longer in the code", key
    for key in sorted(texts - LEFT_IN_ENGLISH):
        if not catalogue.get(key):
            yield "no Russian", key
        elif placeholders(catalogue[key]) != placeholders(key[1]):
            yield "other placeholders or tags in the Russian", key


def main():
    found = list(faults(read_catalogue(ROOT / "resources/norvexa_ru.ts"), texts_of_code()))
    for fault, (context, text) in found:
        print(f"{context}: {text!r}: {fault}")
    if found:
        sys.exit("Run scripts/update-translations and translate what is new.")


if __name__ == "__main__":
    main()
