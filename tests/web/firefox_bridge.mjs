// Drives Firefox ESR for the page's tests (engines.py's Firefox), with puppeteer-core over
// WebDriver BiDi: Debian's own Firefox, headless, in the profile folder given; nothing is
// downloaded. Reads one JSON command a line ({op, args}) and answers each with one line
// ({value} or {error}).
//
//   node firefox_bridge.mjs PROFILE WIDTH HEIGHT NODE_MODULES
import { createInterface } from 'node:readline';
import { createRequire } from 'node:module';
import path from 'node:path';

const [profile, width, height, modules] = process.argv.slice(2);
const require = createRequire(path.join(modules, 'loader.cjs'));
const puppeteer = require('puppeteer-core');

const browser = await puppeteer.launch({
  browser: 'firefox',
  executablePath: '/usr/bin/firefox-esr',
  protocol: 'webDriverBiDi',
  headless: true,
  userDataDir: profile,
  defaultViewport: { width: Number(width), height: Number(height), deviceScaleFactor: 1 },
  extraPrefsFirefox: {
    // nothing from the network but the page's own server
    'app.update.enabled': false,
    'browser.safebrowsing.malware.enabled': false,
    'browser.safebrowsing.phishing.enabled': false,
    'network.captive-portal-service.enabled': false,
    'network.connectivity-service.enabled': false,
    'datareporting.policy.dataSubmissionEnabled': false,
    'toolkit.telemetry.enabled': false,
  },
  env: process.env,
});
const [first] = await browser.pages();
const page = first || (await browser.newPage());

const special = new Set(['Tab', 'Enter', 'Backspace', 'Delete', 'End', 'Home', 'ArrowLeft',
  'ArrowRight', 'ArrowUp', 'ArrowDown', 'Shift', 'Control', 'Space']);
const keyName = (name) => (name === 'Space' ? ' ' : name);

const ops = {
  started: async () => true,
  goto: async (url) => { await page.goto(url, { waitUntil: 'load' }); },
  reload: async () => { await page.reload({ waitUntil: 'load' }); },
  // The body of a function, called with the values given; its promise is awaited.
  run: async (body, args) => page.evaluate(
    `(async function () { ${body} }).apply(null, ${JSON.stringify(args)})`),
  click: async (x, y) => {
    await page.mouse.move(x, y);
    await page.mouse.down();
    await page.mouse.up();
  },
  hold: async (x, y, seconds) => {
    await page.mouse.move(x, y);
    await page.mouse.down();
    await new Promise((done) => setTimeout(done, seconds * 1000));
    await page.mouse.up();
  },
  keys: async (keys) => {
    for (const key of keys) {
      const parts = key.length > 1 ? key.split('+') : [key];
      if (parts.length === 1 && !special.has(parts[0])) {
        await page.keyboard.type(parts[0]);
        continue;
      }
      for (const part of parts.slice(0, -1)) await page.keyboard.down(keyName(part));
      await page.keyboard.press(keyName(parts[parts.length - 1]));
      for (const part of parts.slice(0, -1).reverse()) await page.keyboard.up(keyName(part));
    }
  },
  quit: async () => { await browser.close(); process.exit(0); },
};

const lines = createInterface({ input: process.stdin });
for await (const line of lines) {
  const { op, args } = JSON.parse(line);
  let reply;
  try {
    const value = await ops[op](...args);
    reply = { value: value === undefined ? null : value };
  } catch (error) {
    reply = { error: String(error && error.stack ? error.stack : error) };
  }
  process.stdout.write(JSON.stringify(reply) + '\n');
}
await browser.close();
