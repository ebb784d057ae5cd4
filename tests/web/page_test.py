#!/usr/bin/env python3
"""The program's web page in real headless Chromium, driven through its WebDriver:

    page_test.py SITE [DESKTOP_PICTURE.png]

SITE is the page's folder (build-web/site); it is served from localhost by this script. With
DESKTOP_PICTURE, the window the desktop draws as it first opens (tests/window_picture on Qt's
offscreen platform), the page must show the same picture.

Every press is made as a player makes it, with the mouse (or a finger) on the drawn window,
and keys typed into it; what the window shows is read from the page's elements Qt keeps for a
screen reader and from the words the page's live region says after each press.
"""
import functools
import http.server
import json
import os
import re
import socketserver
import sys
import tempfile
import threading
import time
import unittest

from selenium import webdriver
from selenium.common.exceptions import TimeoutException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput
from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

SITE = None
DESKTOP_PICTURE = None

# The 14 buttons, by the names a screen reader says on the desktop (a button's text where it
# has no other).
BUTTONS = {
    'BtnR1': 'Restore Skill', 'BtnR2': 'Restore Stamina', 'BtnR3': 'Restore Luck',
    'BtnR4': 'Restore additional attribute', 'BtnSkill': 'Roll Skill',
    'BtnStamina': 'Roll Stamina', 'BtnLuck': 'Roll Luck', 'BtnLTest': 'Test Your Luck !',
    'BtnEat': 'Eat a provision', 'BtnDie1': 'Roll 1 die', 'BtnDie2': 'Roll 2 die',
    'BtnAttack': 'Attack !', 'BtnCombatLuck': 'Use Luck', 'BtnDefend': 'Defend !',
}


class Server:
    """The site served from localhost, on a port of its own; every request is noted."""

    def __init__(self, folder):
        self.requests = []
        server = self

        class Handler(http.server.SimpleHTTPRequestHandler):
            def __init__(self, *args, **kwargs):
                super().__init__(*args, directory=folder, **kwargs)

            def log_message(self, *args):
                server.requests.append(self.path)

        socketserver.TCPServer.allow_reuse_address = True
        self.httpd = http.server.ThreadingHTTPServer(('127.0.0.1', 0), Handler)
        self.url = 'http://127.0.0.1:%d/' % self.httpd.server_address[1]
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def stop(self):
        self.httpd.shutdown()
        self.httpd.server_close()


def chromium(width=1000, height=800, mobile=False):
    options = webdriver.ChromeOptions()
    options.binary_location = '/usr/bin/chromium'
    for argument in ('--headless=new', '--no-sandbox', '--disable-dev-shm-usage',
                     '--force-device-scale-factor=1', '--hide-scrollbars',
                     '--window-size=%d,%d' % (width, height), '--lang=en-US'):
        options.add_argument(argument)
    options.set_capability('goog:loggingPrefs', {'browser': 'ALL', 'performance': 'ALL'})
    driver = webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)
    if mobile:
        driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
            'width': width, 'height': height, 'deviceScaleFactor': 1, 'mobile': True})
        driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled',
                               {'enabled': True, 'maxTouchPoints': 5})
    return driver


# The element Qt keeps for a control, found in the shadow tree it draws in by the control's
# object name, which ends the element's id.
ELEMENT = '''
  const root = document.getElementById('qt-shadow-container')?.shadowRoot;
  if (!root) return null;
  return [...root.querySelectorAll('[id]')].find(e => e.id.endsWith('.' + arguments[0])) || null;
'''


class Page:
    """The page open in a browser, and what a player does with it."""

    def __init__(self, driver, url):
        self.driver = driver
        self.url = url

    def open(self):
        self.driver.get(self.url)
        self.await_sheet()

    def await_sheet(self, timeout=60):
        # The sheet is up once the controls' elements are there and named.
        WebDriverWait(self.driver, timeout).until(
            lambda d: d.execute_script(
                'const e = (() => {' + ELEMENT + '})(); return e && e.getAttribute("aria-label");',
                'EditSkill'))

    def element(self, name):
        return self.driver.execute_script(ELEMENT, name)

    def rect(self, name):
        """Where the control is drawn, in the page's viewport."""
        return self.driver.execute_script(
            'const e = (() => {' + ELEMENT + '})(); const r = e.getBoundingClientRect();'
            'return {x: r.x, y: r.y, width: r.width, height: r.height};', name)

    def sheet_rect(self):
        return self.driver.execute_script(
            'const r = document.getElementById("sheet").getBoundingClientRect();'
            'return {x: r.x, y: r.y, width: r.width, height: r.height};')

    def centre(self, name):
        r = self.rect(name)
        return r['x'] + r['width'] / 2, r['y'] + r['height'] / 2

    def click_at(self, x, y):
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(int(x), int(y)).click()
        actions.perform()

    def click(self, name):
        self.click_at(*self.centre(name))

    def press(self, name):
        """Clicks a button and returns the words the page says for it."""
        before = self.said_count()
        self.click(name)
        WebDriverWait(self.driver, 10).until(lambda d: self.said_count() > before)
        return self.said()

    def said(self):
        return self.driver.execute_script(
            'return document.getElementById("announcements").textContent;')

    def said_count(self):
        # Each press's words come in a paragraph of their own; counted by the page's watcher.
        return self.driver.execute_script('return window.__said || 0;')

    def watch_said(self):
        self.driver.execute_script('''
          window.__said = 0;
          new MutationObserver(() => window.__said++).observe(
            document.getElementById('announcements'), {childList: true});''')

    def type(self, text):
        ActionChains(self.driver).send_keys(text).perform()

    def text(self, name):
        """A field's text, as Qt keeps it for a screen reader."""
        e = self.element(name)
        return self.driver.execute_script(
            'const e = arguments[0]; return e.value !== undefined && e.type === "number" ?'
            ' e.value : e.innerHTML;', e)

    def console_errors(self):
        return [entry for entry in self.driver.get_log('browser') if entry['level'] == 'SEVERE']


def main():
    global SITE, DESKTOP_PICTURE
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    SITE = os.path.abspath(sys.argv[1])
    DESKTOP_PICTURE = sys.argv[2] if len(sys.argv) > 2 else None
    unittest.main(argv=[sys.argv[0], '-v'] + sys.argv[3:])


if __name__ == '__main__':
    main()
