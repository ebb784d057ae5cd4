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
import base64
import io
import http.server
import json
import os
import re
import sys
import tempfile
import threading
import time
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

# Room kept clear of the window's scroll bars, in pixels.
SCROLL_BAR = 18

SITE = None
DESKTOP_PICTURE = None
# Where the screenshots are written, to be looked at.
SHOTS = os.environ.get('TOVRANE_SHOTS') or tempfile.mkdtemp(prefix='page-shots-')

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

    def visible(self, name):
        """Whether the control's middle shows in the window, clear of its scroll bars."""
        x, y = self.centre(name)
        sheet = self.sheet_rect()
        return (sheet['x'] + 2 <= x <= sheet['x'] + sheet['width'] - SCROLL_BAR and
                sheet['y'] + 2 <= y <= sheet['y'] + sheet['height'] - SCROLL_BAR)

    def reveal(self, name):
        """Scrolls the window's content with the mouse wheel until the control shows."""
        for _ in range(40):
            if self.visible(name):
                return
            x, y = self.centre(name)
            sheet = self.sheet_rect()
            middle = sheet['x'] + sheet['width'] / 2, sheet['y'] + sheet['height'] / 2
            self.driver.execute_cdp_cmd('Input.dispatchMouseEvent', {
                'type': 'mouseWheel', 'x': middle[0], 'y': middle[1],
                'deltaX': 0, 'deltaY': 60 if y > middle[1] else -60})
            time.sleep(0.05)
            if abs(x - middle[0]) > sheet['width'] / 2 - SCROLL_BAR:
                self.driver.execute_cdp_cmd('Input.dispatchMouseEvent', {
                    'type': 'mouseWheel', 'x': middle[0], 'y': middle[1],
                    'deltaX': 60 if x > middle[0] else -60, 'deltaY': 0})
                time.sleep(0.05)
        raise AssertionError('%s could not be scrolled into view' % name)

    def click(self, name):
        self.reveal(name)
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
        """A field's text, as its element gives it to a screen reader."""
        return self.driver.execute_script('return arguments[0].value;', self.element(name))

    def console_errors(self):
        return [entry for entry in self.driver.get_log('browser') if entry['level'] == 'SEVERE']


# --- What a player sees and does ------------------------------------------------------------

class PageTest(unittest.TestCase):
    """A fresh sheet for each test, in one browser."""

    @classmethod
    def setUpClass(cls):
        cls.server = Server(SITE)
        cls.driver = chromium()

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.server.stop()

    def setUp(self):
        self.page = Page(self.driver, self.server.url)
        self.driver.get_log('browser')  # what earlier tests left
        self.page.open()
        self.page.watch_said()

    def field(self, name, text):
        """Clicks into a field and types `text` over what it holds."""
        self.page.click(name)
        self.page.type(Keys.END + Keys.BACKSPACE * 12 + text)


class Loading(PageTest):
    def test_loads_without_an_error(self):
        self.assertEqual(self.page.console_errors(), [])
        self.assertEqual(self.page.sheet_rect()['width'], 663)
        self.assertEqual(self.page.sheet_rect()['height'], 418)

    def test_shows_the_window_the_desktop_shows(self):
        if not DESKTOP_PICTURE:
            self.skipTest('no desktop picture given')
        from PIL import Image, ImageChops
        sheet = self.page.sheet_rect()
        shot = self.driver.execute_cdp_cmd('Page.captureScreenshot', {
            'format': 'png', 'clip': {'x': sheet['x'], 'y': sheet['y'], 'width': 663,
                                      'height': 418, 'scale': 1}})
        page = Image.open(io.BytesIO(base64.b64decode(shot['data']))).convert('RGB')
        desktop = Image.open(DESKTOP_PICTURE).convert('RGB')
        self.assertEqual(page.size, desktop.size)
        page.save(os.path.join(SHOTS, 'page.png'))
        difference = ImageChops.difference(page, desktop).convert('L')
        differing = sum(difference.histogram()[48:]) / (page.size[0] * page.size[1])
        difference.point(lambda v: 255 if v >= 48 else 0).save(
            os.path.join(SHOTS, 'difference.png'))
        # The same controls at the same places in the same faces: what differs is a few
        # pixels at the edges of the text.
        print('pixels differing from the desktop picture: %.2f %%' % (differing * 100),
              file=sys.stderr)
        self.assertLess(differing, 0.01, 'pixels differing: %.2f %%' % (differing * 100))


class Presses(PageTest):
    def test_rolling_two_dice_gives_two_faces_and_their_sum(self):
        for _ in range(5):
            words = self.page.press('BtnDie2')
            match = re.fullmatch(r'First die (\d+), Second die (\d+), Dice total = (\d+)', words)
            self.assertIsNotNone(match, words)
            first, second, total = map(int, match.groups())
            self.assertTrue(1 <= first <= 6 and 1 <= second <= 6, words)
            self.assertEqual(total, first + second)
            self.assertEqual(self.page.text('EditDie1'), str(first))

    def test_typed_values_and_attack_give_the_strengths_and_the_wound(self):
        self.field('EditCurSkill', '9')
        self.field('EditCurStam', '20')
        self.field('EditESkill', '8')
        self.field('EditEStam', '12')
        self.field('EditASMod', '1')
        words = self.page.press('BtnAttack')
        match = re.match(r"Your attack strength (\d+), Enemy's attack strength (\d+), "
                         r"(You won !|A tie !|You Lost !)"
                         r"(?:, (Enemy Stamina|Current Stamina) (\d+))?$", words)
        self.assertIsNotNone(match, words)
        yours, theirs = int(match[1]), int(match[2])
        self.assertTrue(2 <= yours - 9 - 1 <= 12, words)
        self.assertTrue(2 <= theirs - 8 <= 12, words)
        if yours > theirs:
            self.assertEqual(match.group(3, 4, 5), ('You won !', 'Enemy Stamina', '10'))
        elif yours < theirs:
            self.assertEqual(match.group(3, 4, 5), ('You Lost !', 'Current Stamina', '18'))
        else:
            self.assertEqual(match.group(3, 4), ('A tie !', None))

    def test_a_name_typed_longer_than_its_limit_is_cut(self):
        self.field('ELableEnemy', 'Blackwood Dragon')
        self.assertEqual(self.page.text('ELableEnemy'), 'Blackwo')
        # and the fields that go by the name are said by it
        self.assertEqual(self.page.element('EditESkill').get_attribute('aria-label'),
                         'Blackwo Skill')

    def test_tab_goes_through_the_fields_and_space_and_enter_press_buttons(self):
        # The first field has the focus from the start, its text selected, so that what is
        # typed replaces it; Tab selects the next field's.
        self.page.type('5' + Keys.TAB + '6' + Keys.TAB + '7')
        self.assertEqual([self.page.text(name) for name in ('EditSkill', 'EditStamina', 'EditLuck')],
                         ['5', '6', '7'])
        before = self.page.said_count()
        self.page.type(Keys.TAB + ' ')
        WebDriverWait(self.driver, 10).until(lambda d: self.page.said_count() > before)
        self.assertRegex(self.page.said(), r'^Initial Skill \d+, Current Skill \d+$')
        before = self.page.said_count()
        self.page.type(Keys.TAB + Keys.ENTER)
        WebDriverWait(self.driver, 10).until(lambda d: self.page.said_count() > before)
        self.assertRegex(self.page.said(), r'^Initial Stamina \d+, Current Stamina \d+$')

    def test_a_spin_arrow_held_down_repeats(self):
        r = self.page.rect('ScrollSkill')
        up = r['x'] + r['width'] / 2, r['y'] + r['height'] / 4
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(int(up[0]), int(up[1])).pointer_down()
        actions.pointer_action.pause(1.5).pointer_up()
        actions.perform()
        self.assertGreater(int(self.page.text('EditSkill')), 3)
        # one click, one step
        held = int(self.page.text('EditSkill'))
        self.page.click_at(*up)
        self.assertEqual(int(self.page.text('EditSkill')), held + 1)


# --- On a phone ------------------------------------------------------------------------------

# The element that has the keyboard's focus, in shadow trees too: its tag, its input mode and
# whether it is read-only.
DEEP_FOCUS = '''
  let e = document.activeElement;
  while (e && e.shadowRoot && e.shadowRoot.activeElement) e = e.shadowRoot.activeElement;
  return [e.tagName, e.inputMode, e.readOnly];
'''


class Phone(unittest.TestCase):
    """A phone's screen, 390 x 844, worked with a finger."""

    def setUp(self):
        self.server = Server(SITE)
        self.driver = chromium(390, 844, mobile=True)
        self.page = Page(self.driver, self.server.url)
        self.page.open()
        self.page.watch_said()

    def tearDown(self):
        self.driver.quit()
        self.server.stop()

    def touch(self, kind, x=0, y=0):
        points = [] if kind == 'touchEnd' else [{'x': x, 'y': y}]
        self.driver.execute_cdp_cmd('Input.dispatchTouchEvent',
                                    {'type': kind, 'touchPoints': points})

    def drag(self, dx, dy):
        """Drags the content with a finger, slowly, held still before it lifts."""
        sheet = self.page.sheet_rect()
        x, y = sheet['x'] + sheet['width'] / 2, sheet['y'] + sheet['height'] / 2
        self.touch('touchStart', x, y)
        for step in range(1, 11):
            self.touch('touchMove', x + dx * step / 10, y + dy * step / 10)
            time.sleep(0.03)
        time.sleep(0.3)
        self.touch('touchEnd')
        # until the content has come to rest
        last = None
        for _ in range(20):
            time.sleep(0.2)
            now = self.page.centre('BtnR1')
            if now == last:
                break
            last = now

    def tap(self, x, y):
        self.touch('touchStart', x, y)
        time.sleep(0.1)
        self.touch('touchEnd')
        time.sleep(0.4)

    def test_every_button_can_be_scrolled_to_and_tapped(self):
        sheet = self.page.sheet_rect()
        self.assertLessEqual(sheet['width'], 390)
        for name in BUTTONS:
            for _ in range(30):
                if self.page.visible(name):
                    break
                x, y = self.page.centre(name)
                middle_x = sheet['x'] + sheet['width'] / 2
                middle_y = sheet['y'] + sheet['height'] / 2
                self.drag(max(-120, min(120, middle_x - x)), max(-120, min(120, middle_y - y)))
            self.assertTrue(self.page.visible(name), name + ' not scrolled to')
            before = self.page.said_count()
            self.tap(*self.page.centre(name))
            WebDriverWait(self.driver, 10).until(
                lambda d: self.page.said_count() > before, name + ' not pressed')
        self.driver.save_screenshot(os.path.join(SHOTS, 'phone.png'))

    def test_a_field_tapped_takes_typing_from_the_phones_keyboard(self):
        # The phone's keyboard opens for an editable element of the page's that has the focus:
        # Qt's input element, which the field tapped hands its typing to.
        self.tap(*self.page.centre('EditCurSkill'))
        focused = self.driver.execute_script(DEEP_FOCUS)
        self.assertEqual(focused[0], 'INPUT')
        self.assertNotEqual(focused[1], 'none')
        self.assertFalse(focused[2])
        self.page.type(Keys.END + Keys.BACKSPACE * 3 + '8')
        self.assertEqual(self.page.text('EditCurSkill'), '8')

    def test_a_spin_arrow_held_by_a_finger_repeats(self):
        r = self.page.rect('ScrollSkill')
        up = r['x'] + r['width'] / 2, r['y'] + r['height'] / 4
        self.touch('touchStart', *up)
        time.sleep(1.5)
        self.touch('touchEnd')
        time.sleep(0.2)
        self.assertGreater(int(self.page.text('EditSkill')), 3)


# --- Offline and sealed ----------------------------------------------------------------------

PLANT = '''
  const done = arguments[arguments.length - 1];
  const refused = [];
  document.addEventListener('securitypolicyviolation', e => refused.push(e.effectiveDirective));
  const script = document.createElement('script');
  script.textContent = 'window.__ran = true;';
  document.body.append(script);
  fetch('http://127.0.0.2:9/elsewhere').then(() => refused.push('fetched'), () => {})
    .finally(() => setTimeout(() => done([refused, window.__ran === true]), 200));
'''


class Sealed(unittest.TestCase):
    def setUp(self):
        self.server = Server(SITE)
        self.driver = chromium()
        self.page = Page(self.driver, self.server.url)

    def tearDown(self):
        self.driver.quit()
        self.server.stop()

    def test_opens_again_with_the_network_gone(self):
        self.page.open()
        WebDriverWait(self.driver, 30).until(
            lambda d: d.execute_script('return !!navigator.serviceWorker.controller;'))
        self.server.stop()
        self.server = Server(tempfile.mkdtemp())  # nothing is served now
        self.driver.refresh()
        self.page.await_sheet()
        self.page.watch_said()
        self.assertRegex(self.page.press('BtnDie1'), r'^First die [1-6]$')

    def test_a_reload_starts_a_fresh_sheet(self):
        self.page.open()
        self.page.watch_said()
        self.page.press('BtnSkill')
        self.assertNotEqual(self.page.text('EditSkill'), '0')
        self.driver.refresh()
        self.page.await_sheet()
        self.assertEqual(self.page.text('EditSkill'), '0')

    def test_requests_nothing_but_its_own_files(self):
        self.page.open()
        urls = []
        for entry in self.driver.get_log('performance'):
            message = json.loads(entry['message'])['message']
            if message['method'] == 'Network.requestWillBeSent':
                urls.append(message['params']['request']['url'])
        self.assertIn(self.server.url + 'tovrane.wasm', urls)
        # Qt's own pictures come inside its module, as data: nothing fetched
        self.assertEqual([url for url in urls
                          if not url.startswith(self.server.url) and not url.startswith('data:')],
                         [])

    def test_its_policy_refuses_what_is_not_its_own(self):
        self.page.open()
        directives, ran = self.driver.execute_async_script(PLANT)
        self.assertFalse(ran)
        self.assertIn('script-src-elem', directives)
        self.assertIn('connect-src', directives)


# --- Heard ------------------------------------------------------------------------------------

class Heard(PageTest):
    def tree(self):
        named = []
        for node in self.driver.execute_cdp_cmd('Accessibility.getFullAXTree', {})['nodes']:
            if not node.get('ignored'):
                named.append((node.get('role', {}).get('value'),
                              node.get('name', {}).get('value')))
        return named

    def test_every_button_and_field_is_named_as_on_the_desktop(self):
        tree = self.tree()
        # there from the start: Qt's button that would open them is pressed already
        self.assertNotIn(('button', 'Enable Screen Reader'), tree)
        buttons = {name for role, name in tree if role == 'button'}
        for name in BUTTONS.values():
            self.assertIn(name, buttons)
        fields = {name for role, name in tree if role in ('textbox', 'spinbutton')}
        for name in ('Initial Skill', 'Current Skill', 'Initial Stamina', 'Current Stamina',
                     'Initial Luck', 'Current Luck', 'Name of the additional attribute',
                     'Enemy name', 'Enemy Skill', 'Enemy Stamina', 'Attack strength modifier',
                     'First die', 'Second die', 'Backpack', 'Hints and notes',
                     'Damage the enemy makes', 'Damage you make', 'Stamina a provision adds'):
            self.assertIn(name, fields)

    def test_a_press_is_said_in_the_live_region(self):
        words = self.page.press('BtnDie2')
        region = self.driver.find_element('id', 'announcements')
        self.assertEqual(region.get_attribute('aria-live'), 'polite')
        self.assertIn(('status', ''), [(role, '') for role, _ in self.tree()])
        self.assertEqual(region.get_attribute('textContent'), words)
        # the same words again are said again: a new paragraph each time
        count = self.page.said_count()
        self.page.press('BtnDie2')
        self.assertEqual(self.page.said_count(), count + 1)


def main():
    global SITE, DESKTOP_PICTURE
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    SITE = os.path.abspath(sys.argv[1])
    DESKTOP_PICTURE = sys.argv[2] if len(sys.argv) > 2 else None
    unittest.main(argv=[sys.argv[0], '-v'] + sys.argv[3:])


if __name__ == '__main__':
    main()
