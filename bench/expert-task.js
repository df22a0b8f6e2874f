// The window's task as an expert would script it by hand with Playwright on Debian's Chromium:
// log in, open the friend list, read its payload, write the page with nameart-gen, open the
// new-entry page and fill its title and editor. Every page is waited for only until its
// document has been parsed (domcontentloaded), never for its pictures.
//
//   node expert-task.js SITE_BASE NAMEART_GEN HZK16 [RUNS]
// Prints one line per run: the task's time from the first request to the filled editor, and
// the browser's start before it.
'use strict';
const { chromium } = require('playwright-core');
const { execFileSync } = require('child_process');

const [site, generator, font, runsText] = process.argv.slice(2);
const runs = Number(runsText || 1);
const ready = { waitUntil: 'domcontentloaded' };

async function task(page) {
  await page.goto(site + '/GLogin.do', ready);
  await page.fill('[name=email]', 'demo@nameart.test');
  await page.fill('[name=password]', 'demo123');
  await Promise.all([page.waitForURL('**/home', ready), page.click('[name=submit]')]);
  await page.goto(site + '/myfriendlistx.do', ready);
  const payload = await page.evaluate(() => {
    const all = document.getElementsByTagName('*');
    return all[all.length - 1].innerHTML;
  });
  const gbk = execFileSync(generator, ['--site', site, '--font', font], { input: payload });
  const entry = new TextDecoder('gbk').decode(gbk).replace(/\r\n/g, '');
  await page.goto(site + '/NewEntry.do', ready);
  await page.fill('[name=Title]', '朋友们，你们咋都在我名字里...赞');
  await page.evaluate((text) => { document.getElementsByName('editor')[0].value = text; }, entry);
  const held = await page.evaluate(() => document.getElementsByName('editor')[0].value.length);
  if (held !== entry.length)
    throw new Error(`the editor holds ${held} of ${entry.length} characters`);
  return held;
}

(async () => {
  for (let run = 1; run <= runs; ++run) {
    const launched = Date.now();
    const browser = await chromium.launch({ executablePath: '/usr/bin/chromium',
                                            args: ['--no-sandbox'] });
    const context = await browser.newContext();
    const page = await context.newPage();
    const start = Date.now();
    const characters = await task(page);
    const end = Date.now();
    console.log(`script ${run}: ${end - start} ms (browser start ${start - launched} ms, ` +
                `editor ${characters} characters)`);
    await browser.close();
  }
})().catch((error) => { console.error(`expert-task: ${error.message}`); process.exit(1); });
