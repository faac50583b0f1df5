#!/usr/bin/python3
"""Asks a headless LibreOffice's hunspell spell checker about Gujarati words.

    libreoffice_spell.py PROFILE_URL WORD...

Starts soffice on the user profile PROFILE_URL (where the extension was
added), and prints one line per WORD: the word, "valid" or "invalid", and
the first suggestion ("-" when none). The hunspell service is asked with the
locale gu-IN, since python-uno cannot choose among the dispatcher's
overloaded isValid methods.
"""
import os
import subprocess
import sys
import time

import uno
from com.sun.star.connection import NoConnectException
from com.sun.star.lang import DisposedException, Locale


def connect(pipe, office):
    local = uno.getComponentContext()
    resolver = local.ServiceManager.createInstanceWithContext(
        "com.sun.star.bridge.UnoUrlResolver", local)
    deadline = time.monotonic() + 180
    while True:
        try:
            return resolver.resolve(f"uno:pipe,name={pipe};urp;StarOffice.ComponentContext")
        except NoConnectException:
            if office.poll() is not None:
                sys.exit(f"soffice ended with status {office.returncode} before it answered")
            if time.monotonic() > deadline:
                sys.exit("soffice did not answer within 180 s")
            time.sleep(0.5)


def main():
    profile, words = sys.argv[1], sys.argv[2:]
    pipe = f"quorle_spell_{os.getpid()}"
    office = subprocess.Popen(
        ["soffice", "--headless", "--invisible", "--norestore", "--nologo", "--nodefault",
         f"-env:UserInstallation={profile}", f"--accept=pipe,name={pipe};urp;"])
    try:
        context = connect(pipe, office)
        manager = context.ServiceManager
        checker = manager.createInstanceWithContext(
            "org.openoffice.lingu.MySpellSpellChecker", context)
        locale = Locale("gu", "IN", "")
        if not checker.hasLocale(locale):
            sys.exit("the hunspell spell checker has no dictionary for gu-IN")
        for word in words:
            valid = checker.isValid(word, locale, ())
            alternatives = checker.spell(word, locale, ())
            suggestions = alternatives.getAlternatives() if alternatives else ()
            first = suggestions[0] if suggestions else "-"
            print(f"{word}\t{'valid' if valid else 'invalid'}\t{first}", flush=True)
        desktop = manager.createInstanceWithContext("com.sun.star.frame.Desktop", context)
        try:
            desktop.terminate()
        except DisposedException:
            pass  # the bridge goes down with the office
        office.wait(timeout=60)
    finally:
        if office.poll() is None:
            office.kill()
            office.wait()


if __name__ == "__main__":
    main()
