#!/usr/bin/env python3
"""The page's start beside its floor, and a click's work, in headless Chromium:

    startup.py SITE FLOOR [RUNS]

SITE is the page's folder (build-web/site), FLOOR the same page's HTML, style sheet and fonts
with no script (build-web/floor): a page cannot be usable before it is drawn. Each run is a
cold start: a new browser with a new profile, a new server (nothing cached), the two taking
turns, RUNS times each (8 unless given), unthrottled and then under Lighthouse's mobile
profile (a processor 4 times slower; 150 ms latency, 1.6 Mbit/s down, 750 kbit/s up). A run
is timed from the start of navigation to the page being usable: for the page, the first frame
after it is both painted and bound (`dataset.ready`); for the floor, its first paint and its
load. Bytes are what the server sent, with Brotli. Then, in one page, "Roll 2 die" is clicked
200 times with real mouse events, timed from each release to the live region's new words and
to the next frame drawn. Medians (and ranges) are printed; nothing here fails on a figure.
"""
import os
import statistics
import sys
import time

# Nothing written beside the sources.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..',
                                'tests', 'web'))
import engines  # noqa: E402
from server import Server  # noqa: E402

# Injected before any of the page's own scripts: notes when the page is painted, loaded and
# bound, and the first frame once all that it needs has happened.
WATCH = '''
(() => {
  const seen = {paint: null, load: null, ready: null};
  window.__seen = seen;
  window.__usable = null;
  const floor = () => !document.querySelector('script[src]');
  const check = () => {
    if (window.__usable !== null || seen.paint === null) return;
    if (floor() ? seen.load === null : seen.ready === null) return;
    requestAnimationFrame(() => { window.__usable = performance.now(); });
  };
  new PerformanceObserver(list => {
    for (const entry of list.getEntries())
      if (entry.name === 'first-contentful-paint') { seen.paint = entry.startTime; check(); }
  }).observe({type: 'paint', buffered: true});
  addEventListener('load', () => { seen.load = performance.now(); check(); });
  new MutationObserver(() => {
    if (seen.ready === null && document.documentElement.dataset.ready === 'true') {
      seen.ready = performance.now();
      check();
    }
  // on the document, whose root element is not there yet when this runs
  }).observe(document, {subtree: true, attributes: true, attributeFilter: ['data-ready']});
})();
'''

# Lighthouse's mobile profile, as the browser's own tools set it.
MOBILE_NETWORK = {'offline': False, 'latency': 150,
                  'downloadThroughput': 1.6 * 1024 * 1024 / 8,
                  'uploadThroughput': 750 * 1024 / 8}


def wait_for(condition, what, timeout=120):
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value is not None and value is not False:
            return value
        if time.monotonic() > deadline:
            raise RuntimeError('never happened: ' + what)
        time.sleep(0.01)


def cold_start(folder, mobile):
    """One cold start: the time to usable, in ms, and the bytes sent until then."""
    server = Server(folder)
    browser = engines.Chromium()
    try:
        if mobile:
            browser.cdp('Emulation.setCPUThrottlingRate', {'rate': 4})
            browser.cdp('Network.enable')
            browser.cdp('Network.emulateNetworkConditions', MOBILE_NETWORK)
        browser.cdp('Page.addScriptToEvaluateOnNewDocument', {'source': WATCH})
        server.taken()
        browser.driver.get(server.url)
        usable = wait_for(lambda: browser.driver.execute_script('return window.__usable;'),
                          'a usable page from ' + folder)
        sent = sum(request.sent for request in server.taken())
        return usable, sent
    finally:
        browser.quit()
        server.stop()


def fetched_in_all(folder):
    """Everything a first visit fetches, the service worker's copy for offline included."""
    server = Server(folder)
    browser = engines.Chromium()
    try:
        browser.cdp('Page.addScriptToEvaluateOnNewDocument', {'source': WATCH})
        browser.driver.get(server.url)
        wait_for(lambda: browser.driver.execute_script('return window.__usable;'), 'usable')
        browser.run('if (navigator.serviceWorker && navigator.serviceWorker.controller === null'
                    '    && document.querySelector("script[src]"))'
                    '  await navigator.serviceWorker.ready;')
        time.sleep(1)  # the copy's last files
        requests = server.taken()
        return sum(request.sent for request in requests), len(requests)
    finally:
        browser.quit()
        server.stop()


CLICKS = '''
  window.__clicks = [];
  let released = null;
  document.addEventListener('pointerup', e => { released = e.timeStamp; }, true);
  new MutationObserver(() => {
    const said = performance.now();
    const start = released;
    requestAnimationFrame(() => {
      window.__clicks.push([said - start, performance.now() - start]);
    });
  }).observe(document.getElementById('announcer'), {childList: true});
  const button = document.getElementById('BtnDie2');
  button.scrollIntoView({block: 'center'});
  const r = button.getBoundingClientRect();
  return [r.left + r.width / 2, r.top + r.height / 2];
'''


def clicks(site, count=200):
    server = Server(site)
    browser = engines.Chromium()
    try:
        browser.get(server.url)
        wait_for(lambda: browser.run('return document.documentElement.dataset.ready === "true"'
                                     ' || null;'), 'the page bound')
        x, y = browser.run(CLICKS)
        for done in range(count):
            browser.click_at(x, y)
            wait_for(lambda: browser.run('return window.__clicks.length;') > done or None,
                     'the words after click %d' % (done + 1), timeout=30)
        return browser.run('return window.__clicks;')
    finally:
        browser.quit()
        server.stop()


def summary(values):
    return '%7.0f ms (%.0f-%.0f)' % (statistics.median(values), min(values), max(values))


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    site, floor = sys.argv[1], sys.argv[2]
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 8
    rows = []
    sent = {}
    for mobile in (False, True):
        times = {site: [], floor: []}
        for _ in range(runs):
            for folder in (floor, site):
                usable, size = cold_start(folder, mobile)
                times[folder].append(usable)
                sent.setdefault(folder, size)
        rows.append(('mobile profile' if mobile else 'unthrottled', times[site], times[floor]))
    in_all, asked = fetched_in_all(site)
    measured = clicks(site)

    print('Time to a usable sheet, cold, %d runs each, taking turns (median, range):' % runs)
    print('  %-16s %-24s %-24s %s' % ('', 'page', 'floor (no script)', 'page / floor'))
    for name, page, base in rows:
        print('  %-16s %-24s %-24s %.2f' % (name, summary(page), summary(base),
                                            statistics.median(page) / statistics.median(base)))
    print('Fetched with Brotli, until usable: page %.1f KiB, floor %.1f KiB; '
          'a first visit in all (with the service worker\'s copy): %.1f KiB in %d requests'
          % (sent[site] / 1024, sent[floor] / 1024, in_all / 1024, asked))
    print('A click on "Roll 2 die", median of %d: release to the words %.2f ms, '
          'to the next frame\'s start %.2f ms' % (len(measured),
                                         statistics.median(m[0] for m in measured),
                                         statistics.median(m[1] for m in measured)))


if __name__ == '__main__':
    main()
