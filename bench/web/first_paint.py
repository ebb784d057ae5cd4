#!/usr/bin/env python3
"""The page's start-up and a click's time, in headless Chromium (scripts/web --bench):

    first_paint.py SITE PLAIN_SITE [RUNS]

SITE is the page's folder; PLAIN_SITE the same page running the plain one-label window
instead (bench/web/plain_window.cpp). Each run opens the page in a fresh browser, nothing
kept from the last, and takes the time from the start of the page's navigation to the first
frame in which the window's canvas shows drawn pixels; the two pages take turns. Then, in
the program's page, it clicks "Roll 2 die" again and again with real mouse events and takes
the time from the press's release to its words in the live region (the click's work), and
the time the next frame took to draw (the repaint). Reports medians; never fails on them.
"""
import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..', '..', 'tests', 'web'))
import page_test  # noqa: E402

# In every frame until then: whether the window's canvas, in Qt's shadow tree, has pixels.
WATCH = '''
window.__firstPaint = null;
const look = () => {
  const root = document.getElementById('qt-shadow-container')?.shadowRoot;
  const canvas = root?.querySelector('canvas');
  if (canvas && canvas.width > 0) {
    const pixel = canvas.getContext('2d').getImageData(8, 8, 1, 1).data;
    if (pixel[3] !== 0) { window.__firstPaint = performance.now(); return; }
  }
  requestAnimationFrame(look);
};
requestAnimationFrame(look);
'''

CLICKS = '''
window.__clicks = [];
let released = null;
document.addEventListener('pointerup', e => { released = e.timeStamp; }, true);
new MutationObserver(() => {
  const said = performance.now();
  requestAnimationFrame(frame => {
    window.__clicks.push([said - released, performance.now() - frame]);
  });
}).observe(document.getElementById('announcements'), {childList: true});
'''


def first_paint(site):
    server = page_test.Server(site)
    driver = page_test.chromium()
    try:
        driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': WATCH})
        driver.get(server.url)
        for _ in range(600):
            painted = driver.execute_script('return window.__firstPaint;')
            if painted is not None:
                return painted
            time.sleep(0.05)
        raise RuntimeError('no paint in ' + site)
    finally:
        driver.quit()
        server.stop()


def clicks(site, count=200):
    server = page_test.Server(site)
    driver = page_test.chromium()
    try:
        page = page_test.Page(driver, server.url)
        page.open()
        page.reveal('BtnDie2')
        driver.execute_script(CLICKS)
        x, y = page.centre('BtnDie2')
        for _ in range(count):
            page.click_at(x, y)
        time.sleep(0.5)
        return driver.execute_script('return window.__clicks;')
    finally:
        driver.quit()
        server.stop()


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    site, plain = sys.argv[1], sys.argv[2]
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 10
    times = {site: [], plain: []}
    for _ in range(runs):
        for folder in (plain, site):
            times[folder].append(first_paint(folder))
    program, yardstick = statistics.median(times[site]), statistics.median(times[plain])
    print('First paint, median of %d runs each, taking turns:' % runs)
    print('  the sheet    %6.0f ms' % program)
    print('  plain window %6.0f ms' % yardstick)
    print('  ratio        %6.2f' % (program / yardstick))
    measured = clicks(site)
    print('A click on "Roll 2 die", median of %d:' % len(measured))
    print('  the press, release to words said  %.2f ms' % statistics.median(m[0] for m in measured))
    print('  the next frame drawn               %.2f ms' % statistics.median(m[1] for m in measured))


if __name__ == '__main__':
    main()
