#!/usr/bin/env python3
"""The program's web page, tested in a real browser engine through its WebDriver:

    page_test.py SITE --engine chromium|webkit|firefox --table TABLE.json
                 [--cases DIR] [--shots DIR] [--picture DESKTOP.png] [unittest arguments]

SITE is the page's folder (build-web/site), served from 127.0.0.1 by this script with Brotli.
TABLE.json is the control table as tests/web/table_dump writes it: every row's place, size,
keyboard order and spoken name, read from the table the page is built from. DIR holds the case
tables the desktop's tests read too (tests/cases): presses.json, name_limit.json, spin.json.

Every press is made as a player makes it: the pointer at the drawn button, keys typed into
the focused field, a finger on a phone's screen; what the sheet shows is read from the page's
own elements, and what is said from its live region. The checks of Chromium's own tools (its
accessibility tree, its console, a phone's screen and touch, the service worker offline, the
Content Security Policy, storage) run in Chromium only.
"""
import argparse
import base64
import io
import json
import os
import re
import shutil
import sys
import tempfile
import time
import unittest

# Nothing written beside the sources.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import engines  # noqa: E402
from server import Server  # noqa: E402

SITE = None
ENGINE = None
TABLE = []
ROWS = {}
CASES = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'cases')
SHOTS = None
PICTURE = None


def wait_for(condition, what, timeout=30):
    """Waits until `condition()` gives a true value, and returns it; fails naming `what` if it
    never does (a page that hangs), so the wait's length is no part of what is checked."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError('never happened: ' + what)
        time.sleep(0.02)


def cases(name):
    with open(os.path.join(CASES, name), encoding='utf-8') as file:
        return json.load(file)


# What the page's elements show, read as a player sees them: a field's text, a check box's
# state, any other control's text.
READ = '''
  const e = document.getElementById(arguments[0]);
  if (!e) return null;
  if (e.type === 'checkbox') return e.checked;
  if ('value' in e && (e.tagName === 'INPUT' || e.tagName === 'TEXTAREA')) return e.value;
  return e.textContent;
'''

# The boxes of the controls named, relative to the form's top-left, in CSS pixels.
BOXES = '''
  const form = document.getElementById('form').getBoundingClientRect();
  const boxes = {};
  for (const name of arguments[0]) {
    const e = document.getElementById(name);
    if (!e) { boxes[name] = null; continue; }
    const r = e.getBoundingClientRect();
    boxes[name] = [r.left - form.left, r.top - form.top, r.width, r.height];
  }
  return boxes;
'''

# Brings the element (by id, or by a CSS selector) fully into the viewport, as a player
# scrolls, and gives its middle in viewport coordinates.
MIDDLE = '''
  const e = document.getElementById(arguments[0]) || document.querySelector(arguments[0]);
  // Until it stands still in view, drawn where it is: Firefox finds what a pointer is over
  // from the last frame drawn, and may still be scrolling to a field typed into.
  const frames = () => new Promise(done => requestAnimationFrame(() => requestAnimationFrame(done)));
  let r = e.getBoundingClientRect();
  for (let tries = 0; tries < 50; ++tries) {
    if (r.top < 0 || r.left < 0 || r.bottom > innerHeight || r.right > innerWidth)
      e.scrollIntoView({block: 'center', inline: 'center'});
    await frames();
    const now = e.getBoundingClientRect();
    const still = now.top === r.top && now.left === r.left;
    r = now;
    if (still && !(r.top < 0 || r.left < 0 || r.bottom > innerHeight || r.right > innerWidth))
      break;
  }
  return [r.left + r.width / 2, r.top + r.height / 2];
'''

# How many times the live region has spoken, and its last words. The region keeps only its
# last few paragraphs, so each is counted once, when first seen.
SAID = '''
  const region = document.getElementById('announcer');
  const said = region.querySelectorAll('p');
  const seen = window.__seen || (window.__seen = new WeakSet());
  for (const p of said)
    if (!seen.has(p)) { seen.add(p); window.__said = (window.__said || 0) + 1; }
  return [window.__said || 0, said.length ? said[said.length - 1].textContent : null];
'''


class Page:
    """The page open in a browser, and what a player does with it."""

    def __init__(self, browser, server):
        self.browser = browser
        self.server = server

    def open(self):
        self.browser.get(self.server.url)
        self.await_ready()

    def await_ready(self):
        wait_for(lambda: self.browser.run(
            'return document.documentElement.dataset.ready === "true";'),
            'the page started and bound')

    def read(self, name):
        return self.browser.run(READ, name)

    def middle(self, name):
        return self.browser.run(MIDDLE, name)

    def click(self, name):
        self.browser.click_at(*self.middle(name))

    def said(self):
        return self.browser.run(SAID)

    def press(self, name):
        """Clicks a button, as a player does; gives the words the live region says for it."""
        before, _ = self.said()
        self.click(name)
        return self.await_words(before, name)

    def await_words(self, before, what):
        count, words = wait_for(lambda: (lambda s: s if s[0] > before else None)(self.said()),
                                'words said after ' + what)
        return words

    def type_into(self, name, text):
        """Clicks into a field and types `text` over all it holds, key by key."""
        self.click(name)
        self.browser.keys(['Control+a'] + (list(text) if text else ['Backspace']))

    def set_by_program(self, name, text):
        """Sets a field's text as the program does (no typing, so no limit applies)."""
        self.browser.run('''
          const e = document.getElementById(arguments[0]);
          e.value = arguments[1];
          e.dispatchEvent(new Event('input', {bubbles: true}));''', name, text)

    def set_status(self, name, text):
        """Sets a status text as the program does."""
        self.browser.run('document.getElementById(arguments[0]).textContent = arguments[1];',
                         name, text)

    def script_dice(self, faces):
        self.browser.run('window.tovrane.scriptDice(arguments[0]);', faces)


class EngineTest(unittest.TestCase):
    """One browser for the class, a fresh page for each test; the server of its own."""

    @classmethod
    def setUpClass(cls):
        cls.server = Server(SITE)
        cls.browser = engines.ENGINES[ENGINE]()

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()
        cls.server.stop()

    def setUp(self):
        self.page = Page(self.browser, self.server)
        self.page.open()


# --- In every engine ---------------------------------------------------------------------------

class Layout(EngineTest):
    def test_every_control_is_at_its_rows_place_and_size(self):
        # A check box's row is its whole box, the label (NAMEText) around its text; the mark
        # itself, the element named as the row, lies inside it.
        names = [row['name'] + 'Text' if row['kind'] == 'check' else row['name'] for row in TABLE]
        marks = [row['name'] for row in TABLE if row['kind'] == 'check']
        boxes = self.browser.run(BOXES, names + marks)
        wrong = []
        for row, name in zip(TABLE, names):
            want = [row['left'], row['top'], row['width'], row['height']]
            box = boxes[name]
            if box is None or any(abs(a - b) > 0.05 for a, b in zip(box, want)):
                wrong.append('%s: %s, not %s' % (name, box, want))
            if row['kind'] == 'check':
                mark = boxes[row['name']]
                if mark is None or not (want[0] <= mark[0] and want[1] <= mark[1] and
                                        mark[0] + mark[2] <= want[0] + want[2] and
                                        mark[1] + mark[3] <= want[1] + want[3]):
                    wrong.append('%s\'s mark %s outside its box %s' % (row['name'], mark, want))
        self.assertEqual(wrong, [])

    def test_tab_goes_through_the_controls_in_the_tables_order(self):
        order = [row['name'] for row in sorted(TABLE, key=lambda row: row['tab']) if row['tab']]
        self.assertEqual(len(order), 43)
        self.page.click(order[0])
        went = [self.browser.run('return document.activeElement.id;')]
        for _ in order[1:]:
            self.browser.keys(['Tab'])
            went.append(self.browser.run('return document.activeElement.id;'))
        self.assertEqual(went, order)
        # and back
        self.browser.keys(['Shift+Tab'])
        self.assertEqual(self.browser.run('return document.activeElement.id;'), order[-2])

    def test_space_and_enter_press_the_focused_button(self):
        if ENGINE == 'firefox':
            # Keys sent to Firefox by its remote protocol reach the focused button (its
            # keydown, keypress and keyup are seen on it), but Firefox under remote control
            # makes no click of them, for any button; the page's buttons are plain buttons
            # whose activation by key is the browser's own, checked in the other two.
            self.skipTest("Firefox's remote keys do not activate buttons")
        for key in ('Space', 'Enter'):
            with self.subTest(key=key):
                self.page.open()
                # Tab from the control before it in the keyboard's order
                before_it = next(row['name'] for row in TABLE
                                 if row['tab'] == ROWS['BtnDie1']['tab'] - 1)
                self.page.click(before_it)
                self.browser.keys(['Tab'])
                self.assertEqual(self.browser.run('return document.activeElement.id;'), 'BtnDie1')
                self.page.script_dice([4])
                before, _ = self.page.said()
                self.browser.keys([key])
                self.assertEqual(self.page.await_words(before, key), 'First die 4')
                self.assertEqual(self.page.read('EditDie1'), '4')


class Presses(EngineTest):
    def test_each_press_gives_the_desktops_fields_and_words(self):
        rows = cases('presses.json')
        self.assertTrue({row['button'] for row in rows} >=
                        {row['name'] for row in TABLE if row['kind'] == 'button'})
        for case in rows:
            with self.subTest(case=case['name']):
                self.page.open()
                for name, text in case.get('set', {}).items():
                    # a field as the player types it; a status text as the last round left it
                    if ROWS[name]['kind'] in ('number', 'dice', 'name', 'notes'):
                        self.page.type_into(name, text)
                    else:
                        self.page.set_status(name, text)
                if bool(self.page.read('CBoxDbl')) != bool(case.get('check', False)):
                    self.page.click('CBoxDbl')
                self.assertEqual(self.page.read('CBoxDbl'), bool(case.get('check', False)))
                self.page.script_dice(case.get('dice', []))
                words = self.page.press(case['button'])
                shown = {name: self.page.read(name) for name in case['expected']}
                self.assertEqual(shown, case['expected'])
                self.assertEqual(words, case['words'])


# The text a player pastes, put on the clipboard as a player puts it there: selected in a
# field of its own (made for the test, outside the sheet) and copied with Control+C.
CLIPBOARD_SOURCE = '''
  const source = document.createElement('textarea');
  source.id = 'test-clipboard-source';
  source.value = arguments[0];
  document.body.append(source);
  source.focus();
  source.select();
'''


class Editing(EngineTest):
    def test_names_keep_to_their_limit(self):
        for case in cases('name_limit.json'):
            with self.subTest(case=case['name']):
                self.page.open()
                field = case['field']
                if 'paste' in case:
                    self.browser.run(CLIPBOARD_SOURCE, case['paste'])
                    self.browser.keys(['Control+c'])
                    self.browser.run('document.getElementById("test-clipboard-source").remove();')
                self.page.set_by_program(field, case['start'])
                self.page.click(field)
                start = len(case['start'])  # the cursor at the end, unless a range is chosen
                select = case.get('select', [start, start])
                self.browser.run('''
                  const e = document.getElementById(arguments[0]);
                  e.focus(); e.setSelectionRange(arguments[1], arguments[2]);''',
                                 field, *select)
                if 'type' in case:
                    self.browser.keys(list(case['type']))
                if 'paste' in case:
                    self.browser.keys(['Control+v'])
                self.assertEqual(self.page.read(field), case['expected'])

    def spin_of(self, field):
        return next(row['name'] for row in TABLE if row['kind'] == 'spin' and row['steps'] == field)

    def test_spin_arrows_step_and_stop_at_the_limits(self):
        for case in cases('spin.json'):
            with self.subTest(case=case['name']):
                self.page.open()
                self.page.type_into(case['field'], case['start'])
                arrow = '#%s .%s' % (self.spin_of(case['field']), case['press'])
                for _ in range(case['times']):
                    self.browser.click_at(*self.page.middle(arrow))
                self.assertEqual(self.page.read(case['field']), case['expected'])

    def test_an_arrow_held_down_repeats(self):
        # one click, one step; held, more
        self.page.set_by_program('EditStamina', '0')
        self.browser.click_at(*self.page.middle('#ScrollStamina .up'))
        self.assertEqual(self.page.read('EditStamina'), '1')
        self.browser.hold_at(*self.page.middle('#ScrollStamina .up'), 1.2)
        self.assertGreater(int(self.page.read('EditStamina')), 2)


class Fresh(EngineTest):
    def test_a_reload_starts_a_fresh_sheet(self):
        fresh = {row['name']: self.page.read(row['name']) for row in TABLE}
        self.page.type_into('EditCurSkill', '9')
        self.page.type_into('ELableEnemy', 'Orc')
        self.page.script_dice([5, 6])
        self.page.press('BtnDie2')
        self.assertEqual(self.page.read('EditDie1'), '5')
        self.browser.reload()
        self.page.await_ready()
        self.assertEqual({row['name']: self.page.read(row['name']) for row in TABLE}, fresh)
        self.assertEqual(self.page.said()[0], 0)

    def test_only_its_own_files_are_asked_for(self):
        # A browser of its own, that has never seen the page: what a first visit asks for.
        server = Server(SITE)
        browser = engines.ENGINES[ENGINE]()
        try:
            page = Page(browser, server)
            page.open()
            page.script_dice([1, 2])
            self.assertEqual(page.press('BtnDie2'), 'First die 1, Second die 2, Dice total = 3')
            page.open()
            asked = server.taken()
        finally:
            browser.quit()
            server.stop()
        self.assertIn('/', [request.path for request in asked])
        self.assertEqual([request for request in asked if request.status not in (200, 304)], [])


# --- In Chromium -------------------------------------------------------------------------------

class ChromiumTest(EngineTest):
    def cdp(self, command, params=None):
        return self.browser.cdp(command, params)

    def tree(self):
        """The accessibility tree, by the id of the element each node stands for."""
        document = self.cdp('DOM.getDocument', {'depth': -1, 'pierce': True})
        backend = {}

        def walk(node):
            attributes = node.get('attributes', [])
            for key, value in zip(attributes[::2], attributes[1::2]):
                if key == 'id':
                    backend[node['backendNodeId']] = value
            for child in node.get('children', []):
                walk(child)
        walk(document['root'])
        nodes = self.cdp('Accessibility.getFullAXTree')['nodes']
        return nodes, backend


class Heard(ChromiumTest):
    def names(self):
        nodes, backend = self.tree()
        names = {}
        for node in nodes:
            element = backend.get(node.get('backendDOMNodeId'))
            if element and not node.get('ignored'):
                names[element] = (node.get('role', {}).get('value'),
                                  node.get('name', {}).get('value'))
        return names, nodes

    def test_buttons_and_fields_have_the_desktops_spoken_names(self):
        names, _ = self.names()
        roles = {'button': 'button', 'number': 'textbox', 'dice': 'textbox', 'name': 'textbox',
                 'notes': 'textbox', 'check': 'checkbox'}
        rows = [row for row in TABLE if row['kind'] in roles]
        self.assertEqual(len([row for row in rows if row['kind'] == 'button']), 14)
        wrong = []
        for row in rows:
            want = (roles[row['kind']], row['spoken'])
            if names.get(row['name']) != want:
                wrong.append('%s: %s, not %s' % (row['name'], names.get(row['name']), want))
        self.assertEqual(wrong, [])

    def test_a_status_text_is_read_with_its_name_at_any_time(self):
        self.page.type_into('EditCurLuck', '9')
        self.page.script_dice([1, 2])
        words = self.page.press('BtnLTest')
        self.assertEqual(self.page.read('LabelLTest'), 'You are lucky !')
        self.assertIn('You are lucky !', words)
        # long after it was said: the element is there in the tree, named, with its words
        names, nodes = self.names()
        self.assertEqual(names.get('LabelLTest', (None, None))[1],
                         ROWS['LabelLTest']['spoken'])
        _, backend = self.tree()
        node = next(n for n in nodes if backend.get(n.get('backendDOMNodeId')) == 'LabelLTest')
        by_id = {n['nodeId']: n for n in nodes}
        texts, stack = [], list(node.get('childIds', []))
        while stack:
            child = by_id.get(stack.pop())
            if child and not child.get('ignored'):
                texts.append(child.get('name', {}).get('value'))
                stack.extend(child.get('childIds', []))
        self.assertIn('You are lucky !', texts)

    def test_the_live_region_is_polite_and_says_each_press_anew(self):
        nodes, backend = self.tree()
        region = next(n for n in nodes if backend.get(n.get('backendDOMNodeId')) == 'announcer')
        live = {p['name']: p['value'].get('value') for p in region.get('properties', [])}
        self.assertEqual(live.get('live'), 'polite')
        self.page.script_dice([3, 3, 3, 3])
        first = self.page.press('BtnDie2')
        count, _ = self.page.said()
        second = self.page.press('BtnDie2')
        self.assertEqual((first, second), ('First die 3, Second die 3, Dice total = 6',) * 2)
        self.assertEqual(self.page.said()[0], count + 1)

    def test_no_console_error(self):
        self.browser.driver.get_log('browser')
        self.page.open()
        self.page.press('BtnDie2')
        self.page.type_into('ELableEnemy', 'Orc')
        self.page.press('BtnAttack')
        errors = [entry for entry in self.browser.driver.get_log('browser')
                  if entry['level'] == 'SEVERE']
        self.assertEqual(errors, [])


# A planted inline script and a planted request to another host, with what the page's policy
# says it refused.
PLANT = '''
  const refused = [];
  document.addEventListener('securitypolicyviolation', e => refused.push(e.effectiveDirective));
  const script = document.createElement('script');
  script.textContent = 'window.__plantedRan = true;';
  document.body.append(script);
  let fetched = false;
  try { await fetch('http://127.0.0.2:9/elsewhere'); fetched = true; } catch (e) {}
  await new Promise(done => setTimeout(done, 300));
  return [refused, window.__plantedRan === true, fetched];
'''

# Whatever the page could have kept: storage, databases, cookies.
STORED = '''
  const databases = indexedDB.databases ? await indexedDB.databases() : [];
  return {local: localStorage.length, session: sessionStorage.length, cookie: document.cookie,
          databases: databases.length};
'''


class Sealed(ChromiumTest):
    def test_its_policy_refuses_inline_scripts_and_other_hosts(self):
        directives, ran, fetched = self.browser.run(PLANT)
        self.assertFalse(ran)
        self.assertFalse(fetched)
        self.assertIn('script-src-elem', directives)
        self.assertIn('connect-src', directives)

    def test_requests_nothing_from_elsewhere(self):
        self.browser.driver.get_log('performance')
        self.page.open()
        self.page.press('BtnDie2')
        urls = []
        for entry in self.browser.driver.get_log('performance'):
            message = json.loads(entry['message'])['message']
            if message['method'] == 'Network.requestWillBeSent':
                urls.append(message['params']['request']['url'])
        self.assertTrue(urls)
        self.assertEqual([url for url in urls if not url.startswith(self.server.url)], [])

    def test_nothing_is_stored(self):
        self.page.type_into('ELableEnemy', 'Orc')
        self.page.type_into('MemoNotes', 'a key')
        self.page.press('BtnSkill')
        self.page.press('BtnAttack')
        self.page.open()
        self.assertEqual(self.browser.run(STORED),
                         {'local': 0, 'session': 0, 'cookie': '', 'databases': 0})
        self.assertEqual(self.cdp('Network.getCookies').get('cookies'), [])

    def test_opens_again_offline_once_it_has_been_opened(self):
        wait_for(lambda: self.browser.run('return !!navigator.serviceWorker.controller;') or
                 self.browser.run('location.reload(); return false;'),
                 'the service worker in control of the page')
        self.page.await_ready()
        self.server.stop()
        try:
            self.browser.reload()
            self.page.await_ready()
            self.page.script_dice([2])
            self.assertEqual(self.page.press('BtnDie1'), 'First die 2')
        finally:
            type(self).server = Server(SITE)  # for the tests after this one


class Looked(ChromiumTest):
    def test_a_screenshot_beside_the_desktops_picture(self):
        from PIL import Image
        self.browser.run('scrollTo(0, 0);')
        form = self.browser.run(
            'const r = document.getElementById("form").getBoundingClientRect();'
            'return [r.left, r.top, r.width, r.height];')
        shot = self.cdp('Page.captureScreenshot', {
            'format': 'png', 'captureBeyondViewport': True,
            'clip': {'x': form[0], 'y': form[1], 'width': form[2], 'height': form[3],
                     'scale': 1}})
        page = Image.open(io.BytesIO(base64.b64decode(shot['data']))).convert('RGB')
        self.assertEqual(page.size, (round(form[2]), round(form[3])))
        page.save(os.path.join(SHOTS, 'page.png'))
        # Not all one colour: the sheet is drawn.
        self.assertGreater(len(page.getcolors(1 << 24)), 2)
        if PICTURE:
            desktop = Image.open(PICTURE).convert('RGB')
            kept = os.path.join(SHOTS, 'desktop.png')
            if not (os.path.exists(kept) and os.path.samefile(PICTURE, kept)):
                shutil.copy(PICTURE, kept)
            beside = Image.new('RGB', (desktop.width + page.width + 8,
                                       max(desktop.height, page.height)), 'grey')
            beside.paste(desktop, (0, 0))
            beside.paste(page, (desktop.width + 8, 0))
            beside.save(os.path.join(SHOTS, 'beside.png'))
        print('screenshots in ' + SHOTS, file=sys.stderr)


    def test_it_follows_the_browsers_light_or_dark_scheme(self):
        # the page's own colour and its text's, and a field's, as the scheme has them
        colours = (
            'const style = e => getComputedStyle(e);'
            'const field = document.getElementById("EditSkill");'
            'return [style(document.body).backgroundColor, style(document.body).color,'
            '        style(field).backgroundColor, style(field).color];')

        def lightness(colour):
            return sum(float(part) for part in re.findall(r'[0-9.]+', colour)[:3]) / (3 * 255)

        seen = {}
        try:
            for scheme in ('light', 'dark'):
                self.cdp('Emulation.setEmulatedMedia', {
                    'features': [{'name': 'prefers-color-scheme', 'value': scheme}]})
                seen[scheme] = [lightness(c) for c in self.browser.run(colours)]
        finally:
            self.cdp('Emulation.setEmulatedMedia', {'features': []})
        page, text, field, typed = seen['light']
        self.assertGreater(page, 0.7, seen)
        self.assertLess(text, 0.3, seen)
        self.assertGreater(field - typed, 0.5, seen)
        page, text, field, typed = seen['dark']
        self.assertLess(page, 0.3, seen)
        self.assertGreater(text, 0.7, seen)
        self.assertGreater(typed - field, 0.5, seen)

    def test_printed_the_whole_sheet_is_on_one_page(self):
        for paper in ({'paperWidth': 8.27, 'paperHeight': 11.69},   # A4
                      {'paperWidth': 8.5, 'paperHeight': 11}):       # Letter
            with self.subTest(paper=paper):
                pdf = base64.b64decode(self.cdp('Page.printToPDF', dict(
                    paper, printBackground=False))['data'])
                self.assertEqual(len(re.findall(rb'/Type\s*/Page\b(?!s)', pdf)), 1)


class Phone(ChromiumTest):
    """A phone's screen, 390 x 844, worked with a finger."""

    @classmethod
    def setUpClass(cls):
        cls.server = Server(SITE)
        cls.browser = engines.Chromium(390, 844)
        cls.browser.cdp('Emulation.setDeviceMetricsOverride', {
            'width': 390, 'height': 844, 'deviceScaleFactor': 3, 'mobile': True})
        cls.browser.cdp('Emulation.setTouchEmulationEnabled', {'enabled': True,
                                                               'maxTouchPoints': 5})

    def touch(self, kind, x=0, y=0):
        points = [] if kind == 'touchEnd' else [{'x': x, 'y': y}]
        self.cdp('Input.dispatchTouchEvent', {'type': kind, 'touchPoints': points})

    def box(self, selector):
        return self.browser.run('''
          const e = document.getElementById(arguments[0]) || document.querySelector(arguments[0]);
          const r = e.getBoundingClientRect();
          // where a finger finds it: on the visual viewport, which a pinch or a scroll moves
          const v = visualViewport;
          return [r.left - v.offsetLeft, r.top - v.offsetTop, r.right - v.offsetLeft,
                  r.bottom - v.offsetTop, v.width, v.height];''', selector)

    def bare_spot(self):
        """A spot on the screen where a finger can drag the page: on no control (a spin's
        arrows take a touch for themselves), nearest the middle."""
        return self.browser.run('''
          const v = visualViewport, spots = [];
          for (let y = 10; y < v.height - 10; y += 12)
            for (let x = 10; x < v.width - 10; x += 12) spots.push([x, y]);
          spots.sort((a, b) => Math.hypot(a[0] - v.width / 2, a[1] - v.height / 2) -
                               Math.hypot(b[0] - v.width / 2, b[1] - v.height / 2));
          for (const [x, y] of spots) {
            const e = document.elementFromPoint(x, y);
            if (e && !e.closest('input, textarea, button, .spin')) return [x, y];
          }
          return [v.width / 2, v.height / 2];''')

    def scroll_to(self, selector):
        """Drags the page with a finger until the control shows whole; gives its middle."""
        for _ in range(40):
            left, top, right, bottom, width, height = self.box(selector)
            if left >= 0 and top >= 0 and right <= width and bottom <= height:
                return (left + right) / 2, (top + bottom) / 2
            dx = 0 if 0 <= left and right <= width else max(-150, min(150, width / 2 - (left + right) / 2))
            dy = 0 if 0 <= top and bottom <= height else max(-300, min(300, height / 2 - (top + bottom) / 2))
            # from a bare spot, the finger staying on the screen
            x, y = self.bare_spot()
            dx = max(5 - x, min(width - 5 - x, dx))
            dy = max(5 - y, min(height - 5 - y, dy))
            self.touch('touchStart', x, y)
            for step in range(1, 11):
                time.sleep(0.02)
                self.cdp('Input.dispatchTouchEvent', {
                    'type': 'touchMove',
                    'touchPoints': [{'x': x + dx * step / 10, 'y': y + dy * step / 10}]})
            # held still before it is lifted, so that the page stops with the finger (a
            # flinging page takes the next tap to stop it, as a phone's does)
            for _ in range(3):
                time.sleep(0.1)
                self.cdp('Input.dispatchTouchEvent', {
                    'type': 'touchMove', 'touchPoints': [{'x': x + dx, 'y': y + dy}]})
            self.touch('touchEnd')
            time.sleep(0.2)
        raise AssertionError('%s not scrolled to' % selector)

    def test_the_page_itself_scrolls_with_no_box_scrolling_inside(self):
        scrolls = self.browser.run('''
          const page = document.scrollingElement;
          const boxes = [...document.querySelectorAll('body *')].filter(e =>
            e.tagName !== 'TEXTAREA' && ['auto', 'scroll'].includes(getComputedStyle(e).overflowY) &&
            e.scrollHeight > e.clientHeight + 1).map(e => e.id || e.tagName);
          const view = visualViewport;
          return [view.scale, page.scrollHeight > view.height, boxes,
                  [page.scrollHeight, view.height, page.scrollWidth, view.width]];''')
        # the sheet at its own size (not zoomed out to fit), taller than the screen: the page
        # scrolls, and nothing in it scrolls a box of its own
        self.assertEqual(scrolls[:3], [1, True, []], scrolls[3])

    def test_every_button_can_be_scrolled_to_and_tapped(self):
        for row in [row for row in TABLE if row['kind'] == 'button']:
            with self.subTest(button=row['name']):
                x, y = self.scroll_to(row['name'])
                before, _ = self.page.said()
                self.touch('touchStart', x, y)
                self.touch('touchEnd')
                self.page.await_words(before, 'a tap on ' + row['name'])
        self.browser.driver.save_screenshot(os.path.join(SHOTS, 'phone.png'))

    def test_a_finger_may_zoom_and_the_keyboard_has_a_minus_sign(self):
        viewport = self.browser.run(
            'return document.querySelector("meta[name=viewport]").content;').replace(' ', '')
        self.assertNotIn('user-scalable=no', viewport)
        self.assertNotIn('maximum-scale=1,', viewport + ',')
        # A number field opens the phone's text keyboard: the numeric one lacks a minus sign on
        # some phones, and a sheet holds negative numbers (an attack strength modifier).
        fields = [row['name'] for row in TABLE if row['kind'] in ('number', 'dice')]
        self.assertTrue(fields)
        modes = self.browser.run(
            'return arguments[0].map(n => { const e = document.getElementById(n);'
            ' return [n, e.type, e.inputMode]; });', fields)
        self.assertEqual([m for m in modes if m[1] != 'text' or m[2] not in ('', 'text')], [])
        x, y = self.scroll_to('EditASMod')
        self.touch('touchStart', x, y)
        self.touch('touchEnd')
        self.browser.keys(['Control+a', '-', '3'])
        self.assertEqual(self.page.read('EditASMod'), '-3')

    def test_an_arrow_held_by_a_finger_repeats(self):
        self.page.set_by_program('EditSkill', '0')
        x, y = self.scroll_to('#ScrollSkill .up')
        self.touch('touchStart', x, y)
        time.sleep(1.5)
        self.touch('touchEnd')
        self.assertGreater(int(self.page.read('EditSkill')), 1)


def load_tests(loader, standard, pattern):
    suite = unittest.TestSuite()
    classes = [Layout, Presses, Editing, Fresh]
    if ENGINE == 'chromium':
        classes += [Heard, Sealed, Looked, Phone]
    for cls in classes:
        suite.addTests(loader.loadTestsFromTestCase(cls))
    return suite


def main():
    global SITE, ENGINE, TABLE, ROWS, CASES, SHOTS, PICTURE
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    parser.add_argument('site')
    parser.add_argument('--engine', choices=sorted(engines.ENGINES), required=True)
    parser.add_argument('--table', required=True)
    parser.add_argument('--cases', default=CASES)
    parser.add_argument('--shots')
    parser.add_argument('--picture')
    options, rest = parser.parse_known_args()
    SITE = os.path.abspath(options.site)
    ENGINE = options.engine
    with open(options.table, encoding='utf-8') as file:
        TABLE = json.load(file)
    ROWS = {row['name']: row for row in TABLE}
    CASES = options.cases
    SHOTS = options.shots or tempfile.mkdtemp(prefix='page-shots-')
    os.makedirs(SHOTS, exist_ok=True)
    PICTURE = options.picture
    unittest.main(argv=[sys.argv[0], '-v'] + rest)


if __name__ == '__main__':
    main()
