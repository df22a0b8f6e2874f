// The WordPress task as an expert would script it by hand with Playwright on Debian's Chromium:
// log in, read the members and (for "all") the approved comments through the REST routes with
// the session's nonce, every page of a route at once, make each person one friend, write the
// friend table, open the new-post page, put the table into one Custom HTML block with the
// title, and read the block back. Pages are waited for only until their document has been
// parsed, never for their pictures.
//
//   node expert-wordpress.js BASE USER PASSWORD members|all [RUNS]
// Prints one line per run: the time from the first request to the filled editor, the time the
// REST reading took within it, the friends and the browser's start before it.
'use strict';
const { chromium } = require('playwright-core');

const [base, user, password, source, runsText] = process.argv.slice(2);
const runs = Number(runsText || 1);
const ready = { waitUntil: 'domcontentloaded' };

// Runs in the page: every friend as {name, head, link, guest}.
async function readFriends({ base, source }) {
  const nonce = (await (await fetch(base + '/wp-admin/admin-ajax.php?action=rest-nonce',
                                    { credentials: 'include' })).text()).trim();
  const get = (url) => fetch(url, { credentials: 'include', headers: { 'X-WP-Nonce': nonce } })
    .then((r) => { if (!r.ok) throw new Error(`${r.status} ${url}`); return r; });
  async function every(route, query) {
    const address = (page) => `${base}/?rest_route=${route}&${query}&per_page=100&page=${page}`;
    const first = await get(address(1));
    const pages = Number(first.headers.get('X-WP-TotalPages'));
    const rest = [];
    for (let page = 2; page <= pages; ++page) rest.push(get(address(page)).then((r) => r.json()));
    return [].concat(await first.json(), ...(await Promise.all(rest)));
  }
  const largest = (avatars) => {
    const sizes = Object.keys(avatars || {}).map(Number).sort((a, b) => b - a);
    return sizes.length ? avatars[sizes[0]] : '';
  };
  const web = (url) => /^https?:\/\/./i.test(url);
  const members = await every('/wp/v2/users', '_fields=id,name,link,avatar_urls');
  const friends = members.map((m) => ({ name: m.name, head: largest(m.avatar_urls),
                                        link: web(m.link) ? m.link : `${base}/?author=${m.id}`,
                                        guest: false }));
  if (source === 'members') return friends;
  const comments = await every('/wp/v2/comments',
    'context=edit&status=approve&type=comment&orderby=id&order=asc&_fields=id,author,' +
    'author_name,author_email,author_url,date_gmt,link,author_avatar_urls');
  const memberIds = new Set(members.map((m) => m.id));
  const people = new Map();
  for (const c of comments) {
    const email = (c.author_email || '').trim().toLowerCase();
    const key = c.author ? `m${c.author}` : email ? `e${email}` : `n${c.author_name}\0${c.author_url}`;
    if (c.author && memberIds.has(c.author)) continue;
    const p = people.get(key) || { count: 0, first: c, latest: c };
    p.count += 1;
    if (c.date_gmt < p.first.date_gmt) p.first = c;
    if (c.date_gmt >= p.latest.date_gmt) p.latest = c;
    people.set(key, p);
  }
  const others = [...people.values()].sort((a, b) => b.count - a.count ||
    a.first.date_gmt.localeCompare(b.first.date_gmt) || a.first.id - b.first.id);
  for (const { latest } of others) {
    const url = (latest.author_url || '').trim();
    friends.push({ name: latest.author_name, head: largest(latest.author_avatar_urls),
                   link: web(url) ? url : latest.link, guest: !latest.author });
  }
  return friends;
}

const escape = (text) => String(text).replace(/[&<>"']/g, (c) =>
  ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;', "'": '&#39;' })[c]);

function table(friends) {
  const cells = friends.map((f) => `<td><a href='${escape(f.link)}' target=_blank` +
    (f.guest ? " rel='nofollow ugc'" : '') + `><img src='${escape(f.head)}' alt='${escape(f.name)}'` +
    ` width='30' height='30'/></a></td>`);
  const rows = [];
  for (let k = 0; k < cells.length; k += 10) rows.push(`<tr>${cells.slice(k, k + 10).join('')}</tr>`);
  return `<table border='0' cellspacing='0' cellpadding='0'>${rows.join('')}</table>`;
}

async function task(page) {
  await page.goto(base + '/wp-login.php', ready);
  await page.fill('#user_login', user);
  await page.fill('#user_pass', password);
  await Promise.all([page.waitForURL('**/wp-admin/**', ready), page.click('#wp-submit')]);
  const reading = Date.now();
  const friends = await page.evaluate(readFriends, { base, source });
  const read = Date.now() - reading;
  const entry = table(friends);
  await page.goto(base + '/wp-admin/post-new.php', ready);
  await page.waitForFunction(() => window.wp && wp.data && wp.blocks &&
    wp.data.select('core/editor') && wp.data.select('core/editor').getCurrentPostId());
  const held = await page.evaluate((content) => {
    wp.data.dispatch('core/editor').editPost({ title: '朋友们，你们咋都在我名字里...赞' });
    wp.data.dispatch('core/block-editor').resetBlocks([wp.blocks.createBlock('core/html', { content })]);
    return wp.data.select('core/block-editor').getBlocks()[0].attributes.content;
  }, entry);
  if (held !== entry) throw new Error(`the block holds ${held.length} of ${entry.length} characters`);
  return { read, friends: friends.length };
}

(async () => {
  for (let run = 1; run <= runs; ++run) {
    const launched = Date.now();
    const browser = await chromium.launch({ executablePath: '/usr/bin/chromium',
                                            args: ['--no-sandbox'] });
    const context = await browser.newContext();
    const page = await context.newPage();
    const start = Date.now();
    const { read, friends } = await task(page);
    const end = Date.now();
    console.log(`script ${source} ${run}: ${end - start} ms (REST ${read} ms, ${friends} friends, ` +
                `browser start ${start - launched} ms)`);
    await browser.close();
  }
})().catch((error) => { console.error(`expert-wordpress: ${error.message}`); process.exit(1); });
