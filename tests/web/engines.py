"""The three browser engines the page is tested in, behind one small interface, each started
in a home, runtime folder and profile of its own (and, where it needs one, an X display of its
own), so that tests can run side by side:

  Chromium   Selenium and Debian's chromedriver, headless
  WebKitGTK  Selenium and WebKitWebDriver driving the MiniBrowser, on an Xvfb of its own
  Firefox    puppeteer-core over WebDriver BiDi (firefox_bridge.mjs, run by Node), headless

A Browser opens a page, runs a script in it (the body of a function: `arguments` are the
values given, `return` gives the result, which may be a promise), moves the pointer, presses
and holds at a place in the viewport, and types keys. A key is a character, or one of KEYS by
name, or names joined by '+' (a chord: 'Control+a').
"""
import json
import os
import shutil
import subprocess
import tempfile
import threading

WIDTH, HEIGHT = 1000, 800
HERE = os.path.dirname(os.path.abspath(__file__))
KEYS = ('Tab', 'Enter', 'Backspace', 'Delete', 'End', 'Home', 'ArrowLeft', 'ArrowRight',
        'ArrowUp', 'ArrowDown', 'Shift', 'Control', 'Space')


class Places:
    """A home, a runtime folder (mode 700), caches and a profile of one browser's own."""

    def __init__(self, engine):
        self.base = tempfile.mkdtemp(prefix='tovrane-%s-' % engine)
        self.home = os.path.join(self.base, 'home')
        self.runtime = os.path.join(self.base, 'runtime')
        self.profile = os.path.join(self.base, 'profile')
        for folder in (self.home, self.runtime, self.profile):
            os.makedirs(folder)
        os.chmod(self.runtime, 0o700)
        self.env = {key: value for key, value in os.environ.items()
                    if not key.startswith(('XDG_', 'DBUS_', 'DISPLAY', 'WAYLAND_'))}
        self.env.update({
            'HOME': self.home, 'XDG_RUNTIME_DIR': self.runtime,
            'XDG_CACHE_HOME': os.path.join(self.home, '.cache'),
            'XDG_CONFIG_HOME': os.path.join(self.home, '.config'),
            'XDG_DATA_HOME': os.path.join(self.home, '.local', 'share'),
            'TMPDIR': self.base, 'LANG': 'C.UTF-8',
            # no accessibility bus to look for: the engines' own trees are what is tested
            'NO_AT_BRIDGE': '1',
        })

    def remove(self):
        shutil.rmtree(self.base, ignore_errors=True)


class Xvfb:
    """An X server of its own; the display number is chosen by the server (-displayfd)."""

    def __init__(self, places):
        read, write = os.pipe()
        self.process = subprocess.Popen(
            ['Xvfb', '-displayfd', str(write), '-screen', '0', '1280x1024x24', '-nolisten', 'tcp',
             '-noreset'], pass_fds=(write,), env=places.env,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as pipe:
            number = pipe.readline().strip()
        if not number:
            raise RuntimeError('Xvfb did not start')
        self.display = ':' + number

    def stop(self):
        self.process.terminate()
        self.process.wait()


class Browser:
    name = None

    def get(self, url):
        raise NotImplementedError

    def run(self, script, *args):
        raise NotImplementedError

    def click_at(self, x, y):
        raise NotImplementedError

    def hold_at(self, x, y, seconds):
        raise NotImplementedError

    def keys(self, keys):
        raise NotImplementedError

    def reload(self):
        raise NotImplementedError

    def quit(self):
        raise NotImplementedError


class SeleniumBrowser(Browser):
    def __init__(self, driver, places, display=None):
        self.driver = driver
        self.places = places
        self.display = display
        # The scripts' own promises are awaited: the body runs in an async function.
        self.driver.set_script_timeout(60)

    def get(self, url):
        self.driver.get(url)

    def run(self, script, *args):
        wrapped = ('const done = arguments[arguments.length - 1];'
                   'Promise.resolve((async function () {' + script + '}).apply(null, '
                   'Array.prototype.slice.call(arguments, 0, -1)))'
                   '.then(v => done({value: v === undefined ? null : v}),'
                   ' e => done({error: String(e && e.stack || e)}));')
        result = self.driver.execute_async_script(wrapped, *args)
        if 'error' in result:
            raise RuntimeError('script failed in %s: %s' % (self.name, result['error']))
        return result['value']

    def _actions(self):
        from selenium.webdriver.common.actions.action_builder import ActionBuilder
        return ActionBuilder(self.driver)

    def click_at(self, x, y):
        actions = self._actions()
        actions.pointer_action.move_to_location(int(x), int(y)).pointer_down().pointer_up()
        actions.perform()

    def hold_at(self, x, y, seconds):
        actions = self._actions()
        actions.pointer_action.move_to_location(int(x), int(y)).pointer_down()
        actions.pointer_action.pause(seconds).pointer_up()
        actions.perform()

    def keys(self, keys):
        from selenium.webdriver.common.action_chains import ActionChains
        from selenium.webdriver.common.keys import Keys
        names = {'Tab': Keys.TAB, 'Enter': Keys.ENTER, 'Backspace': Keys.BACKSPACE,
                 'Delete': Keys.DELETE, 'End': Keys.END, 'Home': Keys.HOME,
                 'ArrowLeft': Keys.ARROW_LEFT, 'ArrowRight': Keys.ARROW_RIGHT,
                 'ArrowUp': Keys.ARROW_UP, 'ArrowDown': Keys.ARROW_DOWN, 'Shift': Keys.SHIFT,
                 'Control': Keys.CONTROL, 'Space': ' '}
        chain = ActionChains(self.driver)
        for key in keys:
            parts = key.split('+') if len(key) > 1 else [key]
            parts = [names.get(part, part) for part in parts]
            for part in parts[:-1]:
                chain.key_down(part)
            chain.send_keys(parts[-1])
            for part in reversed(parts[:-1]):
                chain.key_up(part)
        chain.perform()

    def reload(self):
        self.driver.refresh()

    def quit(self):
        try:
            self.driver.quit()
        finally:
            if self.display:
                self.display.stop()
            self.places.remove()


class Chromium(SeleniumBrowser):
    name = 'chromium'

    def __init__(self, width=WIDTH, height=HEIGHT):
        from selenium import webdriver
        from selenium.webdriver.chrome.service import Service
        places = Places(self.name)
        options = webdriver.ChromeOptions()
        options.binary_location = '/usr/bin/chromium'
        for argument in ('--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
                         '--disable-background-networking', '--disable-component-update',
                         '--disable-sync', '--user-data-dir=' + places.profile,
                         '--disable-dev-shm-usage', '--force-device-scale-factor=1',
                         '--hide-scrollbars', '--lang=en-US',
                         '--window-size=%d,%d' % (width, height)):
            options.add_argument(argument)
        if os.geteuid() == 0:
            options.add_argument('--no-sandbox')  # Chromium's sandbox refuses root
        options.set_capability('goog:loggingPrefs', {'browser': 'ALL', 'performance': 'ALL'})
        service = Service('/usr/bin/chromedriver', env=places.env)
        super().__init__(webdriver.Chrome(service=service, options=options), places)

    def cdp(self, command, params=None):
        return self.driver.execute_cdp_cmd(command, params or {})


MINIBROWSER = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser'


class WebKit(SeleniumBrowser):
    name = 'webkit'

    def __init__(self, width=WIDTH, height=HEIGHT):
        from selenium import webdriver
        from selenium.webdriver.webkitgtk.options import Options
        from selenium.webdriver.webkitgtk.service import Service
        places = Places(self.name)
        display = Xvfb(places)
        places.env.update({'DISPLAY': display.display, 'GDK_BACKEND': 'x11',
                           'GDK_SCALE': '1', 'GTK_A11Y': 'none'})
        options = Options()
        options.binary_location = MINIBROWSER
        options.add_argument('--automation')
        options.overlay_scrollbars_enabled = True
        service = Service('/usr/bin/WebKitWebDriver', env=places.env)
        try:
            driver = webdriver.WebKitGTK(service=service, options=options)
        except Exception:
            display.stop()
            places.remove()
            raise
        super().__init__(driver, places, display)
        driver.set_window_rect(0, 0, width, height)


class Firefox(Browser):
    """Firefox ESR through firefox_bridge.mjs: one JSON line a command, one a reply."""
    name = 'firefox'

    def __init__(self, width=WIDTH, height=HEIGHT):
        self.places = Places(self.name)
        modules = os.environ.get('TOVRANE_NODE_MODULES') or os.path.join(HERE, 'node_modules')
        env = dict(self.places.env, NODE_PATH=modules)
        self.process = subprocess.Popen(
            ['node', os.path.join(HERE, 'firefox_bridge.mjs'), self.places.profile,
             str(width), str(height), modules],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, env=env, text=True, bufsize=1)
        self.lock = threading.Lock()
        self._call('started')

    def _call(self, op, *args):
        with self.lock:
            self.process.stdin.write(json.dumps({'op': op, 'args': list(args)}) + '\n')
            self.process.stdin.flush()
            line = self.process.stdout.readline()
        if not line:
            raise RuntimeError('Firefox\'s bridge ended (%s)' % op)
        reply = json.loads(line)
        if 'error' in reply:
            raise RuntimeError('%s in firefox: %s' % (op, reply['error']))
        return reply.get('value')

    def get(self, url):
        self._call('goto', url)

    def run(self, script, *args):
        return self._call('run', script, list(args))

    def click_at(self, x, y):
        self._call('click', x, y)

    def hold_at(self, x, y, seconds):
        self._call('hold', x, y, seconds)

    def keys(self, keys):
        self._call('keys', list(keys))

    def reload(self):
        self._call('reload')

    def quit(self):
        try:
            self._call('quit')
        except (RuntimeError, BrokenPipeError, OSError):
            pass
        try:
            self.process.wait(timeout=30)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        self.places.remove()


ENGINES = {'chromium': Chromium, 'webkit': WebKit, 'firefox': Firefox}
